#include "platform/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/renderer.h"

texture_storest texture_store;

namespace {

// Canonical format: bytes in memory red, green, blue, alpha (little-endian masks).
constexpr Uint32 RMASK = 0x000000FF;
constexpr Uint32 GMASK = 0x0000FF00;
constexpr Uint32 BMASK = 0x00FF0000;
constexpr Uint32 AMASK = 0xFF000000;

void notify_change() {
    if (texture_store.on_change)
        texture_store.on_change();
}

SDL_Surface *make_canonical(int w, int h) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, RMASK, GMASK, BMASK, AMASK);
}

// The stored value of the pixel at p, bpp bytes wide (three bytes little-endian).
Uint32 raw_pixel(const Uint8 *p, int bpp) {
    switch (bpp) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const Uint16 *>(p);
    case 3:
        return p[0] | p[1] << 8 | p[2] << 16;
    default:
        return *reinterpret_cast<const Uint32 *>(p);
    }
}

} // namespace

uint32_t surface_pixel_rgba(SDL_Surface *s, int32_t x, int32_t y) {
    if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 0;
    const bool must_lock = SDL_MUSTLOCK(s);
    if (must_lock)
        SDL_LockSurface(s);
    const int bpp = s->format->BytesPerPixel;
    const Uint32 pixel = raw_pixel(static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * bpp, bpp);
    if (must_lock)
        SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

texture_storest::~texture_storest() {
    for (SDL_Surface *s : surfaces)
        if (s != nullptr)
            SDL_FreeSurface(s);
}

int32_t texture_store_add(SDL_Surface *surface) {
    texture_store_guard guard(texture_store.lock);
    auto &v = texture_store.surfaces;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == nullptr) {
            v[i] = surface;
            return static_cast<int32_t>(i);
        }
    }
    v.push_back(surface);
    return static_cast<int32_t>(v.size() - 1);
}

SDL_Surface *texture_store_get(int32_t index) {
    if (index < 0)
        return nullptr;
    texture_store_guard guard(texture_store.lock);
    auto &v = texture_store.surfaces;
    if (static_cast<size_t>(index) >= v.size()) {
        std::fputs("Asked for nonexistent texture data\n", stderr);
        SDL_Surface *magenta = make_canonical(8, 8);
        if (magenta != nullptr)
            SDL_FillRect(magenta, nullptr, SDL_MapRGB(magenta->format, 255, 0, 255));
        v.resize(static_cast<size_t>(index) + 1, nullptr);
        v[index] = magenta;
    }
    return v[index];
}

int32_t texture_store_clone(int32_t index) {
    int32_t result;
    {
        texture_store_guard guard(texture_store.lock);
        auto &v = texture_store.surfaces;
        SDL_Surface *copy = nullptr;
        if (index >= 0 && static_cast<size_t>(index) < v.size() && v[index] != nullptr)
            copy = SDL_ConvertSurface(v[index], v[index]->format, 0);
        else
            std::fputs("Asked to clone nonexistent texture!\n", stderr);
        result = texture_store_add(copy);
    }
    notify_change();
    return result;
}

void texture_store_grayscale(int32_t index) {
    {
        texture_store_guard guard(texture_store.lock);
        SDL_Surface *s = texture_store_get(index);
        if (s == nullptr)
            return;
        SDL_LockSurface(s);
        const SDL_PixelFormat *f = s->format;
        if (f->BytesPerPixel == 4) {
            for (int y = 0; y < s->h; ++y) {
                Uint32 *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    Uint32 p = row[x];
                    const float r = static_cast<float>((p & f->Rmask) >> f->Rshift);
                    const float g = static_cast<float>((p & f->Gmask) >> f->Gshift);
                    const float b = static_cast<float>((p & f->Bmask) >> f->Bshift);
                    int l = static_cast<int>(r * 0.3f + g * 0.59f + b * 0.11f);
                    l = std::clamp(l, 0, 255);
                    const Uint32 lv = static_cast<Uint32>(l);
                    row[x] = (p & f->Amask) | (lv << f->Rshift) | (lv << f->Gshift) | (lv << f->Bshift);
                }
            }
        } else {
            std::fputs("grayscale_texture ran into mysteriously uncanonicalized texture\n", stderr);
        }
        SDL_UnlockSurface(s);
    }
    notify_change();
}

void texture_store_release(int32_t index) {
    {
        texture_store_guard guard(texture_store.lock);
        auto &v = texture_store.surfaces;
        if (index < 0 || static_cast<size_t>(index) >= v.size() || v[index] == nullptr)
            return;
        SDL_FreeSurface(v[index]);
        v[index] = nullptr;
    }
    notify_change();
}

void texture_store_clear() {
    {
        texture_store_guard guard(texture_store.lock);
        for (SDL_Surface *&s : texture_store.surfaces) {
            if (s != nullptr)
                SDL_FreeSurface(s);
            s = nullptr;
        }
        texture_store.surfaces.clear();
        texture_store.catalog.clear();
        texture_store.uploaded = false;
    }
    notify_change();
}

bool texture_size(int32_t index, int32_t &width, int32_t &height) {
    texture_store_guard guard(texture_store.lock);
    auto &v = texture_store.surfaces;
    if (index < 0 || static_cast<size_t>(index) >= v.size() || v[index] == nullptr)
        return false;
    width = v[index]->w;
    height = v[index]->h;
    return true;
}

uint32_t texture_pixel_rgba(int32_t index, int32_t x, int32_t y) {
    texture_store_guard guard(texture_store.lock);
    auto &v = texture_store.surfaces;
    if (index < 0 || static_cast<size_t>(index) >= v.size() || v[index] == nullptr)
        return 0;
    return surface_pixel_rgba(v[index], x, y);
}

SDL_Surface *surface_canonicalize(SDL_Surface *surface) {
    if (surface == nullptr)
        return nullptr;
    if (surface->format->Amask == 0)
        SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 255));
    SDL_PixelFormat fmt{};
    fmt.BitsPerPixel = 32;
    fmt.BytesPerPixel = 4;
    fmt.Rmask = RMASK;
    fmt.Gmask = GMASK;
    fmt.Bmask = BMASK;
    fmt.Amask = AMASK;
    fmt.Rshift = 0;
    fmt.Gshift = 8;
    fmt.Bshift = 16;
    fmt.Ashift = 24;
    fmt.alpha = 255;
    SDL_Surface *converted = SDL_ConvertSurface(surface, &fmt, SDL_SWSURFACE);
    SDL_FreeSurface(surface);
    if (converted != nullptr) {
        // A colour key on the source turns into alpha 0; the result itself has none.
        SDL_SetColorKey(converted, 0, 0);
        SDL_SetAlpha(converted, 0, 255);
    }
    return converted;
}

void texture_store_load_tileset(const std::string &path, int32_t *indexes, int32_t columns, int32_t rows,
                                int32_t &tile_width, int32_t &tile_height) {
    SDL_Surface *image = IMG_Load(path.c_str());
    if (image == nullptr) {
        show_fatal_message("Tileset not found", ("Not found: " + path).c_str());
        std::exit(1);
    }
    SDL_Surface *sheet = surface_canonicalize(image);
    if (sheet == nullptr || columns <= 0 || rows <= 0) {
        show_fatal_message("Tileset not found", ("Not found: " + path).c_str());
        std::exit(1);
    }
    SDL_SetAlpha(sheet, 0, 255); // blits copy alpha instead of blending
    tile_width = sheet->w / columns;
    tile_height = sheet->h / rows;
    {
        texture_store_guard guard(texture_store.lock);
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < columns; ++c) {
                SDL_Surface *tile =
                    SDL_CreateRGBSurface(SDL_SWSURFACE, tile_width, tile_height, 32, sheet->format->Rmask,
                                         sheet->format->Gmask, sheet->format->Bmask, sheet->format->Amask);
                if (tile != nullptr) {
                    SDL_SetAlpha(tile, 0, 255);
                    SDL_Rect src{static_cast<Sint16>(c * tile_width), static_cast<Sint16>(r * tile_height),
                                 static_cast<Uint16>(tile_width), static_cast<Uint16>(tile_height)};
                    SDL_BlitSurface(sheet, &src, tile, nullptr);
                }
                indexes[r * columns + c] = texture_store_add(tile);
            }
        }
    }
    SDL_FreeSurface(sheet);
    notify_change();
}

int32_t texture_store_load_image(const std::string &path) {
    SDL_Surface *image = IMG_Load(path.c_str());
    if (image == nullptr) {
        show_fatal_message("Image not found", ("Not found: " + path).c_str());
        std::exit(1);
    }
    int32_t index = texture_store_add(surface_canonicalize(image));
    notify_change();
    return index;
}

bool surface_has_alpha(SDL_Surface *surface) {
    if (surface == nullptr)
        return false;
    const bool must_lock = SDL_MUSTLOCK(surface);
    if (must_lock)
        SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    bool found = false;
    for (int x = 0; x < surface->w && !found; ++x) {
        for (int y = 0; y < surface->h; ++y) {
            const Uint32 pixel =
                raw_pixel(static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch + x * bpp, bpp);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
            if (a != 255) {
                found = true;
                break;
            }
        }
    }
    if (must_lock)
        SDL_UnlockSurface(surface);
    return found;
}

SDL_Surface *surface_fit_to_display(SDL_Surface *surface, int32_t width, int32_t height) {
    if (surface == nullptr)
        return nullptr;
    const bool translucent = surface_has_alpha(surface);
    SDL_Surface *source = surface;
    if (surface->w != width || surface->h != height) {
        SDL_Surface *destination = make_canonical(width, height);
        SDL_Surface *converted = SDL_ConvertSurface(surface, destination->format, SDL_SWSURFACE);
        SDL_FreeSurface(surface);
        surface_resample(converted, destination);
        SDL_FreeSurface(converted);
        source = destination;
    }
    // Without a video mode there is no display format: keep the canonical surface.
    if (SDL_GetVideoSurface() == nullptr)
        return source;
    SDL_Surface *result;
    if (translucent) {
        result = SDL_DisplayFormatAlpha(source);
        if (result != nullptr)
            SDL_SetAlpha(result, SDL_SRCALPHA, 0);
    } else {
        result = SDL_DisplayFormat(source);
    }
    if (result == nullptr)
        return source;
    SDL_FreeSurface(source);
    return result;
}

namespace {

struct lanczos_pass {
    std::vector<int> first;
    std::vector<std::vector<double>> weights;
    std::vector<double> sums;
};

lanczos_pass lanczos_weights(int n_s, int n_d) {
    constexpr double pi = 3.14159265359;
    lanczos_pass pass;
    const double scale = static_cast<double>(n_d) / n_s;
    const double f = std::min(scale, 1.0);
    const int a = f <= 0.5 ? 1 : (f < 0.67 ? 2 : 3);
    const double support = a / f;
    pass.first.resize(n_d);
    pass.weights.resize(n_d);
    pass.sums.resize(n_d);
    for (int i = 0; i < n_d; ++i) {
        const double centre = (i + 0.5) / scale;
        const int first = static_cast<int>(std::max(0.0, centre - support + 0.5));
        const int last = static_cast<int>(std::min(static_cast<double>(n_s), centre + support + 0.5));
        pass.first[i] = first;
        double sum = 0.0;
        for (int p = first; p < last; ++p) {
            const double u = (p - centre + 0.5) * f;
            double w;
            if (u == 0.0)
                w = 1.0;
            else if (std::fabs(u) >= a)
                w = 0.0;
            else
                w = std::sin(pi * u) * std::sin(pi * u / a) * a / ((pi * u) * (pi * u));
            pass.weights[i].push_back(w);
            sum += w;
        }
        pass.sums[i] = sum;
    }
    return pass;
}

Uint8 lanczos_byte(double v, double s) {
    if (s != 0.0 && s != 1.0)
        v /= s;
    v = std::clamp(v, 0.0, 255.0);
    const double whole = std::trunc(v);
    return static_cast<Uint8>(whole + (v - whole >= 0.5 ? 1 : 0));
}

} // namespace

void surface_resample(SDL_Surface *source, SDL_Surface *destination) {
    if (source == nullptr || destination == nullptr)
        return;
    const int ws = source->w, hs = source->h, wd = destination->w, hd = destination->h;
    if (ws <= 0 || hs <= 0 || wd <= 0 || hd <= 0)
        return;
    SDL_LockSurface(source);
    SDL_LockSurface(destination);
    std::vector<Uint8> mid(static_cast<size_t>(hs) * wd * 4);
    const lanczos_pass across = lanczos_weights(ws, wd);
    for (int y = 0; y < hs; ++y) {
        const Uint8 *row = static_cast<const Uint8 *>(source->pixels) + y * source->pitch;
        for (int i = 0; i < wd; ++i) {
            for (int ch = 0; ch < 4; ++ch) {
                double v = 0.0;
                for (size_t k = 0; k < across.weights[i].size(); ++k)
                    v += across.weights[i][k] * row[(across.first[i] + k) * 4 + ch];
                mid[(static_cast<size_t>(y) * wd + i) * 4 + ch] = lanczos_byte(v, across.sums[i]);
            }
        }
    }
    const lanczos_pass down = lanczos_weights(hs, hd);
    for (int x = 0; x < wd; ++x) {
        for (int i = 0; i < hd; ++i) {
            Uint8 *out = static_cast<Uint8 *>(destination->pixels) + i * destination->pitch + x * 4;
            for (int ch = 0; ch < 4; ++ch) {
                double v = 0.0;
                for (size_t k = 0; k < down.weights[i].size(); ++k)
                    v += down.weights[i][k] * mid[((down.first[i] + k) * wd + x) * 4 + ch];
                out[ch] = lanczos_byte(v, down.sums[i]);
            }
        }
    }
    SDL_UnlockSurface(destination);
    SDL_UnlockSurface(source);
}
