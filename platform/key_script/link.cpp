/*
 * Packs a script and its files into the text of a link. link_payload() joins them as netstrings,
 * compresses the whole and encodes the result, so repetition between script and files can shrink
 * too.
 */
#include "platform/key_script/link.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace platform::key_script {

// The length counts bytes, so the contents may hold ':' or ',' unescaped: "a,b" becomes "3:a,b,".
std::string netstring(std::string_view bytes) {
    std::string packed = std::to_string(bytes.size());
    packed += ':';
    packed.append(bytes);
    packed += ',';
    return packed;
}

// zlib's deflate with a negative window size writes raw deflate.
std::string raw_deflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start compressing");
    // deflateBound() gives room for the worst case, so a single deflate() call with Z_FINISH can
    // complete.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Tested after deflateEnd(), so zlib's state is released before the throw.
    if (result != Z_STREAM_END) throw std::runtime_error("zlib cannot compress the link");
    return out;
}

std::string url_safe_base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < n ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // n bytes need n + 1 digits, and the missing padding follows from that. The single byte
        // "M" (0x4D) gives digits 19 and 16, "TQ".
        for (size_t i = 0; i <= n; ++i) text += kDigits[(group >> (18 - 6 * i)) & 0x3F];
    }
    return text;
}

std::string link_payload(std::string_view script, const std::vector<LinkFile>& files) {
    std::string packed = netstring(script);
    for (const LinkFile& file : files) packed += netstring(file.name) + netstring(file.bytes);
    return std::string(kLinkVersion) + "." + url_safe_base64(raw_deflate(packed));
}

}  // namespace platform::key_script
