// Every save record reader: the first byte picks the record kind, the rest is
// a save file (version and compression words, then the body) read as the
// loader reads it.
#include <cstddef>
#include <cstdint>

#include "core/compressed_file.h"
#include "fuzz_support.h"
#include "save_record_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::input_cursor in{data, size};
    const auto &kinds = fuzz_support::save_record_kinds();
    const auto &kind = kinds[in.take_byte() % kinds.size()];
    fuzz_support::write_input("record.dat", in.data, in.size);
    {
        compressed_filest file;
        file.reset_small_buffers();
        if (file.open("record.dat", true)) {
            int32_t version = 0;
            if (file.read_save_header(version))
                kind.read(file, version);
        }
    }
    fuzz_support::clean_logs();
    return 0;
}
