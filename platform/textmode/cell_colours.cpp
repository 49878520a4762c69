/*
 * Reduces a terminal cell's colours to two palette indices. Each colour is resolved first as a
 * default, then as one of the 16 ANSI colours, and last by its RGB distance to the palette; bold
 * and reverse are applied to the resulting indices.
 */
#include "platform/textmode/cell_colours.h"

#include <utility>

#include "platform/graphics/screen.h"

namespace platform::textmode {
namespace {

constexpr uint8_t kDefaultForeground = 7, kDefaultBackground = 0;
constexpr uint8_t kBright = 8;

// ANSI numbers the colours red, green, yellow, blue …; the PC palette blue,
// green, cyan, red ….
constexpr uint8_t kPaletteOfAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Compares squared RGB distances; on a tie the lower index wins, as only a strictly smaller
// distance replaces the best.
uint8_t nearest_palette_entry(const VTermColor& rgb) {
    uint8_t best = 0;
    long best_distance = -1;
    for (uint8_t i = 0; i < 16; ++i) {
        const uint32_t entry = kStandardPalette[i];
        const long dr = long{rgb.rgb.red} - ((entry >> 16) & 0xFF);
        const long dg = long{rgb.rgb.green} - ((entry >> 8) & 0xFF);
        const long db = long{rgb.rgb.blue} - (entry & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

uint8_t palette_index(const VTermScreen* screen, VTermColor colour, uint8_t default_index) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return default_index;
    if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) return kPaletteOfAnsi[colour.indexed.idx];
    // Indices from 16 up become RGB here too; colour is a by-value copy, so the cell is unchanged.
    vterm_screen_convert_color_to_rgb(screen, &colour);
    return nearest_palette_entry(colour);
}

}  // namespace

CellColours cell_colours(const VTermScreen* screen, const VTermScreenCell& cell) {
    CellColours colours{palette_index(screen, cell.fg, kDefaultForeground),
                        palette_index(screen, cell.bg, kDefaultBackground)};
    if (cell.attrs.bold && colours.fg < kBright) colours.fg |= kBright;
    // Comes after bold, so the brightened colour moves to the background: bold, reversed defaults
    // give 0 on 15.
    if (cell.attrs.reverse) std::swap(colours.fg, colours.bg);
    return colours;
}

}  // namespace platform::textmode
