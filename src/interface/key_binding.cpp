#include "interface/key_binding.h"

#include "interface/input_messages.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

std::multimap<key_bindingst, interface_key> key_bindings;
std::map<interface_key, key_repeat_mode> key_repeat_modes;
std::map<interface_key, std::set<std::string>> key_binding_texts;
std::string key_bindings_file;

namespace {

// Values compare as their kind stores them: characters unsigned 16-bit, SDL key
// codes signed, buttons unsigned 8-bit. Ours are kept in range, so plain ints do.
int32_t comparable_value(const key_bindingst &b) {
    switch (b.kind) {
    case BINDING_CHARACTER:
        return static_cast<uint16_t>(b.value);
    case BINDING_MOUSE_BUTTON:
        return static_cast<uint8_t>(b.value);
    default:
        return b.value;
    }
}

void binding_say(const std::string &line) {
    std::cout << line << '\n' << std::flush;
}

void add_binding(const key_bindingst &binding, interface_key key, bool with_text) {
    key_bindings.emplace(binding, key);
    if (with_text)
        key_binding_text_add(key, key_binding_text(binding));
}

// Reads the binding lines of one block starting at index i; returns the index of
// the first line that is not a binding line.
size_t read_block(const std::vector<std::string> &lines, size_t i, interface_key key) {
    std::vector<std::string> cap;
    for (; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (match_bracket_pattern(line, "[SYM:*:*]", cap)) {
            int32_t code = sdl_key_code_from_name(cap[2]);
            if (code < 0) {
                binding_say("Unknown SDLKey: " + cap[2]);
                continue;
            }
            auto mods = static_cast<uint8_t>(std::atoi(cap[1].c_str()));
            add_binding(key_bindingst::sdl_key(code, mods), key, true);
        } else if (match_bracket_pattern(line, "[KEY:*]", cap)) {
            auto c = static_cast<uint16_t>(decode_utf8_char(cap[1]));
            if (c == 0) {
                binding_say("Broken unicode: " + line);
                continue;
            }
            // Characters from 256 up have no byte of their own to show.
            add_binding(key_bindingst::character(c), key, c < 256);
        } else if (match_bracket_pattern(line, "[BUTTON:*:*]", cap)) {
            auto button = static_cast<uint8_t>(std::atoi(cap[2].c_str()));
            if (button == 0) {
                binding_say("Broken button (should be [BUTTON:#:#]): " + line);
                continue;
            }
            auto mods = static_cast<uint8_t>(std::atoi(cap[1].c_str()));
            add_binding(key_bindingst::mouse_button(button, mods), key, true);
        } else {
            break;
        }
    }
    return i;
}

std::string binding_line(const key_bindingst &b) {
    switch (b.kind) {
    case BINDING_CHARACTER:
        return "[KEY:" + encode_utf8_char(static_cast<uint16_t>(b.value)) + "]";
    case BINDING_SDL_KEY:
        return "[SYM:" + std::to_string(b.modifiers) + ":" + sdl_key_name_or_empty(b.value) + "]";
    default:
        return "[BUTTON:" + std::to_string(b.modifiers) + ":" + std::to_string(static_cast<uint8_t>(b.value)) + "]";
    }
}

} // namespace

bool operator<(const key_bindingst &a, const key_bindingst &b) {
    if (a.modifiers != b.modifiers)
        return a.modifiers < b.modifiers;
    if (a.kind != b.kind)
        return a.kind < b.kind;
    return comparable_value(a) < comparable_value(b);
}

bool operator==(const key_bindingst &a, const key_bindingst &b) {
    return a.modifiers == b.modifiers && a.kind == b.kind && comparable_value(a) == comparable_value(b);
}

void key_binding_tables_clear() {
    key_bindings.clear();
    key_repeat_modes.clear();
    key_binding_texts.clear();
}

bool match_bracket_pattern(const std::string &line, const std::string &pattern, std::vector<std::string> &captures) {
    captures.clear();
    captures.push_back(line);
    size_t i = 0;
    for (char pc : pattern) {
        if (pc == '*') {
            std::string field;
            // The first character is taken whatever it is, so a field is never empty
            // unless the line ends before it.
            if (i < line.size())
                field += line[i++];
            while (i < line.size() && line[i] != ':' && line[i] != ']')
                field += line[i++];
            captures.push_back(field);
        } else {
            if (i >= line.size() || line[i] != pc)
                return false;
            ++i;
        }
    }
    return true;
}

int32_t decode_utf8_char(const std::string &text) {
    if (text.empty())
        return 0;
    auto b0 = static_cast<unsigned char>(text[0]);
    int len;
    int32_t cp;
    if (b0 < 0x80) {
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (text.size() < static_cast<size_t>(len))
        return 0;
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(text[k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

std::string encode_utf8_char(int32_t cp) {
    std::string out;
    if (cp < 0 || cp > 0x10FFFF)
        return out;
    if (cp <= 0x7F) {
        out += static_cast<char>(cp);
    } else if (cp <= 0x7FF) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0xFFFF) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string repeat_mode_name(int32_t mode) {
    switch (mode) {
    case REPEAT_NOT:
        return "REPEAT_NOT";
    case REPEAT_SLOW:
        return "REPEAT_SLOW";
    case REPEAT_FAST:
        return "REPEAT_FAST";
    default:
        return "REPEAT_BROKEN";
    }
}

std::string modifier_prefix_text(uint8_t modifiers) {
    std::string out;
    if (modifiers & MODIFIER_SHIFT)
        out += "Shift+";
    if (modifiers & MODIFIER_CTRL)
        out += "Ctrl+";
    if (modifiers & MODIFIER_ALT)
        out += "Alt+";
    return out;
}

std::string key_binding_text(const key_bindingst &binding) {
    std::string out = modifier_prefix_text(binding.modifiers);
    switch (binding.kind) {
    case BINDING_CHARACTER:
        out += static_cast<char>(binding.value & 0xFF);
        break;
    case BINDING_SDL_KEY: {
        std::string name = sdl_key_name_or_empty(binding.value);
        out += name.empty() ? "SDL+" + std::to_string(binding.value) : name;
        break;
    }
    case BINDING_MOUSE_BUTTON:
        out += "Button " + std::to_string(static_cast<uint8_t>(binding.value));
        break;
    default:
        break;
    }
    return out;
}

void key_binding_text_add(interface_key key, std::string text) {
    if (text == " ")
        text = "Space";
    else if (text == "\t")
        text = "Tab";
    key_binding_texts[key].insert(std::move(text));
}

std::string binding_display_name(interface_key key) {
    auto it = key_binding_texts.find(key);
    if (it == key_binding_texts.end() || it->second.empty()) {
        binding_say("Missing binding displayed: " + interface_key_token_or_none(static_cast<int32_t>(key)));
        return "?";
    }
    return *it->second.begin();
}

bool key_binding_writable(const key_bindingst &binding) {
    switch (binding.kind) {
    case BINDING_CHARACTER: {
        auto c = static_cast<uint16_t>(binding.value);
        // 0 reads back as broken, and a line feed would split the line.
        return c != 0 && c != '\n' && binding.modifiers == 0;
    }
    case BINDING_SDL_KEY:
        return !sdl_key_name_or_empty(binding.value).empty();
    case BINDING_MOUSE_BUTTON:
        return static_cast<uint8_t>(binding.value) != 0;
    default:
        return false;
    }
}

bool key_binding_load(const std::string &path, bool abort_if_missing) {
    binding_say("Loading bindings from " + path);
    key_bindings_file = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        input_message_box(path + " not found, or I/O error encountered");
        if (abort_if_missing)
            std::abort();
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Files edited on another system may end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }

    std::vector<std::string> cap;
    size_t i = 0;
    while (i < lines.size()) {
        if (!match_bracket_pattern(lines[i], "[BIND:*:*]", cap)) {
            ++i;
            continue;
        }
        interface_key key;
        if (!interface_key_from_token(cap[1], key)) {
            binding_say("Unknown binding: " + cap[1]);
            ++i;
            continue;
        }
        key_repeat_mode mode = REPEAT_NOT;
        if (cap[2] == "REPEAT_FAST")
            mode = REPEAT_FAST;
        else if (cap[2] == "REPEAT_SLOW")
            mode = REPEAT_SLOW;
        else if (cap[2] != "REPEAT_NOT")
            binding_say("Broken repeat request: " + cap[2]);
        key_repeat_modes[key] = mode;
        i = read_block(lines, i + 1, key);
    }
    return true;
}

bool key_binding_save() {
    binding_say("Saving bindings to " + key_bindings_file);
    const std::string partial = key_bindings_file + ".partial";
    std::FILE *out = std::fopen(partial.c_str(), "wb");
    if (!out) {
        input_message_box("Failed to open " + partial + " for writing");
        return false;
    }
    std::multimap<interface_key, key_bindingst> by_key;
    for (const auto &[binding, key] : key_bindings)
        by_key.emplace(key, binding);

    // Every key with bindings or a repeat mode gets its block, NONE included, so
    // that a key whose bindings were all removed keeps its repeat mode.
    std::set<interface_key> keys;
    for (const auto &entry : by_key)
        keys.insert(entry.first);
    for (const auto &entry : key_repeat_modes)
        keys.insert(entry.first);

    bool failed = false;
    for (interface_key key : keys) {
        auto mode = key_repeat_modes.find(key);
        std::string text = "[BIND:" + interface_key_token_or_none(static_cast<int32_t>(key)) + ":" +
                           repeat_mode_name(mode == key_repeat_modes.end() ? REPEAT_NOT : mode->second) + "]\n";
        auto [first, last] = by_key.equal_range(key);
        for (auto it = first; it != last; ++it) {
            if (!key_binding_writable(it->second)) {
                binding_say("Binding not written, the file cannot hold it: " +
                    interface_key_token_or_none(static_cast<int32_t>(key)) + " " + key_binding_text(it->second));
                continue;
            }
            text += binding_line(it->second) + "\n";
        }
        if (std::ferror(out) || std::fputs(text.c_str(), out) < 0) {
            failed = true;
            break;
        }
    }
    if (std::fflush(out) != 0 || std::ferror(out))
        failed = true;
    if (failed) {
        std::fclose(out);
        input_message_box("I/O error while writing keyboard mapping");
        return false;
    }
    if (std::fclose(out) != 0) {
        input_message_box("I/O error while writing keyboard mapping");
        return false;
    }
    std::remove(key_bindings_file.c_str());
    if (std::rename(partial.c_str(), key_bindings_file.c_str()) != 0) {
        input_message_box("I/O error while writing keyboard mapping");
        return false;
    }
    return true;
}
