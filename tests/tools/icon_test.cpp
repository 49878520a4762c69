// The installed icons: a glider that reads at every size, in whole cells of
// the program's colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/graphics/screen.h"
#include "platform/pictures/png.h"

namespace {

constexpr uint8_t kBlue = 1, kRed = 4, kYellow = 14, kWhite = 15;
constexpr int kSizes[] = {16, 32, 48, 128, 192, 512};

std::string icon_path(const std::filesystem::path& folder, int size) {
    const std::string side = std::to_string(size);
    return (folder / (side + "x" + side) / "apps" / "mervo.png").string();
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The run of pixels of `colour` through (x, y), across.
int run_across(const platform::IndexedPicture& icon, int x, int y, uint8_t colour) {
    int left = x, right = x;
    while (left > 0 && icon.at(left - 1, y) == colour) --left;
    while (right + 1 < icon.width && icon.at(right + 1, y) == colour) ++right;
    return right - left + 1;
}

TEST(Icon, EachSizeShowsAGliderOfWholeCellsInTheProgramsColours) {
    for (const int size : kSizes) {
        platform::IndexedPicture icon;
        ASSERT_TRUE(platform::read_png(icon_path(MERVO_ICON_DIR, size), icon)) << size;
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.palette, std::vector<uint32_t>(platform::kStandardPalette, platform::kStandardPalette + 16));
        const std::set<uint8_t> used(icon.pixels.begin(), icon.pixels.end());
        EXPECT_TRUE(std::includes(std::set<uint8_t>{kBlue, kRed, kYellow, kWhite}.begin(),
                                  std::set<uint8_t>{kBlue, kRed, kYellow, kWhite}.end(), used.begin(), used.end()))
            << size;

        // The middle of each of the 3 × 3 cells: the glider's five live
        // (yellow), the others dead (red), each a fifth to a third of the
        // icon wide, so apart from the next by background.
        const char* glider[] = {".O.", "..O", "OOO"};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const int x = size * (2 * col + 1) / 6, y = size * (2 * row + 1) / 6;
                const uint8_t expected = glider[row][col] == 'O' ? kYellow : kRed;
                ASSERT_EQ(icon.at(x, y), expected) << size << " cell " << row << "," << col;
                EXPECT_GE(run_across(icon, x, y, expected), size / 5) << size << " cell " << row << "," << col;
                EXPECT_LE(run_across(icon, x, y, expected), size / 3) << size << " cell " << row << "," << col;
            }
    }
}

// Drawn again, every icon is the same file, byte for byte: nothing of the
// day or the machine goes into it.
TEST(Icon, DrawnAgainItIsTheSameFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("mervo-icons-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_EQ(std::system(("'" MERVO_ICON_MAKER "' '" + folder.string() + "'").c_str()), 0);
    for (const int size : kSizes) {
        const std::string again = bytes_of(icon_path(folder, size));
        EXPECT_FALSE(again.empty()) << size;
        EXPECT_EQ(again, bytes_of(icon_path(MERVO_ICON_DIR, size))) << size;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
