#include "platform/window/display.h"

#include <clocale>
#include <cstring>

#include "platform/window/picture_layout.h"
#include "platform/window/x11_window.h"

namespace platform::window {
namespace {

// SDL falls back on these when there is no real display; they show nothing.
bool shows_nothing(const char* video_driver) {
    return video_driver == nullptr || std::strcmp(video_driver, "offscreen") == 0 ||
           std::strcmp(video_driver, "dummy") == 0;
}

// OpenGL drawn by the processor (Mesa's llvmpipe and softpipe, the
// "Software Rasterizer"), as on a desktop with no graphics driver, in a
// virtual machine or on Xvfb. Through it a run at 60 frames a second keeps
// a processor busy; SDL's own software renderer does the same work for a
// sixth of that.
bool renders_on_the_processor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, software)) return true;
    return false;
}

// The renderer SDL picks, unless that draws OpenGL on the processor and the
// user has not asked for it by SDL_RENDER_DRIVER: then SDL's software one.
SDL_Renderer* create_renderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !renders_on_the_processor(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    // Its frames go to the window as they are, not through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return software ? software : SDL_CreateRenderer(window, -1, 0);
}

int scale_on_desktop() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return window_scale(usable.w, usable.h);
}

}  // namespace

bool Display::open(const std::string& title) {
    if (window_) {
        if (title != SDL_GetWindowTitle(window_)) set_title(title);
        SDL_ShowWindow(window_);
        shown_ = true;
        return true;
    }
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
    if (window_) renderer_ = create_renderer(window_);
    if (renderer_) {
        // Set on the window the renderer left: SDL may have made a new one,
        // and that one does not carry the minimum over.
        SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                     kScreenHeight);
    }
    if (!texture_) {
        release();
        return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    // Again, in full: SDL_CreateWindow drops a title beyond ASCII.
    set_title(title);
    end_when_destroyed(window_);
    SDL_ShowWindow(window_);
    shown_ = true;
    return true;
}

void Display::close() {
    if (window_) SDL_HideWindow(window_);
    shown_ = false;
}

void Display::release() {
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
    set_latin1_name(window_, title);
}

int Display::refresh_rate() const {
    SDL_DisplayMode mode;
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (index < 0 || SDL_GetCurrentDisplayMode(index, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

}  // namespace platform::window
