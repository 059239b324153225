#include "interface/text_entry.h"

#include "interface/interface_key.h"
#include "interface/interface_key_table.h"

#include <cstring>

namespace {

constexpr int32_t no_char = 255;

bool has_char(const interface_key_set &keys, int32_t c) {
    return keys.count(interface_key_for_char(c)) != 0;
}

} // namespace

bool string_entry_apply_keys(std::string &text, int32_t max_length, int32_t flags, interface_key_set &keys) {
    // Later checks win over earlier ones.
    int32_t c = no_char;
    if (flags & STRING_ENTRY_LETTERS) {
        for (int32_t n = 'a'; n <= 'z'; ++n)
            if (has_char(keys, n))
                c = n;
        for (int32_t n = 'A'; n <= 'Z'; ++n)
            if (has_char(keys, n))
                c = n;
    }
    if ((flags & STRING_ENTRY_SPACE) && has_char(keys, ' '))
        c = ' ';
    if (keys.count(interface_key::STRING_A000))
        c = 0;
    if (flags & STRING_ENTRY_DIGITS) {
        for (int32_t n = '0'; n <= '9'; ++n)
            if (has_char(keys, n))
                c = n;
    }
    if (flags & STRING_ENTRY_ALL) {
        if (keys.count(interface_key::STRING_A000))
            c = 0;
        for (int32_t n = 1; n <= 254; ++n)
            if (n != 127 && has_char(keys, n))
                c = n;
        if (keys.count(interface_key::STRING_A255))
            return false;
    }
    if (c == no_char)
        return false;

    if (c == 0) {
        if (!text.empty())
            text.pop_back();
    } else {
        int32_t p = static_cast<int32_t>(text.size());
        if (p >= max_length)
            p = max_length - 1;
        if (p < 0)
            p = 0;
        if (static_cast<int32_t>(text.size()) < p + 1)
            text.resize(p + 1, '\0');
        if ((flags & STRING_ENTRY_UPPER) && c >= 'a' && c <= 'z')
            c -= 32;
        text[p] = static_cast<char>(c);
    }
    keys.clear();
    return true;
}

bool interface_string_entry_cstr(char *buffer, interface_key_set &keys) {
    std::string text(buffer);
    if (!string_entry_apply_keys(text, 76, STRING_ENTRY_LETTERS | STRING_ENTRY_SPACE | STRING_ENTRY_UPPER, keys))
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}
