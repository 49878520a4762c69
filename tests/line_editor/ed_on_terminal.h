#pragma once
// GNU ed on an 80 × 25 pseudo-terminal in canonical mode, typed at one
// read at a time: each piece of typing is sent once ed waits for it, and
// ed has taken it in when type() returns.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace line_editor_test {

class EdOnTerminal {
public:
    // kOff: the terminal echoes nothing and passes output on unchanged, and
    // ed's diagnostics go to `diagnostics`; ed matches bytes (the C locale).
    // kOn: the terminal as the window's C)reate has it, echo and all, with
    // the diagnostics on it too.
    enum class Echo { kOff, kOn };
    EdOnTerminal(const std::filesystem::path& directory, Echo echo, const std::filesystem::path& diagnostics = {});
    ~EdOnTerminal();
    EdOnTerminal(const EdOnTerminal&) = delete;
    EdOnTerminal& operator=(const EdOnTerminal&) = delete;

    // False once ed has quit.
    bool type(const std::string& bytes);
    // ed's status once it has quit.
    int status() const;
    // All that came out of the terminal so far.
    const std::string& output() const { return output_; }

private:
    bool wait_for_read(long sleeps);
    void wait_for_echo(size_t bytes);
    void take_output_in_flight();
    template <typename Done>
    void drain_until(Done done, const char* hang);
    bool sleeping_in_read() const;
    long sleeps_so_far() const;
    void drain();

    Echo echo_;
    int master_ = -1, slave_ = -1;
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
    std::string output_;
};

}  // namespace line_editor_test
