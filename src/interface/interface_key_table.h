#pragma once
// Tokens and display names of the interface keys, the names of SDL key codes
// used by the bindings file, and the key groups of the key binding screen.
// The tables are filled once at start-up by interface_key_table_init and are
// read-only afterwards.

#include <cstdint>
#include <map>
#include <string>

enum class interface_key : int32_t;

// Two ordered maps kept in step; each direction keeps the first insertion.
struct two_way_mapst {
    std::map<int32_t, std::string> forward;
    std::map<std::string, int32_t> reverse;
};

void two_way_map_insert(two_way_mapst &map, int32_t code, const std::string &text);

extern two_way_mapst interface_key_tokens;
extern two_way_mapst interface_key_names;
extern two_way_mapst sdl_key_names;

// Fills the three tables. Safe to call again: insertions keep what is there.
void interface_key_table_init();

// Exact, case-sensitive token lookup; false when the token is unknown.
bool interface_key_from_token(const std::string &token, interface_key &key);
// The key's token, or "NO BINDING" for a value that is not a key.
std::string interface_key_token_or_none(int32_t key);
// The key's display name, or "NO BINDING".
std::string interface_key_name_or_none(int32_t key);

// The string key that types character code c (0-255); NONE for 127 and for
// codes outside 0-255.
interface_key interface_key_for_char(int32_t c);
// The character code a string key types, or -1 for any other key.
int32_t interface_key_char_code(interface_key key);

// The SDL key code of a name, or -1 for a name not in sdl_key_names.
int32_t sdl_key_code_from_name(const std::string &name);
// The name of an SDL key code, or the empty string when it has none.
std::string sdl_key_name_or_empty(int32_t code);

struct interface_key_groupst {
    std::string name;
    interface_key first;
    interface_key last; // inclusive
};

inline constexpr int interface_key_group_count = 11;
// In the order the key binding screen lists them (not numeric order).
extern const interface_key_groupst interface_key_groups[interface_key_group_count];
