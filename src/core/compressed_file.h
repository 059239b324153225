#pragma once
// The one stream every save file goes through. A file starts with two raw
// int32 words (save version, compression flag); the body is either the raw
// logical content or a run of chunks, each an int32 length and one complete
// zlib stream that inflates to at most the writer's buffer size. Every integer
// is little-endian and fixed-width whatever the host.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

// Save format versions; game start-up sets them again before the first screen.
extern int32_t current_save_version; // written into every save file (1555)
extern int32_t oldest_save_version;  // oldest version the save lists accept (1443)

// Sizes of the buffer pairs. Every save-file stream works in the shared small
// pair, so every chunk on disk inflates to at most 20,000 bytes.
inline constexpr int32_t compressed_file_small_buffer_size = 20000;
inline constexpr int32_t compressed_file_small_compressed_size = 80000;
inline constexpr int32_t compressed_file_large_buffer_size = 1000000;
inline constexpr int32_t compressed_file_large_compressed_size = 2000000;
// Strings longer than this are saved as empty ones.
inline constexpr int32_t compressed_file_max_string_length = 9999;

// Shown when a chunk cannot be inflated or a stored count cannot be right.
extern const char compressed_file_damage_message[];

// Called on a damaged file. The default writes the message to the standard
// error stream and exits with code 1; the platform layer installs one that
// shows a message box first. A handler that returns (tests) makes the failing
// operation return false and leaves the stream failed until the next open.
using compressed_file_damage_handler = void (*)(const char *message);
compressed_file_damage_handler set_compressed_file_damage_handler(compressed_file_damage_handler handler);
void report_compressed_file_damage();

template <size_t N> struct le_word;
template <> struct le_word<1> { using type = uint8_t; };
template <> struct le_word<2> { using type = uint16_t; };
template <> struct le_word<4> { using type = uint32_t; };
template <> struct le_word<8> { using type = uint64_t; };
template <size_t N> using le_word_t = typename le_word<N>::type;

class compressed_filest {
public:
    // The large pair (1,000,000 and 2,000,000 bytes); save files need
    // reset_small_buffers before open.
    compressed_filest();
    // A caller's own pair of 20,000 and 80,000 bytes, not owned.
    compressed_filest(uint8_t *buffer, uint8_t *compressed_buffer);
    // Closes an open file without flushing.
    ~compressed_filest();
    compressed_filest(const compressed_filest &) = delete;
    compressed_filest &operator=(const compressed_filest &) = delete;

    void reset_small_buffers();
    // existing: the file must exist and keeps its contents (readers); else it
    // is created or emptied (writers). Both ask for reading and writing.
    bool open(const std::string &path, bool existing);
    // Does not flush.
    void close();
    bool is_open() const { return file != nullptr; }
    // A write or close failed, or the file was found damaged, since the last open.
    bool failed() const { return failed_; }

    bool write_bytes(const void *data, int32_t n);
    bool flush_chunk();
    bool read_bytes(void *dest, int32_t n);

    bool write_string(const std::string &text);
    bool read_string(std::string &text);
    // False when the byte cannot be read.
    bool read_bool();

    // The two header words, straight to and from the file whatever `compressed` says.
    bool write_raw_int32(int32_t value);
    bool read_raw_int32(int32_t &value);
    // Version word then flag word (1 when compressed); nothing when no file is open.
    bool write_save_header(int32_t version);
    // Reads both words and sets `compressed` to (flag not 0).
    bool read_save_header(int32_t &version);

    // Fixed-width little-endian values of the logical content.
    template <class T> bool write_value(T value) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        uint8_t bytes[sizeof(T)];
        encode_le(bytes, value);
        return write_bytes(bytes, sizeof(T));
    }
    // Leaves the value unchanged when it cannot be read.
    template <class T> bool read_value(T &value) {
        static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
        uint8_t bytes[sizeof(T)];
        if (!read_bytes(bytes, sizeof(T)))
            return false;
        value = decode_le<T>(bytes);
        return true;
    }
    bool write_int8(int8_t v) { return write_value(v); }
    bool write_uint8(uint8_t v) { return write_value(v); }
    bool write_int16(int16_t v) { return write_value(v); }
    bool write_int32(int32_t v) { return write_value(v); }
    bool write_bool(bool v) { return write_value<uint8_t>(v ? 1 : 0); }
    bool read_int8(int8_t &v) { return read_value(v); }
    bool read_uint8(uint8_t &v) { return read_value(v); }
    bool read_int16(int16_t &v) { return read_value(v); }
    bool read_int32(int32_t &v) { return read_value(v); }
    bool read_bool(bool &v);

    // An upper bound on the logical bytes still to be read; counts read from
    // the file are checked against it before anything is allocated.
    int64_t remaining_bound() const;
    // Reports damage (see the handler) and marks the stream failed; false.
    bool report_damage();

    template <class T> static void encode_le(uint8_t *out, T value) {
        using U = le_word_t<sizeof(T)>;
        U u = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            out[i] = static_cast<uint8_t>(u >> (8 * i));
    }
    template <class T> static T decode_le(const uint8_t *in) {
        using U = le_word_t<sizeof(T)>;
        U u = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
        return static_cast<T>(u);
    }

    bool compressed = true;
    std::FILE *file = nullptr;
    uint8_t *buffer = nullptr; // not owned
    int32_t buffer_size = 0;
    int32_t fill = 0;     // writing: bytes waiting for the next chunk; reading: bytes of the current chunk
    int32_t read_pos = 0; // reading: bytes of buffer already handed out
    uint8_t *compressed_buffer = nullptr; // not owned
    int32_t compressed_buffer_size = 0;
    int32_t chunk_length = 0; // length of the last chunk read

private:
    bool refill_chunk();
    bool failed_ = false;
};

// Copies a whole file byte for byte. The source is opened first, so a missing
// source leaves the destination alone; false when anything fails.
bool copy_file(const std::string &source, const std::string &destination);
