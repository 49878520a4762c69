#pragma once
// Files of formats that F)ile does not read, known by their first bytes:
// Golly's macrocell (a first line starting "[M2]"), MCell ("#MCell"), and
// the gzip (1F 8B) and zip ("PK" 03 04) archives that collections pack
// patterns in. They are refused by name rather than read as the program's
// own format, as no file of that format starts so.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How many first bytes tell them all.
constexpr size_t kUnreadFormatStart = 6;

// The message box's refusal of a file whose first bytes (up to
// kUnreadFormatStart of them) are `start`; nothing when the file is none
// of these.
std::optional<std::string> unread_format_refusal(std::string_view start);
