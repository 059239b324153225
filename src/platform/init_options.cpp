#include "platform/init_options.h"

#include "platform/message_box.h"
#include "platform/process_priority.h"
#include "platform/texture_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

init_txt_optionsst init_txt_options;
init_font_loader init_txt_font_loader;

bool init_txt_optionsst::display_flag(int32_t flag) const {
    if (flag < 0 || flag / 8 >= static_cast<int32_t>(sizeof(display_flags)))
        return false;
    return (display_flags[flag / 8] & (1u << (flag % 8))) != 0;
}

void init_txt_optionsst::set_display_flag(int32_t flag) {
    if (flag >= 0 && flag / 8 < static_cast<int32_t>(sizeof(display_flags)))
        display_flags[flag / 8] |= static_cast<uint8_t>(1u << (flag % 8));
}

void init_txt_optionsst::clear_display_flag(int32_t flag) {
    if (flag >= 0 && flag / 8 < static_cast<int32_t>(sizeof(display_flags)))
        display_flags[flag / 8] &= static_cast<uint8_t>(~(1u << (flag % 8)));
}

namespace {

const char *const default_font = "data/art/curses_640x300.png";

// Leading blanks, an optional sign, digits; 0 when there are none. Out-of-range
// numbers saturate instead of being undefined.
int32_t init_read_number(const std::string &text) {
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

struct split_linest {
    std::string key;
    std::string value;
    std::string third; // the field after the value, when the value ended in ':'
};

// The first character is skipped whatever it is; the key runs to the first
// ':' or ']'; the value starts two past the key and runs to the next ':' or ']'.
bool init_split_line(std::string line, split_linest &out) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back(); // a file saved with CR LF line ends
    if (line.size() < 2)
        return false;
    size_t key_end = line.find_first_of(":]", 1);
    if (key_end == std::string::npos)
        key_end = line.size();
    out.key = line.substr(1, key_end - 1);
    size_t value_start = out.key.size() + 2;
    out.value.clear();
    out.third.clear();
    if (value_start >= line.size())
        return true;
    size_t value_end = line.find_first_of(":]", value_start);
    if (value_end == std::string::npos)
        value_end = line.size();
    out.value = line.substr(value_start, value_end - value_start);
    if (value_end < line.size() && line[value_end] == ':') {
        size_t third_end = line.find_first_of(":]", value_end + 1);
        if (third_end == std::string::npos)
            third_end = line.size();
        out.third = line.substr(value_end + 1, third_end - value_end - 1);
    }
    return true;
}

void apply_print_mode(init_txt_optionsst &o, std::string value, const std::string &third) {
    if (value == "PARTIAL") {
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.partial_count = static_cast<uint8_t>(std::clamp(init_read_number(third), 0, 100));
    }
    if (value == "PROMPT") {
        message_box_answer a = show_message_box(
            "Using only 2D (Click no) is more reliable, but means you lose features and, often, speed. Edit "
            "data/init/init.txt PRINT_MODE to avoid this dialog box.",
            "Use OpenGL?", message_box_buttons::yes_no);
        value = a == message_box_answer::yes ? "STANDARD" : "2D";
    }
    if (value == "TEXT") {
        show_message_box("Text mode not supported on your platform, using 2D", "Error", message_box_buttons::ok);
        value = "2D";
    }
    if (value == "FRAME_BUFFER") {
        o.set_display_flag(INIT_DISPLAY_FLAG_FRAME_BUFFER);
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.partial_count = 0;
    } else if (value == "ACCUM_BUFFER") {
        o.set_display_flag(INIT_DISPLAY_FLAG_ACCUM_BUFFER);
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.partial_count = 0;
    } else if (value == "VBO") {
        o.set_display_flag(INIT_DISPLAY_FLAG_VBO);
        o.partial_count = 0;
    } else if (value == "2DSW") {
        o.set_display_flag(INIT_DISPLAY_FLAG_2D);
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.partial_count = 0;
    } else if (value == "2D" || value == "2DHW") {
        o.set_display_flag(INIT_DISPLAY_FLAG_2D);
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.set_display_flag(INIT_DISPLAY_FLAG_2DHW);
        o.partial_count = 0;
    } else if (value == "2DASYNC") {
        o.set_display_flag(INIT_DISPLAY_FLAG_2D);
        o.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
        o.set_display_flag(INIT_DISPLAY_FLAG_2DHW);
        o.set_display_flag(INIT_DISPLAY_FLAG_2DASYNC);
        o.partial_count = 0;
    } else if (value == "SHADER") {
        o.set_display_flag(INIT_DISPLAY_FLAG_SHADER);
    }
    // STANDARD and anything else: the plain OpenGL renderer.
}

} // namespace

void init_txt_apply_line(init_txt_optionsst &o, const std::string &line, const init_txt_actionsst &actions) {
    split_linest f;
    if (!init_split_line(line, f))
        return;
    const std::string &key = f.key;
    const std::string &value = f.value;
    const bool graphics = o.display_flag(INIT_DISPLAY_FLAG_GRAPHICS);

    if (key == "TRUETYPE") {
        if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0]))) {
            o.truetype = 2;
            o.truetype_size = init_read_number(value);
        } else {
            o.truetype = value == "YES" ? 1 : 0;
            o.truetype_size = 0;
        }
    } else if (key == "FONT") {
        o.small_font_path = "data/art/" + value;
    } else if (key == "FULLFONT") {
        o.large_font_path = "data/art/" + value;
    } else if (key == "WINDOWEDX") {
        o.windowed_width = init_read_number(value);
    } else if (key == "WINDOWEDY") {
        o.windowed_height = init_read_number(value);
    } else if (key == "RESIZABLE") {
        if (value == "NO")
            o.set_display_flag(INIT_DISPLAY_FLAG_NOT_RESIZABLE);
    } else if (key == "FULLSCREENX") {
        o.fullscreen_width = init_read_number(value);
    } else if (key == "FULLSCREENY") {
        o.fullscreen_height = init_read_number(value);
    } else if (key == "PRINT_MODE") {
        apply_print_mode(o, value, f.third);
    } else if (key == "SINGLE_BUFFER") {
        if (value == "YES")
            o.set_display_flag(INIT_DISPLAY_FLAG_SINGLE_BUFFER);
    } else if (key == "GRAPHICS_FONT") {
        if (graphics)
            o.small_font_path = "data/art/" + value;
    } else if (key == "GRAPHICS_FULLFONT") {
        if (graphics)
            o.large_font_path = "data/art/" + value;
    } else if (key == "GRAPHICS_WINDOWEDX") {
        if (graphics)
            o.windowed_width = init_read_number(value);
    } else if (key == "GRAPHICS_WINDOWEDY") {
        if (graphics)
            o.windowed_height = init_read_number(value);
    } else if (key == "GRAPHICS_FULLSCREENX") {
        if (graphics)
            o.fullscreen_width = init_read_number(value);
    } else if (key == "GRAPHICS_FULLSCREENY") {
        if (graphics)
            o.fullscreen_height = init_read_number(value);
    } else if (key == "GRAPHICS_BLACK_SPACE") {
        if (graphics) {
            if (value == "YES")
                o.set_display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE);
            else
                o.clear_display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE);
        }
    } else if (key == "GRAPHICS") {
        if (value == "YES")
            o.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    } else if (key == "BLACK_SPACE") {
        if (value == "YES")
            o.set_display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE);
    } else if (key == "ZOOM_SPEED") {
        o.zoom_speed = init_read_number(value);
    } else if (key == "MOUSE") {
        if (value == "NO")
            o.input_flags |= INIT_INPUT_FLAG_MOUSE_OFF;
    } else if (key == "VSYNC") {
        if (value == "YES")
            o.window_flags |= INIT_WINDOW_FLAG_VSYNC_ON;
        else if (value == "NO")
            o.window_flags |= INIT_WINDOW_FLAG_VSYNC_OFF;
    } else if (key == "ARB_SYNC") {
        if (value == "YES")
            o.set_display_flag(INIT_DISPLAY_FLAG_ARB_SYNC);
    } else if (key == "PRIORITY") {
        process_priority_class cls;
        if (process_priority_from_name(value, cls) && actions.set_priority)
            actions.set_priority(cls);
    } else if (key == "TEXTURE_PARAM") {
        if (value == "LINEAR")
            o.window_flags |= INIT_WINDOW_FLAG_TEXTURE_LINEAR;
    } else if (key == "TOPMOST") {
        if (value == "YES")
            o.window_flags |= INIT_WINDOW_FLAG_TOPMOST;
    } else if (key == "FPS") {
        if (value == "YES")
            o.fps_display = true;
    } else if (key == "MOUSE_PICTURE") {
        if (value == "YES")
            o.input_flags |= INIT_INPUT_FLAG_MOUSE_PICTURE;
    } else if (key == "FPS_CAP") {
        // 0 means no cap; a negative cap would stall the pacing, so it becomes 1.
        int32_t n = init_read_number(value);
        if (n < 0)
            n = 1;
        if (actions.set_fps)
            actions.set_fps(n);
    } else if (key == "G_FPS_CAP") {
        // 0 means the default rate; a negative rate would make the sleep huge.
        int32_t n = init_read_number(value);
        if (n < 0)
            n = 1;
        if (actions.set_gfps)
            actions.set_gfps(n);
    } else if (key == "WINDOWED") {
        if (value == "YES")
            o.window_mode = INIT_WINDOW_MODE_WINDOWED;
        else if (value == "NO")
            o.window_mode = INIT_WINDOW_MODE_FULLSCREEN;
        else if (value == "PROMPT")
            o.window_mode = INIT_WINDOW_MODE_ASK;
    } else if (key == "SOUND") {
        if (value != "YES")
            o.media_flags |= INIT_MEDIA_FLAG_SOUND_OFF;
    } else if (key == "INTRO") {
        if (value != "YES")
            o.media_flags |= INIT_MEDIA_FLAG_INTRO_OFF;
    } else if (key == "VOLUME") {
        o.volume = init_read_number(value);
    } else if (key == "KEY_HOLD_MS") {
        o.hold_ms = std::max(init_read_number(value), 100);
    } else if (key == "KEY_REPEAT_MS") {
        o.repeat_ms = std::max(init_read_number(value), 100);
    } else if (key == "KEY_REPEAT_ACCEL_LIMIT") {
        o.repeat_accel_limit = std::max(init_read_number(value), 1);
    } else if (key == "KEY_REPEAT_ACCEL_START") {
        o.repeat_accel_start = init_read_number(value);
    } else if (key == "MACRO_MS") {
        o.macro_ms = std::max(init_read_number(value), 1);
    } else if (key == "RECENTER_INTERFACE_SHUTDOWN_MS") {
        o.recenter_shutdown_ms = std::max(init_read_number(value), 0);
    } else if (key == "COMPRESSED_SAVES") {
        if (value == "YES")
            o.media_flags |= INIT_MEDIA_FLAG_COMPRESSED_SAVES;
    }
    // Any other key is ignored without a message.
}

namespace {

template <typename F> bool for_each_line(const std::string &path, F &&apply) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
        apply(line);
    return true;
}

} // namespace

bool init_txt_read_file(init_txt_optionsst &options, const std::string &path, const init_txt_actionsst &actions) {
    return for_each_line(path, [&](const std::string &line) { init_txt_apply_line(options, line, actions); });
}

const char *const init_colour_names[16] = {"BLACK", "BLUE",  "GREEN",  "CYAN",  "RED",  "MAGENTA",  "BROWN",  "LGRAY",
                                           "DGRAY", "LBLUE", "LGREEN", "LCYAN", "LRED", "LMAGENTA", "YELLOW", "WHITE"};

void colors_txt_apply_line(init_palette &palette, const std::string &line) {
    split_linest f;
    if (!init_split_line(line, f))
        return;
    const std::string &key = f.key;
    if (key.size() < 3 || key[key.size() - 2] != '_')
        return;
    int component;
    switch (key.back()) {
    case 'R':
        component = 0;
        break;
    case 'G':
        component = 1;
        break;
    case 'B':
        component = 2;
        break;
    default:
        return;
    }
    std::string name = key.substr(0, key.size() - 2);
    for (int c = 0; c < 16; ++c) {
        if (name == init_colour_names[c]) {
            palette[c][component] = static_cast<float>(init_read_number(f.value)) / 255.0f;
            return;
        }
    }
}

bool colors_txt_read_file(init_palette &palette, const std::string &path) {
    return for_each_line(path, [&](const std::string &line) { colors_txt_apply_line(palette, line); });
}

bool init_txt_decide_fullscreen(const init_txt_optionsst &options, bool started_with_arguments) {
    if (started_with_arguments || options.window_mode == INIT_WINDOW_MODE_WINDOWED)
        return false;
    if (options.window_mode == INIT_WINDOW_MODE_FULLSCREEN)
        return true;
    if (options.window_mode != INIT_WINDOW_MODE_ASK)
        return false;
    message_box_answer a =
        show_message_box("Run in Fullscreen Mode?  You can set your preferences in "
                         "data\\init\\init.txt.\rUnless you've changed your bindings, you can "
                         "press F11 to toggle this setting any time.",
                         "Start FullScreen?", message_box_buttons::yes_no, message_box_icon::question);
    return a != message_box_answer::no;
}

namespace {

void load_font(const std::string &path, int32_t (&tiles)[256], int32_t &tile_width, int32_t &tile_height) {
    if (init_txt_font_loader)
        init_txt_font_loader(path, tiles, tile_width, tile_height);
    else
        texture_store_load_tileset(path, tiles, 16, 16, tile_width, tile_height);
}

} // namespace

void init_txt_load_fonts(init_txt_optionsst &o) {
    load_font(o.small_font_path, o.small_font, o.small_font_tile_width, o.small_font_tile_height);
    load_font(o.large_font_path, o.large_font, o.large_font_tile_width, o.large_font_tile_height);
    // A windowed size below 256 x 256 is a grid size in tiles of the windowed font.
    if (o.windowed_width < 256 && o.windowed_height < 256) {
        o.windowed_width = std::max(o.windowed_width, 80) * o.small_font_tile_width;
        o.windowed_height = std::max(o.windowed_height, 25) * o.small_font_tile_height;
    }
}

void read_init_txt(bool started_with_arguments, const init_txt_hostst &host) {
    static bool done = false;
    if (done)
        return;
    done = true;

    init_txt_optionsst &o = init_txt_options;
    o.small_font_path = default_font;
    o.large_font_path = default_font;
    init_txt_actionsst actions = host.actions;
    if (!actions.set_priority)
        actions.set_priority = set_process_priority;
    init_txt_read_file(o, "data/init/init.txt", actions);
    if (host.palette)
        colors_txt_read_file(*host.palette, "data/init/colors.txt");
    if (host.fps_display && o.fps_display)
        *host.fps_display = true;
    bool fullscreen = init_txt_decide_fullscreen(o, started_with_arguments);
    if (host.fullscreen)
        *host.fullscreen = fullscreen;
    init_txt_load_fonts(o);
}
