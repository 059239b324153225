// The scrambled text page index: read as the program reads it, then every
// page looked up and checked against the checksums the program ships with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "interface/text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input(text_page_index_path(), data, size);
    string_list lines;
    if (packed_text_file_read(lines, text_page_index_path(), false, true)) {
        for (int32_t n = -1; n <= text_page_checked_count + 2; ++n) {
            std::string page;
            text_page_find(page, n, lines, text_page_expected_checksums());
        }
    }
    std::string page;
    text_page_try_load(page, 12);
    fuzz_support::clean_logs();
    return 0;
}
