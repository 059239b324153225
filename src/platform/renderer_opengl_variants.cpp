#include "platform/renderer_opengl_variants.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/screen_state.h"
#include "platform/texture_catalog.h"
#include "platform/texture_store.h"

// ---- renderer_once

renderer_once::renderer_once() : renderer_opengl(false) {}
renderer_once::renderer_once(bool accum_bits) : renderer_opengl(accum_bits) {}

void renderer_once::update_tile(int32_t x, int32_t y) {
    if (whole_grid_) {
        renderer_opengl::update_tile(x, y);
        return;
    }
    // A frame never holds more than a full redraw; grow rather than drop a tile if it does.
    if (tile_count_ >= array_tiles_)
        resize_tile_arrays(std::max(tile_count_ + 1, array_tiles_ * 2));
    write_tile_vertices(x, y, tile_count_);
    write_tile_arrays(x, y, tile_count_);
    tile_count_++;
}

void renderer_once::draw_this_frame() {
    // The arrays may have moved when they grew.
    glVertexPointer(2, GL_FLOAT, 0, vertices_);
    draw_passes(0, tile_count_ * 6);
    tile_count_ = 0;
}

void renderer_once::draw_arrays(int32_t vertex_count) {
    if (whole_grid_) {
        renderer_opengl::draw_arrays(vertex_count);
        return;
    }
    draw_this_frame();
}

void renderer_once::set_whole_grid_fallback(bool on, const char *reason) {
    if (on == whole_grid_)
        return;
    whole_grid_ = on;
    if (on)
        std::fprintf(stderr, "OpenGL: %s; drawing the whole grid every frame\n", reason);
    // Entries are in grid order again (or free for this frame's changes): rebuild and redraw all.
    tile_count_ = 0;
    write_all_vertices();
    screen_state.full_redraw_count = 1;
}

// ---- renderer_accum_buffer

renderer_accum_buffer::renderer_accum_buffer() : renderer_once(true) {}

void renderer_accum_buffer::init_textures() {
    renderer_once::init_textures();
    set_whole_grid_fallback(accumulation_bits() <= 0, "no accumulation buffer");
}

int32_t renderer_accum_buffer::accumulation_bits() {
    GLint bits = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    return bits;
}

void renderer_accum_buffer::draw_arrays(int32_t vertex_count) {
    if (whole_grid_) {
        renderer_opengl::draw_arrays(vertex_count);
        return;
    }
    glAccum(GL_RETURN, 1.0f);
    draw_this_frame();
    glAccum(GL_LOAD, 1.0f);
}

// ---- renderer_framebuffer

renderer_framebuffer::renderer_framebuffer() : renderer_once(false) {}

renderer_framebuffer::~renderer_framebuffer() {
    if (window_surface_)
        uninit_textures();
}

void renderer_framebuffer::init_textures() {
    bool available = GLEW_EXT_framebuffer_object && GLEW_EXT_framebuffer_blit && glGenFramebuffersEXT &&
                     glBindFramebufferEXT && glFramebufferTexture2DEXT && glBlitFramebufferEXT &&
                     glDeleteFramebuffersEXT;
    if (available) {
        GLuint fb = 0, tex = 0;
        glGenFramebuffersEXT(1, &fb);
        glGenTextures(1, &tex);
        framebuffer_ = fb;
        framebuffer_texture_ = tex;
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, window_width(), window_height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, fb);
        glFramebufferTexture2DEXT(GL_DRAW_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, tex, 0);
        if (glCheckFramebufferStatusEXT &&
            glCheckFramebufferStatusEXT(GL_DRAW_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) {
            glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, 0);
            glDeleteTextures(1, &tex);
            glDeleteFramebuffersEXT(1, &fb);
            framebuffer_ = framebuffer_texture_ = 0;
            available = false;
        }
    }
    set_whole_grid_fallback(!available, "framebuffer objects not available");
    texture_catalog_upload();
}

void renderer_framebuffer::uninit_textures() {
    texture_catalog_delete();
    if (framebuffer_texture_) {
        GLuint tex = framebuffer_texture_;
        glDeleteTextures(1, &tex);
        framebuffer_texture_ = 0;
    }
    if (framebuffer_ && glDeleteFramebuffersEXT) {
        if (glBindFramebufferEXT)
            glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        GLuint fb = framebuffer_;
        glDeleteFramebuffersEXT(1, &fb);
    }
    framebuffer_ = 0;
}

void renderer_framebuffer::draw_arrays(int32_t vertex_count) {
    if (whole_grid_ || !framebuffer_) {
        renderer_opengl::draw_arrays(vertex_count);
        return;
    }
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, framebuffer_);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, 0);
    draw_this_frame();
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, 0);
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, framebuffer_);
    glBlitFramebufferEXT(0, 0, window_width(), window_height(), 0, 0, window_width(), window_height(),
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// ---- renderer_vbo

renderer_vbo::renderer_vbo() : renderer_opengl(false) {}

renderer_vbo::~renderer_vbo() {
    if (window_surface_)
        uninit_textures();
}

void renderer_vbo::init_textures() {
    texture_catalog_upload();
    if (!GLEW_ARB_vertex_buffer_object || !glGenBuffersARB || !glBindBufferARB || !glBufferDataARB ||
        !glDeleteBuffersARB) {
        if (!missing_reported_) {
            std::fprintf(stderr, "OpenGL: vertex buffer objects not available; using client arrays\n");
            missing_reported_ = true;
        }
        return;
    }
    GLuint buffer = 0;
    glGenBuffersARB(1, &buffer);
    vertex_buffer_ = buffer;
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
    int32_t tiles = std::min(array_columns() * array_rows(), array_tiles_);
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(tiles) * 48, tiles ? vertices_ : nullptr,
                    GL_STATIC_DRAW_ARB);
    glVertexPointer(2, GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}

void renderer_vbo::uninit_textures() {
    if (vertex_buffer_ && glDeleteBuffersARB) {
        GLuint buffer = vertex_buffer_;
        glDeleteBuffersARB(1, &buffer);
        // The vertex array must not go on naming the deleted buffer.
        glVertexPointer(2, GL_FLOAT, 0, vertices_);
    }
    vertex_buffer_ = 0;
    texture_catalog_delete();
}

// ---- renderer_partial

renderer_partial::renderer_partial(int32_t frames) : renderer_opengl(false) {
    // With no frame to age out the ring would grow without end.
    max_frames_ = std::max(1, frames);
    capacity_ = 2048;
    renderer_opengl::allocate_arrays(capacity_);
    live_tiles_ = tail_ = head_ = frame_tiles_ = 0;
}

renderer_partial::~renderer_partial() {
    frame_counts_.clear();
}

void renderer_partial::allocate_arrays(int32_t) {}

void renderer_partial::reshape() {
    set_viewport_and_projection();
}

void renderer_partial::update_tile(int32_t x, int32_t y) {
    write_tile_vertices(x, y, head_);
    write_tile_arrays(x, y, head_);
    frame_tiles_++;
    live_tiles_++;
    head_ = (head_ + 1) % capacity_;
    if (head_ != tail_)
        return;

    // Full: double the ring; the oldest entries (head to the old end) move up to the new end.
    int32_t old = capacity_;
    renderer_opengl::allocate_arrays(old * 2);
    int32_t moved = old - head_;
    std::memmove(vertices_ + static_cast<size_t>(head_ + old) * 12, vertices_ + static_cast<size_t>(head_) * 12,
                 static_cast<size_t>(moved) * 12 * sizeof(float));
    std::memmove(fg_colors_ + static_cast<size_t>(head_ + old) * 24, fg_colors_ + static_cast<size_t>(head_) * 24,
                 static_cast<size_t>(moved) * 24 * sizeof(float));
    std::memmove(bg_colors_ + static_cast<size_t>(head_ + old) * 24, bg_colors_ + static_cast<size_t>(head_) * 24,
                 static_cast<size_t>(moved) * 24 * sizeof(float));
    std::memmove(tex_coords_ + static_cast<size_t>(head_ + old) * 12, tex_coords_ + static_cast<size_t>(head_) * 12,
                 static_cast<size_t>(moved) * 12 * sizeof(float));
    tail_ += old;
    capacity_ = old * 2;
}

void renderer_partial::draw_ring_run(int32_t first, int32_t tiles) {
    if (tiles <= 0)
        return;
    if (first + tiles > capacity_) {
        draw_tile_range(first, capacity_ - first);
        draw_tile_range(0, first + tiles - capacity_);
    } else {
        draw_tile_range(first, tiles);
    }
}

void renderer_partial::draw_arrays(int32_t) {
    // Frame by frame, oldest first: a tile changed twice in the ring must show its newer entry,
    // background and glyph both, over the older one's glyph.
    int32_t at = tail_;
    for (int32_t count : frame_counts_) {
        draw_ring_run(at, count);
        at = (at + count) % capacity_;
    }
    draw_ring_run(at, frame_tiles_);
    frame_counts_.push_back(frame_tiles_);
    frame_tiles_ = 0;
    if (static_cast<int32_t>(frame_counts_.size()) >= max_frames_) {
        int32_t oldest = frame_counts_.front();
        tail_ = (tail_ + oldest) % capacity_;
        live_tiles_ -= oldest;
        frame_counts_.pop_front();
    }
}
