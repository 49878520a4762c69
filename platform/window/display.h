#pragma once
// The SDL window that shows the screen: one renderer and one streaming
// texture, the picture integer-scaled and centred on black.
#include <SDL.h>

#include <string>

#include "platform/screen.h"

namespace platform::window {

class Display {
public:
    // False, with SDL shut down again, when there is no display to show
    // anything on.
    bool open(const std::string& title);
    void close();
    bool is_open() const { return window_ != nullptr; }

    // Converts the screen through its palette and presents it.
    void show(const Screen& screen);
    // Presents the frame last shown again, e.g. after an expose or resize.
    void repaint();

    void toggle_full_screen();
    void set_title(const std::string& title);
    // The display's refresh rate in hertz, 60 when it does not say.
    int refresh_rate() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform::window
