#pragma once
// The SDL window that shows the screen: one renderer and one streaming
// texture, the picture integer-scaled and centred on black.
#include <SDL.h>

#include <string>

#include "platform/graphics/screen.h"

namespace platform::window {

class Display {
public:
    // False, with SDL shut down again, when there is no display to show
    // anything on. After close() it shows the same window again.
    bool open(const std::string& title);
    // Takes the window off the screen; the process's end takes the window
    // and SDL's connections to the X server down with it. Destroying them
    // here would race SDL: on the event just handled it has woken itself
    // with a message to the window over a second connection, and if the
    // server destroys the window before it sees that message, the error it
    // answers with makes SDL's X error handler end the process with status 1.
    void close();
    bool is_open() const { return shown_; }

    // Converts the screen through its palette and presents it.
    void show(const Screen& screen);
    // Presents the frame last shown again, e.g. after an expose or resize.
    void repaint();

    void toggle_full_screen();
    void set_title(const std::string& title);
    // The display's refresh rate in hertz, 60 when it does not say.
    int refresh_rate() const;

private:
    void release();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool shown_ = false;
};

}  // namespace platform::window
