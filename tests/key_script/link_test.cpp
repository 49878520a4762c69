// Links that replay a script: the encoder mervo-scripted --link writes
// them with, read back with zlib's own inflate; keys written as a script
// writes them, read back by the script parser; the names F)ile lines type.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "platform/keys/scan_codes.h"
#include "platform/key_script/link.h"
#include "platform/key_script/notation.h"
#include "platform/key_script/script.h"
#include "platform/key_script/typed_name.h"

namespace {

using namespace platform::key_script;
using namespace std::string_literals;

// Inflates a whole stream in memory: the input is handed over once and the output drained through
// a 16 KiB buffer until inflate returns something other than Z_OK. Damaged or cut-short data also
// ends the loop, with an error code that the check for Z_STREAM_END then reports.
std::string raw_inflate(const std::string& packed) {
    z_stream stream{};
    // Negative window bits ask zlib for bare deflate data with a 32 KiB window; with a positive 15
    // it would look for a zlib header and checksum and refuse this stream.
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::string out;
    char buffer[1 << 14];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so the difference is what this round produced;
        // the last round rarely fills the buffer.
        out.append(buffer, sizeof buffer - stream.avail_out);
    } while (result == Z_OK);
    EXPECT_EQ(result, Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "bytes after the deflate stream";
    inflateEnd(&stream);
    return out;
}

// Gathers six bits per digit and gives out a byte whenever eight are there. For "Zg", the digits
// 25 and 32 make 1632 in 12 bits; shifted right by the 4 left over that is 102, 'f', and those 4
// bits are dropped at the end.
std::string from_url_safe_base64(const std::string& text) {
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const size_t digit = digits.find(c);
        EXPECT_NE(digit, std::string::npos) << c;
        // Bits already given out stay above `count` and fall off the top of the unsigned word; the
        // mask below keeps them out of the byte.
        bits = bits << 6 | static_cast<uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// The last case splits into the digits 62, 63, 62, 63, the two on which the URL-safe alphabet and
// the ordinary one differ.
TEST(Link, Base64IsUrlSafeWithoutPadding) {
    // RFC 4648's test vectors, and bytes whose digits differ from base64's.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},          {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "-_-_"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(url_safe_base64(bytes), text) << bytes;
}

TEST(Link, RawDeflateIsReadBackByZlib) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated. Noise hardly
    // compresses, while the million zeros are one long repeat, far longer than deflate's window.
    std::mt19937 random(7);
    std::string noise(100000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string cases[] = {"", "x", "xFglider.rle{Enter}60{Enter}", std::string(1 << 20, '0'), noise};
    for (const std::string& bytes : cases) {
        const std::string packed = raw_deflate(bytes);
        EXPECT_EQ(raw_inflate(packed), bytes) << bytes.size() << " bytes";
    }
    // A deflate match covers at most 258 bytes, so 1 MiB needs over 4,000 of them. At 13 bits each
    // with the fixed Huffman codes that is about 6,600 bytes; staying below 2,000 takes codes
    // fitted to the data.
    EXPECT_LT(raw_deflate(std::string(1 << 20, '0')).size(), 2000u);
}

TEST(Link, PayloadIsTheVersionThenTheNetstringsPacked) {
    const std::string script = "{clock 3}xFa.rle{Enter}";
    const std::vector<LinkFile> files = {{"a.rle", "x = 1, y = 1\no!\n"}, {"empty", ""}, {"b\xc3\xa9", "\0\1"s}};
    const std::string payload = link_payload(script, files);
    ASSERT_EQ(payload.substr(0, 3), "v1.");
    // The search starts at 3 because the dot of "v1." is not in the alphabet.
    EXPECT_EQ(payload.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 3),
              std::string::npos);
    // Each field is its length in bytes, a colon, the bytes and a comma: the script first, then
    // name and contents of each file in the order given. Lengths count bytes, not characters, so
    // "b\xc3\xa9" is 3. The contents of a.rle hold a comma themselves, so only the length tells
    // where a field ends. The s suffix keeps the NUL byte in the literal.
    EXPECT_EQ(raw_inflate(from_url_safe_base64(payload.substr(3))),
              "23:{clock 3}xFa.rle{Enter},5:a.rle,16:x = 1, y = 1\no!\n,5:empty,0:,3:b\xc3\xa9,2:\0\1,"s);
}

// Parses `text` and collects its keys by using up the script; a step that is a command fails the
// test and is left out.
std::vector<Key> keys_of(const std::string& text) {
    Parsed parsed = parse(text);
    EXPECT_EQ(parsed.error, "") << text;
    std::vector<Key> keys;
    while (!parsed.script.at_end()) {
        const Step step = parsed.script.next();
        const Key* key = std::get_if<Key>(&step);
        EXPECT_TRUE(key) << text;
        if (key) keys.push_back(*key);
    }
    return keys;
}

// Every key the window or the page gives comes back from its notation as
// the same key, alone and among others.
TEST(Notation, IsReadBackAsTheSameKey) {
    std::vector<Key> keys;
    // Code 0 is left out because it marks a key that is told by its scan code, as those added
    // below are.
    for (int code = 1; code < 256; ++code) keys.push_back(Key{static_cast<uint8_t>(code), 0});
    for (int n = 1; n <= 12; ++n) keys.push_back(Key{0, platform::scan::function_key(n)});
    for (const auto& key : platform::scan::kNavigation) keys.push_back(Key{0, key.code});
    for (char letter = 'a'; letter <= 'z'; ++letter) keys.push_back(Key{0, platform::scan::letter(letter)});
    std::string all;
    for (const Key& key : keys) {
        const std::string notation = notation_of(key);
        // Joined without separators, the notations must still split into the same number of keys,
        // so none may run into its neighbour.
        all += notation;
        const std::vector<Key> back = keys_of(notation);
        ASSERT_EQ(back.size(), 1u) << notation;
        EXPECT_EQ(back[0].code, key.code) << notation;
        EXPECT_EQ(back[0].scan_code, key.scan_code) << notation;
    }
    EXPECT_EQ(keys_of(all).size(), keys.size());
    EXPECT_EQ(notation_of(Key{'{', 0}), "{{");
    EXPECT_EQ(notation_of(Key{13, 0}), "{Enter}");
    // Written as a plain newline, this key would be lost, since a script's line ends type nothing.
    EXPECT_EQ(notation_of(Key{10, 0}), "{Ctrl+J}");
    EXPECT_EQ(notation_of(Key{0x82, 0}), "\u00e9");
    EXPECT_EQ(notation_of(Key{0, 1}), "");  // no name gives it
}

TEST(TypedName, IsTheLinesFirstWordUpToEnter) {
    struct Case {
        const char* keys;  // those after the F
        const char* name;  // empty for none
    };
    const Case cases[] = {
        {"glider.rle{Enter}", "glider.rle"},
        {"   glider.rle   more words{Enter}", "glider.rle"},
        {"patterns/glider.txt{Enter}4{Enter}", "patterns/glider.txt"},
        {"\u00e9t\u00e9.txt{Enter}", "\x82t\x82.txt"},
        {"glider.rle", ""},                 // no Enter: nothing read yet
        {"glixx{BS}{BS}der.rle{Enter}", ""},  // edited
        {"glider{Left}.rle{Enter}", ""},
        {"{Enter}", ""},
        {"  {Enter}", ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> codes;
        // Only the character code is passed on, so {Left} arrives as 0 and {BS} as 8; either one
        // before Enter leaves the line without a name.
        for (const Key& key : keys_of(c.keys)) codes.push_back(key.code);
        const auto typed = typed_name(codes, 0);
        EXPECT_EQ(typed ? typed->name : "", c.name) << c.keys;
    }
    const std::vector<uint8_t> codes = {' ', ' ', 'a', 'b', ' ', 'c', 13};
    const auto typed = typed_name(codes, 0);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->begin, 2u);
    // The end is exclusive: 'a' and 'b' stand at 2 and 3, after two leading spaces, and 4 is the
    // space behind them.
    EXPECT_EQ(typed->end, 4u);
}

}  // namespace
