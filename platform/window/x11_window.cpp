#include "platform/window/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/text/utf8.h"

namespace platform::window {
namespace {

bool x11_of(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// Latin-1 has no dashes but the hyphen; other characters it lacks read "?".
std::string latin1_of(const std::string& utf8) {
    std::string latin1;
    for (const char32_t c : decode_utf8(utf8)) {
        if (c <= 0xFF) latin1 += static_cast<char>(c);
        else if (c >= 0x2010 && c <= 0x2015) latin1 += '-';
        else latin1 += '?';
    }
    return latin1;
}

Window our_window = 0;
XErrorHandler sdl_handler = nullptr;

// A request about our window that finds it gone: another client destroyed
// it. Any other error goes where it went before.
int on_x_error(Display* display, XErrorEvent* error) {
    const bool window_gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    // std::exit runs the destructors that end a command on the text console.
    if (our_window != 0 && error->resourceid == our_window && window_gone) std::exit(0);
    return sdl_handler ? sdl_handler(display, error) : 0;
}

}  // namespace

void set_latin1_name(SDL_Window* window, const std::string& title) {
    SDL_SysWMinfo info;
    if (!x11_of(window, info)) return;
    const std::string name = latin1_of(title);
    XChangeProperty(info.info.x11.display, info.info.x11.window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    XFlush(info.info.x11.display);
}

void end_when_destroyed(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11_of(window, info)) return;
    our_window = info.info.x11.window;
    const XErrorHandler previous = XSetErrorHandler(on_x_error);
    if (previous != on_x_error) sdl_handler = previous;
}

}  // namespace platform::window
