#pragma once
// What the page does for the backend, in JavaScript (page_library.js). The
// page_wait_ functions and page_yield sleep: the program's stack is put aside
// (Asyncify) or suspended (JS Promise Integration), and the browser runs
// until they return.
#include <cstdint>

extern "C" {

// One thing that happened on the page, taken from its queue.
struct PageInput {
    int32_t kind;  // PageInputKind
    int32_t ctrl, alt, altgraph, repeat, shift;
    char text[64];  // the key's name
};

// page.js names the same numbers in its PageInputKind.
enum PageInputKind : int32_t {
    kPageKeyDown = 1,
    kPageSlower = 2,  // the page's buttons
    kPageFaster = 3,
    kPageSaveScreen = 4,
    kPageRecord = 5,  // starts or stops a recording
};

// False when the page has no canvas to draw on.
int page_open();
void page_close();
// Puts 640 × 480 RGBA pixels on the canvas.
void page_present(const uint32_t* rgba);
void page_set_title(const char* title);
void page_toggle_full_screen();
// Offers the canvas's picture as a PNG download named `name`.
void page_save_screen(const char* name);
// A recording started: the page offers to stop it.
void page_recording_started();
// The recording ended, in the file at `path`, which the page offers as a
// download and removes; an empty path when it could not be written.
void page_recording_ended(const char* path);
// Tells the page what the program waits for: "key", "number" or "text"
// (a line of either), or "" when it waits no longer.
void page_set_key_wait(const char* wait);
// The text the screen shows, in UTF-8, a row a line: the page mirrors it
// for screen readers.
void page_show_text(const char* text);
// Saves the page's kept folder in the browser, so that files written into
// it are there on the next visit: `path`, absolute, has just been written.
void page_keep_files(const char* path);
// True when the display has refreshed since the last frame was put on the
// canvas.
int page_refreshed();
// Takes the oldest input into `input`; false when there is none.
int page_next_input(PageInput* input);

// Sleeps until the next refresh of the display.
void page_wait_frame();
// Lets the page paint and take in events, then returns; while the page is
// hidden, waits for it to be shown.
void page_yield();
// Sleeps until an input is queued, or `timeout` milliseconds have passed
// (none when negative).
void page_wait_input(double timeout);
}
