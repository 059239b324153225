// The compressed stream every save goes through: header words, zlib chunks,
// values and strings, read the way record readers mix them until the stream
// fails or ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/compressed_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("stream.dat", data, size);
    compressed_filest file;
    file.reset_small_buffers();
    if (!file.open("stream.dat", true))
        return 0;
    int32_t version = 0;
    if (file.read_save_header(version)) {
        // Mixed reads, each kind at every offset as the loop comes round again.
        uint8_t block[5000];
        for (int32_t step = 0; step < 100000 && !file.failed(); ++step) {
            bool ok = true;
            int32_t word = 0;
            std::string text;
            switch (step % 6) {
            case 0:
                ok = file.read_int32(word);
                break;
            case 1:
                ok = file.read_string(text);
                break;
            case 2:
                ok = file.read_bytes(block, 3);
                break;
            case 3:
                ok = file.read_bool();
                break;
            case 4:
                ok = file.read_bytes(block, static_cast<int32_t>(sizeof block));
                break;
            default:
                ok = file.remaining_bound() >= 0;
                break;
            }
            if (!ok)
                break;
        }
    }
    file.close();
    return 0;
}
