/*
 * Builds one-line messages for the box and makes bytes from files printable in them.
 */
#include "source/message_line.h"

namespace {

constexpr size_t kBoxColumns = 78;
constexpr size_t kShortestMiddle = 4;  // room for a character and "..."

}  // namespace

std::string fitted_message(std::string_view head, std::string_view middle, std::string_view tail) {
    const size_t around = head.size() + tail.size();
    // Comparing before subtracting keeps the unsigned difference from wrapping. With 30 characters
    // around it the middle gets 48, so a longer one keeps 45 and "..."; with 80 around it, it
    // still gets 4.
    const size_t room = kBoxColumns > around + kShortestMiddle ? kBoxColumns - around : kShortestMiddle;
    std::string message(head);
    if (middle.size() <= room)
        message += middle;
    else
        message.append(middle.substr(0, room - 3)).append("...");
    return message.append(tail);
}

std::string hex_digits(unsigned char byte) {
    static const char kHex[] = "0123456789ABCDEF";
    return {kHex[byte >> 4], kHex[byte & 15]};
}

std::string shown_bytes(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        // A byte such as 0xE9 falls outside this range whether char is signed or not.
        if (c >= 0x20 && c <= 0x7E) shown += c;
        else shown += "\\x" + hex_digits(static_cast<unsigned char>(c));
    }
    return shown;
}
