#pragma once
// mervo-scripted's command line, SCRIPT and OUTDIR, taken before the
// program starts (take_command_line()); --help and --version answer there
// and then.
#include <string>


namespace platform::script {

constexpr int kStatusError = 2;  // a usage error, or a script or file that cannot be used
constexpr int kStatusScriptUsedUp = 3;

const char* script_path();
const char* out_dir_path();

// Ends the program with the message and kStatusError.
[[noreturn]] void fail(const std::string& why);

}  // namespace platform::script
