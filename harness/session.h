#pragma once
// Runs the whole program headless: mervo-scripted with a key script, in a
// folder of its own, and hands back its exit status and its shots.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/pictures/png.h"

// mervo-scripted's exit status when its script ran out before the program
// ended, as its --help and the README give it.
constexpr int kScriptUsedUp = 3;

struct Session {
    int status = -1;
    std::filesystem::path dir;  // the working folder, also where shots go

    // The shot {shot NAME} wrote, or last.png for "last".
    platform::IndexedPicture shot(const std::string& name) const;
    // A file the session left in its working folder.
    std::string file(const std::string& name) const;
    // The status lines the runs printed, in order, from the transcript.
    std::vector<std::string> status_lines() const;
};

// Where a session runs when not in the usual place: each part left empty
// keeps the usual one.
struct SessionPlace {
    std::filesystem::path program;  // a mervo-scripted in place of the one built
    std::filesystem::path folder;   // an existing working folder, its files kept, in place of a new one
};

// Writes `files` (name, content) into a new working folder, then runs the
// script there. The script's text is as mervo-scripted reads it; `path`,
// when given, is the PATH that the program and its commands see.
Session run_session(const std::string& script,
                    const std::vector<std::pair<std::string, std::string>>& files = {},
                    const std::string& path = "", const SessionPlace& place = {});
