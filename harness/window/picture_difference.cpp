/*
 * Relates a window's screenshot to the picture scaled up inside it, in both directions.
 * picture_difference() walks the shot and divides by the scale, so it checks each screen pixel of
 * a block; picture_in() walks the picture and multiplies, so it samples only a block's top left
 * pixel. Both mask palette colours to 24 bits before comparing them with the shot.
 */
#include "harness/window/picture_difference.h"

#include <cstdio>

#include "platform/graphics/screen.h"

std::string picture_difference(const RgbImage& shot, const platform::IndexedPicture& picture, Placement where,
                               std::optional<Area> only) {
    if (shot.width == 0) return "no screenshot";
    long differing = 0;
    std::string first;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const int px = (x - where.left) / where.scale, py = (y - where.top) / where.scale;
            // The tests on x and y are needed because division rounds towards zero: with left 10
            // and scale 2, x = 9 would give px = 0 and pass for the first column.
            const bool inside = x >= where.left && y >= where.top && px < picture.width && py < picture.height;
            if (only && !(inside && px >= only->left && px <= only->right && py >= only->top && py <= only->bottom))
                continue;
            const uint32_t expected = inside ? picture.palette[picture.at(px, py)] & 0xFFFFFF : 0;
            if (shot.at(x, y) == expected) continue;
            // Only the first difference is described; later ones just add to the count.
            if (differing++ == 0) {
                char where_and_what[96];
                std::snprintf(where_and_what, sizeof where_and_what, "first at (%d, %d): %06X, not %06X", x, y,
                              shot.at(x, y), expected);
                first = where_and_what;
            }
        }
    }
    return differing == 0 ? "" : std::to_string(differing) + " pixels differ, " + first;
}

platform::IndexedPicture picture_in(const RgbImage& shot, Placement where, const std::vector<uint32_t>& palette) {
    platform::IndexedPicture picture{.width = platform::kScreenWidth,
                                     .height = platform::kScreenHeight,
                                     .pixels = std::vector<uint8_t>(platform::kScreenWidth * platform::kScreenHeight, 255),
                                     .palette = palette};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int sx = where.left + x * where.scale, sy = where.top + y * where.scale;
            // Picture pixels beyond the shot's right or bottom edge keep their 255.
            if (sx >= shot.width || sy >= shot.height) continue;
            for (size_t i = 0; i < palette.size(); ++i) {
                if ((palette[i] & 0xFFFFFF) != shot.at(sx, sy)) continue;
                picture.pixels[static_cast<size_t>(y) * picture.width + x] = static_cast<uint8_t>(i);
                break;
            }
        }
    }
    return picture;
}
