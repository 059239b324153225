#pragma once
// Bindings of physical inputs (typed characters, SDL keys with modifiers, mouse
// buttons with modifiers) to interface keys, their repeat modes, the bindings
// file data/init/interface.txt and the texts that show a binding to the player.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class interface_key : int32_t;

inline constexpr uint8_t MODIFIER_SHIFT = 1;
inline constexpr uint8_t MODIFIER_CTRL = 2;
inline constexpr uint8_t MODIFIER_ALT = 4;

enum key_binding_kind : int32_t {
    BINDING_CHARACTER = 0,
    BINDING_SDL_KEY = 1,
    BINDING_MOUSE_BUTTON = 2,
};

// One binding, and equally one pressed or released input.
struct key_bindingst {
    int32_t kind = BINDING_CHARACTER;
    uint8_t modifiers = 0; // always 0 for characters
    uint8_t scancode = 0;  // only the release of characters uses it; takes no part in comparisons
    // Character: 16-bit unicode value; SDL key: the SDL 1.2 key code; mouse: the button number.
    int32_t value = 0;

    static key_bindingst character(uint16_t c, uint8_t scancode = 0) { return {BINDING_CHARACTER, 0, scancode, c}; }
    static key_bindingst sdl_key(int32_t code, uint8_t modifiers, uint8_t scancode = 0) {
        return {BINDING_SDL_KEY, modifiers, scancode, code};
    }
    static key_bindingst mouse_button(uint8_t button, uint8_t modifiers) {
        return {BINDING_MOUSE_BUTTON, modifiers, 0, button};
    }
};

// Modifiers, then kind, then value; the scancode is ignored.
bool operator<(const key_bindingst &a, const key_bindingst &b);
bool operator==(const key_bindingst &a, const key_bindingst &b);

enum key_repeat_mode : int32_t {
    REPEAT_NOT = 0,
    REPEAT_SLOW = 1,
    REPEAT_FAST = 2,
};

extern std::multimap<key_bindingst, interface_key> key_bindings;
extern std::map<interface_key, key_repeat_mode> key_repeat_modes;
extern std::map<interface_key, std::set<std::string>> key_binding_texts;
extern std::string key_bindings_file;

// Empties the three tables (for tests and a fresh load).
void key_binding_tables_clear();

// Reads the file into the tables, adding to what is there. A file that cannot be
// opened shows a box and ends the program when abort_if_missing is set (there are
// no built-in bindings); otherwise it returns false.
bool key_binding_load(const std::string &path, bool abort_if_missing = true);
// Writes the tables to key_bindings_file through "<file>.partial"; the real file
// is replaced only when everything was written. False on any failure.
bool key_binding_save();

// True when the line matches the pattern; captures gets the whole line, then each field.
bool match_bracket_pattern(const std::string &line, const std::string &pattern, std::vector<std::string> &captures);
int32_t decode_utf8_char(const std::string &text);
std::string encode_utf8_char(int32_t code_point);

std::string repeat_mode_name(int32_t mode);
std::string modifier_prefix_text(uint8_t modifiers);
std::string key_binding_text(const key_bindingst &binding);
void key_binding_text_add(interface_key key, std::string text);
// The smallest display text of the key's bindings, or "?" (logged) when it has none.
std::string binding_display_name(interface_key key);

// Whether the bindings file can carry this binding: the writer leaves out what
// the reader could not read back.
bool key_binding_writable(const key_bindingst &binding);
