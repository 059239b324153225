// The main loop's window events, fed directly: mouse buttons, window close,
// focus, resize, expose and the system cursor.

#include "interface/input_test_support.h"

#include <memory>
#include <vector>

#include "interface/interface_key.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"
#include "platform/window_event.h"

namespace {

class size_renderer : public renderer {
public:
    std::vector<std::pair<int32_t, int32_t>> sizes;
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

window_eventst plain_event(window_event_type type) {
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
    window_eventst lost = plain_event(WINDOW_EVENT_ACTIVE);
    platform_host.handle_window_event(lost, 20);
    EXPECT_TRUE(input_timeline.empty());
    EXPECT_FALSE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 0);

    window_eventst shown = plain_event(WINDOW_EVENT_ACTIVE);
    shown.became_visible = true;
    platform_host.handle_window_event(shown, 30);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 1);
}

TEST_F(WindowEvents, ExposeRedrawsEverything) {
    platform_host.handle_window_event(plain_event(WINDOW_EVENT_EXPOSE), 10);
    EXPECT_TRUE(platform_host.has_flag(HOST_FLAG_RENDER));
    EXPECT_EQ(screen_state.full_redraw_count, 1);
}

TEST_F(WindowEvents, ResizeReachesTheRendererOnlyInAWindow) {
    window_eventst e = plain_event(WINDOW_EVENT_RESIZE);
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
    platform_host.handle_window_event(plain_event(WINDOW_EVENT_MOUSE_MOTION), 10000);
    EXPECT_TRUE(platform_host.system_cursor_shown);
    EXPECT_EQ(platform_host.last_mouse_move, 10000u);
    platform_host.handle_window_event(input_event(INPUT_EVENT_KEY_DOWN), 15000);
    EXPECT_TRUE(platform_host.system_cursor_shown);
    platform_host.handle_window_event(input_event(INPUT_EVENT_KEY_DOWN), 15001);
    EXPECT_FALSE(platform_host.system_cursor_shown);

    // With the game's own mouse picture, moving never brings the system cursor back.
    init_txt_options.input_flags = INIT_INPUT_FLAG_MOUSE_PICTURE;
    platform_host.handle_window_event(plain_event(WINDOW_EVENT_MOUSE_MOTION), 16000);
    EXPECT_FALSE(platform_host.system_cursor_shown);
    EXPECT_EQ(platform_host.last_mouse_move, 16000u);
}

} // namespace
