#include "bench/pace/message_box.h"

#include <cctype>
#include <string_view>

#include "harness/screen_view.h"
#include "harness/window/picture_difference.h"

namespace {

// The status line starts " Generation # %5d" and is written from the left:
// a digit at the end of the number's field means the number is whole.
constexpr std::string_view kGenerationLabel = " Generation # ";
constexpr size_t kNumberWidth = 5;

std::optional<int> generation_in(const std::string& text) {
    const size_t number_end = kGenerationLabel.size() + kNumberWidth;
    if (!text.starts_with(kGenerationLabel) || text.size() < number_end ||
        !std::isdigit(static_cast<unsigned char>(text[number_end - 1])))
        return std::nullopt;
    return std::stoi(text.substr(kGenerationLabel.size(), kNumberWidth));
}

}  // namespace

MessageBoxView message_box_in(const RgbImage& rows, const std::vector<uint32_t>& palette) {
    // The rows below the box stay unread: no colour of the palette.
    const platform::IndexedPicture screen = picture_in(rows, {}, palette);
    MessageBoxView view;
    view.text = message_text(screen);
    view.passes_prompt = shows_passes_prompt(screen);
    view.blank = rows.width > 0 && view.text.empty() && !view.passes_prompt;
    view.generation = generation_in(view.text);
    return view;
}
