#include "input_test_support.h"

#include "interface/interface_key.h"

namespace {

using K = interface_key;

input_eventst key_down(int32_t sym, uint8_t scancode, uint16_t unicode = 0) {
    return {INPUT_EVENT_KEY_DOWN, sym, scancode, unicode, 0};
}
input_eventst key_up(int32_t sym, uint8_t scancode) {
    return {INPUT_EVENT_KEY_UP, sym, scancode, 0, 0};
}
constexpr int32_t LSHIFT = 304, RSHIFT = 303, LCTRL = 306;

class InputTimeline : public InputStateTest {
protected:
    void bind(key_bindingst b, K key, key_repeat_mode mode = REPEAT_NOT) {
        key_bindings.emplace(b, key);
        key_repeat_modes[key] = mode;
    }
    // Every key set the fetch gives at this moment, one per event.
    std::vector<interface_key_set> drain(uint32_t now) {
        std::vector<interface_key_set> out;
        for (int guard = 0; guard < 100; ++guard) {
            interface_key_set keys = input_get_frame_keys(now);
            if (keys.empty() && (input_timeline.empty() || uint32_t(input_timeline.begin()->time) > now))
                break;
            out.push_back(keys);
        }
        return out;
    }
    // Times at which a held key is delivered, fetching every ms from start to end.
    std::vector<uint32_t> deliveries(K key, uint32_t start, uint32_t end) {
        std::vector<uint32_t> at;
        for (uint32_t t = start; t <= end; ++t) {
            frame_count = static_cast<int32_t>(t); // a frame per ms: the first repeat is never held back
            for (const auto &keys : drain(t))
                if (keys.count(key))
                    at.push_back(t);
        }
        return at;
    }
};

TEST_F(InputTimeline, PlainKeyGivesSdlKeyAndCharacterOnce) {
    bind(key_bindingst::sdl_key('a', 0), K::CUSTOM_A);
    bind(key_bindingst::character('a'), K::CUSTOM_A);
    bind(key_bindingst::character('a'), K::STRING_A097);
    key_event_to_input(key_down('a', 30, 'a'), 1000);
    EXPECT_EQ(held_bindings.size(), 2u);
    auto sets = drain(1000);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], (interface_key_set{K::CUSTOM_A, K::STRING_A097}));
}

TEST_F(InputTimeline, ModifiersShapeThePressedBindings) {
    key_event_to_input(key_down(LSHIFT, 50), 0);
    key_event_to_input(key_down('a', 30, 'A'), 0);
    EXPECT_EQ(held_bindings,
              (std::set<key_bindingst>{key_bindingst::sdl_key('a', MODIFIER_SHIFT), key_bindingst::character('A')}));
    key_event_to_input(key_up('a', 30), 0);
    EXPECT_TRUE(held_bindings.empty());

    key_event_to_input(key_down(LCTRL, 29), 0);
    key_event_to_input(key_down('a', 30, 1), 0);
    EXPECT_EQ(held_bindings, std::set<key_bindingst>{key_bindingst::sdl_key('a', MODIFIER_SHIFT | MODIFIER_CTRL)});
}

TEST_F(InputTimeline, ModifierChangeRepressesHeldKeysWithoutCharacters) {
    bind(key_bindingst::sdl_key('a', MODIFIER_SHIFT), K::CUSTOM_SHIFT_A);
    key_event_to_input(key_down('a', 30, 'a'), 0);
    key_event_to_input(key_down(LSHIFT, 50), 0);
    EXPECT_EQ(held_bindings, std::set<key_bindingst>{key_bindingst::sdl_key('a', MODIFIER_SHIFT)});
    auto sets = drain(0);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], interface_key_set{K::CUSTOM_SHIFT_A});

    // With both Shift keys down, letting go of one clears the bit.
    key_event_to_input(key_down(RSHIFT, 54), 0);
    key_event_to_input(key_up(LSHIFT, 50), 0);
    EXPECT_EQ(modifier_state, 0);
    EXPECT_EQ(held_bindings, std::set<key_bindingst>{key_bindingst::sdl_key('a', 0)});
}

TEST_F(InputTimeline, ReleaseEndsEveryCharacterOfItsScancode) {
    key_event_to_input(key_down('a', 30, 'a'), 0);
    held_bindings.insert(key_bindingst::character(0xE9, 30));
    key_event_to_input(key_up('a', 30), 0);
    EXPECT_TRUE(held_bindings.empty());
}

TEST_F(InputTimeline, PressAndReleaseBeforeFetchDeliversOnceWithoutRepeat) {
    bind(key_bindingst::sdl_key(273, 0), K::CURSOR_UP, REPEAT_FAST);
    key_event_to_input(key_down(273, 72), 100);
    key_event_to_input(key_up(273, 72), 105);
    auto sets = drain(110);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], interface_key_set{K::CURSOR_UP});
    EXPECT_TRUE(input_timeline.empty());
}

TEST_F(InputTimeline, SlowRepeatWaitsHoldDelayThenRepeats) {
    init_txt_options.hold_ms = 400;
    init_txt_options.repeat_ms = 100;
    bind(key_bindingst::sdl_key(274, 0), K::CURSOR_DOWN, REPEAT_SLOW);
    key_event_to_input(key_down(274, 80), 1000);
    EXPECT_EQ(deliveries(K::CURSOR_DOWN, 1000, 1650), (std::vector<uint32_t>{1000, 1400, 1500, 1600}));
    // Release: the repeat stops at once.
    key_event_to_input(key_up(274, 80), 1650);
    EXPECT_TRUE(deliveries(K::CURSOR_DOWN, 1650, 2000).empty());
}

TEST_F(InputTimeline, FastRepeatStartsAtRepeatDelayAndReleaseStopsIt) {
    init_txt_options.hold_ms = 400;
    init_txt_options.repeat_ms = 120;
    bind(key_bindingst::mouse_button(4, 0), K::ZOOM_IN, REPEAT_FAST);
    key_event_to_input({INPUT_EVENT_MOUSE_DOWN, 0, 0, 0, 4}, 0);
    EXPECT_EQ(deliveries(K::ZOOM_IN, 0, 400), (std::vector<uint32_t>{0, 120, 240, 360}));
    key_event_to_input({INPUT_EVENT_MOUSE_UP, 0, 0, 0, 4}, 400);
    EXPECT_TRUE(input_timeline.empty());
}

TEST_F(InputTimeline, FirstRepeatHeldBackUntilThreeFramesAfterPress) {
    init_txt_options.hold_ms = 100;
    init_txt_options.repeat_ms = 100;
    bind(key_bindingst::sdl_key(274, 0), K::CURSOR_DOWN, REPEAT_SLOW);
    frame_count = 10;
    key_event_to_input(key_down(274, 80), 0);
    EXPECT_EQ(input_get_frame_keys(0), interface_key_set{K::CURSOR_DOWN});
    frame_count = 12; // press was 2 frames ago: held back, but rescheduled
    EXPECT_TRUE(input_get_frame_keys(100).empty());
    EXPECT_EQ(input_timeline.size(), 1u);
    EXPECT_EQ(input_timeline.begin()->time, 200);
    EXPECT_EQ(input_get_frame_keys(200), interface_key_set{K::CURSOR_DOWN});

    // Three frames after the press the first repeat goes through.
    input_clear();
    frame_count = 20;
    key_event_to_input(key_down(274, 80), 1000);
    input_get_frame_keys(1000);
    frame_count = 23;
    EXPECT_EQ(input_get_frame_keys(1100), interface_key_set{K::CURSOR_DOWN});
}

TEST_F(InputTimeline, AccelerationShortensRepeats) {
    init_txt_options.repeat_ms = 150;
    init_txt_options.repeat_accel_start = 10;
    init_txt_options.repeat_accel_limit = 4;
    input_timeline.insert({REPEAT_FAST, K::CURSOR_UP, 10, 1, 0, 0, false});
    input_get_frame_keys(0);
    EXPECT_EQ(input_timeline.begin()->time, 133); // 150 / (sqrt(17) - 3)
    input_clear();
    input_timeline.insert({REPEAT_FAST, K::CURSOR_UP, 42, 1, 0, 0, false});
    input_get_frame_keys(0);
    EXPECT_EQ(input_timeline.begin()->time, 37); // factor 4 reached
    input_clear();
    input_timeline.insert({REPEAT_FAST, K::CURSOR_UP, 9, 1, 0, 0, false});
    input_get_frame_keys(0);
    EXPECT_EQ(input_timeline.begin()->time, 150);

    // The default limit of 1 means no acceleration ever.
    init_txt_options.repeat_accel_limit = 1;
    input_clear();
    input_timeline.insert({REPEAT_FAST, K::CURSOR_UP, 500, 1, 0, 0, false});
    input_get_frame_keys(0);
    EXPECT_EQ(input_timeline.begin()->time, 150);
}

TEST_F(InputTimeline, ZeroRepeatDelayStillEndsEachFetch) {
    init_txt_options.repeat_ms = 100;
    init_txt_options.repeat_accel_start = -20000;
    init_txt_options.repeat_accel_limit = 1000000;
    input_timeline.insert({REPEAT_FAST, K::CURSOR_UP, 0, 1, 50, 0, false});
    EXPECT_EQ(input_get_frame_keys(50), interface_key_set{K::CURSOR_UP});
    ASSERT_EQ(input_timeline.size(), 1u);
    EXPECT_EQ(input_timeline.begin()->time, 50);
    EXPECT_EQ(input_timeline.begin()->repeats, 1);
}

TEST_F(InputTimeline, EventsOfOnePassComeOneFetchEach) {
    bind(key_bindingst::sdl_key('a', 0), K::CUSTOM_A);
    bind(key_bindingst::sdl_key('b', 0), K::CUSTOM_B);
    key_event_to_input(key_down('a', 30), 500);
    key_event_to_input(key_down('b', 48), 500);
    EXPECT_EQ(input_get_frame_keys(499), interface_key_set{});
    EXPECT_EQ(input_timeline.size(), 2u);
    EXPECT_EQ(input_get_frame_keys(500), interface_key_set{K::CUSTOM_A});
    EXPECT_EQ(input_get_frame_keys(500), interface_key_set{K::CUSTOM_B});
    EXPECT_EQ(input_get_frame_keys(500), interface_key_set{});
}

TEST_F(InputTimeline, ClosingTheWindowGivesOptions) {
    key_event_to_input({INPUT_EVENT_QUIT, 0, 0, 0, 0}, 70);
    EXPECT_EQ(input_get_frame_keys(70), interface_key_set{K::OPTIONS});
}

TEST_F(InputTimeline, CaptureTakesPressesInsteadOfBindings) {
    bind(key_bindingst::sdl_key('a', 0), K::CUSTOM_A);
    binding_capture_on = true;
    key_event_to_input(key_down('a', 30, 'a'), 10);
    ASSERT_EQ(captured_bindings.size(), 2u);
    EXPECT_TRUE(captured_bindings[0] == key_bindingst::sdl_key('a', 0));
    EXPECT_TRUE(captured_bindings[1] == key_bindingst::character('a'));
    EXPECT_EQ(drain(10), std::vector<interface_key_set>{interface_key_set{K::KEYBINDING_COMPLETE}});
    // A modifier change only releases.
    key_event_to_input(key_down(LSHIFT, 50), 10);
    EXPECT_EQ(captured_bindings.size(), 2u);
    EXPECT_TRUE(held_bindings.empty());
}

TEST_F(InputTimeline, ClearingForgetsHeldInputsButNotCapture) {
    binding_capture_on = true;
    key_event_to_input(key_down(LSHIFT, 50), 0);
    key_event_to_input(key_down('a', 30, 'A'), 0);
    input_clear();
    EXPECT_TRUE(input_timeline.empty());
    EXPECT_TRUE(held_bindings.empty());
    EXPECT_EQ(modifier_state, 0);
    EXPECT_EQ(input_event_serial, 0);
    EXPECT_TRUE(binding_capture_on);
    EXPECT_EQ(captured_bindings.size(), 2u);
}

TEST_F(InputTimeline, RecordingSkipsMacroKeysAndPlayback) {
    bind(key_bindingst::sdl_key('r', 0), K::RECORD_MACRO);
    bind(key_bindingst::sdl_key('a', 0), K::CUSTOM_A);
    bind(key_bindingst::sdl_key('a', 0), K::PLAY_MACRO);
    macro_recording_on = true;
    key_event_to_input(key_down('r', 19), 0);
    key_event_to_input(key_down('a', 30), 0);
    drain(0);
    ASSERT_EQ(recorded_macro.size(), 1u);
    EXPECT_EQ(recorded_macro[0], interface_key_set{K::CUSTOM_A});

    input_timeline.insert({REPEAT_NOT, K::CUSTOM_B, 0, 90, 5, 0, true});
    input_timeline.insert({REPEAT_NOT, K::CUSTOM_C, 0, 90, 5, 0, false});
    EXPECT_EQ(input_get_frame_keys(5), (interface_key_set{K::CUSTOM_B, K::CUSTOM_C}));
    EXPECT_EQ(recorded_macro.size(), 1u);
}

} // namespace
