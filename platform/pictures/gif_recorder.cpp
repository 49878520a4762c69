/*
 * Turns the pictures presented into GIF frames that cover just the box that changed. A picture is
 * held as pending until a different one arrives, because its delay is not known before then;
 * take() writes it out and prepares the next, and stop() writes the last. Pictures are compared
 * after mapping to the standard colours, so a palette change can count as a change with no pixel
 * redrawn.
 */
#include "platform/pictures/gif_recorder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kPixels = size_t{kScreenWidth} * kScreenHeight;

// The sum of squared differences over the three low bytes; the top byte is left out. 0xFF0000 and
// 0xAA0000 differ by 85 in one byte, which gives 7,225.
int distance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += d * d;
    }
    return sum;
}

// The standard colour that a palette entry shows: its own, or the nearest.
uint8_t standard_colour(uint32_t argb) {
    uint8_t best = 0;
    for (uint8_t i = 1; i < kGifColours; ++i)
        if (distance(argb, kStandardPalette[i]) < distance(argb, kStandardPalette[best])) best = i;
    // On a tie the lower index stays, since a later colour must be strictly nearer.
    return best;
}

// `frame` in standard colours into `out`.
void standard_pixels(const Screen& frame, std::vector<uint8_t>& out) {
    std::array<uint8_t, 16> colour_of;
    // The nearest colour is searched for once per palette entry, not once per pixel.
    for (size_t i = 0; i < colour_of.size(); ++i) colour_of[i] = standard_colour(frame.palette[i]);
    out.resize(kPixels);
    const uint8_t* in = &frame.pixel[0][0];
    for (size_t i = 0; i < kPixels; ++i) out[i] = colour_of[in[i] & 15];
}

// Where `now` differs from `before`, as the smallest box that holds it all;
// empty when they are the same.
GifBox changed_box(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now) {
    auto row_differs = [&](int y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth;
        return std::memcmp(&before[at], &now[at], kScreenWidth) != 0;
    };
    int top = 0, bottom = kScreenHeight;
    while (top < bottom && !row_differs(top)) ++top;
    // The zero width tells take() that nothing changed. Returning here also keeps the next loop
    // from running off the top of the picture.
    if (top == bottom) return {};
    while (!row_differs(bottom - 1)) --bottom;
    // The edges start crossed over, so the first row that differs sets both, and later rows can
    // only widen the box. Changes at x = 5 in one row and x = 9 in another give left 5, right 10
    // and a width of 5.
    int left = kScreenWidth, right = 0;
    for (int y = top; y < bottom; ++y) {
        if (!row_differs(y)) continue;  // it moves neither edge
        const uint8_t* a = &before[static_cast<size_t>(y) * kScreenWidth];
        const uint8_t* b = &now[static_cast<size_t>(y) * kScreenWidth];
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        left = x;
        x = kScreenWidth;
        while (x > right && a[x - 1] == b[x - 1]) --x;
        right = x;
    }
    return {left, top, right - left, bottom - top};
}

// The pixels of `box` in `now`, into `out`; where they are as in `before`,
// a colour that no pixel that changed has, which is returned (none when
// they have all 16).
std::optional<uint8_t> box_pixels(const std::vector<uint8_t>& before, const std::vector<uint8_t>& now, GifBox box,
                                  std::vector<uint8_t>& out) {
    // Marks the new colours of the changed pixels; one that is not among them can mean "unchanged"
    // without hiding a change.
    std::array<bool, kGifColours> used{};
    for (int y = box.top; y < box.top + box.height; ++y) {
        const size_t row = static_cast<size_t>(y) * kScreenWidth;
        for (int x = box.left; x < box.left + box.width; ++x)
            if (before[row + x] != now[row + x]) used[now[row + x]] = true;
    }
    // The lowest unmarked colour: if the changed pixels use 0, 1 and 3, it is 2.
    const auto free = std::find(used.begin(), used.end(), false);
    const std::optional<uint8_t> unchanged =
        free == used.end() ? std::nullopt : std::optional<uint8_t>(static_cast<uint8_t>(free - used.begin()));
    out.resize(static_cast<size_t>(box.width) * box.height);
    uint8_t* to = out.data();
    for (int y = box.top; y < box.top + box.height; ++y) {
        const size_t row = static_cast<size_t>(y) * kScreenWidth;
        // One colour for all unchanged pixels makes longer runs, which LZW packs better.
        for (int x = box.left; x < box.left + box.width; ++x)
            *to++ = unchanged && before[row + x] == now[row + x] ? *unchanged : now[row + x];
    }
    return unchanged;
}

}  // namespace

bool GifRecorder::start(const std::string& path, const Screen& shown, Time now) {
    if (!writer_.open(path, kScreenWidth, kScreenHeight, kStandardPalette)) return false;
    // Clears the fraction carried over from an earlier recording.
    delays_ = {};
    standard_pixels(shown, pending_);
    // The first frame has nothing before it to build on, so it covers the whole screen and has no
    // unchanged colour.
    pending_box_ = {0, 0, kScreenWidth, kScreenHeight};
    pending_pixels_ = pending_;
    pending_unchanged_.reset();
    pending_since_ = now;
    return true;
}

void GifRecorder::take(const Screen& frame, Time now) {
    if (!recording()) return;
    standard_pixels(frame, incoming_);
    const GifBox box = changed_box(pending_, incoming_);
    // pending_since_ stays as it is, so the pending frame's delay goes on growing while the
    // picture is the same.
    if (box.width == 0) return;
    // Must come first, as box_pixels() overwrites the pixels, and the assignments below the box
    // and start time, that this frame is written from.
    write_pending(now);
    pending_unchanged_ = box_pixels(pending_, incoming_, box, pending_pixels_);
    // The full new picture becomes the one to compare with next, and the old buffer is reused for
    // the next arrival.
    std::swap(pending_, incoming_);
    pending_box_ = box;
    pending_since_ = now;
}

bool GifRecorder::stop(Time now) {
    write_pending(now);
    return writer_.finish();
}

void GifRecorder::write_pending(Time now) {
    writer_.add_frame(pending_pixels_, pending_box_, delays_.next(now - pending_since_), pending_unchanged_);
}

}  // namespace platform
