#include "tests/line_editor/session_outcome.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/line_editor/directory_file_store.h"
#include "platform/line_editor/editor.h"
#include "tests/line_editor/typed_terminal.h"

namespace line_editor_test {
namespace {

namespace fs = std::filesystem;

class ScratchDirectory {
public:
    explicit ScratchDirectory(const Files& files = {}) {
        std::string pattern = (fs::temp_directory_path() / "mervo-ed-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        for (const auto& [name, contents] : files) std::ofstream(path_ / name, std::ios::binary) << contents;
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
Files files_in(const fs::path& directory) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(directory).string()] = read_file(entry.path());
        }
    }
    return files;
}

// The pieces of typing that a read hands over whole: each ends with a line
// end, the end-of-input key or the interrupt key.
std::vector<std::string> reads_of(const std::string& input) {
    std::vector<std::string> reads(1);
    for (const char c : input) {
        reads.back() += c;
        if (c == '\n' || c == '\r' || c == 0x04 || c == 0x03) reads.emplace_back();
    }
    if (reads.back().empty()) reads.pop_back();
    return reads;
}

// ed on its pseudo-terminal, typed at one read at a time.
class EdOnTerminal {
public:
    EdOnTerminal(const fs::path& directory, const fs::path& diagnostics) {
        winsize size = {};
        size.ws_row = 25;
        size.ws_col = 80;
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
        termios modes;
        tcgetattr(slave_, &modes);
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        tcsetattr(slave_, TCSANOW, &modes);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            const int err = open(diagnostics.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || chdir(directory.c_str()) != 0 || setsid() < 0 || ioctl(slave_, TIOCSCTTY, 0) != 0) _exit(126);
            dup2(slave_, 0);
            dup2(slave_, 1);
            dup2(err, 2);
            close(master_);
            // Byte by byte, as our editor reads its text.
            setenv("LC_ALL", "C", 1);
            execl("/usr/bin/ed", "ed", static_cast<char*>(nullptr));
            _exit(127);
        }
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~EdOnTerminal() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }
    EdOnTerminal(const EdOnTerminal&) = delete;
    EdOnTerminal& operator=(const EdOnTerminal&) = delete;

    // Types `bytes` once ed waits for them and, when they end a read, waits
    // until ed has woken to them and waits again, or has quit. False once
    // it has quit.
    bool type(const std::string& bytes) {
        if (!wait_for_read(0)) return false;
        const long sleeps = sleeps_so_far();
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("typing at ed failed");
        const char last = bytes.back();
        const bool ends_read = last == '\n' || last == '\r' || last == 0x04 || last == 0x03;
        return wait_for_read(ends_read ? sleeps + 1 : 0);
    }

    int status() {
        if (!exited_) throw std::runtime_error("ed did not quit");
        if (!WIFEXITED(status_) || WEXITSTATUS(status_) >= 126) throw std::runtime_error("could not run /usr/bin/ed");
        return WEXITSTATUS(status_);
    }
    const std::string& output() const { return output_; }

private:
    // Until ed sleeps in a read of its terminal with nothing left to read,
    // having gone to sleep at least `sleeps` times in all, or has quit. The
    // count tells a read that has yet to see what was typed (the terminal
    // passes it on a moment later) from the next one.
    bool wait_for_read(long sleeps) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < give_up) {
            drain();
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                exited_ = true;
                drain();
                return false;
            }
            int unread = 0;
            ioctl(slave_, FIONREAD, &unread);
            if (unread == 0 && sleeping_in_read() && sleeps_so_far() >= sleeps) {
                drain();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        throw std::runtime_error("ed hangs");
    }

    bool sleeping_in_read() const {
        const std::string proc = "/proc/" + std::to_string(pid_);
        const std::string stat = read_file(proc + "/stat");
        const size_t after_name = stat.rfind(')');
        if (after_name == std::string::npos || stat.size() < after_name + 3 || stat[after_name + 2] != 'S') return false;
        return read_file(proc + "/syscall").starts_with("0 0x0 ");
    }

    long sleeps_so_far() const {
        const std::string status = read_file("/proc/" + std::to_string(pid_) + "/status");
        constexpr std::string_view kField = "\nvoluntary_ctxt_switches:";
        const size_t at = status.find(kField);
        return at == std::string::npos ? 0 : std::atol(status.c_str() + at + kField.size());
    }

    void drain() {
        char chunk[4096];
        ssize_t got;
        while ((got = read(master_, chunk, sizeof chunk)) > 0) output_.append(chunk, static_cast<size_t>(got));
    }

    int master_ = -1, slave_ = -1;
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
    std::string output_;
};

}  // namespace

void PrintTo(const SessionOutcome& outcome, std::ostream* out) {
    *out << "status " << outcome.status << "\noutput:\n" << outcome.output << "diagnostics:\n" << outcome.diagnostics;
    for (const auto& [name, contents] : outcome.files) *out << "file " << name << ":\n" << contents;
}

SessionOutcome run_gnu_ed(const std::string& input, const Files& files) {
    ScratchDirectory session;
    ScratchDirectory work(files);
    const fs::path diagnostics = session.path() / "diagnostics";
    EdOnTerminal ed(work.path(), diagnostics);
    bool running = true;
    for (const std::string& bytes : reads_of(input)) {
        if (!(running = ed.type(bytes))) break;
    }
    for (int tries = 0; running && tries < 4; ++tries) running = ed.type("\x04");
    return {ed.output(), read_file(diagnostics), ed.status(), files_in(work.path())};
}

SessionOutcome run_line_editor(const std::string& input, const Files& files) {
    ScratchDirectory work(files);
    TypedTerminal terminal(input);
    platform::line_editor::DirectoryFileStore store(work.path());
    const int status = platform::line_editor::Editor(terminal, store).run();
    return {terminal.output, terminal.diagnostics, status, files_in(work.path())};
}

}  // namespace line_editor_test
