#pragma once
// Display, sound and input options of data/init/init.txt, and the reader that
// also takes the 16 display colours of data/init/colors.txt.

#include <cstdint>
#include <functional>
#include <string>

enum class process_priority_class;

// Display flags: bit n lives in display_flags[n / 8] at mask 1 << (n % 8).
enum init_display_flag : int32_t {
    INIT_DISPLAY_FLAG_GRAPHICS = 0,
    INIT_DISPLAY_FLAG_BLACK_SPACE = 1,
    INIT_DISPLAY_FLAG_PARTIAL = 2,
    INIT_DISPLAY_FLAG_FRAME_BUFFER = 3,
    INIT_DISPLAY_FLAG_SINGLE_BUFFER = 4,
    INIT_DISPLAY_FLAG_ACCUM_BUFFER = 5,
    INIT_DISPLAY_FLAG_VBO = 6,
    INIT_DISPLAY_FLAG_2D = 7,
    INIT_DISPLAY_FLAG_2DHW = 8,
    INIT_DISPLAY_FLAG_2DASYNC = 9,
    INIT_DISPLAY_FLAG_SHADER = 12,
    INIT_DISPLAY_FLAG_NOT_RESIZABLE = 13, // RESIZABLE:NO
    INIT_DISPLAY_FLAG_ARB_SYNC = 14,
};

enum : uint8_t {
    INIT_MEDIA_FLAG_SOUND_OFF = 0x1,
    INIT_MEDIA_FLAG_INTRO_OFF = 0x2,
    INIT_MEDIA_FLAG_COMPRESSED_SAVES = 0x4,
};

enum : uint8_t {
    INIT_INPUT_FLAG_MOUSE_OFF = 0x1,
    INIT_INPUT_FLAG_MOUSE_PICTURE = 0x2,
};

enum : uint8_t {
    INIT_WINDOW_FLAG_TOPMOST = 0x1,
    INIT_WINDOW_FLAG_VSYNC_ON = 0x2,
    INIT_WINDOW_FLAG_VSYNC_OFF = 0x4,
    INIT_WINDOW_FLAG_TEXTURE_LINEAR = 0x8,
};

enum : int32_t {
    INIT_WINDOW_MODE_WINDOWED = 0,
    INIT_WINDOW_MODE_FULLSCREEN = 1,
    INIT_WINDOW_MODE_ASK = 2,
};

struct init_txt_optionsst {
    // display
    uint8_t display_flags[2] = {0, 0};
    int32_t window_mode = INIT_WINDOW_MODE_ASK;
    int32_t grid_columns = 0; // published by the renderer when it sizes the screen arrays
    int32_t grid_rows = 0;
    int32_t fullscreen_width = 0; // pixels; 0 lets the renderer choose
    int32_t fullscreen_height = 0;
    int32_t windowed_width = 0; // pixels (a grid size in the file is converted once the font is known)
    int32_t windowed_height = 0;
    uint8_t partial_count = 0; // PRINT_MODE:PARTIAL:n, 0-100

    // media
    uint8_t media_flags = 0;
    int32_t volume = 255;

    // input
    int32_t hold_ms = 150;
    int32_t repeat_ms = 150;
    int32_t macro_ms = 75;
    int32_t recenter_shutdown_ms = 0;
    uint8_t input_flags = 0;
    int32_t zoom_speed = 10;
    int32_t repeat_accel_start = 10;
    int32_t repeat_accel_limit = 1;

    // font: texture indexes of the windowed (small) and full-screen (large) tile fonts
    int32_t small_font[256] = {};
    int32_t large_font[256] = {};
    int32_t small_font_tile_width = 0;
    int32_t small_font_tile_height = 0;
    int32_t large_font_tile_width = 0;
    int32_t large_font_tile_height = 0;
    int32_t truetype = 0; // 0 off, 1 on, 2 on when the tile height reaches truetype_size
    int32_t truetype_size = 0;

    // window
    uint8_t window_flags = 0;

    // Image files of the two fonts; the fonts are loaded again from these when
    // the texture catalog is rebuilt.
    std::string small_font_path = "data/art/curses_640x300.png";
    std::string large_font_path = "data/art/curses_640x300.png";

    // FPS:YES. The frame-rate overlay reads the copy in the screen state.
    bool fps_display = false;

    bool display_flag(int32_t flag) const;
    void set_display_flag(int32_t flag);
    void clear_display_flag(int32_t flag);
};

// The one instance.
extern init_txt_optionsst init_txt_options;

// What lines of init.txt ask of the rest of the program while it is read.
// Empty members do nothing.
struct init_txt_actionsst {
    std::function<void(int32_t)> set_fps;  // FPS_CAP: 0 no cap, never below 0
    std::function<void(int32_t)> set_gfps; // G_FPS_CAP: 0 the default rate, never below 0
    std::function<void(process_priority_class)> set_priority;
};

// Applies one line of init.txt. Unknown keys and values are ignored.
void init_txt_apply_line(init_txt_optionsst &options, const std::string &line, const init_txt_actionsst &actions);
// Applies every line of a file; false (and nothing changed) when it cannot be opened.
bool init_txt_read_file(init_txt_optionsst &options, const std::string &path, const init_txt_actionsst &actions);

// The 16 display colours, red, green and blue in 0.0-1.0, in palette order.
using init_palette = float[16][3];
// Palette order of the colour names in colors.txt.
extern const char *const init_colour_names[16];
// Applies one line of colors.txt (BLACK_R ... WHITE_B; value / 255, unclamped).
void colors_txt_apply_line(init_palette &palette, const std::string &line);
// false (palette untouched) when the file cannot be opened.
bool colors_txt_read_file(init_palette &palette, const std::string &path);

// Whether to start full screen: never with command-line arguments, as the
// WINDOWED option says, or by asking.
bool init_txt_decide_fullscreen(const init_txt_optionsst &options, bool started_with_arguments);

// Loads one tile-font image (16 x 16 glyphs). Empty: the texture store's
// tile-set loader, which ends the program when the image cannot be read.
using init_font_loader =
    std::function<void(const std::string &path, int32_t (&tiles)[256], int32_t &tile_width, int32_t &tile_height)>;
extern init_font_loader init_txt_font_loader;
// Loads both fonts, then turns a windowed size below 256 x 256 into pixels.
void init_txt_load_fonts(init_txt_optionsst &options);

// Where the reader puts what belongs to the platform host.
struct init_txt_hostst {
    init_palette *palette = nullptr;
    bool *fullscreen = nullptr;
    bool *fps_display = nullptr; // the screen state's frame-rate overlay switch
    init_txt_actionsst actions;
};

// Reads init.txt and colors.txt into init_txt_options and the host, asks the
// start-up questions and sets the frame rates and the process priority. Runs
// once per process; later calls return at once. Missing files leave defaults.
void read_init_txt(bool started_with_arguments, const init_txt_hostst &host);
