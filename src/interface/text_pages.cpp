#include "interface/text_pages.h"

#include "core/compressed_file.h"
#include "core/string_helpers.h"

#include <algorithm>
#include <climits>

// This file is also compiled into the packing tool (tools/textpack), so it
// depends on the stream and the string helpers only.

namespace {

// Per-position key of the scrambling; the rule rotates the 255 non-zero byte
// values, so a zero byte is never produced.
uint32_t scramble_key(size_t i) {
    return static_cast<uint32_t>((i * 89 + 23) % 255);
}

// Damage inside a text file makes the read fail instead of ending the program.
void quiet_damage_handler(const char *) {}

class damage_handler_scope {
public:
    damage_handler_scope() : old_(set_compressed_file_damage_handler(quiet_damage_handler)) {}
    ~damage_handler_scope() { set_compressed_file_damage_handler(old_); }
    damage_handler_scope(const damage_handler_scope &) = delete;
    damage_handler_scope &operator=(const damage_handler_scope &) = delete;

private:
    compressed_file_damage_handler old_;
};

std::string last_path_component(const std::string &path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Smallest stored size of one line: its character count and an empty string.
constexpr int64_t min_line_bytes = 4 + 2;

bool read_lines(compressed_filest &file, string_list &lines, const std::string &expected_name, bool marker_check,
                bool unscramble) {
    int32_t count = 0;
    if (!file.read_int32(count) || count < 0)
        return false;
    // A count the rest of the file cannot hold is refused before anything is reserved.
    if (static_cast<int64_t>(count) * min_line_bytes > file.remaining_bound())
        return false;
    std::string folded_name = expected_name;
    fold_string_to_plain_lower(folded_name);
    for (int32_t i = 0; i < count; ++i) {
        int32_t length = 0;
        std::string line;
        if (!file.read_int32(length) || !file.read_string(line))
            return false;
        if (unscramble)
            text_line_unscramble(line, length);
        if (i == 0) {
            std::string folded = line;
            fold_string_to_plain_lower(folded);
            if (folded != folded_name)
                return false;
        } else if (i == 1 && marker_check && line != packed_text_marker_line) {
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

} // namespace

void text_line_scramble(std::string &line, int64_t count) {
    size_t n = count <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(count), line.size());
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = static_cast<uint8_t>(line[i]);
        if (c == 0)
            continue;
        line[i] = static_cast<char>((c - 1 + scramble_key(i)) % 255 + 1);
    }
}

void text_line_unscramble(std::string &line, int64_t count) {
    size_t n = count <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(count), line.size());
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = static_cast<uint8_t>(line[i]);
        if (c == 0)
            continue;
        line[i] = static_cast<char>((c - 1 + 255 - scramble_key(i)) % 255 + 1);
    }
}

bool packed_text_file_read(string_list &lines, const std::string &path, bool marker_check, bool unscramble) {
    lines.clear();
    std::string name = last_path_component(path);
    if (name.size() > packed_text_max_name_length)
        return false;
    // Paths written with backslashes name the same folders here.
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    damage_handler_scope quiet;
    compressed_filest file;
    if (!file.open(native, true))
        return false;
    bool ok = read_lines(file, lines, name, marker_check, unscramble) && !file.failed();
    file.close();
    if (!ok)
        lines.clear();
    return ok;
}

bool packed_text_file_write(const string_list &lines, const std::string &path, bool scramble) {
    if (lines.size() > static_cast<size_t>(INT32_MAX))
        return false;
    for (const std::string &line : lines)
        if (line.size() > static_cast<size_t>(compressed_file_max_string_length))
            return false;
    compressed_filest file;
    file.reset_small_buffers();
    if (!file.open(path, false))
        return false;
    bool ok = file.write_int32(static_cast<int32_t>(lines.size()));
    for (size_t i = 0; ok && i < lines.size(); ++i) {
        std::string stored = lines[i];
        if (scramble)
            text_line_scramble(stored, static_cast<int64_t>(stored.size()));
        ok = file.write_int32(static_cast<int32_t>(stored.size())) && file.write_string(stored);
    }
    ok = ok && file.flush_chunk();
    file.close();
    return ok && !file.failed();
}

int32_t text_page_checksum(const std::string &line) {
    uint32_t sum = 0; // wraps like the int32 it is stored as
    for (char c : line) {
        int32_t v = static_cast<int8_t>(c);
        sum += static_cast<uint32_t>(v * v);
    }
    return static_cast<int32_t>(sum);
}

int32_t text_page_line_number(const std::string &line) {
    size_t end = line.find_first_of("~]");
    return string_to_int(line.substr(0, end));
}

std::string text_page_line_text(const std::string &line) {
    size_t start = line.find_first_of("~]");
    if (start == std::string::npos || line[start] != '~')
        return {};
    ++start;
    size_t end = line.find_first_of("~]", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string text_page_index_folder() {
    return "data";
}

std::string text_page_index_file_name() {
    return "index";
}

std::string text_page_index_path() {
    return text_page_index_folder() + "/" + text_page_index_file_name();
}

text_page_failure text_page_find(std::string &out, int32_t n, const string_list &index_lines,
                                 const int32_t (&expected)[text_page_checked_count]) {
    if (index_lines.empty())
        return text_page_failure::index_unreadable;
    // Line 0, the index's own name, is looked at like the others: with no
    // number in it, it reads as page 0.
    for (size_t i = 0; i < index_lines.size(); ++i) {
        const std::string &line = index_lines[i];
        if (line.empty() || text_page_line_number(line) != n)
            continue;
        if (n >= 1 && n <= text_page_checked_count && text_page_checksum(line) != expected[n - 1])
            return text_page_failure::page_altered;
        std::string text = text_page_line_text(line);
        for (char &c : text)
            if (c == '\\')
                c = '/';
        out = std::move(text);
        return text_page_failure::none;
    }
    return text_page_failure::page_missing;
}
