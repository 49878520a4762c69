/*
 * Sorts mervo-scripted's arguments into a text to print, a link to print, an error, or two paths
 * with which the program goes on. take_command_line() hands over to take_arguments(), which tries
 * the forms in a fixed order and returns only for a SCRIPT and an OUTDIR. Those two are kept in
 * file-level pointers that script_path() and out_dir_path() give out, so the command line has to
 * be taken before either is asked for. Errors leave with kStatusError, those with a reason of
 * their own through fail().
 */
#include "platform/script/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/process/command_line.h"
#include "platform/script/link_command.h"

namespace platform::script {
namespace {

// Printed as it stands, so its figures follow no constant: the 4 MiB repeats kLargestLinkContents,
// the default URL kDefaultSite, and statuses 2 and 3 repeat kStatusError and kStatusScriptUsedUp.
// Change them together.
constexpr char kHelp[] = R"(Usage: mervo-scripted SCRIPT OUTDIR
       mervo-scripted --link SCRIPT [--site URL]
       mervo-scripted --help | --version
Runs mervo headless with its keys taken from SCRIPT, and writes what it
shows into OUTDIR, which is made, with its parents, when it is missing.

SCRIPT is UTF-8 text. Each character is one key, the code page 437 code
that typing it gives; line ends are not keys. Braces name the other keys
and give commands, without regard to case:
  {Enter} {Esc} {Tab} {BS} {Up} {Down} {Left} {Right} {Home} {End}
  {PgUp} {PgDn} {Ins} {Del} {F1} ... {F12} {Ctrl+A} ... {Ctrl+Z}
  {Alt+A} ... {Alt+Z}, and {{ for a brace
  {shot NAME}  writes OUTDIR/NAME.png of the screen when the program next
               waits for a key; NAME is a file name, without '/', and
               not "last"
  {record NAME} starts recording into OUTDIR/NAME.gif the frames the
               window would show, at its default pace; {record} ends it,
               and so do another {record NAME} and the program's end;
               NAME as for a shot
  {clock N}    sets the calendar clock to N seconds (0 at first); at the
               head of the script it holds from start-up on
  {close}      acts as the window's close button

A script is as powerful as a shell script: its C)reate runs GNU ed on the
text console and types the script's keys into it, and ed's ! runs shell
commands while its w writes any file you may write. Run only scripts you
would run as shell scripts.

OUTDIR receives:
  NAME.png        each {shot NAME}
  NAME.gif        each {record NAME}: an animated GIF, there once it ends
  last.png        the screen when the program waits for a key that the
                  script does not have
  transcript.txt  the console text the program wrote, a line for each
                  piece, and the text console's rows as each command left
                  them; UTF-8; none when the program wrote no console text
  title.txt       the title the window would show, as it last changed
Each is written whole or not at all: into a temporary file in OUTDIR,
renamed once complete; the transcript when the program ends.

--link prints the link that replays SCRIPT in the program's web page at
URL (by default http://127.0.0.1:8000/, where make serve serves it): the
page types the script's keys as the program waits for them. The link
carries SCRIPT and the files that lie beside it whose names follow an F up
to an Enter, as F)ile reads them; opened, they become the user's files. A
link is at most 32768 characters long, and holds at most 4 MiB.

Exit status:
  0  the program ended; --link printed the link: E)xit, or {close}
  2  a usage error; a SCRIPT that cannot be read, is larger than 256 MiB
     or has an error (the message gives its line); an OUTDIR, or a file in
     it, that cannot be made or written
  3  the script ran out: the program waited for a key and it had none left
  128+N  ended by signal N (TERM, INT, HUP or QUIT), after the editor was
         told to save its text
)";

constexpr char kUsage[] = "Usage: mervo-scripted SCRIPT OUTDIR (--help tells more)";
constexpr char kLinkUsage[] = "Usage: mervo-scripted --link SCRIPT [--site URL]";

// Both point into argv, whose strings last as long as the program, so nothing is copied. They are
// null until take_arguments() has accepted the arguments.
const char* script_argument = nullptr;
const char* out_dir_argument = nullptr;

// --link SCRIPT [--site URL]: prints the link and ends.
void take_link_arguments(int argc, char** argv) {
    // argc counts the program's name: --link SCRIPT makes 3, and --site URL brings it to 5. A
    // --site without its URL makes 4 and is refused below.
    const bool with_site = argc == 5 && std::strcmp(argv[3], "--site") == 0;
    if ((argc != 3 && !with_site) || argv[2][0] == '\0' || (with_site && argv[4][0] == '\0')) {
        std::fprintf(stderr, "%s\n", kLinkUsage);
        std::exit(kStatusError);
    }
    const std::string site = with_site ? argv[4] : kDefaultSite;
    // print_link() puts its own '#' before the payload, and a browser takes the first '#' as the
    // start of the fragment. One in the site would leave the payload behind other text.
    if (site.find('#') != std::string::npos) fail("the site's address " + site + " holds a '#'\n" + kLinkUsage);
    print_link(argv[2], site);
}

// Help and version count only as the sole argument. --link must come before the loop over options,
// which would refuse it as unknown.
void take_arguments(int argc, char** argv) {
    const auto is_help = [](const char* s) { return std::strcmp(s, "--help") == 0 || std::strcmp(s, "-h") == 0; };
    const auto is_version = [](const char* s) { return std::strcmp(s, "--version") == 0; };
    if (argc == 2 && (is_help(argv[1]) || is_version(argv[1]))) {
        const bool help = is_help(argv[1]);
        std::fputs(help ? kHelp : "mervo-scripted " MERVO_VERSION "\n", stdout);
        // fputs() may do no more than fill the buffer. Flushing here brings out a failed write
        // while it can still change the exit status.
        if (std::fflush(stdout) != 0)
            fail(std::string("cannot write the ") + (help ? "help: " : "version: ") + std::strerror(errno));
        std::exit(0);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--link") == 0) take_link_arguments(argc, argv);
    const auto is_option = [&](const char* s) { return is_help(s) || is_version(s); };
    // Help and version options pass this loop, so that "--help out" gets the usage line instead of
    // "unknown option". A path that begins with '-' is refused; it can be given as ./-name.
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-' && !is_option(argv[i])) fail(std::string("unknown option ") + argv[i] + "\n" + kUsage);
    if (argc != 3 || argv[1][0] == '\0' || argv[2][0] == '\0' || is_option(argv[1]) || is_option(argv[2])) {
        std::fprintf(stderr, "%s\n", kUsage);
        std::exit(kStatusError);
    }
    script_argument = argv[1];
    out_dir_argument = argv[2];
}

}  // namespace

const char* script_path() { return script_argument; }
const char* out_dir_path() { return out_dir_argument; }

// std::exit() destroys static objects, so a backend that already holds an OutDir still gets its
// transcript put in place.
void fail(const std::string& why) {
    std::fprintf(stderr, "mervo-scripted: %s\n", why.c_str());
    std::exit(kStatusError);
}

}  // namespace platform::script

void take_command_line(int argc, char** argv) { platform::script::take_arguments(argc, argv); }
