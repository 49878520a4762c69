// Draws the program's icon, a glider as the program shows one (live cells
// yellow, dead ones red, on the blue background, in a white frame), at
// each size a desktop or the web page's manifest asks for, as indexed PNGs:
//   mervo-icon FOLDER   writes FOLDER/NxN/apps/mervo.png
// The cells are laid out again for each size, in whole pixels, so that
// the glider stays sharp at 16 pixels.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/graphics/screen.h"
#include "platform/pictures/png.h"

namespace {

constexpr uint8_t kBlue = 1, kRed = 4, kYellow = 14, kWhite = 15;
constexpr int kSizes[] = {16, 32, 48, 128, 192, 512};

// The glider heading down and to the right, row by row.
constexpr bool kGlider[3][3] = {{false, true, false}, {false, false, true}, {true, true, true}};

platform::IndexedPicture glider_icon(int size) {
    const int frame = size / 32;  // none at 16 pixels, where it would crowd the cells
    const int gap = size / 16;
    const int cell = (size - 2 * frame - 4 * gap) / 3;
    const int margin = frame + gap + (size - 2 * frame - 4 * gap - 3 * cell) / 2;

    platform::IndexedPicture icon;
    icon.width = icon.height = size;
    icon.palette.assign(platform::kStandardPalette, platform::kStandardPalette + 16);
    icon.pixels.assign(static_cast<size_t>(size) * size, kBlue);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t& pixel = icon.pixels[static_cast<size_t>(y) * size + x];
            if (x < frame || y < frame || x >= size - frame || y >= size - frame) pixel = kWhite;
            const int col = (x - margin) / (cell + gap), row = (y - margin) / (cell + gap);
            const int in_x = (x - margin) % (cell + gap), in_y = (y - margin) % (cell + gap);
            if (x < margin || y < margin || col > 2 || row > 2 || in_x >= cell || in_y >= cell) continue;
            pixel = kGlider[row][col] ? kYellow : kRed;
        }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: mervo-icon FOLDER\n", stderr);
        return 2;
    }
    for (const int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(folder);
        if (!platform::write_png((folder / "mervo.png").string(), glider_icon(size))) {
            std::fprintf(stderr, "mervo-icon: cannot write %s\n", (folder / "mervo.png").c_str());
            return 1;
        }
    }
    return 0;
}
