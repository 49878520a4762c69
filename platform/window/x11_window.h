#pragma once
// What the window needs of X11 beyond SDL: a name that every client can
// read, and the window's destruction by another client taken as its end.
// Both do nothing where the window is not an X11 one.
#include <SDL.h>

#include <string>

namespace platform::window {

// Sets WM_NAME to `title` as a STRING, in Latin-1, as older clients and
// tools (xdotool search --name) read it; SDL sets it in the locale's
// encoding. The title proper stays in _NET_WM_NAME, in UTF-8.
void set_latin1_name(SDL_Window* window, const std::string& title);

// From now on an X error about `window` ends the process with status 0:
// the window is gone (xdotool windowclose, a window manager's kill), as if
// it had been closed. Other errors go to SDL's handler, as before.
void end_when_destroyed(SDL_Window* window);

}  // namespace platform::window
