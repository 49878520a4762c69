#include "platform/pictures/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// libpng's state for one picture, written or read, destroyed with it.
struct Writing {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Writing() { png_destroy_write_struct(&png, &info); }
};
struct Reading {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Reading() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng reports an error by a longjmp back into the function that called
// setjmp. The functions that do hold only trivially destructible state, so
// the jump skips no destructor: what needs one lives in their callers.

// Writes `picture` with `colors` as its palette; false when libpng fails.
bool write_indexed(Writing& writing, FILE* file, const IndexedPicture& picture, const png_color* colors,
                   int color_count) {
    png_structp png = writing.png;
    png_infop info = writing.info;
    if (!info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colors, color_count);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, &picture.pixels[static_cast<size_t>(y) * picture.width]);
    png_write_end(png, info);
    return true;
}

// The size and palette of the picture in `file`; false when it is no 8-bit
// indexed PNG.
bool read_header(Reading& reading, FILE* file, int& width, int& height, png_color* colors, int& color_count) {
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (!info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_colorp palette = nullptr;
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8 ||
        png_get_PLTE(png, info, &palette, &color_count) == 0)
        return false;
    for (int i = 0; i < color_count; ++i) colors[i] = palette[i];
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    return true;
}

// Reads the rows into `pixels`, which has room for them; false when libpng
// fails.
bool read_rows(Reading& reading, int width, int height, uint8_t* pixels) {
    png_structp png = reading.png;
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < height; ++y) png_read_row(png, pixels + static_cast<size_t>(y) * width, nullptr);
    return true;
}

}  // namespace

IndexedPicture picture_of(const Screen& s) {
    IndexedPicture p;
    p.width = kScreenWidth;
    p.height = kScreenHeight;
    p.pixels.assign(&s.pixel[0][0], &s.pixel[0][0] + sizeof s.pixel);
    p.palette.assign(s.palette, s.palette + 16);
    return p;
}

bool write_png(const std::string& path, const IndexedPicture& picture) {
    if (picture.palette.empty() || picture.palette.size() > PNG_MAX_PALETTE_LENGTH ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return false;
    png_color colors[PNG_MAX_PALETTE_LENGTH];
    for (size_t i = 0; i < picture.palette.size(); ++i) {
        const uint32_t c = picture.palette[i];
        colors[i] = {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)};
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    Writing writing;
    if (!write_indexed(writing, file.get(), picture, colors, static_cast<int>(picture.palette.size()))) return false;
    return std::fflush(file.get()) == 0;
}

bool read_png(const std::string& path, IndexedPicture& picture) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    Reading reading;
    png_color colors[PNG_MAX_PALETTE_LENGTH];
    int width = 0, height = 0, color_count = 0;
    if (!read_header(reading, file.get(), width, height, colors, color_count)) return false;
    picture.width = width;
    picture.height = height;
    picture.palette.clear();
    for (int i = 0; i < color_count; ++i)
        picture.palette.push_back(0xFF000000u | uint32_t{colors[i].red} << 16 | uint32_t{colors[i].green} << 8 |
                                  colors[i].blue);
    picture.pixels.resize(static_cast<size_t>(width) * height);
    return read_rows(reading, width, height, picture.pixels.data());
}

}  // namespace platform
