#include "tests/line_editor/session_outcome.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/line_editor/directory_file_store.h"
#include "platform/line_editor/editor.h"
#include "tests/line_editor/typed_terminal.h"

namespace line_editor_test {
namespace {

namespace fs = std::filesystem;

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "mervo-ed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() { fs::remove_all(path_); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Every file under `directory`, by its path relative to it.
std::map<std::string, std::string> files_in(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(directory).string()] = read_file(entry.path());
        }
    }
    return files;
}

}  // namespace

void PrintTo(const SessionOutcome& outcome, std::ostream* out) {
    *out << "output:\n" << outcome.output << "diagnostics:\n" << outcome.diagnostics;
    for (const auto& [name, contents] : outcome.files) {
        *out << "file " << name << ":\n" << contents;
    }
}

SessionOutcome run_gnu_ed(const std::string& input) {
    // Its output goes to files outside the directory it works in. Its input
    // comes through a pipe: ed reading a regular file stops at the first
    // error, and a user typing at it does not.
    ScratchDirectory session;
    ScratchDirectory work;
    const fs::path output_path = session.path() / "output";
    const fs::path diagnostics_path = session.path() / "diagnostics";
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        const int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(diagnostics_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || chdir(work.path().c_str()) != 0) _exit(126);
        dup2(pipe_ends[0], 0);
        dup2(out, 1);
        dup2(err, 2);
        close(pipe_ends[1]);
        execl("/usr/bin/ed", "ed", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[0]);
    // ed may quit before reading all of it; what it leaves unread is lost.
    signal(SIGPIPE, SIG_IGN);
    for (size_t written = 0; written < input.size();) {
        const ssize_t n = write(pipe_ends[1], input.data() + written, input.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    close(pipe_ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    // ed's own exit status tells errors apart; only 126 and 127 say it never ran.
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 126) {
        throw std::runtime_error("could not run /usr/bin/ed");
    }
    return {read_file(output_path), read_file(diagnostics_path), files_in(work.path())};
}

SessionOutcome run_line_editor(const std::string& input) {
    ScratchDirectory work;
    TypedTerminal terminal(input);
    platform::line_editor::DirectoryFileStore files(work.path());
    platform::line_editor::Editor(terminal, files).run();
    return {terminal.output, terminal.diagnostics, files_in(work.path())};
}

}  // namespace line_editor_test
