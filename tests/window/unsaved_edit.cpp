/*
 * Brings ed to the point where it holds unsaved text beside a running command, and checks what is
 * left afterwards. A test writes command_file() into the folder and types lines(); the last of
 * these runs the script, which reports its process id in a file. wait_until_typed() polls for that
 * file and returns both ids, which expect_saved_and_ended() takes once the program has been ended.
 */
#include "tests/window/unsaved_edit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "harness/window/process_info.h"

namespace unsaved_edit {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char kCommandFile[] = "stay";
constexpr char kPidFile[] = "stay.pid";

std::string content_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The script is read by a background subshell, where $$ would still name the shell that started
// it. exec puts a new sh in its place, whose $$ is its own id and stays that of the loop.
File command_file(bool command_ignores_hang_up) {
    // The file appears whole, by a rename.
    return {kCommandFile, std::string("exec sh -c '") + (command_ignores_hang_up ? "trap \"\" HUP; " : "") +
                              "echo $$ > pid.tmp && mv pid.tmp " + kPidFile +
                              "; while :; do printf .; sleep 0.01; done'\n"};
}

// Gives a, first, second, a lone dot and the shell command. The dot ends ed's input mode; without
// it the command would become part of the text. The & lets ed go back to reading the terminal
// while the command runs.
std::vector<std::string> lines() {
    std::vector<std::string> typed = {"a"};
    std::istringstream text(kText);
    for (std::string line; std::getline(text, line);) typed.push_back(line);
    typed.push_back(".");
    typed.push_back(std::string("!. ./") + kCommandFile + " &");
    return typed;
}

std::optional<pid_t> wait_for_ed(pid_t program, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    do {
        for (const pid_t pid : descendants_of(program))
            if (command_name(pid) == "ed") return pid;
        std::this_thread::sleep_for(10ms);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

std::optional<Processes> wait_until_typed(pid_t program, const std::filesystem::path& folder,
                                          std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // ed takes its lines in order, so the file can appear only after the text is in the buffer.
    while (!std::filesystem::exists(folder / kPidFile)) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    const pid_t command = std::stoi(content_of(folder / kPidFile));
    // ed started the command, so it must be there already: one look, without patience.
    const auto ed = wait_for_ed(program, std::chrono::milliseconds(0));
    if (!ed) return std::nullopt;
    return Processes{*ed, command};
}

void expect_saved_and_ended(const std::filesystem::path& folder, const Processes& processes) {
    // Read once, without waiting, so ed must be done writing by now. A file that is not there
    // reads as empty and fails the comparison.
    EXPECT_EQ(content_of(folder / "ed.hup"), kText);
    for (const pid_t pid : {processes.ed, processes.command}) {
        // A process killed a moment ago may not be collected yet.
        const auto deadline = Clock::now() + 10s;
        while (!has_ended(pid) && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(has_ended(pid)) << pid << " still runs";
    }
}

}  // namespace unsaved_edit
