#include "input_test_support.h"

#include "interface/interface_key.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace {

using K = interface_key;

class KeyBindingFile : public InputStateTest {
protected:
    // Loads text as the bindings file and gives what the reader printed.
    std::string load(const std::string &text) {
        dir.write("interface.txt", text);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(key_binding_load("interface.txt", false));
        return testing::internal::GetCapturedStdout();
    }
    std::vector<key_bindingst> bindings_of(K key) {
        std::vector<key_bindingst> out;
        for (const auto &[b, k] : key_bindings)
            if (k == key)
                out.push_back(b);
        return out;
    }
    std::string display(K key) {
        testing::internal::CaptureStdout();
        std::string text = binding_display_name(key);
        last_output = testing::internal::GetCapturedStdout();
        return text;
    }

    ScopedWorkDir dir;
    std::string last_output;
};

TEST_F(KeyBindingFile, BracketPatternFields) {
    std::vector<std::string> cap;
    ASSERT_TRUE(match_bracket_pattern("[BIND:SELECT:REPEAT_NOT] trailing", "[BIND:*:*]", cap));
    ASSERT_EQ(cap.size(), 3u);
    EXPECT_EQ(cap[1], "SELECT");
    EXPECT_EQ(cap[2], "REPEAT_NOT");
    // The first character of a field is taken whatever it is.
    ASSERT_TRUE(match_bracket_pattern("[KEY::]", "[KEY:*]", cap));
    EXPECT_EQ(cap[1], ":");
    ASSERT_TRUE(match_bracket_pattern("[KEY:]]", "[KEY:*]", cap));
    EXPECT_EQ(cap[1], "]");
    EXPECT_FALSE(match_bracket_pattern(" [KEY:a]", "[KEY:*]", cap));
    EXPECT_FALSE(match_bracket_pattern("[key:a]", "[KEY:*]", cap));
    EXPECT_FALSE(match_bracket_pattern("[KEY:", "[KEY:*]", cap));
}

TEST_F(KeyBindingFile, Utf8DecodeAndEncode) {
    EXPECT_EQ(decode_utf8_char(""), 0);
    EXPECT_EQ(decode_utf8_char("a"), 97);
    EXPECT_EQ(decode_utf8_char("\xC3\xA9"), 233);
    EXPECT_EQ(decode_utf8_char("\xE2\x82\xAC"), 0x20AC);
    EXPECT_EQ(decode_utf8_char("\xF0\x9F\x98\x80"), 0x1F600);
    EXPECT_EQ(decode_utf8_char("\xA9"), 0);
    EXPECT_EQ(decode_utf8_char("\xF8\x80"), 0);
    EXPECT_EQ(decode_utf8_char("\xE2\x82"), 0);
    EXPECT_EQ(decode_utf8_char("\xC3\x41"), 0);
    for (int32_t cp : {1, 127, 128, 2047, 2048, 65535, 65536, 0x10FFFF})
        EXPECT_EQ(decode_utf8_char(encode_utf8_char(cp)), cp) << cp;
    EXPECT_EQ(encode_utf8_char(0x110000), "");
}

TEST_F(KeyBindingFile, DisplayTexts) {
    EXPECT_EQ(repeat_mode_name(7), "REPEAT_BROKEN");
    EXPECT_EQ(modifier_prefix_text(3), "Shift+Ctrl+");
    EXPECT_EQ(modifier_prefix_text(7), "Shift+Ctrl+Alt+");
    EXPECT_EQ(key_binding_text(key_bindingst::sdl_key(97, 1)), "Shift+a");
    EXPECT_EQ(key_binding_text(key_bindingst::sdl_key(273, 3)), "Shift+Ctrl+Up");
    EXPECT_EQ(key_binding_text(key_bindingst::sdl_key(999, 0)), "SDL+999");
    EXPECT_EQ(key_binding_text(key_bindingst::mouse_button(2, 4)), "Alt+Button 2");
    EXPECT_EQ(key_binding_text(key_bindingst::character(233)), "\xE9");
}

TEST_F(KeyBindingFile, ReaderBindsAndReports) {
    std::string out = load("[BIND:LEAVESCREEN:REPEAT_NOT]\n"
                           "[SYM:0:ESC]\n"
                           "[BIND:SELECT:REPEAT_SLOW]\n"
                           "[BIND:CURSOR_UP:REPEAT_FAST]\n"
                           "[SYM:1:a]\n"
                           "[SYM:3:Up]\n"
                           "[SYM:0:A]\n"
                           "[BUTTON:4:2]\n"
                           "[BUTTON:0:0]\n"
                           "[KEY: ]\n"
                           "[KEY:\xC3\xA9]\n"
                           "[KEY:\xA9x]\n"
                           "[BIND:NO_SUCH_KEY:REPEAT_NOT]\n"
                           "[SYM:0:b]\n"
                           "[BIND:HELP:REPEAT_SOMETIMES]\n"
                           "[KEY:\xE2\x82\xAC]\n"
                           "[BIND:CURSOR_UP:REPEAT_SLOW]\n"
                           "[KEY:k]\r\n"
                           "stray line\n");
    EXPECT_EQ(out, "Loading bindings from interface.txt\n"
                   "Unknown SDLKey: A\n"
                   "Broken button (should be [BUTTON:#:#]): [BUTTON:0:0]\n"
                   "Broken unicode: [KEY:\xA9x]\n"
                   "Unknown binding: NO_SUCH_KEY\n"
                   "Broken repeat request: REPEAT_SOMETIMES\n");
    EXPECT_EQ(keys_bound_to(key_bindingst::sdl_key(27, 0)), interface_key_set{K::LEAVESCREEN});
    EXPECT_EQ(display(K::LEAVESCREEN), "ESC");
    // A header directly followed by another sets the mode without a binding.
    EXPECT_EQ(key_repeat_modes.at(K::SELECT), REPEAT_SLOW);
    EXPECT_TRUE(bindings_of(K::SELECT).empty());
    // Two blocks: bindings of both, mode of the second.
    EXPECT_EQ(key_repeat_modes.at(K::CURSOR_UP), REPEAT_SLOW);
    EXPECT_EQ(bindings_of(K::CURSOR_UP).size(), 6u);
    EXPECT_EQ(key_binding_texts.at(K::CURSOR_UP),
              (std::set<std::string>{"Alt+Button 2", "Shift+Ctrl+Up", "Shift+a", "Space", "\xE9", "k"}));
    EXPECT_EQ(key_repeat_modes.at(K::HELP), REPEAT_NOT);
    // A character above 255 binds but has nothing to show.
    EXPECT_EQ(keys_bound_to(key_bindingst::character(0x20AC)), interface_key_set{K::HELP});
    EXPECT_EQ(display(K::HELP), "?");
    EXPECT_EQ(last_output, "Missing binding displayed: HELP\n");
}

TEST_F(KeyBindingFile, MissingFileReportsAndFails) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(key_binding_load("nowhere/interface.txt", false));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "nowhere/interface.txt not found, or I/O error encountered");
}

TEST_F(KeyBindingFile, RoundTripKeepsEveryReadableBinding) {
    load("[BIND:NONE:REPEAT_FAST]\n[SYM:0:F15]\n"
         "[BIND:SELECT:REPEAT_SLOW]\n[SYM:0:Enter]\n[SYM:0:Numpad Enter]\n[BUTTON:0:2]\n"
         "[BIND:MENU_CONFIRM:REPEAT_NOT]\n[SYM:0:Enter]\n"
         "[BIND:STRING_A058:REPEAT_SLOW]\n[KEY::]\n"
         "[BIND:STRING_A093:REPEAT_SLOW]\n[KEY:]]\n"
         "[BIND:STRING_A013:REPEAT_SLOW]\n[KEY:\r]\n"
         "[BIND:CURSOR_UP:REPEAT_FAST]\n[SYM:7:Up]\n[KEY:\xE2\x82\xAC]\n[SYM:2:Up]\n[SYM:2:Up]\n"
         "[BIND:HELP:REPEAT_SLOW]\n");
    const auto bindings = key_bindings;
    const auto modes = key_repeat_modes;
    const auto texts = key_binding_texts;
    ASSERT_EQ(keys_bound_to(key_bindingst::sdl_key(13, 0)), (interface_key_set{K::SELECT, K::MENU_CONFIRM}));

    testing::internal::CaptureStdout();
    ASSERT_TRUE(key_binding_save());
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "interface.txt.partial"));
    key_binding_tables_clear();
    load(dir.read("interface.txt"));

    EXPECT_EQ(key_repeat_modes, modes);
    EXPECT_EQ(key_binding_texts, texts);
    ASSERT_EQ(key_bindings.size(), bindings.size());
    auto a = bindings.begin();
    for (auto b = key_bindings.begin(); b != key_bindings.end(); ++a, ++b) {
        EXPECT_TRUE(a->first == b->first);
        EXPECT_EQ(a->second, b->second);
    }
    EXPECT_EQ(keys_bound_to(key_bindingst::sdl_key(296, 0)), interface_key_set{K::NONE});
}

TEST_F(KeyBindingFile, WriterLeavesOutWhatCannotBeReadBack) {
    key_bindings_file = "interface.txt";
    key_bindings.emplace(key_bindingst::sdl_key(999, 0), K::SELECT); // no name
    key_bindings.emplace(key_bindingst::character('\n'), K::SELECT); // would split its line
    key_bindings.emplace(key_bindingst::sdl_key(13, 0), K::SELECT);
    key_repeat_modes[K::SELECT] = REPEAT_SLOW;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(key_binding_save());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Binding not written, the file cannot hold it: SELECT SDL+999"), std::string::npos);
    EXPECT_EQ(dir.read("interface.txt"), "[BIND:SELECT:REPEAT_SLOW]\n[SYM:0:Enter]\n");
}

TEST_F(KeyBindingFile, FailedWriteLeavesRealFileAlone) {
    dir.write("interface.txt", "[BIND:SELECT:REPEAT_NOT]\n[SYM:0:Enter]\n");
    key_bindings_file = "interface.txt";
    key_bindings.emplace(key_bindingst::sdl_key(27, 0), K::LEAVESCREEN);
    std::filesystem::create_symlink("/dev/full", dir.path() / "interface.txt.partial");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(key_binding_save());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "I/O error while writing keyboard mapping");
    EXPECT_EQ(dir.read("interface.txt"), "[BIND:SELECT:REPEAT_NOT]\n[SYM:0:Enter]\n");

    boxes.clear();
    key_bindings_file = "no/such/folder/interface.txt";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(key_binding_save());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Failed to open no/such/folder/interface.txt.partial for writing");
}

} // namespace

namespace {

TEST_F(KeyBindingFile, ShippedFileLoadsCleanlyWithEveryKey) {
    testing::internal::CaptureStdout();
    ASSERT_TRUE(key_binding_load(std::string(KV_SOURCE_DIR) + "/data/init/interface.txt", false));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out; // only the "Loading bindings" line
    EXPECT_EQ(key_repeat_modes.size(), 1545u);
    EXPECT_EQ(keys_bound_to(key_bindingst::sdl_key(13, 0)), (interface_key_set{K::SELECT, K::MENU_CONFIRM}));
    EXPECT_TRUE(keys_bound_to(key_bindingst::sdl_key(27, 0)).count(K::LEAVESCREEN));
    EXPECT_TRUE(keys_bound_to(key_bindingst::sdl_key(264, 0)).count(K::CURSOR_UP));
    EXPECT_EQ(keys_bound_to(key_bindingst::sdl_key(8, 0)), interface_key_set{K::STRING_A000});
    for (int32_t c = 32; c <= 255; ++c) {
        if (c == 127)
            continue;
        EXPECT_TRUE(keys_bound_to(key_bindingst::character(c)).count(interface_key_for_char(c))) << c;
    }
    // Control characters type nothing, so Enter and Backspace cannot leak into text.
    EXPECT_TRUE(keys_bound_to(key_bindingst::character(13)).empty());
    EXPECT_TRUE(keys_bound_to(key_bindingst::character(8)).empty());
    // Every key a screen may show has something to show.
    for (int32_t k = 1; k < 1544; ++k) {
        if (k > 1289 && k < 1289 + 32)
            continue;
        EXPECT_TRUE(key_binding_texts.count(static_cast<K>(k))) << interface_key_token_or_none(k);
    }
}

} // namespace
