/*
 * Turns what the page holds of its link into a LinkReplay. The script is parsed before the files
 * are kept, so a script with an error leaves the user's files alone, and the renamed names are
 * asked for only after the keeping has succeeded.
 */
#include "platform/web/page_link.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/cp437.h"
#include "platform/text/utf8.h"
#include "platform/web/link_page.h"

namespace platform::web {
namespace {

std::optional<std::string> link_part(PageLinkPart part) {
    const int length = page_link_part_length(part);
    if (length < 0) return std::nullopt;
    // The string's own terminator is the one byte more that the copy needs room for. A length of 0
    // gives an empty string, which differs from no link.
    std::string text(static_cast<size_t>(length), '\0');
    page_link_part_copy(part, text.data(), length);
    return text;
}

// `utf8` in code page 437, when every character of it is one that a key
// types.
std::optional<std::string> cp437_from_utf8(std::string_view utf8) {
    std::string text;
    for (const char32_t c : decode_utf8(utf8)) {
        const std::optional<uint8_t> byte = cp437_of(c);
        if (!byte) return std::nullopt;
        text += static_cast<char>(*byte);
    }
    return text;
}

// The link's files kept under other names, in code page 437 as F)ile
// lines type them; a name that no key types is left out.
std::map<std::string, std::string> renamed_files() {
    std::map<std::string, std::string> renamed;
    const std::string lines = link_part(kPageLinkRenamed).value_or("");
    for (size_t start = 0, end; start < lines.size(); start = end + 1) {
        // A last line without a newline ends at the text's end: in "A/B\nC/D" the second search
        // finds nothing, `end` becomes 7 and `start` 8, which ends the loop.
        end = std::min(lines.find('\n', start), lines.size());
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        const size_t slash = line.find('/');
        if (slash == std::string_view::npos) continue;
        const std::optional<std::string> name = cp437_from_utf8(line.substr(0, slash));
        const std::optional<std::string> kept_as = cp437_from_utf8(line.substr(slash + 1));
        // Both names must convert; a later line for the same name replaces the earlier one.
        if (name && kept_as) renamed[*name] = *kept_as;
    }
    return renamed;
}

}  // namespace

std::unique_ptr<LinkReplay> take_page_link(LinkReplayHost& host) {
    const std::optional<std::string> text = link_part(kPageLinkScript);
    if (!text) return nullptr;
    key_script::Parsed parsed = key_script::parse(*text);
    if (!parsed.error.empty()) {
        const std::string why = "The link's script has an error at " + parsed.error + ": it types nothing.";
        page_link_said(why.c_str());
        return nullptr;
    }
    if (!page_link_keep_files()) return nullptr;
    return std::make_unique<LinkReplay>(std::move(parsed.script), renamed_files(), host);
}

}  // namespace platform::web
