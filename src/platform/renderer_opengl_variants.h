#pragma once
// Variants of the OpenGL renderer that send less than the whole grid each frame, or keep the
// picture (or the vertices) on the graphics side between frames.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/renderer_opengl.h"

// Draws only the tiles that changed this frame, over whatever the back buffer holds.
class renderer_once : public renderer_opengl {
public:
    renderer_once();
    void update_tile(int32_t x, int32_t y) override;

    int32_t tile_count() const { return tile_count_; }

protected:
    explicit renderer_once(bool accum_bits);
    void draw_arrays(int32_t vertex_count) override;
    // Draws this frame's entries and starts the next frame.
    void draw_this_frame();
    // When the picture cannot be kept (an extension or buffer missing), draw the whole grid
    // every frame as renderer_opengl does.
    void set_whole_grid_fallback(bool on, const char *reason);

    int32_t tile_count_ = 0;
    bool whole_grid_ = false;
};

// Keeps the picture in the accumulation buffer.
class renderer_accum_buffer : public renderer_once {
public:
    renderer_accum_buffer();

protected:
    void init_textures() override;
    void draw_arrays(int32_t vertex_count) override;
    // Red bits of the context's accumulation buffer; 0 when it has none.
    virtual int32_t accumulation_bits();
};

// Keeps the picture in a framebuffer object and copies it to the window every frame.
class renderer_framebuffer : public renderer_once {
public:
    renderer_framebuffer();
    ~renderer_framebuffer() override;

protected:
    void init_textures() override;
    void uninit_textures() override;
    void draw_arrays(int32_t vertex_count) override;

    uint32_t framebuffer_ = 0;
    uint32_t framebuffer_texture_ = 0;
};

// Keeps the vertex array in a vertex buffer object.
class renderer_vbo : public renderer_opengl {
public:
    renderer_vbo();
    ~renderer_vbo() override;

protected:
    void init_textures() override;
    void uninit_textures() override;

    uint32_t vertex_buffer_ = 0;
    bool missing_reported_ = false;
};

// Redraws the tiles changed in the last n frames, so every back buffer of the window gets each
// change. The four arrays form a ring of `capacity` entries that doubles when it fills.
class renderer_partial : public renderer_opengl {
public:
    explicit renderer_partial(int32_t frames);
    ~renderer_partial() override;

    void update_tile(int32_t x, int32_t y) override;

    int32_t capacity() const { return capacity_; }
    int32_t live_tiles() const { return live_tiles_; }
    int32_t head() const { return head_; }
    int32_t tail() const { return tail_; }
    int32_t max_frames() const { return max_frames_; }
    // Vertex and colour entries of the ring, for checks.
    const float *entry_vertices(int32_t entry) const { return vertices_ + static_cast<size_t>(entry) * 12; }
    const float *entry_fg(int32_t entry) const { return fg_colors_ + static_cast<size_t>(entry) * 24; }

protected:
    void allocate_arrays(int32_t tiles) override;
    void draw_arrays(int32_t vertex_count) override;
    void reshape() override;
    // Draws `tiles` ring entries from `first`, in two runs when they wrap past the end.
    void draw_ring_run(int32_t first, int32_t tiles);

    int32_t capacity_ = 2048;
    std::deque<int32_t> frame_counts_; // entries written in each recent frame, oldest first
    int32_t frame_tiles_ = 0;
    int32_t live_tiles_ = 0;
    int32_t head_ = 0;
    int32_t tail_ = 0;
    int32_t max_frames_ = 1;
};
