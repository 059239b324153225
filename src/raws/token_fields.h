#pragma once
// The token field readers of the raw parsers' hot paths: the same answers as
// token_read_next_field and token_read_own_field (core/string_helpers.h),
// inlined where every token of every creature passes, with the field appended
// into the caller's emptied string instead of replaced in it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/string_helpers.h"

// As token_read_next_field: steps past the character at position, copies the
// field up to the separator or ']' and leaves position on what ended it.
inline bool raw_token_next_field(std::string &out, const std::string &line, int32_t &position, char separator) {
    if (&out == &line) // the field would overwrite the line it comes from
        return token_read_next_field(out, line, position, separator);
    out.clear();
    const size_t size = line.size();
    if (size == 0)
        return false;
    const auto length = static_cast<int64_t>(std::min<size_t>(size, std::numeric_limits<int32_t>::max()));
    const auto start = static_cast<size_t>(std::clamp<int64_t>(int64_t(position) + 1, 0, length));
    const char *text = line.data();
    size_t end = start;
    while (end < size && text[end] != separator && text[end] != ']')
        ++end;
    out.append(text + start, end - start);
    position = static_cast<int32_t>(end);
    return end != start;
}

// As token_read_own_field: nothing once the position is on the token's "]" or
// past the line.
inline bool raw_token_own_field(std::string &out, const std::string &line, int32_t &position) {
    const auto length = static_cast<int64_t>(std::min<size_t>(line.size(), std::numeric_limits<int32_t>::max()));
    if (position >= length || (position >= 0 && line[static_cast<size_t>(position)] == ']')) {
        out.clear();
        return false;
    }
    return raw_token_next_field(out, line, position, ':');
}
