// The graphics library over the indexed framebuffer: state, defaults and
// every drawing primitive, clipped per pixel to the screen.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/graphics/font.h"
#include "platform/text/shown_text.h"

namespace platform {
Screen screen;
}  // namespace platform

using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::screen;

namespace {

struct GraphicsState {
    // Kept apart from the drawing defaults: reset_defaults() leaves it, and graphresult() clears
    // it.
    int result = grOk;
    int color = 15;
    int fill_color = 15;
    int x = 0;
    int y = 0;
};

GraphicsState state;

void reset_defaults() {
    std::memcpy(screen.palette, platform::kStandardPalette, sizeof screen.palette);
    state.color = 15;
    state.fill_color = 15;
    state.x = 0;
    state.y = 0;
}

// Takes long so that sums such as a circle's centre plus its offset are tested before they are
// narrowed to an array index.
bool on_screen(long x, long y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// A pixel of a line, a circle or graphics text, written where it is on the
// screen; returns what it costs, nothing when clipped.
int64_t write_pixel(long x, long y, uint8_t color) {
    if (!on_screen(x, y)) return 0;
    screen.pixel[y][x] = color;
    return platform::kLinePixelCost;
}

void draw_pixel(long x, long y, uint8_t color) {
    // A clipped pixel costs 0 and skips the charge, so drawing off the screen does not use up the
    // pace.
    if (const int64_t cost = write_pixel(x, y, color)) platform::charge(cost);
}

}  // namespace

void initgraph(int* graphdriver, int* graphmode, const char*) {
    int code = platform::backend().open();
    state.result = code;
    // On failure the driver variable carries the error code, the mode variable is left alone, and
    // neither the screen nor the drawing state changes.
    if (code != grOk) {
        *graphdriver = code;
        return;
    }
    *graphdriver = VGA;
    *graphmode = VGAHI;
    reset_defaults();
    cleardevice();
}

int graphresult() {
    int code = state.result;
    // Reading the result clears it, so a second call in a row returns grOk. A caller that needs
    // the code twice must keep it.
    state.result = grOk;
    return code;
}

const char* grapherrormsg(int errorcode) {
    switch (errorcode) {
        case grOk: return "No error";
        case grNoInitGraph: return "(BGI) graphics not installed";
        case grNotDetected: return "Graphics hardware not detected";
        default: return "Unknown graphics error";
    }
}

int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
int getgraphmode() { return VGAHI; }

void setgraphmode(int) {
    platform::backend().leave_text_mode();
    // Palette, colours and position return to their defaults, as after initgraph(); the mode asked
    // for is ignored.
    reset_defaults();
    cleardevice();
}

void restorecrtmode() { platform::backend().enter_text_mode(); }
void closegraph() { platform::backend().close(); }

void cleardevice() {
    // Index 0 is shown through palette[0], so the cleared screen takes the colour last given to
    // setbkcolor().
    std::memset(screen.pixel, 0, sizeof screen.pixel);
    platform::shown_text_cleared();
    state.x = 0;
    state.y = 0;
}

// Changes the palette entry and no pixel: whatever is already drawn with index 0 changes colour as
// well. Only the low four bits count, so 17 selects colour 1.
void setbkcolor(int color) { screen.palette[0] = platform::kStandardPalette[color & 15]; }
void setcolor(int color) { state.color = color & 15; }
int getcolor() { return state.color; }
void setfillstyle(int, int color) { state.fill_color = color & 15; }

void moveto(int x, int y) {
    state.x = x;
    state.y = y;
}
int getx() { return state.x; }
int gety() { return state.y; }

void line(int x1, int y1, int x2, int y2) {
    // Bresenham over the whole line, both end points included; only the
    // pixels on the screen are written.
    const uint8_t color = static_cast<uint8_t>(state.color);
    long x = x1, y = y1;
    const long dx = std::labs(long{x2} - x1), dy = -std::labs(long{y2} - y1);
    const long sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // err balances the two axes. For (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2; the
    // four steps write (0,0), (1,0), (2,1) and (3,1).
    long err = dx + dy;
    // One pixel for each step along the longer axis, and the first.
    platform::draw_run(std::max(dx, -dy) + 1, platform::kLinePixelCost, [&](int64_t) {
        const int64_t cost = write_pixel(x, y, color);
        // Both tests below need the error as it was before this step, so it is doubled and saved
        // before either branch changes err. Both branches may run, which gives a diagonal step.
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        return cost;
    });
}

void rectangle(int left, int top, int right, int bottom) {
    // Each side includes both its end points, so the corners are written, and charged, twice.
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void bar(int left, int top, int right, int bottom) {
    // The corners may come in either order and are clipped here. A bar from -5 to 10 fills columns
    // 0 to 10.
    const long l = std::max<long>(std::min(left, right), 0);
    const long r = std::min<long>(std::max(left, right), kScreenWidth - 1);
    const long t = std::max<long>(std::min(top, bottom), 0);
    const long b = std::min<long>(std::max(top, bottom), kScreenHeight - 1);
    // A bar wholly off the screen ends up with crossed edges, such as l = 650 and r = 639. Without
    // this return the length given to memset would wrap to a huge number.
    if (l > r || t > b) return;
    for (long y = t; y <= b; ++y)
        std::memset(&screen.pixel[y][l], state.fill_color, static_cast<size_t>(r - l + 1));
    platform::area_covered(l, t, r, b);
}

void circle(int cx, int cy, int radius) {
    // Midpoint circle, one octant computed and mirrored eight ways.
    if (radius < 0) return;
    const uint8_t color = static_cast<uint8_t>(state.color);
    // d tells whether the next point keeps y or steps inward. With radius 3 it starts at -2, and
    // the octant is (0,3), (1,3), (2,2); then x passes y and the loop ends.
    long x = 0, y = radius, d = 1 - radius;
    while (x <= y) {
        // The four pairs, each drawn above and below the centre, give the eight mirror images.
        // Where x is 0 or equals y some of them coincide and are drawn and charged again; radius 0
        // draws its centre eight times.
        const long px[] = {x, y, -x, -y};
        const long py[] = {y, x, y, x};
        for (int i = 0; i < 4; ++i) {
            draw_pixel(cx + px[i], cy + py[i], color);
            draw_pixel(cx + px[i], cy - py[i], color);
        }
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
}

void outtext(const char* text) {
    const uint8_t color = static_cast<uint8_t>(state.color);
    // Reported before the loop, while state.x still holds the start of the text.
    platform::text_drawn(state.x, state.y, 8, 8, text);
    for (const char* p = text; *p; ++p) {
        const uint8_t* glyph = platform::glyph8x8(static_cast<unsigned char>(*p));
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (glyph[row] & (0x80 >> col)) draw_pixel(long{state.x} + col, long{state.y} + row, color);
        // The position moves on even when the glyph is clipped, so the next outtext() continues
        // after this one. There is no wrapping, and y stays as it is.
        state.x += 8;
    }
}

// Off the screen the answer is 0, the same as for a pixel of colour 0.
int getpixel(int x, int y) { return on_screen(x, y) ? screen.pixel[y][x] : 0; }
