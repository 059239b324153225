// The steps of one main-loop pass, driven directly: window events (mouse
// buttons, window close, focus, resize, expose, the system cursor), render
// commands and the mouse tile, with the pause they send the simulation thread.

#include "interface/input_test_support.h"

#include <memory>
#include <vector>

#include "control_channel_support.h"
#include "interface/interface_key.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"
#include "platform/window_event.h"

namespace {

class size_renderer : public renderer {
public:
    std::vector<std::pair<int32_t, int32_t>> sizes;
    std::vector<int32_t> commands; // zoom commands, and 3 for set_fullscreen
    void set_fullscreen() override { commands.push_back(RENDER_TOGGLE_FULLSCREEN); }
    void zoom(int32_t command) override { commands.push_back(command); }
    void update_tile(int32_t, int32_t) override {}
    void update_all() override {}
    void render() override {}
    void resize(int32_t w, int32_t h) override { sizes.emplace_back(w, h); }
    void grid_resize(int32_t, int32_t) override {}
    bool get_mouse_tile(int32_t &, int32_t &) override { return false; }
};

window_eventst input_event(input_event_type type, uint8_t button = 0) {
    window_eventst e;
    e.type = WINDOW_EVENT_INPUT;
    e.input.type = type;
    e.input.button = button;
    return e;
}

window_eventst window_plain_event(window_event_type type) {
    window_eventst e;
    e.type = type;
    return e;
}

class WindowEvents : public InputStateTest {
protected:
    void SetUp() override {
        InputStateTest::SetUp();
        auto r = std::make_unique<size_renderer>();
        fake = r.get();
        platform_host.renderer = std::move(r);
        platform_host.fullscreen = false;
        platform_host.flags = 0;
        platform_host.last_mouse_move = 0;
        platform_host.mouse_left_click = platform_host.mouse_left_held = false;
        platform_host.mouse_right_click = platform_host.mouse_right_held = false;
        screen_state.full_redraw_count = 0;
        init_txt_options.input_flags = 0;
    }
    void TearDown() override {
        platform_host.renderer.reset();
        platform_host.flags = 0;
        init_txt_options.input_flags = 0;
        InputStateTest::TearDown();
    }

    size_renderer *fake = nullptr;
};

TEST_F(WindowEvents, LeftAndRightButtonsSetClickAndHeldOnPressAndClearThemOnRelease) {
    struct step {
        input_event_type type;
        uint8_t button;
        bool left, right;
    };
    const step steps[] = {
        {INPUT_EVENT_MOUSE_DOWN, 1, true, false},
        {INPUT_EVENT_MOUSE_DOWN, 3, true, true},
        {INPUT_EVENT_MOUSE_UP, 1, false, true},
        {INPUT_EVENT_MOUSE_UP, 3, false, false},
    };
    for (const step &s : steps) {
        platform_host.handle_window_event(input_event(s.type, s.button), 100);
        EXPECT_EQ(platform_host.mouse_left_click.load(), s.left);
        EXPECT_EQ(platform_host.mouse_left_held.load(), s.left);
        EXPECT_EQ(platform_host.mouse_right_click.load(), s.right);
        EXPECT_EQ(platform_host.mouse_right_held.load(), s.right);
    }
    EXPECT_TRUE(input_timeline.empty()); // the two main buttons are not keys
}

TEST_F(WindowEvents, OtherButtonsGoToTheInputLayerAndMouseOffIgnoresEveryButton) {
    key_bindings.emplace(key_bindingst::mouse_button(4, 0), interface_key::ZOOM_IN);
    key_bindings.emplace(key_bindingst::mouse_button(1, 0), interface_key::SELECT);
    platform_host.handle_window_event(input_event(INPUT_EVENT_MOUSE_DOWN, 4), 100);
    ASSERT_EQ(input_timeline.size(), 1u);
    EXPECT_EQ(input_timeline.begin()->key, interface_key::ZOOM_IN);
    EXPECT_FALSE(platform_host.mouse_left_click.load());

    input_clear();
    init_txt_options.input_flags = INIT_INPUT_FLAG_MOUSE_OFF;
    platform_host.handle_window_event(input_event(INPUT_EVENT_MOUSE_DOWN, 1), 100);
    platform_host.handle_window_event(input_event(INPUT_EVENT_MOUSE_DOWN, 3), 100);
    platform_host.handle_window_event(input_event(INPUT_EVENT_MOUSE_DOWN, 4), 100);
    EXPECT_FALSE(platform_host.mouse_left_click.load());
    EXPECT_FALSE(platform_host.mouse_right_held.load());
    EXPECT_TRUE(input_timeline.empty());
}

TEST_F(WindowEvents, ClosingTheWindowBecomesTheOptionsKey) {
    platform_host.handle_window_event(input_event(INPUT_EVENT_QUIT), 1234);
    ASSERT_EQ(input_timeline.size(), 1u);
    EXPECT_EQ(input_timeline.begin()->key, interface_key::OPTIONS);
    EXPECT_EQ(input_timeline.begin()->time, 1234);
}

TEST_F(WindowEvents, FocusChangeForgetsInputAndRedrawsOnlyWhenShownAgain) {
    platform_host.handle_window_event(input_event(INPUT_EVENT_QUIT), 10);
    window_eventst lost = window_plain_event(WINDOW_EVENT_ACTIVE);
    platform_host.handle_window_event(lost, 20);
    EXPECT_TRUE(input_timeline.empty());
    EXPECT_FALSE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 0);

    window_eventst shown = window_plain_event(WINDOW_EVENT_ACTIVE);
    shown.became_visible = true;
    platform_host.handle_window_event(shown, 30);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 1);
}

TEST_F(WindowEvents, ExposeRedrawsEverything) {
    platform_host.handle_window_event(window_plain_event(WINDOW_EVENT_EXPOSE), 10);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 1);
}

TEST_F(WindowEvents, ResizeReachesTheRendererOnlyInAWindow) {
    window_eventst e = window_plain_event(WINDOW_EVENT_RESIZE);
    e.width = 800;
    e.height = 600;
    platform_host.handle_window_event(e, 10);
    platform_host.fullscreen = true;
    e.width = 1024;
    platform_host.handle_window_event(e, 20);
    ASSERT_EQ(fake->sizes.size(), 1u);
    EXPECT_EQ(fake->sizes[0], std::make_pair(800, 600));
}

TEST_F(WindowEvents, KeysHideTheCursorFiveSecondsAfterTheMouseLastMoved) {
    platform_host.handle_window_event(window_plain_event(WINDOW_EVENT_MOUSE_MOTION), 10000);
    EXPECT_TRUE(platform_host.system_cursor_shown);
    EXPECT_EQ(platform_host.last_mouse_move, 10000u);
    platform_host.handle_window_event(input_event(INPUT_EVENT_KEY_DOWN), 15000);
    EXPECT_TRUE(platform_host.system_cursor_shown);
    platform_host.handle_window_event(input_event(INPUT_EVENT_KEY_DOWN), 15001);
    EXPECT_FALSE(platform_host.system_cursor_shown);

    // With the game's own mouse picture, moving never brings the system cursor back.
    init_txt_options.input_flags = INIT_INPUT_FLAG_MOUSE_PICTURE;
    platform_host.handle_window_event(window_plain_event(WINDOW_EVENT_MOUSE_MOTION), 16000);
    EXPECT_FALSE(platform_host.system_cursor_shown);
    EXPECT_EQ(platform_host.last_mouse_move, 16000u);
}

class MainLoopPass : public WindowEvents {
protected:
    void SetUp() override {
        WindowEvents::SetUp();
        game_running = 1;
        take_controls();
        int32_t stale = 0;
        while (platform_host.render_commands.try_pop(stale)) {
        }
        platform_host.grid_overrides.clear();
        // The simulation thread's answer to the pause, ready before it is asked.
        platform_host.reply_channel.push({REPLY_DONE, 0, 0});
    }
    void TearDown() override {
        replyst left;
        while (platform_host.reply_channel.try_pop(left)) {
        }
        platform_host.grid_overrides.clear();
        WindowEvents::TearDown();
    }
};

TEST_F(MainLoopPass, RenderCommandsReachTheRendererAfterOnePause) {
    for (int32_t c : {RENDER_ZOOM_IN, RENDER_TOGGLE_FULLSCREEN, RENDER_FIT_GRID})
        platform_host.post_render_command(c);
    bool quiet = false;
    platform_host.carry_out_render_commands(quiet);
    EXPECT_TRUE(quiet);
    EXPECT_EQ(fake->commands, (std::vector<int32_t>{RENDER_ZOOM_IN, RENDER_TOGGLE_FULLSCREEN, RENDER_FIT_GRID}));
    auto controls = take_controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].code, CONTROL_PAUSE);
}

TEST_F(MainLoopPass, RenderCommandsDuringAGridOverrideAreLost) {
    platform_host.grid_overrides.push_back({80, 25});
    platform_host.post_render_command(RENDER_ZOOM_OUT);
    platform_host.post_render_command(RENDER_TOGGLE_FULLSCREEN);
    bool quiet = false;
    platform_host.carry_out_render_commands(quiet);
    EXPECT_FALSE(quiet);
    EXPECT_TRUE(take_controls().empty());
    EXPECT_TRUE(fake->commands.empty());
    // Lost, not delayed: nothing is left for the next pass.
    platform_host.grid_overrides.clear();
    platform_host.carry_out_render_commands(quiet);
    EXPECT_TRUE(fake->commands.empty());
}

TEST_F(MainLoopPass, AChangedMouseTileIsStoredWhileTheSimulationIsHeld) {
    // Without the pointer over the window the tile is (-1, -1), outside.
    screen_state.mouse_x = 5;
    screen_state.mouse_y = 6;
    platform_host.mouse_in_grid = true;
    bool quiet = false;
    platform_host.track_mouse_tile(quiet);
    EXPECT_TRUE(quiet);
    EXPECT_EQ(screen_state.mouse_x, -1);
    EXPECT_EQ(screen_state.mouse_y, -1);
    EXPECT_FALSE(platform_host.mouse_in_grid.load());
    EXPECT_EQ(take_controls().size(), 1u);

    // Unchanged: no pause.
    quiet = false;
    platform_host.track_mouse_tile(quiet);
    EXPECT_FALSE(quiet);
    EXPECT_TRUE(take_controls().empty());
}

TEST_F(MainLoopPass, MouseOffKeepsTheLastMouseTile) {
    init_txt_options.input_flags = INIT_INPUT_FLAG_MOUSE_OFF;
    screen_state.mouse_x = 5;
    screen_state.mouse_y = 6;
    platform_host.mouse_in_grid = true;
    bool quiet = false;
    platform_host.track_mouse_tile(quiet);
    EXPECT_FALSE(quiet);
    EXPECT_EQ(screen_state.mouse_x, 5);
    EXPECT_EQ(screen_state.mouse_y, 6);
    EXPECT_TRUE(platform_host.mouse_in_grid.load());
    EXPECT_TRUE(take_controls().empty());
}

} // namespace
