#include "platform/textmode/output_guard.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>

#include "platform/text/utf8.h"

namespace platform::textmode {
namespace {

constexpr unsigned char kBell = 0x07, kCancel = 0x18, kSubstitute = 0x1A, kEscape = 0x1B, kDelete = 0x7F;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kStringTerminator = "\x1B\\";

bool is_intermediate(unsigned char byte) { return byte >= 0x20 && byte <= 0x2F; }
bool is_continuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// Whether `byte` may be the second byte after `lead`, which rules out
// overlong forms, surrogates and code points past U+10FFFF.
bool allowed_second(unsigned char lead, unsigned char byte) {
    switch (lead) {
    case 0xE0: return byte >= 0xA0 && byte <= 0xBF;
    case 0xED: return byte >= 0x80 && byte <= 0x9F;
    case 0xF0: return byte >= 0x90 && byte <= 0xBF;
    case 0xF4: return byte >= 0x80 && byte <= 0x8F;
    default: return is_continuation(byte);
    }
}

// U+0080 to U+009F: libvterm gives them a width of -1, which moves the
// cursor left of the screen and makes its repeat run backwards for ever.
bool is_c1_character(std::string_view character) {
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

// A DCS string that libvterm can take: any but a status request ($q) for
// a setting it does not know, whose answer it formats from the wrong
// argument.
bool takeable_dcs(std::string_view body) {
    if (!body.starts_with("$q")) return true;
    body.remove_prefix(2);
    return body == "m" || body == "r" || body == "s" || body == " q" || body == "\"q";
}

// The code point of a character the guard has seen whole and well formed.
char32_t code_point(std::string_view character) { return utf8::decode(character).code_point; }

// Whether libvterm adds the character to the one before it. Its table of
// such marks is older than the C library's, which holds them all.
bool is_combining(char32_t character) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr) return false;
    const locale_t previous = uselocale(utf8);
    const bool zero_width = wcwidth(static_cast<wchar_t>(character)) == 0;
    uselocale(previous);
    return zero_width;
}

}  // namespace

void OutputGuard::filter(std::string_view output, std::string& safe) {
    for (const char c : output) {
        const auto byte = static_cast<unsigned char>(c);
        switch (state_) {
        case State::Ground: ground(byte, safe); break;
        case State::Escape: escape(byte, safe); break;
        case State::Csi: csi(byte, safe); break;
        case State::String: string(byte, safe); break;
        case State::StringEscape: string_escape(byte, safe); break;
        }
    }
}

void OutputGuard::ground(unsigned char byte, std::string& safe) {
    if (!character_.empty()) {
        if (character_.size() == 1 ? allowed_second(character_[0], byte) : is_continuation(byte)) {
            utf8(byte, safe);
            return;
        }
        flush_incomplete_character(safe);
    }
    if (byte == kEscape) {
        start_escape();
    } else if (byte < 0x20 || byte == kDelete) {
        safe += static_cast<char>(byte);
    } else if (byte < 0x80) {
        safe += static_cast<char>(byte);
        repeat_safe_ = true;
        combining_marks_ = 0;
    } else {
        character_length_ = static_cast<size_t>(utf8::sequence_length(byte));
        if (character_length_ == 0) write_multibyte_character(kReplacementCharacter, safe);
        else character_ = static_cast<char>(byte);
    }
}

void OutputGuard::utf8(unsigned char byte, std::string& safe) {
    character_ += static_cast<char>(byte);
    if (character_.size() < character_length_) return;
    if (is_c1_character(character_)) {
        // dropped
    } else if (!is_combining(code_point(character_))) {
        write_multibyte_character(character_, safe);
    } else if (++combining_marks_ <= kMostCombiningMarks) {
        safe += character_;
    }
    character_.clear();
}

void OutputGuard::write_multibyte_character(std::string_view character, std::string& safe) {
    safe += character;
    // No character before U+1100 is wide in any version of Unicode; the
    // repeats ncurses sends are of Latin-1.
    repeat_safe_ = code_point(character) < 0x1100;
    combining_marks_ = 0;
}

void OutputGuard::flush_incomplete_character(std::string& safe) {
    write_multibyte_character(kReplacementCharacter, safe);
    character_.clear();
}

bool OutputGuard::sequence_control(unsigned char byte, std::string& safe) {
    if (byte == kEscape) {
        start_escape();
    } else if (byte == kCancel || byte == kSubstitute) {
        state_ = State::Ground;
    } else if (byte == 0 || byte == kDelete) {
        // ignored, as libvterm does
    } else if (byte < 0x20) {
        safe += static_cast<char>(byte);
    } else {
        return false;
    }
    return true;
}

void OutputGuard::start_escape() {
    state_ = State::Escape;
    sequence_.assign(1, static_cast<char>(kEscape));
    prefix_bytes_ = 0;
    oversized_ = false;
}

void OutputGuard::add_prefix_byte(unsigned char byte) {
    if (++prefix_bytes_ > kMostPrefixBytes) oversized_ = true;
    if (!oversized_) sequence_ += static_cast<char>(byte);
}

void OutputGuard::escape(unsigned char byte, std::string& safe) {
    if (sequence_control(byte, safe)) return;
    if (is_intermediate(byte)) {
        add_prefix_byte(byte);
        return;
    }
    if (byte >= 0x80) {  // no escape sequence goes on so
        state_ = State::Ground;
        ground(byte, safe);
        return;
    }
    // libvterm starts a CSI, OSC or DCS whatever intermediate bytes came
    // before; they are dropped.
    if (byte == '[') {
        state_ = State::Csi;
        sequence_ = "\033[";
        csi_part_ = CsiPart::Leader;
        prefix_bytes_ = 0;
        oversized_ = false;
        parameters_ = 0;
        parameter_ = 0;
        parameter_present_ = false;
        plain_csi_ = true;
        return;
    }
    const bool bare = sequence_.size() == 1 && !oversized_;
    if (byte == ']' || byte == 'P' || (bare && (byte == 'X' || byte == '^' || byte == '_'))) {
        // OSC and DCS go on; libvterm knows nothing of SOS, PM and APC and
        // would show their text, so they are dropped whole.
        state_ = State::String;
        string_kind_ = byte == ']' || byte == 'P' ? StringKind::Kept : StringKind::Dropped;
        sequence_ = {static_cast<char>(kEscape), static_cast<char>(byte)};
        return;
    }
    state_ = State::Ground;
    if (!oversized_) safe.append(sequence_).push_back(static_cast<char>(byte));
}

void OutputGuard::csi(unsigned char byte, std::string& safe) {
    if (sequence_control(byte, safe)) return;
    const bool in_intermediates = csi_part_ == CsiPart::Intermediates;
    if (byte >= 0x3C && byte <= 0x3F) {
        if (csi_part_ != CsiPart::Leader) {
            state_ = State::Ground;  // libvterm drops such a sequence too
            return;
        }
        add_prefix_byte(byte);
        plain_csi_ = false;
    } else if (byte >= '0' && byte <= '9') {
        if (in_intermediates) {
            state_ = State::Ground;
            return;
        }
        csi_part_ = CsiPart::Parameters;
        parameter_ = std::min<uint32_t>(parameter_ * 10 + (byte - '0'), kLargestParameter);
        parameter_present_ = true;
    } else if (byte == ';' || byte == ':') {
        if (in_intermediates) {
            state_ = State::Ground;
            return;
        }
        csi_part_ = CsiPart::Parameters;
        end_parameter();
        if (++parameters_ >= kMostParameters) oversized_ = true;
        if (!oversized_) sequence_ += static_cast<char>(byte);
    } else if (is_intermediate(byte)) {
        if (!in_intermediates) {
            end_parameter();
            csi_part_ = CsiPart::Intermediates;
            prefix_bytes_ = 0;
        }
        add_prefix_byte(byte);
        plain_csi_ = false;
    } else if (byte >= 0x40 && byte <= 0x7E) {
        csi_final(byte, safe);
    } else {
        state_ = State::Ground;
        ground(byte, safe);
    }
}

void OutputGuard::end_parameter() {
    if (parameter_present_ && !oversized_) sequence_ += std::to_string(parameter_);
    parameter_ = 0;
    parameter_present_ = false;
}

void OutputGuard::csi_final(unsigned char byte, std::string& safe) {
    state_ = State::Ground;
    end_parameter();
    if (oversized_) return;
    if (byte == 'b' && plain_csi_ && !repeat_safe_) return;
    safe.append(sequence_).push_back(static_cast<char>(byte));
}

void OutputGuard::string(unsigned char byte, std::string& safe) {
    if (byte == kBell) {
        finish_string(safe);
    } else if (byte == kEscape) {
        state_ = State::StringEscape;
    } else if (byte == kCancel || byte == kSubstitute) {
        state_ = State::Ground;
    } else if (byte == 0 || byte == kDelete) {
        // ignored, as libvterm does
    } else if (byte < 0x20) {
        // libvterm carries out a control in an OSC or DCS string; in one it
        // knows nothing of, the control is as much dropped as the rest
        if (string_kind_ == StringKind::Kept) safe += static_cast<char>(byte);
    } else if (string_kind_ == StringKind::Kept) {
        if (sequence_.size() - 2 < kLongestString) sequence_ += static_cast<char>(byte);
        else string_kind_ = StringKind::Dropped;
    }
}

void OutputGuard::string_escape(unsigned char byte, std::string& safe) {
    if (byte == '\\') {
        finish_string(safe);
        return;
    }
    // Any other escape sequence abandons the string.
    start_escape();
    escape(byte, safe);
}

void OutputGuard::finish_string(std::string& safe) {
    state_ = State::Ground;
    if (string_kind_ != StringKind::Kept) return;
    if (sequence_[1] == 'P' && !takeable_dcs(std::string_view(sequence_).substr(2))) return;
    safe.append(sequence_).append(kStringTerminator);
}

}  // namespace platform::textmode
