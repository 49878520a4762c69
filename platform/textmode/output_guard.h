#pragma once
// What stands between a command's output and libvterm 0.1.4, which crashes
// on a control sequence of more than 16 parameters and on a repeat (CSI b)
// of a wide character, loops for ever on a repeat before any character was
// written, moves the cursor off the screen on C1 characters written in
// UTF-8, and slows down without end on a flood of combining marks. The
// guard parses the output as libvterm does and passes on only what it
// handles safely: well-formed UTF-8 without C1 characters, escape and
// control sequences whole and with their numbers clamped, and strings of a
// bounded length that libvterm can answer. The rest is dropped. Output may
// arrive in pieces of any size: an incomplete sequence or character waits
// for the next piece.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::textmode {

class OutputGuard {
public:
    // What libvterm stores of a CSI; a sequence with more is dropped.
    static constexpr int kMostParameters = 16;
    static constexpr int kMostPrefixBytes = 15;  // leaders and intermediates each
    // No position, count or mode on an 80 × 25 terminal comes near this, and
    // libvterm adds such numbers without overflow.
    static constexpr uint32_t kLargestParameter = 65535;
    // The longest OSC or DCS string passed on; a longer one is dropped.
    static constexpr size_t kLongestString = 1024;
    // libvterm keeps every combining mark written on one character, and
    // walks all of them for each new one; a cell shows five. Past this
    // many, more are dropped.
    static constexpr int kMostCombiningMarks = 8;

    // Appends to `safe` what libvterm may take of `output`.
    void filter(std::string_view output, std::string& safe);

private:
    enum class State { Ground, Escape, Csi, String, StringEscape };
    enum class CsiPart { Leader, Parameters, Intermediates };
    enum class StringKind { Kept, Dropped };

    void ground(unsigned char byte, std::string& safe);
    void utf8(unsigned char byte, std::string& safe);
    void escape(unsigned char byte, std::string& safe);
    void csi(unsigned char byte, std::string& safe);
    void end_parameter();
    void csi_final(unsigned char byte, std::string& safe);
    void string(unsigned char byte, std::string& safe);
    void string_escape(unsigned char byte, std::string& safe);
    void finish_string(std::string& safe);
    // The bytes every sequence state treats alike: C0 controls, which
    // libvterm carries out in the middle of a sequence, CAN and SUB, which
    // cancel it, and ESC, which starts another. False for any other byte.
    bool sequence_control(unsigned char byte, std::string& safe);
    void start_escape();
    // Writes a character of more than one byte, noting whether a repeat of
    // it is safe.
    void write_multibyte_character(std::string_view character, std::string& safe);
    void flush_incomplete_character(std::string& safe);
    // Counts a leader or intermediate byte and keeps it while they fit.
    void add_prefix_byte(unsigned char byte);

    State state_ = State::Ground;
    // A UTF-8 character begun in an earlier byte or piece.
    std::string character_;
    size_t character_length_ = 0;
    // libvterm repeats the last character written: before the first its
    // repeat never ends, and a wide one it repeats past the right edge.
    bool repeat_safe_ = false;
    int combining_marks_ = 0;  // on the last character written

    // The escape or CSI sequence being read, as it will be passed on.
    std::string sequence_;
    CsiPart csi_part_ = CsiPart::Leader;
    int prefix_bytes_ = 0;
    int parameters_ = 0;  // separators so far
    uint32_t parameter_ = 0;
    bool parameter_present_ = false;
    bool oversized_ = false;
    bool plain_csi_ = true;  // no leader or intermediate bytes

    StringKind string_kind_ = StringKind::Kept;
};

}  // namespace platform::textmode
