/*
 * Makes a link out of a script and the files its keys would load. print_link() reads and parses
 * the script, picks file names out of its keys, reads those that lie beside it, and packs
 * everything behind the site's '#'. Nothing is printed until each check has passed, and the
 * function ends the program on every path.
 */
#include "platform/script/link_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/script/command_line.h"
#include "platform/key_script/link.h"
#include "platform/key_script/script.h"
#include "platform/key_script/typed_name.h"
#include "platform/text/cp437.h"

namespace platform::script {

// The key script language, which this backend runs.
using namespace key_script;
namespace {

namespace fs = std::filesystem;

// The whole of the file at `path`, or the reason it cannot be had. What
// does not end (a pipe, /dev/zero) is read up to what a link may hold.
bool read_whole(const fs::path& path, std::string& bytes, std::string& why) {
    // A file that does not open skips the loop and is reported below. The loop stops at the first
    // piece past the limit, so at most 4 MiB and 64 KiB are gathered, while a file of exactly 4
    // MiB is accepted.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> piece(size_t{1} << 16);
    bytes.clear();
    while (in && bytes.size() <= kLargestLinkContents) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bytes.append(piece.data(), static_cast<size_t>(in.gcount()));
    }
    if (bytes.size() > kLargestLinkContents) {
        why = "is larger than a link may hold (" + std::to_string(kLargestLinkContents >> 20) + " MiB)";
        return false;
    }
    // The short last piece sets failbit together with eofbit, which is the normal end; failbit
    // alone is an error.
    if (in.bad() || (in.fail() && !in.eof())) {
        why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// The names typed after each F, as F)ile reads them.
std::set<std::string> names_after_f(Script script) {
    std::vector<uint8_t> codes;
    while (!script.at_end()) {
        const Step step = script.next();
        // Steps that are not keys drop out, so a shot taken in the middle of a name does not split
        // it.
        if (const auto* key = std::get_if<Key>(&step)) codes.push_back(key->code);
    }
    std::set<std::string> names;
    // The keys alone do not tell which F is the command, so each one is tried, even inside a name:
    // "Fleaf" is tried from the l and again after the last f. print_link() drops what is no file.
    for (size_t at = 0; at < codes.size(); ++at)
        if (codes[at] == 'F' || codes[at] == 'f')
            if (const auto typed = typed_name(codes, at + 1)) names.insert(typed->name);
    return names;
}

bool is_plain_name(const std::string& name) {
    return name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void print_link(const std::string& script_path, const std::string& site) {
    std::string text, why;
    if (!read_whole(script_path, text, why)) fail("the script " + script_path + " " + why);
    Parsed parsed = parse(text);
    if (!parsed.error.empty()) fail("the script " + script_path + " has an error at " + parsed.error);
    // The user's own files among those F)ile loads; others are the
    // samples, which the page has.
    const fs::path folder = fs::path(script_path).parent_path();
    std::vector<LinkFile> files;
    for (const std::string& typed : names_after_f(std::move(parsed.script))) {
        const std::string name = utf8_from_cp437(typed);
        const fs::path path = folder / name;
        std::error_code error;
        // With the error code, a missing file gives false instead of an exception and is left out
        // silently. One that exists but cannot be read ends the program.
        if (!is_plain_name(name) || !fs::is_regular_file(path, error)) continue;
        LinkFile file{name, {}};
        if (!read_whole(path, file.bytes, why)) fail("the file " + path.string() + " " + why);
        files.push_back(std::move(file));
    }
    // Each file kept to the limit by itself, but the sum may not: 3 MiB of script and a 2 MiB file
    // make 5.
    size_t contents = text.size();
    for (const LinkFile& file : files) contents += file.bytes.size();
    if (contents > kLargestLinkContents)
        fail("the script and its files are larger than a link may hold (" +
             std::to_string(kLargestLinkContents >> 20) + " MiB)");
    const std::string link = site + "#" + link_payload(text, files);
    if (link.size() > kLongestLink)
        fail("the link would be " + std::to_string(link.size()) + " characters long; a link may be " +
             std::to_string(kLongestLink) + " at the most");
    std::printf("%s\n", link.c_str());
    if (std::fflush(stdout) != 0) fail(std::string("cannot write the link: ") + std::strerror(errno));
    std::exit(0);
}

}  // namespace platform::script
