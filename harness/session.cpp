/*
 * Runs the program through a shell in a working folder and reads the results back from the files
 * it leaves there. run_session() writes the input files and the key script, then blocks until the
 * command ends. The Session methods read the folder afresh on each call, so it must still be
 * there.
 */
#include "harness/session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

void write_file(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Needs a running test, whose name and the process id form the path. A second call in the same
// test gets the same folder and empties it, so read the first session's shots before that.
std::filesystem::path new_folder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir = std::filesystem::temp_directory_path() / "mervo-sessions" / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

platform::IndexedPicture Session::shot(const std::string& name) const {
    platform::IndexedPicture picture;
    EXPECT_TRUE(platform::read_png((dir / (name + ".png")).string(), picture)) << "no shot " << name;
    return picture;
}

// A file that cannot be opened reads as an empty string, so status_lines() then finds no lines.
std::string Session::file(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Session::status_lines() const {
    std::istringstream transcript(file("transcript.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(transcript, line);)
        if (line.rfind(" Generation #", 0) == 0) lines.push_back(line);
    return lines;
}

Session run_session(const std::string& script, const std::vector<std::pair<std::string, std::string>>& files,
                    const std::string& path, const SessionPlace& place) {
    Session session;
    session.dir = place.folder.empty() ? new_folder() : place.folder;
    for (const auto& [name, content] : files) write_file(session.dir / name, content);
    write_file(session.dir / "keys.script", script);
    const std::string env = path.empty() ? "" : "PATH='" + path + "' ";
    const std::string program = place.program.empty() ? MERVO_SCRIPTED : place.program.string();
    const std::string command =
        "cd '" + session.dir.string() + "' && " + env + "'" + program + "' keys.script . < /dev/null";
    const int raw = std::system(command.c_str());
    // system() returns a wait status: on Linux an exit with 3 arrives as 768, which WEXITSTATUS
    // turns back into 3. A shell that did not exit normally gives -1.
    session.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return session;
}
