#include "platform/window/display.h"

#include <clocale>
#include <cstring>

#include "platform/window/picture_layout.h"

namespace platform::window {
namespace {

// SDL falls back on these when there is no real display; they show nothing.
bool shows_nothing(const char* video_driver) {
    return video_driver == nullptr || std::strcmp(video_driver, "offscreen") == 0 ||
           std::strcmp(video_driver, "dummy") == 0;
}

int scale_on_desktop() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return window_scale(usable.w, usable.h);
}

}  // namespace

bool Display::open(const std::string& title) {
    // The program mostly waits for keys: let the screen saver come on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && !shows_nothing(SDL_GetCurrentVideoDriver())) {
        const int scale = scale_on_desktop();
        // Hidden until the renderer is there: making one may make SDL
        // replace the window with another, which would flash on screen.
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                   kScreenHeight * scale,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) {
        SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                     kScreenHeight);
    }
    if (!texture_) {
        close();
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_ShowWindow(window_);
    return true;
}

void Display::close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

void Display::show(const Screen& screen) {
    if (!texture_) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    convert_to_argb(screen, static_cast<uint32_t*>(pixels), pitch / static_cast<int>(sizeof(uint32_t)));
    SDL_UnlockTexture(texture_);
    repaint();
}

void Display::repaint() {
    if (!renderer_) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect picture = picture_rect(width, height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
    SDL_RenderPresent(renderer_);
}

void Display::toggle_full_screen() {
    if (!window_) return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::set_title(const std::string& title) {
    if (!window_) return;
    // On X11, SDL passes the title through the C library's character set,
    // and the program runs in the "C" locale, which has nothing beyond
    // ASCII: the title would be dropped. It gets a UTF-8 one meanwhile.
    const std::string program_locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SDL_SetWindowTitle(window_, title.c_str());
    std::setlocale(LC_CTYPE, program_locale.c_str());
}

int Display::refresh_rate() const {
    SDL_DisplayMode mode;
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

}  // namespace platform::window
