#include "platform/window_start.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"

void window_start(const std::function<bool(int32_t width, int32_t height)> &open) {
    SDL_EnableKeyRepeat(0, 0);
    SDL_WM_SetCaption("Kravmor", nullptr);
    if (SDL_Surface *icon = IMG_Load("data/art/icon.png")) {
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
    if (init_txt_options.fullscreen_width == 0 || init_txt_options.fullscreen_height == 0) {
        const SDL_VideoInfo *info = SDL_GetVideoInfo();
        if (info != nullptr) {
            init_txt_options.fullscreen_width = info->current_w;
            init_txt_options.fullscreen_height = info->current_h;
        }
    }
    bool ok = platform_host.fullscreen.load()
                  ? open(init_txt_options.fullscreen_width, init_txt_options.fullscreen_height)
                  : open(init_txt_options.windowed_width, init_txt_options.windowed_height);
    if (!ok && platform_host.fullscreen.load()) {
        platform_host.fullscreen = false;
        show_fatal_message("SDL initialization failure, trying windowed mode", SDL_GetError());
        ok = open(init_txt_options.windowed_width, init_txt_options.windowed_height);
    }
    if (!ok) {
        show_fatal_message("SDL initialization failure", SDL_GetError());
        std::exit(1);
    }
}
