#pragma once
// The command line, which each program's backend answers in its own way:
// mervo's in platform/window/, mervo-scripted's in platform/script/, the
// page's (which has none) in platform/web/.

// The program's command line, which main() hands over before anything
// else: the backend answers what it knows (--help, --version, the script
// of mervo-scripted) and may end the program there and then.
void take_command_line(int argc, char** argv);
