/*
 * Turns a screen into an indexed picture and moves such pictures to and from 8-bit palette PNG
 * files through libpng. Both directions keep one order: open the file, make libpng's two structs,
 * set the error jump, handle header and palette, then the rows. Each return after the structs are
 * made frees them by hand, while the file closes itself.
 */
#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

IndexedPicture picture_of(const Screen& s) {
    IndexedPicture p;
    p.width = kScreenWidth;
    p.height = kScreenHeight;
    // sizeof counts bytes, so this end is right only while a pixel takes one byte.
    p.pixels.assign(&s.pixel[0][0], &s.pixel[0][0] + sizeof s.pixel);
    p.palette.assign(s.palette, s.palette + 16);
    return p;
}

bool write_png(const std::string& path, const IndexedPicture& picture) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // Made before the error jump's setjmp, so that a write error's longjmp
    // does not skip its destructor.
    std::vector<png_color> colors;
    // Takes 0xAARRGGBB apart and drops the alpha: 0xFF55AA00 becomes red 0x55, green 0xAA, blue
    // 0x00.
    for (uint32_t c : picture.palette)
        colors.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in any libpng call below comes back here as a second, nonzero return. `png` and
    // `info` must not change after this point, or their values would be indeterminate here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, &picture.pixels[static_cast<size_t>(y) * picture.width]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Pushes out what stdio still buffers, so that a full disk is reported; FileCloser drops the
    // result of fclose.
    return std::fflush(file.get()) == 0;
}

bool read_png(const std::string& path, IndexedPicture& picture) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Checked before `picture` is touched, so a PNG of another kind leaves it as it was; an error
    // in the rows comes after it has changed.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    picture.palette.clear();
    for (int i = 0; i < count; ++i)
        picture.palette.push_back(0xFF000000u | uint32_t{colors[i].red} << 16 | uint32_t{colors[i].green} << 8 |
                                  colors[i].blue);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        png_read_row(png, &picture.pixels[static_cast<size_t>(y) * picture.width], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace platform
