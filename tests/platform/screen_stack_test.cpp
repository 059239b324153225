// The screen stack: insertion modes, close states, the input loop and the
// global keys, with key groups handed in by the test.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "core/string_helpers.h"
#include "interface/interface_key.h"
#include "interface/macro.h"
#include "interface/macro_screens.h"
#include "interface/viewscreen_options.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/platform_os.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"

namespace {

using K = interface_key;

std::deque<interface_key_set> pending_groups;
int fetches = 0;

interface_key_set scripted_fetch(uint32_t) {
    ++fetches;
    if (pending_groups.empty())
        return {};
    interface_key_set keys = pending_groups.front();
    pending_groups.pop_front();
    return keys;
}

std::vector<std::string> deleted;

class test_screen : public viewscreenst {
public:
    explicit test_screen(std::string name, int8_t role = 0) : name(std::move(name)), role(role) {}
    ~test_screen() override { deleted.push_back(name); }

    void feed_input(const interface_key_set &keys) override {
        fed.push_back(keys);
        if (close_on_feed)
            close_state = close_on_feed;
    }
    void logic_step() override {
        ++logic_steps;
        if (open_on_logic) {
            open_on_logic = false;
            screen_stack_add(new test_screen("opened"), SCREEN_ADD_TOP);
        }
    }
    int8_t options_role() override { return role; }
    // Unlike the base screen, test screens leave OPTIONS to the stack unless told.
    bool claims_key(interface_key key) override { return claims_options && key == K::OPTIONS; }

    std::string name;
    int8_t role;
    int logic_steps = 0;
    bool open_on_logic = false;
    bool claims_options = false;
    int8_t close_on_feed = 0;
    std::vector<interface_key_set> fed;
};

class ScreenStack : public ::testing::Test {
protected:
    void SetUp() override {
        platform_host.main_thread_id = std::this_thread::get_id();
        screen_stack_set_key_fetch(scripted_fetch);
        pending_groups.clear();
        fetches = 0;
        deleted.clear();
        game_mode = -1;
        colony_refresh_flags[0] = colony_refresh_flags[1] = 0;
        repeat_prefix_on = false;
        repeat_prefix_digits.clear();
        screen_stack.skip_input_once = 0;
        screen_state.full_redraw_count = 0;
        platform_host.mouse_left_click = false;
        platform_host.mouse_right_click = false;
    }
    void TearDown() override {
        screen_stack.clear();
        screen_stack_set_key_fetch(nullptr);
        control_messagest message;
        while (platform_host.control_channel.try_pop(message)) {
        }
        int32_t command;
        while (platform_host.render_commands.try_pop(command)) {
        }
    }

    test_screen *add(const std::string &name, int8_t role = 0) {
        auto *screen = new test_screen(name, role);
        screen_stack_add(screen, SCREEN_ADD_TOP);
        return screen;
    }

    // Names from the bottom screen up, checking the back links on the way.
    std::vector<std::string> chain() {
        std::vector<std::string> names;
        viewscreenst *below = &screen_stack.root;
        for (viewscreenst *s = screen_stack.root.child; s; s = s->child) {
            EXPECT_EQ(s->parent, below);
            below = s;
            names.push_back(static_cast<test_screen *>(s)->name);
        }
        return names;
    }
};

using names = std::vector<std::string>;

TEST_F(ScreenStack, InsertionModes) {
    auto *a = add("a");
    auto *b = add("b");
    EXPECT_EQ(screen_state.full_redraw_count.load(), 4);
    screen_stack_add(new test_screen("before-b"), SCREEN_ADD_BEFORE, b);
    EXPECT_EQ(chain(), (names{"a", "before-b", "b"}));
    screen_stack_add(new test_screen("top0"), SCREEN_ADD_BEFORE);
    EXPECT_EQ(chain(), (names{"a", "before-b", "b", "top0"}));
    screen_stack_add(new test_screen("after-a"), SCREEN_ADD_AFTER, a);
    EXPECT_EQ(chain(), (names{"a", "after-a", "before-b", "b", "top0"}));
    screen_stack_add(new test_screen("top1"), SCREEN_ADD_AFTER);
    screen_stack_add(new test_screen("bottom"), SCREEN_ADD_BOTTOM);
    screen_stack_add(new test_screen("top7"), 7);
    EXPECT_EQ(chain(), (names{"bottom", "a", "after-a", "before-b", "b", "top0", "top1", "top7"}));
    EXPECT_EQ(screen_state.full_redraw_count.load(), 16);
}

TEST_F(ScreenStack, BottomModeOnAnEmptyStackMakesTheOnlyScreen) {
    screen_stack_add(new test_screen("only"), SCREEN_ADD_BOTTOM);
    EXPECT_EQ(chain(), (names{"only"}));
    EXPECT_EQ(screen_stack.top(), screen_stack.bottom());
}

TEST_F(ScreenStack, EmptyStackEndsTheProgram) {
    EXPECT_TRUE(run_simulation_frame());
}

TEST_F(ScreenStack, CloseStates) {
    struct close_case {
        int8_t state;
        bool ends;
        names left;
        int logic_steps;
    };
    const close_case cases[] = {
        {CLOSE_NONE, false, {"a", "b", "c"}, 1}, {CLOSE_PROGRAM, true, {"a", "b", "c"}, 0},
        {CLOSE_SCREEN, false, {"a", "b"}, 0},    {CLOSE_TO_BOTTOM, false, {"a"}, 0},
        {5, false, {"a", "b", "c"}, 0}, // idle: no logic, no input
    };
    for (const close_case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        screen_stack.clear();
        add("a");
        add("b");
        auto *top = add("c");
        top->close_state = c.state;
        int steps_before = top->logic_steps;
        fetches = 0;
        EXPECT_EQ(run_simulation_frame(), c.ends);
        EXPECT_EQ(chain(), c.left);
        if (c.left.size() == 3) {
            EXPECT_EQ(top->logic_steps - steps_before, c.logic_steps);
            EXPECT_EQ(fetches, c.logic_steps); // input only for an open screen
        }
    }
}

TEST_F(ScreenStack, DeletingDuringAColonyGameRefreshesTheColonyViews) {
    add("a");
    auto *b = add("b");
    b->close_state = CLOSE_SCREEN;
    run_simulation_frame();
    EXPECT_EQ(colony_refresh_flags[0], 0);
    game_mode = 0;
    add("c")->close_state = CLOSE_SCREEN;
    run_simulation_frame();
    EXPECT_EQ(colony_refresh_flags[0], 1);
    EXPECT_EQ(colony_refresh_flags[1], 1);
}

TEST_F(ScreenStack, UnwindDeletesEverythingAboveTheBottomInOneCall) {
    add("a");
    add("b");
    add("c");
    screen_stack_unwind_to_bottom();
    EXPECT_EQ(chain(), (names{"a"}));
    EXPECT_EQ(deleted, (names{"c", "b"}));
    screen_stack_unwind_to_bottom();
    EXPECT_EQ(chain(), (names{"a"}));
}

TEST_F(ScreenStack, AllGroupsDueAreHandledInOneFrame) {
    auto *top = add("top");
    pending_groups = {{K::SELECT}, {K::STANDARDSCROLL_UP}, {K::SELECT, K::STANDARDSCROLL_DOWN}};
    EXPECT_FALSE(run_simulation_frame());
    ASSERT_EQ(top->fed.size(), 3u);
    EXPECT_EQ(top->fed[2], (interface_key_set{K::SELECT, K::STANDARDSCROLL_DOWN}));
    EXPECT_EQ(fetches, 4);
}

TEST_F(ScreenStack, InputStopsWhenTheScreenClosesOrOpensAnother) {
    auto *top = add("top");
    top->open_on_logic = true;
    pending_groups = {{K::SELECT}};
    run_simulation_frame();
    EXPECT_TRUE(top->fed.empty());
    EXPECT_EQ(fetches, 0);

    screen_stack.clear();
    top = add("top");
    top->close_on_feed = CLOSE_SCREEN;
    pending_groups = {{K::SELECT}, {K::SELECT}};
    run_simulation_frame();
    EXPECT_EQ(top->fed.size(), 1u);
    EXPECT_EQ(pending_groups.size(), 1u);
}

TEST_F(ScreenStack, SkipInputOnceSkipsOneFrame) {
    auto *top = add("top");
    screen_stack.skip_input_once = 1;
    pending_groups = {{K::SELECT}};
    run_simulation_frame();
    EXPECT_TRUE(top->fed.empty());
    EXPECT_EQ(screen_stack.skip_input_once, 0);
    run_simulation_frame();
    EXPECT_EQ(top->fed.size(), 1u);
}

TEST_F(ScreenStack, AMouseClickFeedsAnEmptyGroup) {
    auto *top = add("top");
    run_simulation_frame();
    EXPECT_TRUE(top->fed.empty());
    platform_host.mouse_left_click = true;
    run_simulation_frame();
    ASSERT_EQ(top->fed.size(), 1u);
    EXPECT_TRUE(top->fed[0].empty());
}

TEST_F(ScreenStack, OptionsGoToTheLowestOptionsScreenAndCloseWhatIsAbove) {
    add("A", 0);
    auto *b = add("B", 1);
    add("C", 0);
    add("D", 0);
    pending_groups = {{K::OPTIONS, K::SELECT}, {K::SELECT}};
    run_simulation_frame();
    EXPECT_EQ(chain(), (names{"A", "B"}));
    EXPECT_TRUE(b->options_requested);
    EXPECT_TRUE(b->fed.empty());
    EXPECT_EQ(pending_groups.size(), 1u); // D was the top: its frame's input ended
}

TEST_F(ScreenStack, OptionsStopAtAScreenOfRoleTwo) {
    add("A", 0);
    auto *b = add("B", 1);
    auto *c = add("C", 2);
    auto *d = add("D", 0);
    pending_groups = {{K::OPTIONS, K::SELECT}, {K::SELECT}};
    run_simulation_frame();
    EXPECT_EQ(chain(), (names{"A", "B", "C", "D"}));
    EXPECT_TRUE(c->options_requested);
    EXPECT_FALSE(b->options_requested);
    ASSERT_EQ(d->fed.size(), 1u); // the group with OPTIONS was emptied; the next one came
    EXPECT_EQ(d->fed[0], (interface_key_set{K::SELECT}));
}

TEST_F(ScreenStack, OptionsOpenTheMenuWhenNoScreenTakesThem) {
    auto *top = add("top");
    pending_groups = {{K::OPTIONS}, {K::SELECT}};
    run_simulation_frame();
    ASSERT_NE(top->child, nullptr);
    EXPECT_NE(dynamic_cast<viewscreen_optionst *>(top->child), nullptr);
    EXPECT_TRUE(top->fed.empty());
    screen_stack.clear();

    viewscreenst plain;
    EXPECT_TRUE(plain.claims_key(K::OPTIONS));
    EXPECT_FALSE(plain.claims_key(K::HELP));
    top = add("claims");
    top->claims_options = true;
    pending_groups = {{K::OPTIONS}};
    run_simulation_frame();
    EXPECT_EQ(top->child, nullptr);
    ASSERT_EQ(top->fed.size(), 1u);
    EXPECT_EQ(top->fed[0], (interface_key_set{K::OPTIONS}));
}

interface_key digit(int d) {
    return static_cast<interface_key>(static_cast<int32_t>(K::STRING_A048) + d);
}

TEST_F(ScreenStack, RepeatPrefixCollectsDigitsUpToNinetyNine) {
    auto *top = add("top");
    const struct {
        interface_key_set keys;
        bool on;
        std::string digits;
    } steps[] = {
        {{K::PREFIX}, true, ""},
        {{digit(1)}, true, "1"},
        {{digit(2)}, true, "12"},
        {{digit(5)}, true, "99"},
    };
    for (const auto &step : steps) {
        pending_groups = {step.keys};
        run_simulation_frame();
        EXPECT_EQ(repeat_prefix_on, step.on);
        EXPECT_EQ(repeat_prefix_digits, step.digits);
    }
    // Digit groups reach the screen emptied; the prefix group itself as it is.
    ASSERT_EQ(top->fed.size(), 4u);
    EXPECT_TRUE(top->fed[1].empty());
    top->fed.clear();
    pending_groups = {{K::SELECT}};
    run_simulation_frame();
    EXPECT_EQ(top->fed.size(), 99u);
    EXPECT_FALSE(repeat_prefix_on);
    EXPECT_TRUE(repeat_prefix_digits.empty());
}

TEST_F(ScreenStack, PrefixTwiceSwitchesItOff) {
    auto *top = add("top");
    pending_groups = {{K::PREFIX}, {digit(3)}, {K::PREFIX}, {K::SELECT}};
    run_simulation_frame();
    EXPECT_FALSE(repeat_prefix_on);
    EXPECT_TRUE(repeat_prefix_digits.empty());
    EXPECT_EQ(top->fed.back(), (interface_key_set{K::SELECT}));
    EXPECT_EQ(top->fed.size(), 4u);
}

TEST_F(ScreenStack, FpsKeysStepTheCapByATenth) {
    const struct {
        float cap;
        interface_key key;
        float expected;
    } cases[] = {
        {100, K::FPS_UP, 110}, {100, K::FPS_DOWN, 90}, {10, K::FPS_UP, 11},
        {10, K::FPS_DOWN, 9},  {1, K::FPS_UP, 2},      {1, K::FPS_DOWN, 1},
    };
    auto *top = add("top");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cap);
        platform_host.fps_cap = c.cap;
        platform_host.sim_frame_times = {10, 10};
        pending_groups = {{c.key}};
        run_simulation_frame();
        EXPECT_FLOAT_EQ(platform_host.fps_cap.load(), c.expected);
        EXPECT_TRUE(platform_host.sim_frame_times.empty());
        EXPECT_EQ(platform_host.sim_fps, static_cast<int32_t>(c.expected));
        EXPECT_EQ(top->fed.back(), (interface_key_set{c.key})); // the screen saw it first
    }
    platform_host.fps_cap = 100.0f;
}

TEST_F(ScreenStack, FullScreenAndZoomKeysBecomeRenderCommands) {
    add("top");
    bool was = platform_host.fullscreen;
    pending_groups = {{K::ZOOM_IN, K::ZOOM_OUT, K::ZOOM_RESET, K::TOGGLE_FULLSCREEN}};
    run_simulation_frame();
    EXPECT_NE(platform_host.fullscreen.load(), was);
    std::vector<int32_t> commands;
    int32_t command;
    while (platform_host.render_commands.try_pop(command))
        commands.push_back(command);
    EXPECT_EQ(commands,
              (std::vector<int32_t>{RENDER_ZOOM_IN, RENDER_ZOOM_OUT, RENDER_ZOOM_RESET, RENDER_TOGGLE_FULLSCREEN}));
    platform_host.fullscreen = was;
}

bool ttf_shown = false;
bool ttf_shown_now() {
    return ttf_shown;
}

TEST_F(ScreenStack, ToggleTrueTypeFlipsTheSetting) {
    add("top");
    const struct {
        int32_t before;
        bool in_use;
        int32_t after;
    } cases[] = {{0, false, 1}, {1, true, 0}, {7, false, 1}, {2, false, 1}, {2, true, 0}};
    truetype_in_use_hook = ttf_shown_now;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        init_txt_options.truetype = c.before;
        ttf_shown = c.in_use;
        int16_t redraws = screen_state.full_redraw_count;
        pending_groups = {{K::TOGGLE_TTF}};
        run_simulation_frame();
        EXPECT_EQ(init_txt_options.truetype, c.after);
        EXPECT_EQ(screen_state.full_redraw_count, redraws + 1);
    }
    truetype_in_use_hook = nullptr;
    init_txt_options.truetype = 0;
}

TEST_F(ScreenStack, MacroKeysOpenTheMacroScreens) {
    auto *top = add("top");
    pending_groups = {{K::LOAD_MACRO}};
    run_simulation_frame();
    EXPECT_NE(dynamic_cast<MacroScreenLoad *>(top->child), nullptr);
    screen_stack.clear();

    top = add("top");
    platform_host.clear_flag(HOST_FLAG_RENDER);
    pending_groups = {{K::SAVE_MACRO}};
    run_simulation_frame();
    EXPECT_NE(dynamic_cast<MacroScreenSave *>(top->child), nullptr);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
}

// A grid of 80 x 25 tiles owned by the test, published as the renderer would.
class DrawTopScreen : public ScreenStack {
protected:
    void SetUp() override {
        ScreenStack::SetUp();
        chars.assign(80 * 25 * 4, 0);
        texpos.assign(80 * 25, 0);
        screen_state.chars = chars.data();
        screen_state.texpos = texpos.data();
        screen_state.chars_end = chars.data() + chars.size();
        screen_state.columns = 80;
        screen_state.rows = 25;
        screen_state.clip_x1 = 0;
        screen_state.clip_x2 = 79;
        screen_state.clip_y1 = 0;
        screen_state.clip_y2 = 24;
        screen_state.show_fps = false;
        platform_set_clock(clock, nullptr);
        now = 100000;
        macro_recording_on = false;
        macro_end_time = 0;
    }
    void TearDown() override {
        platform_set_clock(nullptr, nullptr);
        screen_state.chars = nullptr;
        screen_state.texpos = nullptr;
        screen_state.chars_end = nullptr;
        screen_state.columns = screen_state.rows = 0;
        ScreenStack::TearDown();
    }

    std::string row_text(int32_t x, int32_t length) {
        std::string text;
        for (int32_t i = 0; i < length; ++i)
            text.push_back(static_cast<char>(chars[(x + i) * 25 * 4]));
        return text;
    }
    // Foreground, background, brightness of tile (x, 0).
    std::vector<int> colours(int32_t x) {
        const uint8_t *t = &chars[x * 25 * 4];
        return {t[1], t[2], t[3]};
    }

    static uint32_t clock() { return now; }
    static inline uint32_t now = 0;
    std::vector<uint8_t> chars;
    std::vector<int32_t> texpos;
};

class text_screen : public viewscreenst {
public:
    void render_screen() override {
        screen_state.cursor_x = 0;
        screen_state.cursor_y = 0;
        screen_state.fg = 7;
        screen_state.bg = 0;
        screen_state.bright = 0;
        screen_add_string("Hello");
    }
};

TEST_F(DrawTopScreen, OverlaysBlinkAndShowThePrefix) {
    auto *screen = new text_screen();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    draw_top_screen();
    EXPECT_EQ(row_text(0, 5), "Hello");

    macro_recording_on = true;
    now = 100600; // second half of a second: REC shows
    draw_top_screen();
    EXPECT_EQ(row_text(20, 3), "REC");
    EXPECT_EQ(colours(20), (std::vector<int>{4, 1, 1}));
    macro_recording_on = false;

    now = 101200; // first half, a macro playing until later: PLAY shows
    macro_end_time = 102000;
    draw_top_screen();
    EXPECT_EQ(row_text(20, 4), "PLAY");
    EXPECT_EQ(colours(20), (std::vector<int>{2, 1, 1}));
    macro_end_time = 0;

    chars.assign(chars.size(), 0);
    repeat_prefix_on = true;
    repeat_prefix_digits = "12";
    draw_top_screen();
    EXPECT_EQ(row_text(20, 3), "#12");
    EXPECT_EQ(colours(21), (std::vector<int>{3, 1, 1}));
}

TEST_F(DrawTopScreen, FpsLineShowsTheCapsUntilFiftyFramesAreTimed) {
    screen_stack_add(new viewscreenst(), SCREEN_ADD_TOP);
    screen_state.show_fps = true;
    platform_host.fps_cap = 100.0f;
    platform_host.gfps = 20.0f;
    platform_host.sim_fps = 57;
    platform_host.sim_frame_times.assign(49, 10);
    platform_host.gfx_frame_times.clear();
    draw_top_screen();
    EXPECT_EQ(row_text(25, 13), "FPS: 100 (20)");
    EXPECT_EQ(colours(25), (std::vector<int>{7, 3, 1}));
    platform_host.sim_frame_times.assign(50, 10);
    chars.assign(chars.size(), 0); // what a screen drawing its whole grid would leave
    draw_top_screen();
    EXPECT_EQ(row_text(25, 13), "FPS:  57 (20)");
    platform_host.sim_frame_times.clear();
}

TEST_F(DrawTopScreen, AClosingScreenShowsABlankGrid) {
    auto *screen = new text_screen();
    screen_stack_add(screen, SCREEN_ADD_TOP);
    draw_top_screen();
    texpos[3] = 9;
    screen->close_state = CLOSE_SCREEN;
    draw_top_screen();
    EXPECT_EQ(row_text(0, 5), std::string(5, '\0'));
    EXPECT_EQ(texpos[3], 0);
}

} // namespace
