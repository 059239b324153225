#include "core/compressed_file.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int32_t current_save_version = 1555;
int32_t oldest_save_version = 1443;

const char compressed_file_damage_message[] =
    "One of the compressed files on disk has errors in it.  Restore from backup if you are able.";

namespace {

// Static storage: no allocation per stream or per chunk. Only one stream may
// hold buffered bytes in the shared small pair at a time.
uint8_t small_buffer[compressed_file_small_buffer_size];
uint8_t small_compressed[compressed_file_small_compressed_size];
uint8_t large_buffer[compressed_file_large_buffer_size];
uint8_t large_compressed[compressed_file_large_compressed_size];

// Deflate never does better than 1032 to 1 (a 258-byte match in two bits),
// which bounds what the rest of a chunked file can still inflate to.
constexpr int64_t max_inflate_ratio = 1032;

void default_damage_handler(const char *message) {
    std::fprintf(stderr, "%s\n", message);
    std::exit(1);
}

compressed_file_damage_handler damage_handler = default_damage_handler;

} // namespace

compressed_file_damage_handler set_compressed_file_damage_handler(compressed_file_damage_handler handler) {
    compressed_file_damage_handler old = damage_handler;
    damage_handler = handler ? handler : default_damage_handler;
    return old;
}

void report_compressed_file_damage() {
    damage_handler(compressed_file_damage_message);
}

compressed_filest::compressed_filest()
    : buffer(large_buffer), buffer_size(compressed_file_large_buffer_size), compressed_buffer(large_compressed),
      compressed_buffer_size(compressed_file_large_compressed_size) {}

compressed_filest::compressed_filest(uint8_t *buffer_, uint8_t *compressed_buffer_)
    : buffer(buffer_), buffer_size(compressed_file_small_buffer_size), compressed_buffer(compressed_buffer_),
      compressed_buffer_size(compressed_file_small_compressed_size) {}

compressed_filest::~compressed_filest() {
    close();
}

void compressed_filest::reset_small_buffers() {
    buffer = small_buffer;
    buffer_size = compressed_file_small_buffer_size;
    compressed_buffer = small_compressed;
    compressed_buffer_size = compressed_file_small_compressed_size;
    fill = 0;
    read_pos = 0;
    chunk_length = 0;
    failed_ = false;
    if (file)
        std::clearerr(file);
}

bool compressed_filest::open(const std::string &path, bool existing) {
    if (path.empty())
        return false;
    fill = 0;
    read_pos = 0;
    chunk_length = 0;
    close();
    failed_ = false;
    file = std::fopen(path.c_str(), existing ? "r+b" : "w+b");
    return file != nullptr;
}

void compressed_filest::close() {
    if (!file)
        return;
    if (std::fclose(file) != 0)
        failed_ = true;
    file = nullptr;
}

bool compressed_filest::report_damage() {
    failed_ = true;
    report_compressed_file_damage();
    return false;
}

bool compressed_filest::write_bytes(const void *data, int32_t n) {
    if (!file)
        return false;
    if (n <= 0)
        return true;
    const uint8_t *src = static_cast<const uint8_t *>(data);
    if (!compressed) {
        if (std::fwrite(src, 1, static_cast<size_t>(n), file) != static_cast<size_t>(n)) {
            failed_ = true;
            return false;
        }
        return true;
    }
    while (n > 0) {
        // A full buffer waits for the next write or the final flush.
        if (fill >= buffer_size && !flush_chunk())
            return false;
        int32_t take = std::min(n, buffer_size - fill);
        std::memcpy(buffer + fill, src, static_cast<size_t>(take));
        fill += take;
        src += take;
        n -= take;
    }
    return true;
}

bool compressed_filest::flush_chunk() {
    if (!file)
        return false;
    if (!compressed || fill == 0)
        return true;

    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        return report_damage();
    z.next_in = buffer;
    z.avail_in = static_cast<uInt>(fill);
    z.next_out = compressed_buffer;
    z.avail_out = static_cast<uInt>(compressed_buffer_size);
    int rc = Z_OK;
    while (z.total_out < static_cast<uLong>(compressed_buffer_size) && z.avail_in > 0) {
        rc = deflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK) {
            deflateEnd(&z);
            return report_damage();
        }
    }
    do {
        rc = deflate(&z, Z_FINISH);
    } while (rc == Z_OK);
    if (rc != Z_STREAM_END) {
        deflateEnd(&z);
        return report_damage();
    }
    if (deflateEnd(&z) != Z_OK)
        return report_damage();

    bool ok = true;
    int32_t written = static_cast<int32_t>(z.total_out);
    if (written != 0) {
        ok = write_raw_int32(written) &&
             std::fwrite(compressed_buffer, 1, static_cast<size_t>(written), file) == static_cast<size_t>(written);
        if (!ok)
            failed_ = true;
    }
    fill = 0;
    read_pos = 0;
    return ok;
}

bool compressed_filest::read_bytes(void *dest, int32_t n) {
    if (!file)
        return false;
    if (n <= 0)
        return true;
    if (failed_)
        return false;
    uint8_t *out = static_cast<uint8_t *>(dest);
    if (!compressed)
        return std::fread(out, 1, static_cast<size_t>(n), file) == static_cast<size_t>(n);
    while (n > 0) {
        if (fill == 0 || read_pos >= fill) {
            if (!refill_chunk())
                return false;
            if (fill == 0)
                return false;
        }
        int32_t take = std::min(n, fill - read_pos);
        std::memcpy(out, buffer + read_pos, static_cast<size_t>(take));
        read_pos += take;
        out += take;
        n -= take;
    }
    return true;
}

bool compressed_filest::refill_chunk() {
    if (!file)
        return false;
    if (!compressed)
        return true;
    read_pos = 0;
    fill = 0;

    uint8_t word[4];
    size_t got = std::fread(word, 1, 4, file);
    if (got == 0)
        return false; // the end of the content
    if (got < 4)
        return report_damage();
    chunk_length = compressed_filest::decode_le<int32_t>(word);
    if (chunk_length < 1) {
        // Never written; stop here rather than take what follows as chunks.
        failed_ = true;
        return false;
    }
    if (chunk_length > compressed_buffer_size)
        return report_damage();
    if (std::fread(compressed_buffer, 1, static_cast<size_t>(chunk_length), file) != static_cast<size_t>(chunk_length))
        return report_damage();

    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return report_damage();
    z.next_in = compressed_buffer;
    z.avail_in = static_cast<uInt>(chunk_length);
    z.next_out = buffer;
    z.avail_out = static_cast<uInt>(buffer_size);
    int rc = Z_OK;
    while (z.total_out < static_cast<uLong>(buffer_size) && z.total_in < static_cast<uLong>(chunk_length)) {
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END)
            break;
        if (rc != Z_OK) {
            inflateEnd(&z);
            return report_damage();
        }
    }
    int32_t out = static_cast<int32_t>(z.total_out);
    if (inflateEnd(&z) != Z_OK)
        return report_damage();
    // A stream cut short inside the chunk is damage; one that fills the buffer
    // is cut there, as a reader with too small a buffer would see it.
    if (rc != Z_STREAM_END && out < buffer_size)
        return report_damage();
    fill = out;
    return true;
}

bool compressed_filest::write_string(const std::string &text) {
    int16_t n = 0;
    if (text.size() <= static_cast<size_t>(compressed_file_max_string_length))
        n = static_cast<int16_t>(text.size());
    if (!write_int16(n))
        return false;
    if (n == 0)
        return true;
    return write_bytes(text.data(), n);
}

bool compressed_filest::read_string(std::string &text) {
    text.clear();
    int16_t n = 0;
    if (!read_int16(n))
        return false;
    if (n == 0)
        return true;
    if (n < 0)
        return report_damage();
    text.resize(static_cast<size_t>(n));
    if (!read_bytes(text.data(), n)) {
        text.clear();
        return false;
    }
    // The stored bytes end at their first zero byte.
    text.resize(std::strlen(text.c_str()));
    return true;
}

bool compressed_filest::read_bool() {
    uint8_t b = 0;
    if (!read_uint8(b))
        return false;
    return b != 0;
}

bool compressed_filest::read_bool(bool &v) {
    uint8_t b = 0;
    if (!read_uint8(b))
        return false;
    v = b != 0;
    return true;
}

bool compressed_filest::write_raw_int32(int32_t value) {
    if (!file)
        return false;
    uint8_t word[4];
    encode_le(word, value);
    if (std::fwrite(word, 1, 4, file) != 4) {
        failed_ = true;
        return false;
    }
    return true;
}

bool compressed_filest::read_raw_int32(int32_t &value) {
    if (!file)
        return false;
    uint8_t word[4];
    if (std::fread(word, 1, 4, file) != 4)
        return false;
    value = decode_le<int32_t>(word);
    return true;
}

bool compressed_filest::write_save_header(int32_t version) {
    if (!file)
        return false;
    return write_raw_int32(version) && write_raw_int32(compressed ? 1 : 0);
}

bool compressed_filest::read_save_header(int32_t &version) {
    int32_t flag = 0;
    if (!read_raw_int32(version) || !read_raw_int32(flag))
        return false;
    compressed = flag != 0;
    return true;
}

int64_t compressed_filest::remaining_bound() const {
    if (!file)
        return 0;
    long pos = std::ftell(file);
    struct stat st {};
    if (pos < 0 || fstat(fileno(file), &st) != 0)
        return 0;
    int64_t rest = std::max<int64_t>(0, static_cast<int64_t>(st.st_size) - pos);
    if (!compressed)
        return rest;
    return static_cast<int64_t>(fill - read_pos) + rest * max_inflate_ratio;
}

bool copy_file(const std::string &source, const std::string &destination) {
    std::FILE *in = std::fopen(source.c_str(), "rb");
    if (!in)
        return false;
    std::FILE *out = std::fopen(destination.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        if (std::fwrite(block, 1, got, out) != got) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in))
        ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0)
        ok = false;
    return ok;
}
