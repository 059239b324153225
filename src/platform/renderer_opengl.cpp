#include "platform/renderer_opengl.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/screen_state.h"
#include "platform/texture_catalog.h"
#include "platform/texture_store.h"
#include "platform/window_start.h"

gl_set_video_mode_fn gl_set_video_mode = SDL_SetVideoMode;

namespace {

constexpr int floats_vertex = 12;  // 6 vertices x (x, y)
constexpr int floats_colour = 24;  // 6 vertices x RGBA
constexpr int floats_texture = 12; // 6 vertices x (s, t)

template <typename T> T *grow_array(T *array, size_t count) {
    void *p = std::realloc(array, count * sizeof(T));
    if (!p && count) {
        std::fprintf(stderr, "Out of memory for %zu draw entries\n", count);
        std::abort();
    }
    return static_cast<T *>(p);
}

// The fence belongs to the context; it goes with the renderer or the next frame's fence.
void delete_frame_fence() {
    if (platform_host.frame_fence && glDeleteSync)
        glDeleteSync(static_cast<GLsync>(platform_host.frame_fence));
    platform_host.frame_fence = nullptr;
}

} // namespace

renderer_opengl::renderer_opengl() : renderer_opengl(false) {}

renderer_opengl::renderer_opengl(bool accum_bits) : want_accum_bits_(accum_bits) {
    window_start([this](int32_t width, int32_t height) { return init_video_mode(width, height); });
    // The host points at this renderer only after construction; the first real upload comes with
    // the main loop's first resize.
    texture_catalog_upload();
}

renderer_opengl::~renderer_opengl() {
    if (window_surface_) {
        delete_frame_fence();
        texture_catalog_delete();
    } else {
        texture_store.uploaded = false;
    }
    std::free(vertices_);
    std::free(fg_colors_);
    std::free(bg_colors_);
    std::free(tex_coords_);
}

bool renderer_opengl::init_video_mode(int32_t width, int32_t height) {
    Uint32 flags = SDL_OPENGL | SDL_HWSURFACE;
    if (platform_host.fullscreen.load())
        flags |= SDL_FULLSCREEN;
    else if (!init_txt_options.display_flag(INIT_DISPLAY_FLAG_NOT_RESIZABLE))
        flags |= SDL_RESIZABLE;

    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, (init_txt_options.window_flags & INIT_WINDOW_FLAG_VSYNC_ON) ? 1 : 0);
    int want_double = init_txt_options.display_flag(INIT_DISPLAY_FLAG_SINGLE_BUFFER) ? 0 : 1;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, want_double);
    int accum = want_accum_bits_ ? 8 : 0;
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, accum);

    SDL_Surface *surface = gl_set_video_mode(width, height, 32, flags);
    if (!surface)
        return false;
    window_surface_ = surface;
    mode_fullscreen_ = platform_host.fullscreen.load();
    mode_width_ = surface->w;
    mode_height_ = surface->h;

    int got_double = want_double;
    SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &got_double);
    if (got_double != want_double && !platform_host.fullscreen.load())
        show_fatal_message("OpenGL", "Requested single-buffering not available");

    // A new mode may bring a new context, with other extension entry points.
    if (glewInit() == GLEW_OK) {
        // glewInit also looks up the window-system extensions.
    }

    // A swap makes the context take up the window's new size now; otherwise the first frame
    // after a resize is drawn into a buffer of the old size (and lost).
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapBuffers();
    glViewport(0, 0, mode_width_, mode_height_);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

int32_t renderer_opengl::window_width() const {
    return mode_width_;
}
int32_t renderer_opengl::window_height() const {
    return mode_height_;
}

void renderer_opengl::set_fullscreen() {
    apply_fullscreen_flag(window_width(), window_height());
}

void renderer_opengl::resize(int32_t width, int32_t height) {
    platform_host.set_flag(HOST_FLAG_RENDER);
    screen_state.full_redraw_count = 1;

    const int32_t old_width = mode_width_, old_height = mode_height_;
    const bool old_fullscreen = mode_fullscreen_;
    uninit_textures();
    if (!init_video_mode(width, height)) {
        // Keep the mode in force: the window stays as it was (and so does its full-screen state).
        std::fprintf(stderr, "OpenGL: cannot set a %dx%d video mode (%s); keeping %dx%d\n", width, height,
                     SDL_GetError(), old_width, old_height);
        window_surface_ = nullptr;
        platform_host.fullscreen = old_fullscreen;
        if (old_width <= 0 || !init_video_mode(old_width, old_height)) {
            std::fprintf(stderr, "OpenGL: no video mode; nothing is drawn until the window changes again\n");
            window_surface_ = nullptr;
            texture_store.uploaded = false;
            return;
        }
        width = old_width;
        height = old_height;
    }
    init_textures();

    if (platform_host.fullscreen.load()) {
        font_tile_width_ = init_txt_options.large_font_tile_width;
        font_tile_height_ = init_txt_options.large_font_tile_height;
    } else {
        font_tile_width_ = init_txt_options.small_font_tile_width;
        font_tile_height_ = init_txt_options.small_font_tile_height;
    }
    zoom_.set_natural(width, height, font_tile_width_, font_tile_height_);
    zoom_.fit();

    if (!platform_host.grid_overrides.empty())
        return;
    int32_t columns, rows;
    zoom_.limited_grid(columns, rows);
    allocate_screen_arrays(columns, rows);
    reshape();
}

void renderer_opengl::grid_resize(int32_t columns, int32_t rows) {
    columns = std::clamp(columns, GRID_MIN_COLUMNS, GRID_MAX_COLUMNS);
    rows = std::clamp(rows, GRID_MIN_ROWS, GRID_MAX_ROWS);
    allocate_screen_arrays(columns, rows);
    reshape();
}

void renderer_opengl::zoom(int32_t command) {
    int32_t columns, rows;
    if (!zoom_.zoom(command, init_txt_options.zoom_speed, columns, rows))
        return;
    allocate_screen_arrays(columns, rows);
    reshape();
}

void renderer_opengl::resize_tile_arrays(int32_t tiles) {
    if (tiles < 0)
        tiles = 0;
    vertices_ = grow_array(vertices_, static_cast<size_t>(tiles) * floats_vertex);
    fg_colors_ = grow_array(fg_colors_, static_cast<size_t>(tiles) * floats_colour);
    bg_colors_ = grow_array(bg_colors_, static_cast<size_t>(tiles) * floats_colour);
    tex_coords_ = grow_array(tex_coords_, static_cast<size_t>(tiles) * floats_texture);
    // New entries start as empty squares: nothing of them shows until a tile is written there.
    if (tiles > array_tiles_) {
        size_t from = array_tiles_, count = tiles - array_tiles_;
        std::memset(vertices_ + from * floats_vertex, 0, count * floats_vertex * sizeof(float));
        std::memset(fg_colors_ + from * floats_colour, 0, count * floats_colour * sizeof(float));
        std::memset(bg_colors_ + from * floats_colour, 0, count * floats_colour * sizeof(float));
        std::memset(tex_coords_ + from * floats_texture, 0, count * floats_texture * sizeof(float));
    }
    array_tiles_ = tiles;
}

void renderer_opengl::allocate_arrays(int32_t tiles) {
    resize_tile_arrays(tiles);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices_);
}

void renderer_opengl::init_textures() {
    texture_catalog_upload();
}

void renderer_opengl::uninit_textures() {
    texture_catalog_delete();
}

void renderer_opengl::write_tile_vertices(int32_t x, int32_t y, int32_t entry) {
    if (entry < 0 || entry >= array_tiles_)
        return;
    float *v = vertices_ + static_cast<size_t>(entry) * floats_vertex;
    const float x0 = static_cast<float>(x), x1 = x0 + 1, y0 = static_cast<float>(y), y1 = y0 + 1;
    const float corners[floats_vertex] = {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1};
    std::memcpy(v, corners, sizeof corners);
}

void renderer_opengl::write_tile_arrays(int32_t x, int32_t y, int32_t entry) {
    if (entry < 0 || entry >= array_tiles_)
        return;
    tile_infost info = get_tile_info(x, y);
    if (!info.textured)
        return; // TrueType text is not shown by the OpenGL renderers

    // A texture the catalog does not hold (a free slot, or added since the last upload) shows
    // only the background: its foreground is fully transparent.
    const texture_catalog_entryst *tex = nullptr;
    int32_t t = info.texture_or_handle;
    if (t >= 0 && static_cast<size_t>(t) < texture_store.catalog.size()) {
        const texture_catalog_entryst &e = texture_store.catalog[t];
        if (e.s_right != e.s_left)
            tex = &e;
    }
    float fg_alpha = tex ? 1.0f : 0.0f;

    float *fg = fg_colors_ + static_cast<size_t>(entry) * floats_colour;
    float *bg = bg_colors_ + static_cast<size_t>(entry) * floats_colour;
    for (int v = 0; v < 6; v++) {
        fg[v * 4 + 0] = info.fg[0];
        fg[v * 4 + 1] = info.fg[1];
        fg[v * 4 + 2] = info.fg[2];
        fg[v * 4 + 3] = fg_alpha;
        bg[v * 4 + 0] = info.bg[0];
        bg[v * 4 + 1] = info.bg[1];
        bg[v * 4 + 2] = info.bg[2];
        bg[v * 4 + 3] = 1.0f;
    }
    float *st = tex_coords_ + static_cast<size_t>(entry) * floats_texture;
    if (tex) {
        const float coords[floats_texture] = {tex->s_left,  tex->t_top,    tex->s_right, tex->t_top,
                                              tex->s_left,  tex->t_bottom, tex->s_left,  tex->t_bottom,
                                              tex->s_right, tex->t_top,    tex->s_right, tex->t_bottom};
        std::memcpy(st, coords, sizeof coords);
    } else {
        std::memset(st, 0, floats_texture * sizeof(float));
    }
}

void renderer_opengl::update_tile(int32_t x, int32_t y) {
    write_tile_arrays(x, y, x * array_rows() + y);
}

void renderer_opengl::update_all() {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int32_t x = 0; x < array_columns(); x++)
        for (int32_t y = 0; y < array_rows(); y++)
            update_tile(x, y);
}

void renderer_opengl::draw_passes(int32_t first, int32_t vertex_count) {
    if (vertex_count <= 0)
        return;
    size_t at = static_cast<size_t>(first);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glColorPointer(4, GL_FLOAT, 0, bg_colors_ + at * floats_colour);
    glDrawArrays(GL_TRIANGLES, 0, vertex_count);

    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NOTEQUAL, 0);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexCoordPointer(2, GL_FLOAT, 0, tex_coords_ + at * floats_texture);
    glColorPointer(4, GL_FLOAT, 0, fg_colors_ + at * floats_colour);
    glDrawArrays(GL_TRIANGLES, 0, vertex_count);
}

void renderer_opengl::draw_arrays(int32_t vertex_count) {
    vertex_count = std::min(vertex_count, array_tiles_ * 6);
    draw_passes(0, vertex_count);
}

void renderer_opengl::draw_tile_range(int32_t first, int32_t tiles) {
    if (tiles <= 0 || first < 0 || first + tiles > array_tiles_)
        return;
    glVertexPointer(2, GL_FLOAT, 0, vertices_ + static_cast<size_t>(first) * floats_vertex);
    draw_passes(first, tiles * 6);
}

void renderer_opengl::render() {
    if (!window_surface_)
        return;
    draw_arrays(array_columns() * array_rows() * 6);
    if (init_txt_options.display_flag(INIT_DISPLAY_FLAG_ARB_SYNC))
        place_frame_fence();
    SDL_GL_SwapBuffers();
}

void renderer_opengl::place_frame_fence() {
    if (!glFenceSync || !glDeleteSync) {
        if (!fence_missing_reported_) {
            std::fprintf(stderr, "OpenGL: sync objects not available; frames are not fenced\n");
            fence_missing_reported_ = true;
        }
        return;
    }
    delete_frame_fence();
    platform_host.frame_fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void renderer_opengl::set_viewport_and_projection() {
    glEnableClientState(GL_COLOR_ARRAY);
    int32_t columns = array_columns(), rows = array_rows();
    if (zoom_.zoom_offset + zoom_.zoom_adjust == 0 && init_txt_options.display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE)) {
        viewport_width_ = font_tile_width_ * columns;
        viewport_height_ = font_tile_height_ * rows;
        viewport_x_ = (window_width() - viewport_width_) / 2;
        viewport_y_ = (window_height() - viewport_height_) / 2;
    } else {
        viewport_x_ = 0;
        viewport_y_ = 0;
        viewport_width_ = window_width();
        viewport_height_ = window_height();
    }
    // viewport_y_ counts from the top, as the mouse does; GL counts from the bottom.
    glViewport(viewport_x_, window_height() - viewport_y_ - viewport_height_, viewport_width_, viewport_height_);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, columns, rows, 0);
}

void renderer_opengl::write_all_vertices() {
    int32_t rows = array_rows();
    for (int32_t x = 0; x < array_columns(); x++)
        for (int32_t y = 0; y < rows; y++)
            write_tile_vertices(x, y, x * rows + y);
}

void renderer_opengl::reshape() {
    allocate_arrays(array_columns() * array_rows());
    write_all_vertices();
    set_viewport_and_projection();
}

bool renderer_opengl::get_mouse_tile(int32_t &x, int32_t &y) {
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    return mouse_tile_at(mx, my, x, y);
}

bool renderer_opengl::mouse_tile_at(int32_t px, int32_t py, int32_t &x, int32_t &y) const {
    int32_t dx = px - viewport_x_, dy = py - viewport_y_;
    if (dx < 0 || dy < 0 || dx >= viewport_width_ || dy >= viewport_height_)
        return false;
    x = static_cast<int32_t>(static_cast<double>(dx) / viewport_width_ * array_columns());
    y = static_cast<int32_t>(static_cast<double>(dy) / viewport_height_ * array_rows());
    return true;
}
