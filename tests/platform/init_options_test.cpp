#include "platform/init_options.h"
#include "platform/process_priority.h"
#include "support/scripted_answers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <vector>

namespace {

// Records what the reader asks of the host and the process.
struct recorded_actionsst {
    std::vector<int32_t> fps, gfps;
    std::vector<process_priority_class> priorities;
    init_txt_actionsst actions() {
        return {[this](int32_t n) { fps.push_back(n); }, [this](int32_t n) { gfps.push_back(n); },
                [this](process_priority_class c) { priorities.push_back(c); }};
    }
};

init_txt_optionsst init_read_lines(const std::vector<std::string> &lines, recorded_actionsst *rec = nullptr) {
    init_txt_optionsst o;
    recorded_actionsst local;
    init_txt_actionsst actions = (rec ? rec : &local)->actions();
    for (const auto &line : lines)
        init_txt_apply_line(o, line, actions);
    return o;
}

struct flag_statest {
    uint8_t display0, display1, partial, media, input, window;
    bool operator==(const flag_statest &) const = default;
};

flag_statest flags_of(const init_txt_optionsst &o) {
    return {o.display_flags[0], o.display_flags[1], o.partial_count, o.media_flags, o.input_flags, o.window_flags};
}

std::ostream &operator<<(std::ostream &os, const flag_statest &f) {
    return os << "display " << int(f.display0) << "/" << int(f.display1) << " partial " << int(f.partial) << " media "
              << int(f.media) << " input " << int(f.input) << " window " << int(f.window);
}

} // namespace

TEST(InitTxt, DefaultsOfTheRecord) {
    init_txt_optionsst o;
    EXPECT_EQ(flags_of(o), (flag_statest{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(o.window_mode, INIT_WINDOW_MODE_ASK);
    EXPECT_EQ(o.volume, 255);
    EXPECT_EQ(o.hold_ms, 150);
    EXPECT_EQ(o.repeat_ms, 150);
    EXPECT_EQ(o.macro_ms, 75);
    EXPECT_EQ(o.zoom_speed, 10);
    EXPECT_EQ(o.repeat_accel_start, 10);
    EXPECT_EQ(o.repeat_accel_limit, 1);
    EXPECT_EQ(o.small_font_path, "data/art/curses_640x300.png");
    EXPECT_EQ(o.large_font_path, "data/art/curses_640x300.png");
}

// Number options: the field each key sets and the clamp it gets.
TEST(InitTxt, NumberOptionsAndTheirClamps) {
    const struct {
        const char *line;
        int32_t init_txt_optionsst::*field;
        int32_t expected;
    } cases[] = {
        {"[WINDOWEDX:1024]", &init_txt_optionsst::windowed_width, 1024},
        {"[WINDOWEDY:100]", &init_txt_optionsst::windowed_height, 100},
        {"[FULLSCREENX:1920]", &init_txt_optionsst::fullscreen_width, 1920},
        {"[FULLSCREENY:1080]", &init_txt_optionsst::fullscreen_height, 1080},
        {"[ZOOM_SPEED:4]", &init_txt_optionsst::zoom_speed, 4},
        {"[ZOOM_SPEED:fast]", &init_txt_optionsst::zoom_speed, 0},
        {"[VOLUME:128]", &init_txt_optionsst::volume, 128},
        {"[VOLUME:  -7]", &init_txt_optionsst::volume, -7},
        {"[VOLUME:99999999999]", &init_txt_optionsst::volume, INT32_MAX},
        {"[KEY_HOLD_MS:300]", &init_txt_optionsst::hold_ms, 300},
        {"[KEY_HOLD_MS:20]", &init_txt_optionsst::hold_ms, 100},
        {"[KEY_REPEAT_MS:-1]", &init_txt_optionsst::repeat_ms, 100},
        {"[KEY_REPEAT_MS:101]", &init_txt_optionsst::repeat_ms, 101},
        {"[KEY_REPEAT_ACCEL_LIMIT:0]", &init_txt_optionsst::repeat_accel_limit, 1},
        {"[KEY_REPEAT_ACCEL_LIMIT:8]", &init_txt_optionsst::repeat_accel_limit, 8},
        {"[KEY_REPEAT_ACCEL_START:-4]", &init_txt_optionsst::repeat_accel_start, -4},
        {"[MACRO_MS:0]", &init_txt_optionsst::macro_ms, 1},
        {"[MACRO_MS:40]", &init_txt_optionsst::macro_ms, 40},
        {"[RECENTER_INTERFACE_SHUTDOWN_MS:-50]", &init_txt_optionsst::recenter_shutdown_ms, 0},
        {"[RECENTER_INTERFACE_SHUTDOWN_MS:40]", &init_txt_optionsst::recenter_shutdown_ms, 40},
        {"[WINDOWED:YES]", &init_txt_optionsst::window_mode, INIT_WINDOW_MODE_WINDOWED},
        {"[WINDOWED:NO]", &init_txt_optionsst::window_mode, INIT_WINDOW_MODE_FULLSCREEN},
        {"[WINDOWED:MAYBE]", &init_txt_optionsst::window_mode, INIT_WINDOW_MODE_ASK},
        {"[TRUETYPE:14]", &init_txt_optionsst::truetype, 2},
        {"[TRUETYPE:YES]", &init_txt_optionsst::truetype, 1},
        {"[TRUETYPE:NO]", &init_txt_optionsst::truetype, 0},
        {"[TRUETYPE:maybe]", &init_txt_optionsst::truetype, 0},
        // The value starts two characters after the key, whatever closes it.
        {"[VOLUME]77", &init_txt_optionsst::volume, 77},
        {"xVOLUME:12", &init_txt_optionsst::volume, 12},
        // Keys are case-sensitive; unknown keys are ignored.
        {"[volume:12]", &init_txt_optionsst::volume, 255},
        {"[VOLUMEX:12]", &init_txt_optionsst::volume, 255},
    };
    for (const auto &c : cases)
        EXPECT_EQ(init_read_lines({c.line}).*c.field, c.expected) << c.line;

    EXPECT_EQ(init_read_lines({"[TRUETYPE:14]"}).truetype_size, 14);
    EXPECT_EQ(init_read_lines({"[TRUETYPE:14]", "[TRUETYPE:YES]"}).truetype_size, 0);
    EXPECT_EQ(init_read_lines({"[WINDOWED:NO]", "[WINDOWED:PROMPT]"}).window_mode, INIT_WINDOW_MODE_ASK);
}

// Flag options: display bytes 0 and 1, PARTIAL count, media, input and window flags.
TEST(InitTxt, FlagOptions) {
    const struct {
        const char *line;
        flag_statest expected;
    } cases[] = {
        {"[PRINT_MODE:PARTIAL:250]", {0x04, 0, 100, 0, 0, 0}},
        {"[PRINT_MODE:PARTIAL:-3]", {0x04, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:PARTIAL]", {0x04, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:PARTIAL:12]", {0x04, 0, 12, 0, 0, 0}},
        {"[PRINT_MODE:FRAME_BUFFER]", {0x0C, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:ACCUM_BUFFER]", {0x24, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:VBO]", {0x40, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:2DSW]", {0x84, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:2D]", {0x84, 0x01, 0, 0, 0, 0}},
        {"[PRINT_MODE:2DHW]", {0x84, 0x01, 0, 0, 0, 0}},
        {"[PRINT_MODE:2DASYNC]", {0x84, 0x03, 0, 0, 0, 0}},
        {"[PRINT_MODE:SHADER]", {0, 0x10, 0, 0, 0, 0}},
        {"[PRINT_MODE:STANDARD]", {0, 0, 0, 0, 0, 0}},
        {"[PRINT_MODE:2d]", {0, 0, 0, 0, 0, 0}},
        {"[RESIZABLE:NO]", {0, 0x20, 0, 0, 0, 0}},
        {"[RESIZABLE:YES]", {0, 0, 0, 0, 0, 0}},
        {"[ARB_SYNC:YES]", {0, 0x40, 0, 0, 0, 0}},
        {"[SINGLE_BUFFER:YES]", {0x10, 0, 0, 0, 0, 0}},
        {"[GRAPHICS:YES]", {0x01, 0, 0, 0, 0, 0}},
        {"[GRAPHICS:NO]", {0, 0, 0, 0, 0, 0}},
        {"[BLACK_SPACE:YES]", {0x02, 0, 0, 0, 0, 0}},
        {"[GRAPHICS_BLACK_SPACE:YES]", {0, 0, 0, 0, 0, 0}}, // graphics off
        {"[SOUND:NO]", {0, 0, 0, 0x01, 0, 0}},
        {"[SOUND:yes]", {0, 0, 0, 0x01, 0, 0}},
        {"[SOUND:YES]", {0, 0, 0, 0, 0, 0}},
        {"[INTRO:OFF]", {0, 0, 0, 0x02, 0, 0}},
        {"[INTRO:YES]", {0, 0, 0, 0, 0, 0}},
        {"[COMPRESSED_SAVES:YES]", {0, 0, 0, 0x04, 0, 0}},
        {"[COMPRESSED_SAVES:NO]", {0, 0, 0, 0, 0, 0}},
        {"[MOUSE:NO]", {0, 0, 0, 0, 0x01, 0}},
        {"[MOUSE:YES]", {0, 0, 0, 0, 0, 0}},
        {"[MOUSE_PICTURE:YES]", {0, 0, 0, 0, 0x02, 0}},
        {"[TOPMOST:YES]", {0, 0, 0, 0, 0, 0x01}},
        {"[VSYNC:YES]", {0, 0, 0, 0, 0, 0x02}},
        {"[VSYNC:NO]", {0, 0, 0, 0, 0, 0x04}},
        {"[VSYNC:OFF]", {0, 0, 0, 0, 0, 0}},
        {"[TEXTURE_PARAM:LINEAR]", {0, 0, 0, 0, 0, 0x08}},
        {"[TEXTURE_PARAM:NEAREST]", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(flags_of(init_read_lines({c.line})), c.expected) << c.line;
}

TEST(InitTxt, PrintModeLinesAccumulateAndNamedFlagsMatchTheBits) {
    init_txt_optionsst o = init_read_lines({"[PRINT_MODE:PARTIAL:30]", "[PRINT_MODE:VBO]", "[PRINT_MODE:SHADER]"});
    EXPECT_EQ(flags_of(o), (flag_statest{0x44, 0x10, 0, 0, 0, 0}));
    EXPECT_TRUE(o.display_flag(INIT_DISPLAY_FLAG_PARTIAL));
    EXPECT_TRUE(o.display_flag(INIT_DISPLAY_FLAG_VBO));
    EXPECT_TRUE(o.display_flag(INIT_DISPLAY_FLAG_SHADER));
    EXPECT_FALSE(o.display_flag(INIT_DISPLAY_FLAG_2D));
    EXPECT_FALSE(o.display_flag(-1));
    EXPECT_FALSE(o.display_flag(16));
}

TEST(InitTxt, PrintModeQuestionsAnsweredFromTheScript) {
    ScopedAnswers script("yes,no");
    // Yes keeps the plain OpenGL renderer, No picks 2D.
    EXPECT_EQ(flags_of(init_read_lines({"[PRINT_MODE:PROMPT]"})), (flag_statest{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(flags_of(init_read_lines({"[PRINT_MODE:PROMPT]"})), (flag_statest{0x84, 0x01, 0, 0, 0, 0}));
    // With the script used up the question answers No.
    EXPECT_EQ(flags_of(init_read_lines({"[PRINT_MODE:PROMPT]"})), (flag_statest{0x84, 0x01, 0, 0, 0, 0}));

    testing::internal::CaptureStderr();
    EXPECT_EQ(flags_of(init_read_lines({"[PRINT_MODE:TEXT]"})), (flag_statest{0x84, 0x01, 0, 0, 0, 0}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Text mode not supported on your platform, using 2D"),
              std::string::npos);
}

TEST(InitTxt, GraphicsOptionsNeedGraphicsOnEarlierInTheFile) {
    const std::vector<std::string> graphics_lines = {
        "[GRAPHICS_FONT:g.png]",      "[GRAPHICS_FULLFONT:gf.png]",  "[GRAPHICS_WINDOWEDX:1000]",
        "[GRAPHICS_WINDOWEDY:700]",   "[GRAPHICS_FULLSCREENX:1600]", "[GRAPHICS_FULLSCREENY:900]",
        "[GRAPHICS_BLACK_SPACE:YES]",
    };
    std::vector<std::string> before = graphics_lines;
    before.push_back("[GRAPHICS:YES]");
    init_txt_optionsst o = init_read_lines(before);
    EXPECT_EQ(o.small_font_path, "data/art/curses_640x300.png");
    EXPECT_EQ(o.large_font_path, "data/art/curses_640x300.png");
    EXPECT_EQ(o.windowed_width, 0);
    EXPECT_EQ(o.fullscreen_height, 0);
    EXPECT_FALSE(o.display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE));

    std::vector<std::string> after = {"[GRAPHICS:YES]"};
    after.insert(after.end(), graphics_lines.begin(), graphics_lines.end());
    o = init_read_lines(after);
    EXPECT_EQ(o.small_font_path, "data/art/g.png");
    EXPECT_EQ(o.large_font_path, "data/art/gf.png");
    EXPECT_EQ(o.windowed_width, 1000);
    EXPECT_EQ(o.windowed_height, 700);
    EXPECT_EQ(o.fullscreen_width, 1600);
    EXPECT_EQ(o.fullscreen_height, 900);
    EXPECT_TRUE(o.display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE));

    // Any other GRAPHICS_BLACK_SPACE value clears the bit, even one BLACK_SPACE set.
    o = init_read_lines({"[BLACK_SPACE:YES]", "[GRAPHICS:YES]", "[GRAPHICS_BLACK_SPACE:NO]"});
    EXPECT_FALSE(o.display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE));
}

TEST(InitTxt, FontPathsAndFpsOverlay) {
    init_txt_optionsst o = init_read_lines({"[FONT:small.png]", "[FULLFONT:big.png]"});
    EXPECT_EQ(o.small_font_path, "data/art/small.png");
    EXPECT_EQ(o.large_font_path, "data/art/big.png");

    EXPECT_TRUE(init_read_lines({"[FPS:YES]"}).fps_display);
    EXPECT_TRUE(init_read_lines({"[FPS:YES]", "[FPS:NO]"}).fps_display);
    EXPECT_FALSE(init_read_lines({"[FPS:NO]"}).fps_display);
}

// Frame rates go to the host as given, except that a negative rate (which
// would stall the pacing or make its sleep huge) becomes 1.
TEST(InitTxt, FrameRatesAndPriorityAreHandedOn) {
    recorded_actionsst rec;
    init_read_lines({"[FPS_CAP:100]", "[FPS_CAP:0]", "[FPS_CAP:-5]", "[FPS_CAP:x]", "[G_FPS_CAP:30]", "[G_FPS_CAP:0]",
                "[G_FPS_CAP:-3]", "[PRIORITY:IDLE]", "[PRIORITY:idle]", "[PRIORITY:BELOW_NORMAL]"},
               &rec);
    EXPECT_EQ(rec.fps, (std::vector<int32_t>{100, 0, 1, 0}));
    EXPECT_EQ(rec.gfps, (std::vector<int32_t>{30, 0, 1}));
    EXPECT_EQ(rec.priorities, (std::vector<process_priority_class>{process_priority_class::idle,
                                                                   process_priority_class::below_normal}));
}

TEST(InitTxt, MalformedLinesChangeNothing) {
    recorded_actionsst rec;
    init_txt_optionsst o =
        init_read_lines({"", "[", "x", "[]", "[:]", "[::::]", "]]]]", "[FPS_CAP",
                    "[WINDOWEDX:", std::string("[\0\xff:\x01]", 6), "[SOUND", "\r", "[PRINT_MODE:PARTIAL:"},
                   &rec);
    init_txt_optionsst fresh;
    // "[SOUND" has the key SOUND and an empty value: sound off.
    EXPECT_EQ(flags_of(o), (flag_statest{0x04, 0, 0, INIT_MEDIA_FLAG_SOUND_OFF, 0, 0}));
    EXPECT_EQ(o.windowed_width, 0);
    EXPECT_EQ(o.volume, fresh.volume);
    // "[FPS_CAP" has an empty value, read as 0 (no cap).
    EXPECT_EQ(rec.fps, (std::vector<int32_t>{0}));
}

TEST(InitTxt, CarriageReturnLineEndsAreAccepted) {
    ScopedWorkDir dir;
    dir.write("init.txt", "[SOUND:YES\r\n[VOLUME:99]\r\n[WINDOWED:NO\r\n");
    init_txt_optionsst o;
    ASSERT_TRUE(init_txt_read_file(o, "init.txt", {}));
    EXPECT_EQ(o.media_flags, 0);
    EXPECT_EQ(o.volume, 99);
    EXPECT_EQ(o.window_mode, INIT_WINDOW_MODE_FULLSCREEN);
}

TEST(ColorsTxt, ComponentsAreValueOver255Unclamped) {
    const struct {
        const char *line;
        int colour, component;
        float expected;
    } cases[] = {
        {"[BLACK_R:255]", 0, 0, 1.0f},    {"[BLUE_G:51]", 1, 1, 0.2f},
        {"[LMAGENTA_B:0]", 13, 2, 0.0f},  {"[WHITE_R:300]", 15, 0, 300.0f / 255.0f},
        {"[YELLOW_B:-51]", 14, 2, -0.2f}, {"[LGRAY_G:abc]", 7, 1, 0.0f},
    };
    for (const auto &c : cases) {
        float palette[16][3];
        for (auto &p : palette)
            p[0] = p[1] = p[2] = -9.0f;
        colors_txt_apply_line(palette, c.line);
        EXPECT_FLOAT_EQ(palette[c.colour][c.component], c.expected) << c.line;
        int changed = 0;
        for (auto &p : palette)
            for (float v : p)
                changed += v != -9.0f;
        EXPECT_EQ(changed, 1) << c.line;
    }

    // Unknown names, components and case are ignored.
    for (const char *line : {"[PINK_R:3]", "[BLACK_X:3]", "[black_r:3]", "[BLACK:3]", "[_R:3]", "[R]", "[]"}) {
        float palette[16][3] = {};
        colors_txt_apply_line(palette, line);
        for (auto &p : palette)
            EXPECT_EQ(p[0] + p[1] + p[2], 0.0f) << line;
    }
}

TEST(ColorsTxt, MissingFileLeavesThePalette) {
    ScopedWorkDir dir;
    float palette[16][3];
    for (auto &p : palette)
        p[0] = p[1] = p[2] = 0.5f;
    EXPECT_FALSE(colors_txt_read_file(palette, "data/init/colors.txt"));
    for (auto &p : palette)
        EXPECT_EQ(p[0] + p[1] + p[2], 1.5f);
}

TEST(InitTxt, FullscreenDecision) {
    init_txt_optionsst o;
    {
        ScopedAnswers script("yes");
        // Started with arguments: never asked, so the answer stays for the next box.
        o.window_mode = INIT_WINDOW_MODE_ASK;
        EXPECT_FALSE(init_txt_decide_fullscreen(o, true));
        o.window_mode = INIT_WINDOW_MODE_FULLSCREEN;
        EXPECT_FALSE(init_txt_decide_fullscreen(o, true));
        EXPECT_TRUE(init_txt_decide_fullscreen(o, false));
        o.window_mode = INIT_WINDOW_MODE_WINDOWED;
        EXPECT_FALSE(init_txt_decide_fullscreen(o, false));
        o.window_mode = INIT_WINDOW_MODE_ASK;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(init_txt_decide_fullscreen(o, false));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[Start FullScreen?] Run in Fullscreen Mode?  You can set your preferences in "
                           "data\\init\\init.txt.\nUnless you've changed your bindings, you can press F11 to "
                           "toggle this setting any time."),
                  std::string::npos)
            << err;
    }
    {
        ScopedAnswers script("no");
        EXPECT_FALSE(init_txt_decide_fullscreen(o, false));
    }
    {
        ScopedAnswers script("");
        EXPECT_FALSE(init_txt_decide_fullscreen(o, false)); // nobody to ask: No
    }
}

class InitTxtFonts : public testing::Test {
protected:
    void SetUp() override {
        init_txt_font_loader = [this](const std::string &path, int32_t(&tiles)[256], int32_t &w, int32_t &h) {
            loaded.push_back(path);
            for (int i = 0; i < 256; ++i)
                tiles[i] = 1000 + i;
            w = 8;
            h = 12;
        };
    }
    void TearDown() override { init_txt_font_loader = nullptr; }
    std::vector<std::string> loaded;
};

TEST_F(InitTxtFonts, WindowSizeBelow256IsAGridSize) {
    const struct {
        int32_t x, y, width, height;
    } cases[] = {
        {80, 25, 640, 300},     {10, 10, 640, 300},     {-5, 0, 640, 300},    {255, 255, 2040, 3060},
        {1024, 100, 1024, 100}, {100, 1024, 100, 1024}, {256, 256, 256, 256},
    };
    for (const auto &c : cases) {
        init_txt_optionsst o;
        o.windowed_width = c.x;
        o.windowed_height = c.y;
        init_txt_load_fonts(o);
        EXPECT_EQ(o.windowed_width, c.width) << c.x << "x" << c.y;
        EXPECT_EQ(o.windowed_height, c.height) << c.x << "x" << c.y;
    }
}

TEST_F(InitTxtFonts, BothFontsAreLoadedWithTheirTileSizes) {
    init_txt_optionsst o = init_read_lines({"[FONT:a.png]", "[FULLFONT:b.png]", "[FULLSCREENX:100]", "[FULLSCREENY:50]"});
    init_txt_load_fonts(o);
    EXPECT_EQ(loaded, (std::vector<std::string>{"data/art/a.png", "data/art/b.png"}));
    EXPECT_EQ(o.small_font[65], 1065);
    EXPECT_EQ(o.large_font[255], 1255);
    EXPECT_EQ(o.small_font_tile_width, 8);
    EXPECT_EQ(o.large_font_tile_height, 12);
    // The full-screen size is never a grid size.
    EXPECT_EQ(o.fullscreen_width, 100);
    EXPECT_EQ(o.fullscreen_height, 50);
}

TEST(InitTxt, FontsLoadIntoTheTextureStore) {
    const std::string sheet = KV_GAME_DIR "/data/art/curses_640x300.png";
    if (!std::filesystem::exists(sheet))
        GTEST_SKIP() << "no tile sheet built at " << sheet;
    init_txt_optionsst o;
    o.small_font_path = sheet;
    o.large_font_path = sheet;
    init_txt_load_fonts(o);
    EXPECT_EQ(o.small_font_tile_width, 8);
    EXPECT_EQ(o.small_font_tile_height, 12);
    EXPECT_EQ(o.large_font_tile_width, 8);
    EXPECT_EQ(o.windowed_width, 640);
    EXPECT_EQ(o.windowed_height, 300);
    std::set<int32_t> small(std::begin(o.small_font), std::end(o.small_font));
    std::set<int32_t> large(std::begin(o.large_font), std::end(o.large_font));
    EXPECT_EQ(small.size(), 256u);
    EXPECT_EQ(large.size(), 256u);
    EXPECT_NE(*small.begin(), *large.begin()); // two separate loads
}

TEST(InitTxt, ShippedFilesHoldWhatTheGameNeeds) {
    recorded_actionsst rec;
    init_txt_optionsst o;
    ASSERT_TRUE(init_txt_read_file(o, KV_SOURCE_DIR "/data/init/init.txt", rec.actions()));
    EXPECT_EQ(o.window_mode, INIT_WINDOW_MODE_WINDOWED);
    EXPECT_TRUE(o.media_flags & INIT_MEDIA_FLAG_SOUND_OFF);
    EXPECT_TRUE(o.media_flags & INIT_MEDIA_FLAG_INTRO_OFF);
    EXPECT_EQ(o.truetype, 0);
    EXPECT_EQ(o.small_font_path, "data/art/curses_640x300.png");
    EXPECT_EQ(o.large_font_path, "data/art/curses_640x300.png");
    EXPECT_FALSE(o.display_flag(INIT_DISPLAY_FLAG_GRAPHICS));
    EXPECT_TRUE(o.display_flag(INIT_DISPLAY_FLAG_2D));
    EXPECT_EQ(o.windowed_width, 80);
    EXPECT_EQ(o.windowed_height, 25);
    EXPECT_EQ(rec.fps, (std::vector<int32_t>{100}));
    EXPECT_EQ(rec.gfps, (std::vector<int32_t>{50}));
    EXPECT_EQ(rec.priorities, (std::vector<process_priority_class>{process_priority_class::normal}));

    float palette[16][3];
    for (auto &p : palette)
        p[0] = p[1] = p[2] = -1.0f;
    ASSERT_TRUE(colors_txt_read_file(palette, KV_SOURCE_DIR "/data/init/colors.txt"));
    for (int c = 0; c < 16; ++c)
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(palette[c][k], 0.0f) << init_colour_names[c] << " component " << k;
            EXPECT_LE(palette[c][k], 1.0f) << init_colour_names[c] << " component " << k;
        }
}

// The only test that calls read_init_txt itself: it runs once per process.
TEST(InitTxt, ReadOnceWithMissingFilesKeepsDefaultsAndAsksForFullScreen) {
    ScopedWorkDir dir;
    ScopedAnswers script("");
    init_txt_font_loader = [](const std::string &, int32_t(&)[256], int32_t &w, int32_t &h) {
        w = 8;
        h = 12;
    };
    float palette[16][3] = {};
    palette[4][0] = 0.25f;
    bool fullscreen = true, fps_display = false;
    recorded_actionsst rec;
    init_txt_hostst host{&palette, &fullscreen, &fps_display, rec.actions()};

    testing::internal::CaptureStderr();
    read_init_txt(false, host);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Start FullScreen?]"), std::string::npos) << err;
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(palette[4][0], 0.25f);
    EXPECT_EQ(init_txt_options.window_mode, INIT_WINDOW_MODE_ASK);
    EXPECT_EQ(init_txt_options.media_flags, 0);
    EXPECT_EQ(init_txt_options.windowed_width, 640);
    EXPECT_EQ(init_txt_options.windowed_height, 300);
    EXPECT_TRUE(rec.fps.empty());

    // Files that appear later are not read again.
    dir.write("data/init/init.txt", "[WINDOWED:NO]\n[FPS:YES]\n[FPS_CAP:20]\n[SOUND:NO]\n");
    dir.write("data/init/colors.txt", "[RED_R:0]\n");
    read_init_txt(false, host);
    EXPECT_EQ(init_txt_options.window_mode, INIT_WINDOW_MODE_ASK);
    EXPECT_EQ(init_txt_options.media_flags, 0);
    EXPECT_FALSE(fullscreen);
    EXPECT_FALSE(fps_display);
    EXPECT_EQ(palette[4][0], 0.25f);
    EXPECT_TRUE(rec.fps.empty());
    init_txt_font_loader = nullptr;
}
