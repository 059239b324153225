// Writing and reading 50 MB through the save-file stream, beside plain zlib at
// level 9 over the same bytes in the same 20,000-byte pieces.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/compressed_file.h"

namespace {

constexpr size_t total_bytes = 50u * 1000 * 1000;
constexpr int32_t piece = compressed_file_small_buffer_size;

// Save-like content: small integers, repeated ids and some text.
const std::vector<uint8_t> &content() {
    static std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b(total_bytes);
        uint32_t x = 12345;
        for (size_t i = 0; i < b.size(); i += 4) {
            x = x * 1103515245u + 12345u;
            uint32_t v = (x >> 16) % 4 == 0 ? (x >> 8) & 0xffff : (i / 64) & 0xff;
            for (size_t k = 0; k < 4 && i + k < b.size(); ++k)
                b[i + k] = static_cast<uint8_t>(v >> (8 * k));
        }
        return b;
    }();
    return bytes;
}

std::string scratch_path() {
    static std::string path = [] {
        const char *tmp = std::getenv("TMPDIR");
        return std::string(tmp ? tmp : "/tmp") + "/kvbench-stream-" + std::to_string(getpid()) + ".dat";
    }();
    return path;
}

void write_stream(bool compressed, int32_t write_size) {
    const std::vector<uint8_t> &b = content();
    compressed_filest f;
    f.reset_small_buffers();
    f.open(scratch_path(), false);
    f.compressed = compressed;
    f.write_save_header(current_save_version);
    for (size_t at = 0; at < b.size(); at += static_cast<size_t>(write_size)) {
        int32_t n = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(write_size), b.size() - at));
        f.write_bytes(b.data() + at, n);
    }
    f.flush_chunk();
    f.close();
}

void BM_StreamWrite(benchmark::State &state) {
    int32_t write_size = static_cast<int32_t>(state.range(0));
    content();
    for (auto _ : state)
        write_stream(true, write_size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total_bytes));
}
BENCHMARK(BM_StreamWrite)->Arg(4)->Arg(piece)->Unit(benchmark::kMillisecond);

void BM_StreamRead(benchmark::State &state) {
    int32_t read_size = static_cast<int32_t>(state.range(0));
    write_stream(true, piece);
    std::vector<uint8_t> out(static_cast<size_t>(read_size));
    for (auto _ : state) {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(scratch_path(), true);
        int32_t version = 0;
        f.read_save_header(version);
        size_t got = 0;
        while (f.read_bytes(out.data(), read_size))
            got += static_cast<size_t>(read_size);
        benchmark::DoNotOptimize(got);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total_bytes));
    std::remove(scratch_path().c_str());
}
BENCHMARK(BM_StreamRead)->Arg(4)->Arg(piece)->Unit(benchmark::kMillisecond);

// Plain zlib over the same pieces, in memory: the floor the stream is measured against.
void BM_ZlibCompress(benchmark::State &state) {
    const std::vector<uint8_t> &b = content();
    std::vector<uint8_t> out(compressBound(piece));
    for (auto _ : state) {
        size_t total = 0;
        for (size_t at = 0; at < b.size(); at += piece) {
            uLongf len = out.size();
            uLong n = std::min<size_t>(piece, b.size() - at);
            compress2(out.data(), &len, b.data() + at, n, 9);
            total += len;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total_bytes));
}
BENCHMARK(BM_ZlibCompress)->Unit(benchmark::kMillisecond);

void BM_ZlibUncompress(benchmark::State &state) {
    const std::vector<uint8_t> &b = content();
    std::vector<std::vector<uint8_t>> chunks;
    for (size_t at = 0; at < b.size(); at += piece) {
        std::vector<uint8_t> z(compressBound(piece));
        uLongf len = z.size();
        compress2(z.data(), &len, b.data() + at, std::min<size_t>(piece, b.size() - at), 9);
        z.resize(len);
        chunks.push_back(std::move(z));
    }
    std::vector<uint8_t> out(piece);
    for (auto _ : state) {
        size_t total = 0;
        for (const auto &z : chunks) {
            uLongf len = out.size();
            uncompress(out.data(), &len, z.data(), z.size());
            total += len;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total_bytes));
}
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);

} // namespace
