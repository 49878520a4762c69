/*
 * Compares a picture with a stored PNG in stages, each returning at once on failure: the file's
 * existence, its readability, its size, then its pixels row by row. Only a full match reaches the
 * end.
 */
#include "harness/reference.h"

#include <filesystem>

namespace {

std::string reference_path(const std::string& name, const char* suffix) {
    return std::string(MERVO_REFERENCE_DIR) + "/" + name + suffix + ".png";
}

}  // namespace

::testing::AssertionResult matches_reference(const platform::IndexedPicture& actual, const std::string& name) {
    const std::string path = reference_path(name, "");
    const std::string actual_path = reference_path(name, "-ACTUAL");
    platform::IndexedPicture expected;
    if (!std::filesystem::exists(path)) {
        platform::write_png(path, actual);
        return ::testing::AssertionFailure() << "no reference picture yet; wrote " << path << ": look at it first";
    }
    if (!platform::read_png(path, expected))
        return ::testing::AssertionFailure() << "cannot read " << path;
    // Sizes must agree before the pixel loop, which takes its bounds from `actual` and reads
    // `expected` at the same coordinates.
    if (expected.width != actual.width || expected.height != actual.height) {
        platform::write_png(actual_path, actual);
        return ::testing::AssertionFailure() << "size differs from " << path << "; wrote " << actual_path;
    }
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (expected.at(x, y) != actual.at(x, y)) {
                platform::write_png(actual_path, actual);
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): reference " << int{expected.at(x, y)}
                       << ", actual " << int{actual.at(x, y)} << "; wrote " << actual_path;
            }
    // Clears what an earlier mismatch left, so that no -ACTUAL picture outlives a match; remove()
    // just returns false when there is none.
    std::filesystem::remove(actual_path);
    return ::testing::AssertionSuccess();
}
