#include "interface/interface_key_table.h"

#include "interface/interface_key.h"

#include <utility>

#include "interface/interface_key_table.inc"

two_way_mapst interface_key_tokens;
two_way_mapst interface_key_names;
two_way_mapst sdl_key_names;

namespace {

struct sdl_key_name_entry {
    int32_t code;
    const char *name;
};

// SDL 1.2 key codes and the names the bindings file uses for them. Letter keys
// are lower case; the modifier keys are named although their events never fire
// bindings of their own.
const sdl_key_name_entry sdl_key_name_table[] = {
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Enter"},
    {19, "Pause"},
    {27, "ESC"},
    {32, "Space"},
    {33, "Exclaim"},
    {34, "Quotedbl"},
    {35, "Hash"},
    {36, "Dollar"},
    {38, "Ampersand"},
    {39, "Quote"},
    {40, "Leftparen"},
    {41, "Rightparen"},
    {42, "Asterisk"},
    {43, "Plus"},
    {44, "Comma"},
    {45, "Minus"},
    {46, "Period"},
    {47, "Slash"},
    {58, "Colon"},
    {59, "Semicolon"},
    {60, "Less"},
    {61, "Equals"},
    {62, "Greater"},
    {63, "Question"},
    {64, "At"},
    {91, "Leftbracket"},
    {92, "Backslash"},
    {93, "Rightbracket"},
    {94, "Caret"},
    {95, "Underscore"},
    {96, "Backquote"},
    {127, "Delete"},
    {266, "Numpad Period"},
    {267, "Numpad Divide"},
    {268, "Numpad Multiply"},
    {269, "Numpad Minus"},
    {270, "Numpad Plus"},
    {271, "Numpad Enter"},
    {272, "Numpad Equals"},
    {273, "Up"},
    {274, "Down"},
    {275, "Right"},
    {276, "Left"},
    {277, "Insert"},
    {278, "Home"},
    {279, "End"},
    {280, "Page Up"},
    {281, "Page Down"},
    {300, "Numlock"},
    {301, "Capslock"},
    {302, "Scrollock"},
    {303, "Rshift"},
    {304, "Lshift"},
    {305, "Rctrl"},
    {306, "Lctrl"},
    {307, "Ralt"},
    {308, "Lalt"},
    {309, "Rmeta"},
    {310, "Lmeta"},
    {311, "Lsuper"},
    {312, "Rsuper"},
    {313, "Mode"},
    {314, "Compose"},
    {315, "Help"},
    {316, "Print"},
    {317, "Sysreq"},
    {318, "Break"},
    {319, "Menu"},
    {320, "Power"},
    {321, "Euro"},
    {322, "Undo"},
};

void insert_sdl_key_names() {
    for (const auto &entry : sdl_key_name_table)
        two_way_map_insert(sdl_key_names, entry.code, entry.name);
    for (int32_t d = 0; d <= 9; ++d) {
        two_way_map_insert(sdl_key_names, 48 + d, std::string(1, char('0' + d)));
        two_way_map_insert(sdl_key_names, 256 + d, "Numpad " + std::to_string(d));
    }
    for (int32_t c = 'a'; c <= 'z'; ++c)
        two_way_map_insert(sdl_key_names, c, std::string(1, char(c)));
    for (int32_t f = 1; f <= 15; ++f)
        two_way_map_insert(sdl_key_names, 281 + f, "F" + std::to_string(f));
}

constexpr int32_t first_string_key = static_cast<int32_t>(interface_key::STRING_A000);

} // namespace

const interface_key_groupst interface_key_groups[interface_key_group_count] = {
    {"General", interface_key::NONE, interface_key::CUSTOM_ALT_Z},
    {"World", interface_key::WORLD_PARAM_TITLE, interface_key::LEGENDS_STRING_FILTER},
    {"Adventurer", interface_key::A_RETURN_TO_ARENA, interface_key::A_BARTER_TRADE},
    {"Holdling mode", interface_key::D_ONESTEP, interface_key::IMAGE_CREATOR_DONE},
    {"Embark", interface_key::SETUP_EMBARK, interface_key::SETUPGAME_VIEW_PROFILE_PROBLEMS},
    {"Building", interface_key::BUILDJOB_ADD, interface_key::LOCATION_SET_NUMBER_2},
    {"Workshop", interface_key::HOTKEY_MAKE_ASH, interface_key::HOTKEY_TRAP_PULL_LEVER},
    {"Pilezone", interface_key::BUILDJOB_STOCKPILE_MASTER, interface_key::CIVZONE_GATHER_OPTIONS_GATHER_FALLEN},
    {"Stockorder", interface_key::STORES_VIEW, interface_key::ORDERS_ZONE_FISHING},
    {"Militia", interface_key::D_MILITARY_CREATE_SQUAD, interface_key::D_SQUAD_SCH_MS_NAME},
    {"Text entry", interface_key::STRING_A000, interface_key::STRING_A255},
};

void two_way_map_insert(two_way_mapst &map, int32_t code, const std::string &text) {
    map.forward.emplace(code, text);
    map.reverse.emplace(text, code);
}

void interface_key_table_init() {
    for (int32_t k = 0; k < interface_key_count; ++k) {
        two_way_map_insert(interface_key_tokens, k, interface_key_token_table[k]);
        two_way_map_insert(interface_key_names, k, interface_key_name_table[k]);
    }
    insert_sdl_key_names();
}

bool interface_key_from_token(const std::string &token, interface_key &key) {
    auto it = interface_key_tokens.reverse.find(token);
    if (it == interface_key_tokens.reverse.end())
        return false;
    key = static_cast<interface_key>(it->second);
    return true;
}

std::string interface_key_token_or_none(int32_t key) {
    auto it = interface_key_tokens.forward.find(key);
    return it == interface_key_tokens.forward.end() ? std::string("NO BINDING") : it->second;
}

std::string interface_key_name_or_none(int32_t key) {
    auto it = interface_key_names.forward.find(key);
    return it == interface_key_names.forward.end() ? std::string("NO BINDING") : it->second;
}

interface_key interface_key_for_char(int32_t c) {
    if (c < 0 || c > 255 || c == 127)
        return interface_key::NONE;
    return static_cast<interface_key>(c < 127 ? first_string_key + c : first_string_key - 1 + c);
}

int32_t interface_key_char_code(interface_key key) {
    int32_t k = static_cast<int32_t>(key);
    if (k < first_string_key || k > static_cast<int32_t>(interface_key::STRING_A255))
        return -1;
    int32_t c = k - first_string_key;
    return c < 127 ? c : c + 1;
}

int32_t sdl_key_code_from_name(const std::string &name) {
    auto it = sdl_key_names.reverse.find(name);
    return it == sdl_key_names.reverse.end() ? -1 : it->second;
}

std::string sdl_key_name_or_empty(int32_t code) {
    auto it = sdl_key_names.forward.find(code);
    return it == sdl_key_names.forward.end() ? std::string() : it->second;
}
