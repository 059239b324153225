// The SDL edge of the input layer: SDL events become input events, the names of
// the bindings file are SDL's key codes, and the game started with our default
// files answers real key presses on its stand-in screens.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/viewscreen_title.h"
#include "interface/input_timeline.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "interface/keybinding_screen.h"
#include "interface/macro.h"
#include "interface/macro_screens.h"
#include "interface/viewscreen_options.h"
#include "platform/headless.h"
#include "platform/init_options.h"
#include "platform/platform_os.h"
#include "platform/screen_stack.h"
#include "platform/sdl_input.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using K = interface_key;

namespace {

SDL_Event key_event(Uint8 type, SDLKey sym, Uint8 scancode = 0, Uint16 unicode = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.unicode = unicode;
    return e;
}

SDL_Event button_event(Uint8 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event sdl_plain_event(Uint8 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Every key of the fetches due now, one set per input event.
std::vector<interface_key_set> fetch_all(uint32_t now) {
    std::vector<interface_key_set> out;
    for (interface_key_set keys = input_get_frame_keys(now); !keys.empty(); keys = input_get_frame_keys(now))
        out.push_back(keys);
    return out;
}

class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        interface_key_table_init();
        key_binding_tables_clear();
        input_clear();
        binding_capture_on = false;
        captured_bindings.clear();
    }
    void TearDown() override {
        key_binding_tables_clear();
        input_clear();
    }
};

TEST_F(SdlInput, KeyMouseAndQuitEventsConvertOthersAreNotInput) {
    input_eventst out;

    ASSERT_TRUE(sdl_event_to_input_event(key_event(SDL_KEYDOWN, SDLK_a, 38, 'a'), out));
    EXPECT_EQ(out.type, INPUT_EVENT_KEY_DOWN);
    EXPECT_EQ(out.sym, 97);
    EXPECT_EQ(out.scancode, 38);
    EXPECT_EQ(out.unicode, 'a');

    // A release carries no character, whatever SDL left in the field.
    ASSERT_TRUE(sdl_event_to_input_event(key_event(SDL_KEYUP, SDLK_a, 38, 'a'), out));
    EXPECT_EQ(out.type, INPUT_EVENT_KEY_UP);
    EXPECT_EQ(out.sym, 97);
    EXPECT_EQ(out.scancode, 38);
    EXPECT_EQ(out.unicode, 0);

    // Character codes above the 8-bit set survive as 16-bit values.
    ASSERT_TRUE(sdl_event_to_input_event(key_event(SDL_KEYDOWN, SDLK_WORLD_0, 200, 0x20AC), out));
    EXPECT_EQ(out.sym, 160);
    EXPECT_EQ(out.scancode, 200);
    EXPECT_EQ(out.unicode, 0x20AC);

    ASSERT_TRUE(sdl_event_to_input_event(button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP), out));
    EXPECT_EQ(out.type, INPUT_EVENT_MOUSE_DOWN);
    EXPECT_EQ(out.button, 4);
    ASSERT_TRUE(sdl_event_to_input_event(button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE), out));
    EXPECT_EQ(out.type, INPUT_EVENT_MOUSE_UP);
    EXPECT_EQ(out.button, 2);

    ASSERT_TRUE(sdl_event_to_input_event(sdl_plain_event(SDL_QUIT), out));
    EXPECT_EQ(out.type, INPUT_EVENT_QUIT);

    for (Uint8 type : {Uint8(SDL_MOUSEMOTION), Uint8(SDL_ACTIVEEVENT), Uint8(SDL_VIDEORESIZE),
                       Uint8(SDL_VIDEOEXPOSE), Uint8(SDL_NOEVENT), Uint8(SDL_USEREVENT)}) {
        SCOPED_TRACE(int(type));
        EXPECT_FALSE(sdl_event_to_input_event(sdl_plain_event(type), out));
        EXPECT_FALSE(sdl_event_feed_input(sdl_plain_event(type), 0));
    }
    EXPECT_TRUE(input_timeline.empty());
    EXPECT_EQ(input_event_serial, 0);
}

TEST_F(SdlInput, BindingFileNamesAreSdlKeyCodes) {
    struct named {
        const char *name;
        SDLKey code;
    };
    const named table[] = {
        {"Backspace", SDLK_BACKSPACE},
        {"Tab", SDLK_TAB},
        {"Clear", SDLK_CLEAR},
        {"Enter", SDLK_RETURN},
        {"Pause", SDLK_PAUSE},
        {"ESC", SDLK_ESCAPE},
        {"Space", SDLK_SPACE},
        {"Exclaim", SDLK_EXCLAIM},
        {"Quotedbl", SDLK_QUOTEDBL},
        {"Hash", SDLK_HASH},
        {"Dollar", SDLK_DOLLAR},
        {"Ampersand", SDLK_AMPERSAND},
        {"Quote", SDLK_QUOTE},
        {"Leftparen", SDLK_LEFTPAREN},
        {"Rightparen", SDLK_RIGHTPAREN},
        {"Asterisk", SDLK_ASTERISK},
        {"Plus", SDLK_PLUS},
        {"Comma", SDLK_COMMA},
        {"Minus", SDLK_MINUS},
        {"Period", SDLK_PERIOD},
        {"Slash", SDLK_SLASH},
        {"Colon", SDLK_COLON},
        {"Semicolon", SDLK_SEMICOLON},
        {"Less", SDLK_LESS},
        {"Equals", SDLK_EQUALS},
        {"Greater", SDLK_GREATER},
        {"Question", SDLK_QUESTION},
        {"At", SDLK_AT},
        {"Leftbracket", SDLK_LEFTBRACKET},
        {"Backslash", SDLK_BACKSLASH},
        {"Rightbracket", SDLK_RIGHTBRACKET},
        {"Caret", SDLK_CARET},
        {"Underscore", SDLK_UNDERSCORE},
        {"Backquote", SDLK_BACKQUOTE},
        {"Delete", SDLK_DELETE},
        {"Numpad Period", SDLK_KP_PERIOD},
        {"Numpad Divide", SDLK_KP_DIVIDE},
        {"Numpad Multiply", SDLK_KP_MULTIPLY},
        {"Numpad Minus", SDLK_KP_MINUS},
        {"Numpad Plus", SDLK_KP_PLUS},
        {"Numpad Enter", SDLK_KP_ENTER},
        {"Numpad Equals", SDLK_KP_EQUALS},
        {"Up", SDLK_UP},
        {"Down", SDLK_DOWN},
        {"Right", SDLK_RIGHT},
        {"Left", SDLK_LEFT},
        {"Insert", SDLK_INSERT},
        {"Home", SDLK_HOME},
        {"End", SDLK_END},
        {"Page Up", SDLK_PAGEUP},
        {"Page Down", SDLK_PAGEDOWN},
        {"Numlock", SDLK_NUMLOCK},
        {"Capslock", SDLK_CAPSLOCK},
        {"Scrollock", SDLK_SCROLLOCK},
        {"Rshift", SDLK_RSHIFT},
        {"Lshift", SDLK_LSHIFT},
        {"Rctrl", SDLK_RCTRL},
        {"Lctrl", SDLK_LCTRL},
        {"Ralt", SDLK_RALT},
        {"Lalt", SDLK_LALT},
        {"Rmeta", SDLK_RMETA},
        {"Lmeta", SDLK_LMETA},
        {"Lsuper", SDLK_LSUPER},
        {"Rsuper", SDLK_RSUPER},
        {"Mode", SDLK_MODE},
        {"Compose", SDLK_COMPOSE},
        {"Help", SDLK_HELP},
        {"Print", SDLK_PRINT},
        {"Sysreq", SDLK_SYSREQ},
        {"Break", SDLK_BREAK},
        {"Menu", SDLK_MENU},
        {"Power", SDLK_POWER},
        {"Euro", SDLK_EURO},
        {"Undo", SDLK_UNDO},
    };
    size_t checked = 0;
    for (const named &n : table) {
        EXPECT_EQ(sdl_key_code_from_name(n.name), static_cast<int32_t>(n.code)) << n.name;
        ++checked;
    }
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(sdl_key_code_from_name(std::to_string(d)), static_cast<int32_t>(SDLK_0) + d);
        EXPECT_EQ(sdl_key_code_from_name("Numpad " + std::to_string(d)), static_cast<int32_t>(SDLK_KP0) + d);
        checked += 2;
    }
    for (char c = 'a'; c <= 'z'; ++c, ++checked)
        EXPECT_EQ(sdl_key_code_from_name(std::string(1, c)), static_cast<int32_t>(SDLK_a) + (c - 'a'));
    for (int f = 1; f <= 15; ++f, ++checked)
        EXPECT_EQ(sdl_key_code_from_name("F" + std::to_string(f)), static_cast<int32_t>(SDLK_F1) + f - 1);
    EXPECT_EQ(checked, sdl_key_names.forward.size());
}

TEST_F(SdlInput, DefaultBindingsTurnSdlEventsIntoInterfaceKeys) {
    ASSERT_TRUE(key_binding_load((fs::path(KV_GAME_DIR) / "data/init/interface.txt").string(), false));
    uint32_t now = 1000;
    auto press = [&](SDLKey sym, Uint16 unicode, Uint8 scancode) {
        EXPECT_TRUE(sdl_event_feed_input(key_event(SDL_KEYDOWN, sym, scancode, unicode), now));
        EXPECT_TRUE(sdl_event_feed_input(key_event(SDL_KEYUP, sym, scancode), now));
        return fetch_all(now);
    };

    auto enter = press(SDLK_RETURN, '\r', 36);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_TRUE(enter[0].count(K::SELECT));
    EXPECT_FALSE(enter[0].count(K::LEAVESCREEN));

    auto escape = press(SDLK_ESCAPE, 27, 9);
    ASSERT_EQ(escape.size(), 1u);
    EXPECT_TRUE(escape[0].count(K::LEAVESCREEN));
    EXPECT_TRUE(escape[0].count(K::OPTIONS));
    EXPECT_FALSE(escape[0].count(K::SELECT));

    auto down = press(SDLK_DOWN, 0, 116);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_TRUE(down[0].count(K::STANDARDSCROLL_DOWN));
    // Pressed and released before the fetch: delivered once, no repeat left behind.
    EXPECT_TRUE(input_timeline.empty());
    EXPECT_TRUE(held_bindings.empty());

    // Shift held: the letter key types the capital, which is its string key.
    EXPECT_TRUE(sdl_event_feed_input(key_event(SDL_KEYDOWN, SDLK_LSHIFT, 50), now));
    auto capital = press(SDLK_a, 'A', 38);
    EXPECT_TRUE(sdl_event_feed_input(key_event(SDL_KEYUP, SDLK_LSHIFT, 50), now));
    fetch_all(now);
    bool typed_a = false;
    for (const auto &keys : capital)
        typed_a |= keys.count(K::STRING_A065) != 0;
    EXPECT_TRUE(typed_a);
    EXPECT_EQ(modifier_state, 0);

    // The mouse wheel zooms; a held button repeats until its release.
    EXPECT_TRUE(sdl_event_feed_input(button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP), now));
    auto wheel = fetch_all(now);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_TRUE(wheel[0].count(K::ZOOM_IN));
    EXPECT_FALSE(input_timeline.empty());
    EXPECT_TRUE(sdl_event_feed_input(button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELUP), now));
    EXPECT_TRUE(input_timeline.empty());

    // Closing the window asks for the options, whatever the bindings.
    EXPECT_TRUE(sdl_event_feed_input(sdl_plain_event(SDL_QUIT), now));
    auto quit = fetch_all(now);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0], interface_key_set{K::OPTIONS});
}

// The game in a copy of the built game folder, driven by SDL key events through
// our default bindings file.
class DefaultFilesProgram : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        ASSERT_TRUE(session.start(work.path().string()));
        input_clear();
        session.run_frames(1);
        ASSERT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);
    }

    // A press and release of one key, then a few frames.
    void tap(SDLKey sym, Uint16 unicode = 0) {
        uint32_t now = platform_ticks();
        sdl_event_feed_input(key_event(SDL_KEYDOWN, sym, 1, unicode), now);
        sdl_event_feed_input(key_event(SDL_KEYUP, sym, 1), now);
        session.run_frames(3);
    }

    // A key pressed with Ctrl held.
    void ctrl_tap(SDLKey sym) {
        uint32_t now = platform_ticks();
        sdl_event_feed_input(key_event(SDL_KEYDOWN, SDLK_LCTRL, 2), now);
        sdl_event_feed_input(key_event(SDL_KEYDOWN, sym, 1), now);
        sdl_event_feed_input(key_event(SDL_KEYUP, sym, 1), now);
        sdl_event_feed_input(key_event(SDL_KEYUP, SDLK_LCTRL, 2), now);
        session.run_frames(3);
    }

    // Runs frames until the test holds or about three seconds have passed.
    template <typename Test> bool run_until(Test test) {
        for (int i = 0; i < 600 && !test(); ++i) {
            SDL_Delay(5);
            session.run_frames(1);
        }
        return test();
    }

    ScopedWorkDir work;
    headless_sessionst session;
};

TEST_F(DefaultFilesProgram, MacroRecordedSavedLoadedAndPlayedWithTheDefaultKeys) {
    ctrl_tap(SDLK_r);
    ASSERT_TRUE(macro_recording_on);
    tap(SDLK_ESCAPE, 27); // opens the options menu
    ASSERT_NE(dynamic_cast<viewscreen_optionst *>(screen_stack.top()), nullptr);
    tap(SDLK_ESCAPE, 27); // and closes it
    ctrl_tap(SDLK_r);
    ASSERT_FALSE(macro_recording_on);
    const interface_key_set escape{K::LEAVESCREEN, K::OPTIONS};
    ASSERT_GE(recorded_macro.size(), 2u);
    EXPECT_EQ(recorded_macro[0], escape);
    EXPECT_EQ(recorded_macro[1], escape);
    for (const interface_key_set &group : recorded_macro)
        EXPECT_FALSE(group.count(K::RECORD_MACRO));
    const macrost recorded = recorded_macro;

    // Ctrl+S names it by typing; Enter stores it.
    ctrl_tap(SDLK_s);
    ASSERT_NE(dynamic_cast<MacroScreenSave *>(screen_stack.top()), nullptr);
    tap(SDLK_m, 'm');
    tap(SDLK_1, '1');
    tap(SDLK_RETURN, '\r');
    EXPECT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);
    EXPECT_EQ(work.read("data/init/macros/m1.mak").rfind("m1\n\t\t", 0), 0u);

    // Forgotten in memory, then chosen again from the file with Ctrl+L.
    macro_table.clear();
    recorded_macro.clear();
    ctrl_tap(SDLK_l);
    ASSERT_NE(dynamic_cast<MacroScreenLoad *>(screen_stack.top()), nullptr);
    EXPECT_NE(session.grid_text().find("m1"), std::string::npos);
    tap(SDLK_RETURN, '\r');
    EXPECT_EQ(recorded_macro, recorded);
    ASSERT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);

    // Ctrl+P plays it: the options menu opens, then closes two macro delays
    // later (one per key of the first group); long enough to see it open.
    init_txt_options.macro_ms = 300;
    ctrl_tap(SDLK_p);
    EXPECT_TRUE(run_until([] { return dynamic_cast<viewscreen_optionst *>(screen_stack.top()) != nullptr; }));
    EXPECT_TRUE(run_until([] { return dynamic_cast<viewscreen_titlest *>(screen_stack.top()) != nullptr; }));
    EXPECT_FALSE(session.ended());
}

TEST_F(DefaultFilesProgram, EscapeEnterAndArrowsWorkTheStandInScreens) {
    // Escape gives both the options key and LEAVESCREEN; the title leaves the
    // options key to the frame, which opens the options menu and ends the group.
    tap(SDLK_ESCAPE, 27);
    auto *menu = dynamic_cast<viewscreen_optionst *>(screen_stack.top());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(dynamic_cast<viewscreen_titlest *>(menu->parent), nullptr);
    EXPECT_NE(session.grid_text().find("Key Bindings"), std::string::npos);

    // Enter on "Key Bindings" opens the key binding centre above the menu.
    tap(SDLK_RETURN, '\r');
    auto *centre = dynamic_cast<KeybindingScreen *>(screen_stack.top());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->parent, menu);
    EXPECT_NE(session.grid_text().find("Key binding & macro center"), std::string::npos);

    // There the arrows and Enter open a key group; Escape goes back a page but
    // never closes the centre.
    tap(SDLK_DOWN);
    EXPECT_EQ(centre->main_menu.selection, 2);
    tap(SDLK_RETURN, '\r');
    EXPECT_EQ(centre->mode, KeybindingScreen::MODE_KEYS);
    tap(SDLK_ESCAPE, 27);
    EXPECT_EQ(centre->mode, KeybindingScreen::MODE_MAIN);
    EXPECT_EQ(screen_stack.top(), centre);

    // Up from the first row reaches "Exit, discard changes when KV quits".
    tap(SDLK_UP);
    tap(SDLK_UP);
    EXPECT_EQ(centre->main_menu.selected_value(), 1);
    tap(SDLK_RETURN, '\r');
    EXPECT_EQ(screen_stack.top(), menu);

    // Escape on the menu closes it (LEAVESCREEN and the options key both do).
    tap(SDLK_ESCAPE, 27);
    EXPECT_NE(dynamic_cast<viewscreen_titlest *>(screen_stack.top()), nullptr);
    EXPECT_FALSE(session.ended());

    // Escape, Down, Enter: "Quit" ends the program.
    tap(SDLK_ESCAPE, 27);
    tap(SDLK_DOWN);
    tap(SDLK_RETURN, '\r');
    EXPECT_TRUE(session.ended());
}

} // namespace
