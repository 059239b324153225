// Speech and other "@" line files: counted, then lines drawn from them,
// split into fields and wrapped as the speakers' texts are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "fuzz_support.h"
#include "platform/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/speech/fuzzed.txt", data, size);
    text_filest file;
    file.path = "data/speech/fuzzed.txt";
    text_file_count_lines(file);
    random_push_seed(12345);
    for (int32_t pick = 0; pick < 4; ++pick) {
        text_info_element_list elements;
        text_file_pick_line(file, elements);
        std::vector<std::string> wrapped;
        for (const auto &element : elements) {
            element->get_long();
            word_wrap_string(wrapped, element->get_string(), 20);
        }
    }
    random_pop();
    fuzz_support::clean_logs();
    return 0;
}
