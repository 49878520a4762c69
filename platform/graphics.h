#pragma once
// The graphics library the program draws with: one 640 × 480 screen in 16
// colours, with the classic call names and behaviour.
#include "platform/graphics/pixel_run.h"
#include "platform/graphics/screen.h"
#include "platform/pace/pace_credit.h"

enum graphics_errors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
};

enum { DETECT = 0, VGA = 9, VGAHI = 2, SOLID_FILL = 1 };

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
int graphresult();
const char* grapherrormsg(int errorcode);
int getmaxx();
int getmaxy();
int getgraphmode();
void setgraphmode(int mode);
void restorecrtmode();
void closegraph();

void cleardevice();
void setbkcolor(int color);
void setcolor(int color);
int getcolor();
void setfillstyle(int pattern, int color);

void moveto(int x, int y);
int getx();
int gety();

void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void outtext(const char* text);
int getpixel(int x, int y);

namespace platform {
// putpixel's pixel, without its charge.
inline void plot(int x, int y, int color) {
    if (static_cast<unsigned>(x) < kScreenWidth && static_cast<unsigned>(y) < kScreenHeight)
        screen.pixel[y][x] = static_cast<uint8_t>(color & 15);
}
}  // namespace platform

// Inline: a generation plots 10,000 of these back to back. Each call costs
// its time, whether its pixel is on the screen or clipped.
inline void putpixel(int x, int y, int color) {
    platform::plot(x, y, color);
    platform::charge(platform::kPlotCost);
}

// putpixel for `count` pixels of row y, `gap` apart from x on, the k-th in
// colour color_of(k): the same pixels and the same pace, charged once when
// the credit covers the row.
template <typename ColorOf>
inline void putpixel_row(int x, int y, int gap, int count, ColorOf color_of) {
    platform::draw_run(count, platform::kPlotCost, [&](int64_t k) {
        platform::plot(x + static_cast<int>(k) * gap, y, color_of(static_cast<int>(k)));
        return platform::kPlotCost;
    });
}
