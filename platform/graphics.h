#pragma once
// The graphics library the program draws with: one 640 × 480 screen in 16
// colours, with the classic call names and behaviour.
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

// Inline: a generation plots 10,000 of these back to back. Each call costs
// its time, whether its pixel is on the screen or clipped.
inline void putpixel(int x, int y, int color) {
    if (static_cast<unsigned>(x) < platform::kScreenWidth && static_cast<unsigned>(y) < platform::kScreenHeight)
        platform::screen.pixel[y][x] = static_cast<uint8_t>(color & 15);
    platform::charge(platform::kPlotCost);
}
