#pragma once
// Runs the whole program headless: mervo-scripted with a key script, in a
// folder of its own, and hands back its exit status and its shots.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/png.h"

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

// Writes `files` (name, content) into a new working folder, then runs the
// script there. The script's text is as mervo-scripted reads it; `path`,
// when given, is the PATH that the program and its commands see.
Session run_session(const std::string& script,
                    const std::vector<std::pair<std::string, std::string>>& files = {},
                    const std::string& path = "");
