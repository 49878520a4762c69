#pragma once
// The run of the link the page was opened with: its script's keys typed
// into the program as a user types them, one each time the program waits
// for a key and a beat after the screen shows it, until the script is
// used up or the user types a key of their own. Its pictures and
// recordings are taken only when the user asked for them. Where one of the
// link's files is kept under another name, because the user has a file of
// its name, the F)ile lines that type its name type the other.
#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/key_script/script.h"

namespace platform::web {

class LinkReplayHost {
public:
    // Shows the screen and takes in the page's inputs for a beat; false
    // when the user typed a key meanwhile.
    virtual bool beat() = 0;
    // Whether the user wants the link's pictures and recordings, once
    // they have answered; false when they typed a key instead.
    virtual std::optional<bool> saves_wanted() = 0;
    virtual void type(const key_script::Key& key) = 0;
    virtual void take_picture() = 0;
    // Starts a recording, or with an empty name ends the one that runs.
    virtual void record(const std::string& name) = 0;
    // The run is over: `why` says how.
    virtual void over(const char* why) = 0;

protected:
    ~LinkReplayHost() = default;
};

class LinkReplay {
public:
    // `renamed`: the name each renamed file is kept under, by its name in
    // the link, both in code page 437.
    LinkReplay(key_script::Script script, std::map<std::string, std::string> renamed, LinkReplayHost& host);

    bool running() const { return running_; }
    // The calendar clock the link's {clock N} gives, while it runs.
    std::optional<std::time_t> clock() const { return running_ ? clock_ : std::nullopt; }

    // The program waits for a key: types the script's next one, after its
    // commands before it.
    void program_waits();
    // The user typed a key of their own: the run stops there.
    void user_typed();

private:
    void type(const key_script::Key& key);
    void stop(const char* why);

    key_script::Script script_;
    std::map<std::string, std::string> renamed_;
    std::deque<key_script::Key> retyped_;  // a renamed file's name, typed before the script goes on
    LinkReplayHost& host_;
    bool running_ = true;
    bool saves_asked_;  // the script takes pictures or recordings
    std::optional<std::time_t> clock_;
};

}  // namespace platform::web
