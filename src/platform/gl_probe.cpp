#include "platform/gl_probe.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>
#include <cstring>

bool gl_probe_start_video(std::string &why) {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        why = "no X display (DISPLAY is not set)";
        return false;
    }
    // The test runner asks every test for the dummy driver; a GL window needs the X one (and
    // no other driver SDL might fall back to).
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // A display that has just seen a client go may refuse the next one for a moment.
    for (int attempt = 0; attempt < 10; attempt++) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
        why = std::string("SDL video: ") + SDL_GetError();
        SDL_Delay(50);
    }
    return false;
}

void gl_probe_stop_video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool gl_probe_read_pixel(int32_t px, int32_t py, uint8_t rgb[3]) {
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (!screen)
        return false;
    if (glBindFramebufferEXT)
        glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, 0);
    // The front buffer of an X window cannot always be read back; Mesa's software swap copies
    // the back buffer to the window and keeps it, so the back buffer holds the presented frame.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(px, screen->h - 1 - py, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return glGetError() == GL_NO_ERROR;
}

bool gl_probe_save_bmp(const std::string &path) {
    SDL_Surface *screen = SDL_GetVideoSurface();
    if (!screen)
        return false;
    const int w = screen->w, h = screen->h;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    if (glBindFramebufferEXT)
        glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
    if (!out)
        return false;
    for (int y = 0; y < h; y++) // GL rows run from the bottom
        std::memcpy(static_cast<uint8_t *>(out->pixels) + static_cast<size_t>(y) * out->pitch,
                    rgb.data() + static_cast<size_t>(h - 1 - y) * w * 3, static_cast<size_t>(w) * 3);
    bool ok = SDL_SaveBMP(out, path.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

bool gl_probe_read_catalog(std::vector<uint8_t> &rgba, int32_t &width, int32_t &height) {
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    if (w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return glGetError() == GL_NO_ERROR;
}

void gl_probe_hide_extension(gl_probe_extension which) {
    switch (which) {
    case gl_probe_extension::framebuffer_object:
        __GLEW_EXT_framebuffer_object = GL_FALSE;
        break;
    case gl_probe_extension::sync:
        __GLEW_ARB_sync = GL_FALSE;
        __glewFenceSync = nullptr;
        __glewDeleteSync = nullptr;
        break;
    case gl_probe_extension::vertex_buffer_object:
        __GLEW_ARB_vertex_buffer_object = GL_FALSE;
        break;
    case gl_probe_extension::non_power_of_two:
        __GLEW_ARB_texture_non_power_of_two = GL_FALSE;
        break;
    }
}
