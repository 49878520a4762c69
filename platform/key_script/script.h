#pragma once
// The key script of mervo-scripted: UTF-8 text where each character is one
// key, its code page 437 byte; braces name the others ({Enter}, {F1},
// {Ctrl+C} …) and give commands ({shot NAME}, {record NAME} … {record},
// {clock N}, {close}), without regard to case. Line ends are not keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::key_script {

struct Key {
    uint8_t code;       // 0 for a key without a byte of its own,
    uint8_t scan_code;  // which then has this scan code
};
struct Shot {
    std::string name;  // a plain file name
};
struct Record {
    std::string name;  // a plain file name; empty to end the recording
};
struct Clock {
    long long seconds;
};
struct Close {};

using Step = std::variant<Key, Shot, Record, Clock, Close>;

// A script's steps in order, kept compact: a script may hold millions of
// keys, so each takes a byte (two without a byte of its own) and the few
// commands are kept apart, with where they fall among the keys.
class Script {
public:
    bool at_end() const;
    // The next step; only when not at the end.
    Step peek() const;
    Step next();

private:
    friend class Parser;
    enum class Kind : uint8_t { kShot, kRecord, kClock, kClose };
    struct Command {
        size_t before_key;  // the offset in keys_ that it comes before
        long long value;    // a clock's seconds, or where a shot's or a recording's name starts in names_
        Kind kind;
    };
    std::vector<uint8_t> keys_;  // codes as getch() gives them: 0 and a scan code for keys without a byte
    std::vector<Command> commands_;
    std::string names_;  // each ends with '\0'
    size_t next_key_ = 0, next_command_ = 0;
};

// Reads script text in pieces of any size, as it comes from a file.
class Parser {
public:
    // Takes the next piece; false once the text so far has an error.
    bool feed(std::string_view piece);
    // Ends the text; false when it has an error.
    bool finish();
    const std::string& error() const { return error_; }
    // The steps read; whole once finish() has succeeded.
    Script take_script() { return std::move(script_); }

private:
    size_t take(std::string_view text, bool at_end);
    size_t take_braces(std::string_view text, size_t at, bool at_end);
    size_t take_character(std::string_view text, size_t at, bool at_end);
    void add(const Step& step);
    // Keeps a shot's or a recording's name; where it starts.
    long long add_name(const std::string& name);
    void fail(const std::string& why);

    Script script_;
    std::string pending_;  // the head of a brace name or character that the next piece completes
    int line_ = 1;         // of the text taken so far, for messages
    std::string error_;
};

struct Parsed {
    Script script;
    std::string error;  // empty when the whole script was understood
};

Parsed parse(std::string_view text);

}  // namespace platform::key_script
