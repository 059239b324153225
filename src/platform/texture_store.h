#pragma once
// Every picture a tile can show (font glyphs, tile-page tiles, single images) is an SDL surface
// in the one texture store, known elsewhere by its index. Index 0 in the screen arrays means
// "no texture", so the first surface added lands at slot 0 but screens only use indexes the
// loaders hand out.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

// Texture coordinates of one picture inside the OpenGL catalog texture.
struct texture_catalog_entryst {
    float s_left = 0.0f;
    float s_right = 0.0f;
    float t_bottom = 0.0f;
    float t_top = 0.0f;
};

struct texture_storest {
    std::vector<SDL_Surface *> surfaces;          // owned; the index is the texture index; null a free slot
    bool uploaded = false;                        // the catalog texture exists in the present GL context
    uint32_t gl_texture = 0;                      // the catalog texture (GL name)
    std::vector<texture_catalog_entryst> catalog; // one entry per slot at the last upload

    // Called after every change of the contents (the host posts "reset textures" from it, so the
    // main thread uploads the catalog again).
    std::function<void()> on_change;

    // Guards `surfaces`: the simulation thread may load tile pages while the main thread draws.
    // The 2D renderers hold it for a whole difference pass (texture_store_guard).
    std::recursive_mutex lock;

    texture_storest() = default;
    texture_storest(const texture_storest &) = delete;
    texture_storest &operator=(const texture_storest &) = delete;
    ~texture_storest();
};

// The one store (the platform host's textures).
extern texture_storest texture_store;

using texture_store_guard = std::lock_guard<std::recursive_mutex>;

// Takes ownership; returns the first free slot, else a new one at the end. No change notice.
int32_t texture_store_add(SDL_Surface *surface);
// The surface at index, or null for a free slot. A negative index is missing: null. An index
// past the end gets an 8 x 8 magenta placeholder stored there (with a message on stderr).
SDL_Surface *texture_store_get(int32_t index);
// Adds a copy of the texture; a missing one leaves a free slot. Returns its index.
int32_t texture_store_clone(int32_t index);
// Turns the texture grey in place, keeping alpha.
void texture_store_grayscale(int32_t index);
// Frees the surface at index and leaves the slot free.
void texture_store_release(int32_t index);
// Frees every surface and empties the store.
void texture_store_clear();

// Size of the texture at index; false for a missing or free slot.
bool texture_size(int32_t index, int32_t &width, int32_t &height);
// Pixel (x, y) of the texture as red | green << 8 | blue << 16 | alpha << 24; 0 when outside.
uint32_t texture_pixel_rgba(int32_t index, int32_t x, int32_t y);

// Converts an owned surface into the canonical format (32-bit RGBA bytes in memory order, no
// colour key); an image without alpha gets magenta as its transparent colour first.
SDL_Surface *surface_canonicalize(SDL_Surface *surface);

// Cuts the image at path into columns x rows tiles and stores each; indexes[r * columns + c].
// An image that cannot be read is fatal: "Tileset not found" message and exit(1).
void texture_store_load_tileset(const std::string &path, int32_t *indexes, int32_t columns, int32_t rows,
                                int32_t &tile_width, int32_t &tile_height);
// Stores one whole image. An image that cannot be read is fatal: "Image not found", exit(1).
int32_t texture_store_load_image(const std::string &path);

// Surface conversion for the 2D renderers.
bool surface_has_alpha(SDL_Surface *surface);
// Owned surface scaled to width x height (Lanczos) and converted to the display format.
SDL_Surface *surface_fit_to_display(SDL_Surface *surface, int32_t width, int32_t height);
// Pixel (x, y) of any surface as red | green << 8 | blue << 16 | alpha << 24; 0 when outside.
uint32_t surface_pixel_rgba(SDL_Surface *surface, int32_t x, int32_t y);
// Lanczos resampling between two canonical surfaces.
void surface_resample(SDL_Surface *source, SDL_Surface *destination);
