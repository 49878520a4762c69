#pragma once
// The console's line input, on any text surface that has a cursor, wraps
// and scrolls: the graphics screen's console text, or the text console of
// the page's line editor.
#include "platform/console.h"
#include "platform/text/text_grid.h"

namespace platform {

class EchoSurface {
public:
    virtual ~EchoSurface() = default;
    virtual TextCursor cursor() const = 0;
    virtual void set_cursor(TextCursor at) = 0;
    // Writes one character at the cursor and moves it on.
    virtual void put(unsigned char c) = 0;
    // How many rows the surface has scrolled up so far.
    virtual long scroll_count() const = 0;
};

// Reads one line of text, such as an editor's, from the key queue, echoed
// on `surface`, by the rules of read_line().
TypedLine read_line_on(EchoSurface& surface);

}  // namespace platform
