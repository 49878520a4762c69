#pragma once
// mervo-scripted --link SCRIPT [--site URL]: prints the link that replays
// SCRIPT in the page, with the files it loads.
#include <string>

namespace platform::script {

// Where make serve serves the page.
constexpr char kDefaultSite[] = "http://127.0.0.1:8000/";

// The most a link holds once unpacked, script and files together; the
// page refuses a link that unpacks to more.
constexpr size_t kLargestLinkContents = size_t{4} << 20;

// Prints the link and ends with status 0, or with the reason and
// kStatusError.
[[noreturn]] void print_link(const std::string& script_path, const std::string& site);

}  // namespace platform::script
