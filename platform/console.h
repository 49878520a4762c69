#pragma once
// The console calls that keep working on the graphics screen: keys, the
// text cursor and formatted text (defined in platform/text/).

enum { _NOCURSOR = 0, _NORMALCURSOR = 2 };

// Waits for one key and returns its code, 0 to 255, without echo. A key
// without a byte of its own gives 0 and then its scan code.
int getch();
void gotoxy(int col, int row);
void _setcursortype(int type);
// printf-style text at the text cursor, shown at once.
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
