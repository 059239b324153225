#include "platform/renderer_2d.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"
#include "platform/window_start.h"

SDL_Surface *(*renderer_2d_ttf_surface_hook)(int32_t handle) = nullptr;
bool (*renderer_2d_ttf_load_font_hook)(int32_t tile_height, int32_t tile_width) = nullptr;

namespace {

void font_tile_size(int32_t &w, int32_t &h) {
    if (platform_host.fullscreen) {
        w = init_txt_options.large_font_tile_width;
        h = init_txt_options.large_font_tile_height;
    } else {
        w = init_txt_options.small_font_tile_width;
        h = init_txt_options.small_font_tile_height;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
}

} // namespace

renderer_2d_base::~renderer_2d_base() {
    free_tile_cache();
    ttf_blits.clear();
}

void renderer_2d_base::free_tile_cache() {
    for (auto &entry : tile_cache)
        if (entry.second != nullptr)
            SDL_FreeSurface(entry.second);
    tile_cache.clear();
}

SDL_Surface *renderer_2d_base::tile_surface(const tile_keyst &key, bool scaled) {
    auto found = tile_cache.find(key);
    if (found != tile_cache.end())
        return found->second;

    texture_store_guard guard(texture_store.lock);
    SDL_Surface *src = texture_store_get(std::get<0>(key));
    if (src == nullptr) {
        // A free slot: nothing to draw; remember that, so it is not asked again.
        tile_cache[key] = nullptr;
        return nullptr;
    }
    SDL_Surface *dst = SDL_CreateRGBSurface(SDL_SWSURFACE, src->w, src->h, src->format->BitsPerPixel,
                                            src->format->Rmask, src->format->Gmask, src->format->Bmask, 0);
    if (dst == nullptr) {
        show_fatal_message("Fatal error", "Unable to create texture!");
        std::abort();
    }
    auto byte_of = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
    const Uint32 fgpix =
        SDL_MapRGB(dst->format, byte_of(std::get<1>(key)), byte_of(std::get<2>(key)), byte_of(std::get<3>(key)));
    const Uint32 bgpix =
        SDL_MapRGB(dst->format, byte_of(std::get<4>(key)), byte_of(std::get<5>(key)), byte_of(std::get<6>(key)));
    const Uint8 *fgb = reinterpret_cast<const Uint8 *>(&fgpix);
    const Uint8 *bgb = reinterpret_cast<const Uint8 *>(&bgpix);
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int y = 0; y < src->h; ++y) {
        const Uint8 *in = static_cast<const Uint8 *>(src->pixels) + y * src->pitch;
        Uint8 *out = static_cast<Uint8 *>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            const Uint32 p = *reinterpret_cast<const Uint32 *>(in + x * 4);
            Uint8 sr, sg, sb, sa;
            SDL_GetRGBA(p, src->format, &sr, &sg, &sb, &sa);
            // The picture's bytes, in dst's (same) channel order: multiply by the foreground and
            // lay over the background by alpha.
            const Uint8 *sbytes = in + x * 4;
            const float a = sa / 255.0f;
            for (int k = 0; k < 3; ++k) {
                const float v = (sbytes[k] / 255.0f) * (fgb[k] / 255.0f) * a + (bgb[k] / 255.0f) * (1.0f - a);
                out[x * 4 + k] = static_cast<Uint8>(v * 255.0f);
            }
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
    if (scaled)
        dst = surface_fit_to_display(dst, tile_width, tile_height);
    tile_cache[key] = dst;
    return dst;
}

void renderer_2d_base::update_tile(int32_t x, int32_t y) {
    if (window_surface == nullptr)
        return;
    const int32_t px = x * tile_width + origin_x;
    const int32_t py = y * tile_height + origin_y;
    const tile_infost info = get_tile_info(x, y);
    if (info.textured) {
        const tile_keyst key{
            info.texture_or_handle, info.fg[0], info.fg[1], info.fg[2], info.bg[0], info.bg[1], info.bg[2]};
        SDL_Surface *pic = tile_surface(key, true);
        if (pic == nullptr)
            return;
        SDL_Rect dst{static_cast<Sint16>(px), static_cast<Sint16>(py), 0, 0};
        SDL_BlitSurface(pic, nullptr, window_surface, &dst);
    } else if (renderer_2d_ttf_surface_hook != nullptr) {
        ttf_blits.push_back({renderer_2d_ttf_surface_hook(info.texture_or_handle), {px, py}});
    }
}

void renderer_2d_base::update_all() {
    if (window_surface == nullptr)
        return;
    SDL_FillRect(window_surface, nullptr, 0);
    // One lock for the pass: the simulation thread may be loading tile pages.
    texture_store_guard guard(texture_store.lock);
    for (int32_t x = 0; x < array_columns(); ++x)
        for (int32_t y = 0; y < array_rows(); ++y)
            update_tile(x, y);
}

void renderer_2d_base::render() {
    if (window_surface == nullptr) {
        ttf_blits.clear();
        return;
    }
    for (auto &blit : ttf_blits) {
        if (blit.first == nullptr)
            continue; // a handle without a picture draws nothing
        SDL_Rect dst{static_cast<Sint16>(blit.second.first), static_cast<Sint16>(blit.second.second), 0, 0};
        SDL_BlitSurface(blit.first, nullptr, window_surface, &dst);
    }
    ttf_blits.clear();
    if (window_surface == SDL_GetVideoSurface())
        SDL_Flip(window_surface);
}

void renderer_2d_base::set_fullscreen() {
    apply_fullscreen_flag(window_surface != nullptr ? window_surface->w : init_txt_options.windowed_width,
                          window_surface != nullptr ? window_surface->h : init_txt_options.windowed_height);
}

void renderer_2d_base::zoom(int32_t command) {
    int32_t columns, rows;
    if (zoom_state.zoom(command, init_txt_options.zoom_speed, columns, rows))
        resize_tiles(columns, rows);
}

bool renderer_2d_base::init_video_mode(int32_t width, int32_t height) {
    Uint32 flags = 0;
    if (init_txt_options.display_flag(INIT_DISPLAY_FLAG_2DHW))
        flags |= SDL_HWSURFACE;
    if (init_txt_options.display_flag(INIT_DISPLAY_FLAG_2DASYNC))
        flags |= SDL_ASYNCBLIT;
    if (platform_host.fullscreen)
        flags |= SDL_FULLSCREEN;
    else if (!init_txt_options.display_flag(INIT_DISPLAY_FLAG_NOT_RESIZABLE))
        flags |= SDL_RESIZABLE;
    window_surface = SDL_SetVideoMode(width, height, 32, flags);
    if (window_surface == nullptr)
        std::cout << "INIT FAILED!" << std::endl;
    return window_surface != nullptr;
}

void renderer_2d_base::resize_tiles(int32_t columns, int32_t rows) {
    if (window_surface == nullptr || columns <= 0 || rows <= 0)
        return;
    const int32_t W = window_surface->w, H = window_surface->h;
    const double a = W / columns, b = H / rows;
    const double th = std::min(a / font_tile_width * font_tile_height, b);
    const double tw = std::min(a, th / font_tile_height * font_tile_width);
    tile_height = static_cast<int32_t>(std::max(th, 1.0));
    tile_width = static_cast<int32_t>(std::max(tw, 1.0));
    std::cout << "Resizing font to " << tile_width << "x" << tile_height << std::endl;
    free_tile_cache();
    const int32_t used_columns = std::clamp(W / tile_width, GRID_MIN_COLUMNS, GRID_MAX_COLUMNS);
    const int32_t used_rows = std::clamp(H / tile_height, GRID_MIN_ROWS, GRID_MAX_ROWS);
    allocate_screen_arrays(used_columns, used_rows);
    screen_state.full_redraw_count.store(1);
    origin_x = (W - tile_width * used_columns) / 2;
    origin_y = (H - tile_height * used_rows) / 2;
    if (renderer_2d_ttf_load_font_hook != nullptr)
        renderer_2d_ttf_load_font_hook(tile_height, tile_width);
}

void renderer_2d_base::resize(int32_t width, int32_t height) {
    std::cout << "New window size: " << width << "x" << height << std::endl;
    const int32_t old_width = window_surface != nullptr ? window_surface->w : 0;
    const int32_t old_height = window_surface != nullptr ? window_surface->h : 0;
    if (!init_video_mode(width, height)) {
        // Keep the mode we had rather than drawing into nothing.
        show_fatal_message("Video mode change failed, keeping the previous window", SDL_GetError());
        if (old_width <= 0 || old_height <= 0 || !init_video_mode(old_width, old_height))
            return;
        width = old_width;
        height = old_height;
    }
    font_tile_size(font_tile_width, font_tile_height);
    std::cout << "Font size: " << font_tile_width << "x" << font_tile_height << std::endl;
    if (platform_host.grid_overrides.empty()) {
        const int32_t columns = std::clamp(width / font_tile_width, GRID_MIN_COLUMNS, GRID_MAX_COLUMNS);
        const int32_t rows = std::clamp(height / font_tile_height, GRID_MIN_ROWS, GRID_MAX_ROWS);
        std::cout << "Resizing grid to " << columns << "x" << rows << std::endl;
        grid_resize(columns, rows);
    }
    zoom_state.set_natural(width, height, font_tile_width, font_tile_height);
    zoom_state.fit();
    int32_t columns, rows;
    zoom_state.limited_grid(columns, rows);
    resize_tiles(columns, rows);
    std::cout << std::endl;
}

void renderer_2d_base::grid_resize(int32_t columns, int32_t rows) {
    requested_columns = columns;
    requested_rows = rows;
    if (columns != array_columns() || rows != array_rows())
        allocate_screen_arrays(columns, rows);
    platform_host.set_flag(HOST_FLAG_RENDER);
    screen_state.full_redraw_count.store(1);
}

void renderer_2d_base::read_pointer(int32_t &x, int32_t &y) {
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    x = mx;
    y = my;
}

bool renderer_2d_base::get_mouse_tile(int32_t &x, int32_t &y) {
    int32_t px, py;
    read_pointer(px, py);
    const int32_t dx = px - origin_x, dy = py - origin_y;
    // Bounded by the grid actually allocated and drawn, not the one last asked for: a tile past
    // it has no array element.
    const int32_t columns = array_columns();
    const int32_t rows = array_rows();
    if (dx < 0 || dx >= columns * tile_width || dy < 0 || dy >= rows * tile_height)
        return false;
    x = dx / tile_width;
    y = dy / tile_height;
    return true;
}

renderer_2d::renderer_2d() {
    window_start([this](int32_t width, int32_t height) { return init_video_mode(width, height); });
}

bool sdl_video_start() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void sdl_video_stop() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t renderer_2d_pixel(const renderer_2d_base &r, int32_t x, int32_t y) {
    return surface_pixel_rgba(r.window_surface, x, y);
}

int32_t renderer_2d_surface_width(const renderer_2d_base &r) {
    return r.window_surface != nullptr ? r.window_surface->w : 0;
}
