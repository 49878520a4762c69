#include "source/patterns/pattern_reader.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

#include "source/message_line.h"
#include "source/patterns/life_105_106.h"
#include "source/patterns/placement.h"
#include "source/patterns/shared_formats.h"
#include "source/patterns/unread_formats.h"

namespace {

constexpr int kCarriageReturn = 0x0D, kCtrlZ = 0x1A;

// A file's data: its bytes up to its end or a Ctrl-Z, which ends the data
// for good.
class DataBytes {
public:
    explicit DataBytes(const std::function<int()>& next_byte) : next_byte_(next_byte) {}

    // The next byte; kEndOfData at the end of the data, and also, without
    // ending it, once `most` bytes have been taken.
    int next(size_t most = SIZE_MAX) {
        if (ended_ || taken_ >= most) return kEndOfData;
        const int b = next_byte_();
        ++taken_;
        if (b == kEndOfData || b == kCtrlZ) {
            ended_ = true;
            return kEndOfData;
        }
        return b;
    }

    size_t taken() const { return taken_; }
    bool ended() const { return ended_; }

private:
    const std::function<int()>& next_byte_;
    bool ended_ = false;
    size_t taken_ = 0;
};

std::string refusal_message(std::string_view rule, const RuleRefused& refused) {
    return fitted_message("Rule \"", shown_bytes(rule), "\" refused: " + refused.reason + " - press a key");
}

std::string error_message(PatternFormat format, const FormatError& error) {
    return fitted_message(std::string(format_name(format)) + ", line " + std::to_string(error.line) + " column " +
                              std::to_string(error.column) + ": ",
                          error.what, " - press a key");
}

ParsedPattern parsed(PatternFormat format, std::string_view text) {
    switch (format) {
        case PatternFormat::kPlaintext: return parse_plaintext(text);
        case PatternFormat::kLife105: return parse_life_105(text);
        case PatternFormat::kLife106: return parse_life_106(text);
        case PatternFormat::kRle:
        case PatternFormat::kOwn:
        case PatternFormat::kUnread: break;
    }
    return parse_rle(text);
}

// Reads a file of a shared format, already known by its start, from its text.
PatternRead read_shared(PatternFormat format, std::string_view text, Grid& grid) {
    PatternRead read;
    auto parse = parsed(format, text);
    if (const auto* error = std::get_if<FormatError>(&parse)) {
        read.problem = error_message(format, *error);
        return read;
    }
    const SharedPattern& pattern = std::get<SharedPattern>(parse);
    if (pattern.rule) {
        const auto rule = parse_rule(*pattern.rule);
        if (const auto* refused = std::get_if<RuleRefused>(&rule)) {
            read.problem = refusal_message(*pattern.rule, *refused);
            return read;
        }
        read.rule = std::get<BirthSurvival>(rule);
    }
    read.cut = place_pattern(pattern.live, grid);
    return read;
}

}  // namespace

PatternRead read_pattern(const std::function<int()>& next_byte, Grid& grid) {
    DataBytes bytes(next_byte);
    // The start of the file: the bytes that tell a format it is refused as,
    // then, when it may start a shared format, the whole file up to one
    // byte past the most that is read.
    std::string start;
    int b = 0;
    while (start.size() < kUnreadFormatStart && (b = bytes.next()) != kEndOfData) start += static_cast<char>(b);
    if (auto refusal = unread_format_refusal(start))
        return {PatternFormat::kUnread, bytes.taken(), std::nullopt, false, std::move(*refusal)};
    const bool may_be_shared =
        may_start_shared_format(start.empty() ? kEndOfData : static_cast<unsigned char>(start[0]));
    if (may_be_shared)
        while ((b = bytes.next(kMostSharedPatternBytes + 1)) != kEndOfData) start += static_cast<char>(b);

    const std::string text = may_be_shared ? shared_format_text(start) : std::string();
    const PatternFormat format = may_be_shared ? format_of(text) : PatternFormat::kOwn;
    if (format == PatternFormat::kOwn) {
        size_t replayed = 0;
        load_pattern(
            [&]() -> int {
                if (replayed < start.size()) return static_cast<unsigned char>(start[replayed++]);
                return bytes.next();
            },
            grid);
        return {format, bytes.taken(), std::nullopt, false, ""};
    }
    PatternRead read;
    if (!bytes.ended()) read.problem = "Pattern file larger than 1 MiB - press a key";
    else read = read_shared(format, text, grid);
    read.format = format;
    read.taken = bytes.taken();
    return read;
}

size_t load_pattern(const std::function<int()>& next_byte, Grid& grid) {
    DataBytes bytes(next_byte);
    for (int row = 0; row < kGridSize; ++row)
        for (int pos = 0; pos < kPatternRowLength; ++pos) {
            // Read in text mode: carriage returns are dropped.
            int b;
            do b = bytes.next();
            while (b == kCarriageReturn);
            // End of data reads as 255, which sets nothing.
            const int val = (b == kEndOfData ? 255 : b) - '0';
            if (val == 0 || val == 1) grid[row][pos] = static_cast<int16_t>(val);
            else if (val == 2) pos = kPatternRowLength;
        }
    return bytes.taken();
}
