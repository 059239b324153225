#include "platform/renderer_factory.h"

#include "platform/init_options.h"
#include "platform/renderer_2d.h"
#include "platform/renderer_opengl_variants.h"
#include "platform/truetype.h"

renderer_kind renderer_kind_from_options() {
    const init_txt_optionsst &o = init_txt_options;
    if (o.display_flag(INIT_DISPLAY_FLAG_2D))
        return renderer_kind::two_d;
    if (o.display_flag(INIT_DISPLAY_FLAG_ACCUM_BUFFER))
        return renderer_kind::accum_buffer;
    if (o.display_flag(INIT_DISPLAY_FLAG_FRAME_BUFFER))
        return renderer_kind::framebuffer;
    if (o.display_flag(INIT_DISPLAY_FLAG_PARTIAL))
        return o.partial_count != 0 ? renderer_kind::partial : renderer_kind::once;
    if (o.display_flag(INIT_DISPLAY_FLAG_VBO))
        return renderer_kind::vbo;
    return renderer_kind::opengl;
}

std::unique_ptr<renderer> create_renderer_from_options() {
    ttf_install_screen_hooks();
    switch (renderer_kind_from_options()) {
    case renderer_kind::two_d:
        return std::make_unique<renderer_2d>();
    case renderer_kind::accum_buffer:
        return std::make_unique<renderer_accum_buffer>();
    case renderer_kind::framebuffer:
        return std::make_unique<renderer_framebuffer>();
    case renderer_kind::partial:
        return std::make_unique<renderer_partial>(init_txt_options.partial_count);
    case renderer_kind::once:
        return std::make_unique<renderer_once>();
    case renderer_kind::vbo:
        return std::make_unique<renderer_vbo>();
    case renderer_kind::opengl:
        break;
    }
    return std::make_unique<renderer_opengl>();
}
