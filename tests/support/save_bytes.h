#pragma once
// Helpers for save-format tests: the logical bytes a writer produces, a reader
// run over given bytes at a given save version, and little-endian words.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/compressed_file.h"
#include "support/temp_dir.h"

namespace save_bytes {

inline std::string le32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
    return s;
}
inline std::string le16(int16_t v) { return le32(v).substr(0, 2); }
// A saved string: its int16 length, then its bytes.
inline std::string str16(const std::string &s) { return le16(static_cast<int16_t>(s.size())) + s; }
// The little-endian word at byte `at`.
inline int32_t get32(const std::string &s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
    return static_cast<int32_t>(v);
}
inline std::string words(std::initializer_list<int32_t> values) {
    std::string s;
    for (int32_t v : values)
        s += le32(v);
    return s;
}

// The logical content a writer produces (raw body, header stripped).
inline std::string content_of(const std::function<void(compressed_filest &)> &write) {
    ScopedWorkDir dir;
    {
        compressed_filest f;
        f.reset_small_buffers();
        EXPECT_TRUE(f.open("w.dat", false));
        f.compressed = false;
        EXPECT_TRUE(f.write_save_header(current_save_version));
        write(f);
    }
    return dir.read("w.dat").substr(8);
}

// Runs the reader over the content, compressed in zlib chunks or (compressed false) raw.
inline void read_content(const std::string &content, const std::function<void(compressed_filest &)> &read,
                         bool compressed = true) {
    ScopedWorkDir dir;
    {
        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open("r.dat", false));
        f.compressed = compressed;
        ASSERT_TRUE(f.write_save_header(current_save_version));
        ASSERT_TRUE(f.write_bytes(content.data(), static_cast<int32_t>(content.size())));
        ASSERT_TRUE(f.flush_chunk());
    }
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("r.dat", true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    read(f);
}

// Writes the save file at path in the working folder with `write` (raw or compressed body), then
// reads it back with `read`. The file stays for the caller to look at.
inline void round_trip_file(const std::string &path, bool compressed,
                            const std::function<void(compressed_filest &)> &write,
                            const std::function<void(compressed_filest &)> &read) {
    {
        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open(path, false));
        f.compressed = compressed;
        ASSERT_TRUE(f.write_save_header(current_save_version));
        write(f);
        ASSERT_TRUE(f.flush_chunk());
    }
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open(path, true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    read(f);
}

// Counts damage reports instead of exiting while it lives.
class DamageCounter {
public:
    DamageCounter() : old_(set_compressed_file_damage_handler(&DamageCounter::count)) { reports() = 0; }
    ~DamageCounter() { set_compressed_file_damage_handler(old_); }
    static int &reports() {
        static int n = 0;
        return n;
    }

private:
    static void count(const char *) { ++reports(); }
    compressed_file_damage_handler old_;
};

} // namespace save_bytes
