#include "platform/texture_catalog.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/init_options.h"
#include "platform/message_box.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"

void texture_catalog_pack(std::vector<catalog_itemst> &items, int32_t &width, int32_t &height) {
    std::stable_sort(items.begin(), items.end(), [](const catalog_itemst &a, const catalog_itemst &b) {
        return a.padded_height > b.padded_height;
    });
    width = 0;
    height = 0;
    if (items.empty())
        return;
    for (const catalog_itemst &item : items)
        width = std::max(width, item.padded_width);
    for (;;) {
        height = items.front().padded_height;
        int32_t x = 0, y = 0;
        for (catalog_itemst &item : items) {
            if (x + item.padded_width > width) {
                x = 0;
                y = height;
                height += item.padded_height;
            }
            item.x = x;
            item.y = y;
            x += item.padded_width;
        }
        if (height <= width)
            return;
        width += 4;
    }
}

int32_t texture_catalog_power_of_two(int32_t n) {
    int32_t p = 1;
    while (p < n)
        p *= 2;
    return p;
}

void texture_catalog_delete() {
    if (texture_store.uploaded) {
        GLuint name = texture_store.gl_texture;
        glDeleteTextures(1, &name);
        texture_store.uploaded = false;
    }
}

// RGBA of pixel (x, y) of a locked surface, whatever its format.
static void read_pixel(SDL_Surface *s, int x, int y, uint8_t out[4]) {
    const uint8_t *p = static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
    case 1:
        v = *p;
        break;
    case 2:
        v = *reinterpret_cast<const Uint16 *>(p);
        break;
    case 3:
        v = p[0] | (p[1] << 8) | (p[2] << 16);
        break;
    default:
        v = *reinterpret_cast<const Uint32 *>(p);
        break;
    }
    SDL_GetRGBA(v, s->format, &out[0], &out[1], &out[2], &out[3]);
}

// The picture with a one-pixel border repeating its edges, rows from the bottom up.
static void build_padded_rgba(SDL_Surface *s, std::vector<uint8_t> &buffer) {
    int w = s->w, h = s->h;
    int pw = w + 2, ph = h + 2;
    buffer.assign(static_cast<size_t>(pw) * ph * 4, 0);
    if (SDL_MUSTLOCK(s))
        SDL_LockSurface(s);
    for (int k = 0; k < ph; k++) {
        int src_y = std::clamp(k - 1, 0, h - 1);
        uint8_t *row = buffer.data() + static_cast<size_t>(ph - 1 - k) * pw * 4;
        for (int i = 0; i < pw; i++) {
            int src_x = std::clamp(i - 1, 0, w - 1);
            read_pixel(s, src_x, src_y, row + i * 4);
        }
    }
    if (SDL_MUSTLOCK(s))
        SDL_UnlockSurface(s);
}

void texture_catalog_upload() {
    if (texture_store.uploaded)
        return;
    renderer *r = platform_host.renderer.get();
    if (!r || !r->uses_opengl())
        return;

    texture_store_guard guard(texture_store.lock);

    glEnable(GL_TEXTURE_2D);
    GLuint name = 0;
    glGenTextures(1, &name);
    texture_store.gl_texture = name;

    std::vector<catalog_itemst> items;
    for (size_t i = 0; i < texture_store.surfaces.size(); i++) {
        SDL_Surface *s = texture_store.surfaces[i];
        if (!s || s->w <= 0 || s->h <= 0)
            continue;
        items.push_back({s->w + 2, s->h + 2, static_cast<int32_t>(i), 0, 0});
    }
    int32_t width = 0, height = 0;
    texture_catalog_pack(items, width, height);
    // An empty store still gets a small texture, so drawing has something bound.
    if (width <= 0)
        width = 4;
    if (height <= 0)
        height = 4;

    if (!GLEW_ARB_texture_non_power_of_two || !GLEW_ARB_texture_rectangle) {
        width = texture_catalog_power_of_two(width);
        height = texture_catalog_power_of_two(height);
        std::printf("GPU does not support non-power-of-two textures, using %dx%d catalog.\n", width, height);
    }

    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLint proxy_width = 0;
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &proxy_width);
    if (proxy_width != width) {
        show_message_box("GPU unable to accommodate texture catalog. Retry without graphical tiles, update your "
                         "drivers, or better yet update your GPU.",
                         "GL error", message_box_buttons::ok);
        std::exit(1);
    }

    std::vector<uint8_t> zeros(static_cast<size_t>(width) * height * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    zeros = std::vector<uint8_t>();

    GLint filter = (init_txt_options.window_flags & INIT_WINDOW_FLAG_TEXTURE_LINEAR) ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // Entries of free slots stay zero-width; the renderers draw no picture for them.
    texture_store.catalog.assign(texture_store.surfaces.size(), texture_catalog_entryst{});
    std::vector<uint8_t> buffer;
    for (const catalog_itemst &item : items) {
        SDL_Surface *s = texture_store.surfaces[item.index];
        build_padded_rgba(s, buffer);
        glTexSubImage2D(GL_TEXTURE_2D, 0, item.x, item.y, s->w + 2, s->h + 2, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
        texture_catalog_entryst &entry = texture_store.catalog[item.index];
        entry.s_left = static_cast<float>(item.x + 1) / width;
        entry.s_right = static_cast<float>(item.x + 1 + s->w) / width;
        entry.t_bottom = static_cast<float>(item.y + 1) / height;
        entry.t_top = static_cast<float>(item.y + 1 + s->h) / height;
    }
    texture_store.uploaded = true;
    // Every tile's texture coordinates point into the old catalog: draw them all again.
    if (screen_state.full_redraw_count < 1)
        screen_state.full_redraw_count = 1;
}

void texture_catalog_reset() {
    texture_catalog_delete();
    texture_catalog_upload();
}
