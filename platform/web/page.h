#pragma once
// What the page does for the backend, in JavaScript (page_library.js). The
// three page_wait_ functions sleep: the program's stack is put aside
// (Asyncify) and the browser runs until they return.
#include <cstdint>

extern "C" {

// One thing that happened on the page, taken from its queue.
struct PageInput {
    int32_t kind;  // PageInputKind
    int32_t ctrl, alt, altgraph, repeat;
    char text[64];  // the key's name
};

// page.js names the same numbers in its PageInputKind.
enum PageInputKind : int32_t {
    kPageKeyDown = 1,
    kPageSlower = 2,  // the page's buttons
    kPageFaster = 3,
    kPageSaveScreen = 4,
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
// Tells the page what the program waits for: "key", "number" or "text"
// (a line of either), or "" when it waits no longer.
void page_set_key_wait(const char* wait);
// Saves the page's kept folder in the browser, so that files written into
// it are there on the next visit: `path`, absolute, has just been written.
void page_keep_files(const char* path);
// True when the display has refreshed since the last call.
int page_refreshed();
// Takes the oldest input into `input`; false when there is none.
int page_next_input(PageInput* input);

// Sleeps until performance.now() reaches `until` (in milliseconds).
void page_wait_until(double until);
// Sleeps until the next refresh of the display.
void page_wait_frame();
// Sleeps until an input is queued, or `timeout` milliseconds have passed
// (none when negative).
void page_wait_input(double timeout);
}
