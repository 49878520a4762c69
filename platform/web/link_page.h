#pragma once
// What the page does for links and for Share, in JavaScript
// (link_library.js): the script of the link it was opened with, what it
// says of the link's run, and the keys typed, which Share makes a link of.
#include <cstdint>

extern "C" {

// What the page took from the link it was opened with.
enum PageLinkPart : int32_t {
    kPageLinkScript = 0,
    // The link's files that the page kept under other names: a line
    // "NAME/KEPT-AS" for each (a name holds no '/').
    kPageLinkRenamed = 1,
};

// The length of a part of the link, in bytes of UTF-8, or -1 when the page
// was opened without a link (or with one it refused).
int page_link_part_length(int part);
// Copies the part, `length` bytes, into `text`, which has room for one
// more.
void page_link_part_copy(int part, char* text, int length);
// Keeps the link's files among the user's; false when they could not be
// kept, which the page says.
int page_link_keep_files();
// 1 when the user wants the link's pictures and recordings as downloads,
// 0 when not, -1 until they have answered.
int page_link_saves_wanted();
// Says how the link's run went.
void page_link_said(const char* text);
// A key went to the program, as a script writes it.
void page_key_typed(const char* notation);
// The program read the calendar clock, which gave `seconds`.
void page_clock_read(double seconds);
}
