#include "source/patterns/unread_formats.h"

namespace {

struct UnreadFormat {
    std::string_view start;
    const char* name;
};

constexpr UnreadFormat kUnreadFormats[] = {
    {"[M2]", "A macrocell file"},
    {"#MCell", "An MCell file"},
    {"\x1F\x8B", "A gzip file"},
    {"PK\x03\x04", "A zip file"},
};

// What the refusal says after the format's name; the longest name leaves it
// on the box's one line.
constexpr char kWhatIsRead[] = ": only RLE, .cells, .lif and own format are read - press a key";

}  // namespace

std::optional<std::string> unread_format_refusal(std::string_view start) {
    for (const UnreadFormat& format : kUnreadFormats)
        if (start.starts_with(format.start)) return std::string(format.name) + kWhatIsRead;
    return std::nullopt;
}
