#include "core/compressed_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "support/zlib_bytes.h"

namespace {

using save_bytes::get32;
using save_bytes::le32;
using zlib_bytes::inflate_all;
using zlib_bytes::zlib9;

// Splits a chunked file body into its inflated chunks, checking the framing.
std::vector<std::string> chunks_of(const std::string &file) {
    std::vector<std::string> chunks;
    size_t at = 8;
    while (at < file.size()) {
        EXPECT_LE(at + 4, file.size());
        int32_t len = get32(file, at);
        EXPECT_GE(len, 1);
        EXPECT_LE(at + 4 + len, file.size());
        chunks.push_back(inflate_all(file.substr(at + 4, len)));
        at += 4 + len;
    }
    return chunks;
}

std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return s;
}

// Writes a whole save file: header, body bytes, flush, close.
void write_file(const std::string &path, bool compressed, const std::string &body) {
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open(path, false));
    f.compressed = compressed;
    ASSERT_TRUE(f.write_save_header(current_save_version));
    ASSERT_TRUE(f.write_bytes(body.data(), static_cast<int32_t>(body.size())));
    ASSERT_TRUE(f.flush_chunk());
    f.close();
    EXPECT_FALSE(f.failed());
}

int compressed_damage_reports = 0;
void count_damage(const char *message) {
    EXPECT_STREQ(message, compressed_file_damage_message);
    ++compressed_damage_reports;
}

// Damage reports are counted here instead of ending the process.
class CompressedFileDamage : public ::testing::Test {
protected:
    void SetUp() override {
        compressed_damage_reports = 0;
        old_ = set_compressed_file_damage_handler(count_damage);
    }
    void TearDown() override { set_compressed_file_damage_handler(old_); }

    // Opens a file holding the header (compressed) and the given body and reads n bytes.
    bool read_body(const std::string &body, int32_t n, bool compressed = true) {
        dir_.write("d.dat", le32(1555) + le32(compressed ? 1 : 0) + body);
        f_.reset_small_buffers();
        EXPECT_TRUE(f_.open("d.dat", true));
        int32_t version = 0;
        EXPECT_TRUE(f_.read_save_header(version));
        std::string dest(n, '\0');
        return f_.read_bytes(dest.data(), n);
    }

    ScopedWorkDir dir_;
    compressed_filest f_;
    compressed_file_damage_handler old_ = nullptr;
};

} // namespace

TEST(CompressedFile, HeaderWordsRawAndCompressed) {
    ScopedWorkDir dir;
    write_file("raw.dat", false, "abc");
    EXPECT_EQ(dir.read("raw.dat"), le32(1555) + le32(0) + "abc");

    write_file("z.dat", true, "abc");
    std::string z = dir.read("z.dat");
    ASSERT_GE(z.size(), 12u);
    EXPECT_EQ(z.substr(0, 8), le32(1555) + le32(1));
    std::vector<std::string> chunks = chunks_of(z);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], "abc");
    // Level 9, as zlib itself makes it.
    EXPECT_EQ(z.substr(12), zlib9("abc"));
}

TEST(CompressedFile, ChunksSplitAtTwentyThousandBytes) {
    struct Case {
        size_t bytes;
        std::vector<size_t> chunk_sizes;
    } cases[] = {
        {20000, {20000}},
        {20001, {20000, 1}},
        {45000, {20000, 20000, 5000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        ScopedWorkDir dir;
        std::string body = pattern(c.bytes);
        write_file("z.dat", true, body);
        std::vector<std::string> chunks = chunks_of(dir.read("z.dat"));
        ASSERT_EQ(chunks.size(), c.chunk_sizes.size());
        std::string joined;
        for (size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].size(), c.chunk_sizes[i]);
            joined += chunks[i];
        }
        EXPECT_EQ(joined, body);
    }
}

TEST(CompressedFile, FullBufferWaitsForFlushAndEmptyFlushWritesNothing) {
    ScopedWorkDir dir;
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("z.dat", false));
    f.compressed = true;
    ASSERT_TRUE(f.write_save_header(current_save_version));
    std::string body = pattern(20000);
    ASSERT_TRUE(f.write_bytes(body.data(), 20000));
    std::fflush(f.file);
    EXPECT_EQ(dir.read("z.dat").size(), 8u); // still in the buffer
    ASSERT_TRUE(f.flush_chunk());
    ASSERT_TRUE(f.flush_chunk()); // nothing buffered: nothing written
    f.close();
    EXPECT_EQ(chunks_of(dir.read("z.dat")).size(), 1u);
}

TEST(CompressedFile, ValuesRoundTripInBothModes) {
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        ScopedWorkDir dir;
        std::string s9999(9999, 'q'), s10000(10000, 'r');
        {
            compressed_filest f;
            f.reset_small_buffers();
            ASSERT_TRUE(f.open("v.dat", false));
            f.compressed = compressed;
            ASSERT_TRUE(f.write_save_header(current_save_version));
            // Move close to the chunk edge so the int32 straddles two chunks.
            std::string pad = pattern(19998);
            ASSERT_TRUE(f.write_bytes(pad.data(), 19998));
            ASSERT_TRUE(f.write_int32(-123456789));
            ASSERT_TRUE(f.write_int16(-2));
            ASSERT_TRUE(f.write_int8(-3));
            ASSERT_TRUE(f.write_bool(true));
            ASSERT_TRUE(f.write_string(s9999));
            ASSERT_TRUE(f.write_string(s10000));
            ASSERT_TRUE(f.write_string(std::string("ab\0cd", 5)));
            ASSERT_TRUE(f.write_string(""));
            ASSERT_TRUE(f.flush_chunk());
        }
        std::string file = dir.read("v.dat");
        // The integers are little-endian in the logical content.
        std::string content = compressed ? "" : file.substr(8);
        if (compressed)
            for (const std::string &c : chunks_of(file))
                content += c;
        EXPECT_EQ(content.substr(19998, 7), le32(-123456789) + std::string("\xfe\xff\xfd", 3));
        EXPECT_EQ(content.substr(19998 + 8, 2), std::string("\x0f\x27", 2));        // 9999
        EXPECT_EQ(content.substr(19998 + 8 + 2 + 9999, 2), std::string("\0\0", 2)); // 10000 -> 0
        EXPECT_EQ(content.size(), 19998u + 8 + 2 + 9999 + 2 + 2 + 5 + 2);

        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open("v.dat", true));
        int32_t version = 0;
        ASSERT_TRUE(f.read_save_header(version));
        EXPECT_EQ(version, 1555);
        EXPECT_EQ(f.compressed, compressed);
        std::string pad(19998, '\0');
        ASSERT_TRUE(f.read_bytes(pad.data(), 19998));
        EXPECT_EQ(pad, pattern(19998));
        int32_t i32 = 0;
        int16_t i16 = 0;
        int8_t i8 = 0;
        ASSERT_TRUE(f.read_int32(i32));
        ASSERT_TRUE(f.read_int16(i16));
        ASSERT_TRUE(f.read_int8(i8));
        EXPECT_EQ(i32, -123456789);
        EXPECT_EQ(i16, -2);
        EXPECT_EQ(i8, -3);
        EXPECT_TRUE(f.read_bool());
        std::string s = "old";
        ASSERT_TRUE(f.read_string(s));
        EXPECT_EQ(s, s9999);
        ASSERT_TRUE(f.read_string(s));
        EXPECT_EQ(s, "");
        ASSERT_TRUE(f.read_string(s));
        EXPECT_EQ(s, "ab"); // cut at the stored zero byte
        ASSERT_TRUE(f.read_string(s));
        EXPECT_EQ(s, "");
        // The content is over: every read now reports it.
        uint8_t b = 7;
        EXPECT_FALSE(f.read_uint8(b));
        EXPECT_EQ(b, 7);
        EXPECT_FALSE(f.read_string(s));
        EXPECT_FALSE(f.read_bool());
        EXPECT_FALSE(f.failed());
    }
}

TEST(CompressedFile, FileWithNoChunkReadsFalse) {
    ScopedWorkDir dir;
    write_file("z.dat", true, "");
    EXPECT_EQ(dir.read("z.dat"), le32(1555) + le32(1));
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("z.dat", true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    int32_t v = 99;
    EXPECT_FALSE(f.read_int32(v));
    EXPECT_EQ(v, 99);
    EXPECT_TRUE(f.read_bytes(&v, 0));
}

TEST(CompressedFile, RawModeReportsTheRealResult) {
    ScopedWorkDir dir;
    write_file("raw.dat", false, "xy");
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("raw.dat", true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    EXPECT_FALSE(f.compressed);
    int32_t v = 0;
    EXPECT_FALSE(f.read_int32(v)); // only two bytes left

    // A device that takes no bytes: the raw write fails and says so.
    compressed_filest full;
    full.reset_small_buffers();
    if (!full.open("/dev/full", false))
        GTEST_SKIP() << "no /dev/full";
    full.compressed = false;
    std::string big = pattern(200000);
    EXPECT_FALSE(full.write_bytes(big.data(), static_cast<int32_t>(big.size())));
    EXPECT_TRUE(full.failed());
}

TEST(CompressedFile, OpenAndClose) {
    ScopedWorkDir dir;
    compressed_filest f;
    f.reset_small_buffers();
    EXPECT_FALSE(f.open("missing.dat", true));
    EXPECT_FALSE(f.is_open());
    int32_t v = 0;
    EXPECT_FALSE(f.read_int32(v));
    EXPECT_FALSE(f.write_int32(1));
    EXPECT_FALSE(f.flush_chunk());
    EXPECT_FALSE(f.write_save_header(1555));
    f.close(); // nothing open: nothing happens

    ASSERT_TRUE(f.open("a.dat", false));
    EXPECT_FALSE(f.open("", false)); // leaves the open file alone
    EXPECT_TRUE(f.is_open());
    f.compressed = false;
    EXPECT_TRUE(f.write_int32(5));
    EXPECT_TRUE(f.write_bytes("x", -1));

    // Reopening an existing file keeps its contents; a writer empties it.
    dir.write("keep.dat", "12345678");
    ASSERT_TRUE(f.open("keep.dat", true));
    f.close();
    EXPECT_EQ(dir.read("keep.dat"), "12345678");
    ASSERT_TRUE(f.open("keep.dat", false));
    f.close();
    EXPECT_EQ(dir.read("keep.dat"), "");
    EXPECT_EQ(dir.read("a.dat"), le32(5));
}

TEST(CompressedFile, DestroyingWithoutFlushLosesBufferedBytes) {
    ScopedWorkDir dir;
    {
        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open("z.dat", false));
        ASSERT_TRUE(f.write_save_header(1555));
        ASSERT_TRUE(f.write_int32(1));
    }
    EXPECT_EQ(dir.read("z.dat"), le32(1555) + le32(1));
}

TEST(CompressedFile, CopyFile) {
    ScopedWorkDir dir;
    std::string body = pattern(150000);
    dir.write("src.cmv", body);
    EXPECT_TRUE(copy_file("src.cmv", "dst.cmv"));
    EXPECT_EQ(dir.read("dst.cmv"), body);

    // A missing source leaves the destination as it was.
    dir.write("kept.cmv", "precious");
    EXPECT_FALSE(copy_file("missing.cmv", "kept.cmv"));
    EXPECT_EQ(dir.read("kept.cmv"), "precious");
}

TEST_F(CompressedFileDamage, DamagedChunksAreReported) {
    std::string good = zlib9(pattern(300));
    std::string bad = good;
    bad[5] = static_cast<char>(bad[5] ^ 0x55);
    bad[6] = static_cast<char>(bad[6] ^ 0xaa);
    std::string wrong_sum = good;
    wrong_sum[wrong_sum.size() - 1] = static_cast<char>(wrong_sum.back() ^ 1);
    struct Case {
        const char *name;
        std::string body;
    } cases[] = {
        {"chunk cut short", le32(static_cast<int32_t>(good.size())) + good.substr(0, good.size() - 3)},
        {"zlib stream cut inside the chunk",
         le32(static_cast<int32_t>(good.size() - 6)) + good.substr(0, good.size() - 6)},
        {"bad zlib data", le32(static_cast<int32_t>(bad.size())) + bad},
        {"wrong checksum", le32(static_cast<int32_t>(wrong_sum.size())) + wrong_sum},
        {"not zlib at all", le32(8) + "garbage!"},
        {"length beyond the buffer", le32(80001) + std::string(80001, 'x')},
        {"huge length", le32(0x7fffffff) + "abc"},
        {"length word cut", std::string("\x10\x00", 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compressed_damage_reports = 0;
        EXPECT_FALSE(read_body(c.body, 10));
        EXPECT_EQ(compressed_damage_reports, 1);
        EXPECT_TRUE(f_.failed());
        // Once damaged, the stream gives nothing more.
        int32_t v = 0;
        EXPECT_FALSE(f_.read_int32(v));
        EXPECT_EQ(compressed_damage_reports, 1);
    }
}

TEST_F(CompressedFileDamage, BadLengthsAreRefusedWithoutAllocating) {
    // A chunk length below 1 is never written: reading stops there.
    for (int32_t len : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(len);
        compressed_damage_reports = 0;
        EXPECT_FALSE(read_body(le32(len) + le32(12) + zlib9("abc"), 1));
        EXPECT_EQ(compressed_damage_reports, 0);
        EXPECT_TRUE(f_.failed());
    }
    // A negative string length is damage, whatever the mode.
    for (bool compressed : {true, false}) {
        SCOPED_TRACE(compressed);
        compressed_damage_reports = 0;
        std::string content = std::string("\xff\xff", 2) + "abc";
        std::string body = compressed ? le32(static_cast<int32_t>(zlib9(content).size())) + zlib9(content) : content;
        read_body(body, 0, compressed);
        std::string s = "old";
        EXPECT_FALSE(f_.read_string(s));
        EXPECT_EQ(s, "");
        EXPECT_EQ(compressed_damage_reports, 1);
    }
}

TEST_F(CompressedFileDamage, OversizedChunkIsCutAtTheBuffer) {
    // Written with a larger buffer than the reader's: the reader sees the first 20,000 bytes.
    std::string big = pattern(25000);
    std::string z = zlib9(big);
    std::string dest(20000, '\0');
    EXPECT_TRUE(read_body(le32(static_cast<int32_t>(z.size())) + z, 0));
    ASSERT_TRUE(f_.read_bytes(dest.data(), 20000));
    EXPECT_EQ(dest, big.substr(0, 20000));
    EXPECT_EQ(compressed_damage_reports, 0);
}

TEST_F(CompressedFileDamage, TrailingBytesInAChunkAreIgnored) {
    std::string z = zlib9("hello") + "junk";
    std::string dest(5, '\0');
    EXPECT_TRUE(read_body(le32(static_cast<int32_t>(z.size())) + z, 0));
    ASSERT_TRUE(f_.read_bytes(dest.data(), 5));
    EXPECT_EQ(dest, "hello");
    EXPECT_EQ(compressed_damage_reports, 0);
}

TEST(CompressedFileDeathTest, DamagedFileShowsTheMessageAndExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedWorkDir dir;
    dir.write("d.dat", le32(1555) + le32(1) + le32(8) + "garbage!");
    EXPECT_EXIT(
        {
            compressed_filest f;
            f.reset_small_buffers();
            f.open("d.dat", true);
            int32_t version = 0;
            f.read_save_header(version);
            int32_t v = 0;
            f.read_int32(v);
        },
        ::testing::ExitedWithCode(1), "One of the compressed files on disk has errors in it.  Restore from backup");
}
