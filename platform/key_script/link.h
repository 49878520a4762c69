#pragma once
// A run as a link: the page's address, '#', then "v1." and the script with
// the files it reads, packed as netstrings (LENGTH ":" BYTES ","): the
// script first, then each file's name and its bytes. The packed bytes are
// compressed with raw deflate (no zlib header, as the browser's
// DecompressionStream("deflate-raw") reads them) and written in URL-safe
// base64 without padding. The page reads it in site/link.js.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::key_script {

// The longest link, address included, that browsers and chat programs
// carry whole.
constexpr size_t kLongestLink = 32 * 1024;

constexpr char kLinkVersion[] = "v1";

struct LinkFile {
    std::string name;  // a plain file name, no '/'
    std::string bytes;
};

// What follows the '#'.
std::string link_payload(std::string_view script, const std::vector<LinkFile>& files);

// The pieces, for tests.
std::string netstring(std::string_view bytes);
std::string raw_deflate(std::string_view bytes);
std::string url_safe_base64(std::string_view bytes);

}  // namespace platform::key_script
