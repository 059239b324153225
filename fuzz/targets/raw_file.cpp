// Raw object files: the first byte picks one of the loader's groups (and the
// lint switch), the rest is written as a file of that group into a raw folder
// that has the book texts and a small variation file, and the loader steps
// through every stage. The language stage and descriptor finalisation follow,
// as the loading screens run them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "raws/creatures/descriptor.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_loader.h"
#include "world/world.h"

namespace {

// Variations a fuzzed creature can apply by name.
constexpr char raw_file_fuzz_variations[] = "c_variation_fuzz_base\n"
                                            "[OBJECT:CREATURE_VARIATION]\n"
                                            "[CREATURE_VARIATION:FUZZ_SIZED][CV_ADD_TAG:SIZE:!ARG1:!ARG2]\n"
                                            "[CV_REMOVE_TAG:OLD][CV_CONVERT_TAG][CVCT_MASTER:BP]"
                                            "[CVCT_TARGET:LEG][CVCT_REPLACEMENT:!ARG1]\n"
                                            "[CREATURE_VARIATION:FUZZ_COND][CV_ADD_CTAG:1:YES:FLIER]"
                                            "[CV_REMOVE_CTAG:2:NO:WALKER]\n";

// The returning handler ends the load empty instead of exiting.
void raw_file_fuzz_fatal(const std::string &) {}

// The group's file pattern with its '*' filled in.
std::string raw_file_fuzz_path(const raw_file_groupst &group) {
    std::string path = group.pattern;
    const size_t star = path.find('*');
    if (star != std::string::npos)
        path.replace(star, 1, "fuzzed");
    return "raw/" + path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    static bool folder_ready = false;
    static std::string last_path;
    if (!folder_ready) {
        static const uint8_t book[] = "book\n";
        for (const char *name : raw_book_text_files)
            fuzz_support::write_input(std::string("raw/") + name, book, sizeof book - 1);
        fuzz_support::write_input("raw/objects/c_variation_fuzz_base.txt",
                                  reinterpret_cast<const uint8_t *>(raw_file_fuzz_variations),
                                  sizeof raw_file_fuzz_variations - 1);
        set_raw_fatal_error_handler(raw_file_fuzz_fatal);
        folder_ready = true;
    }
    fuzz_support::input_cursor in{data, size};
    const uint8_t choice = in.take_byte();
    const auto &groups = raw_file_groups();
    const raw_file_groupst &group = groups[choice % groups.size()];
    raw_lint_line_numbers = (choice / groups.size()) % 2 == 1;

    // Only this input's file: the last one may be of another group.
    const std::string path = raw_file_fuzz_path(group);
    if (!last_path.empty() && last_path != path)
        std::remove(last_path.c_str());
    fuzz_support::write_input(path, in.data, in.size);
    last_path = path;

    world.raw_load_stage = 0;
    world.raw_load_lists_done = 0;
    // Each file takes one step; a few more than the stages and files is plenty.
    for (int32_t step = 0; world.raw_load_stage != raw_load_stage_done && step < 64; ++step)
        world.load_raw_files("raw/");
    if (world.raw_load_stage != raw_load_stage_done) {
        std::fprintf(stderr, "raw_file: the load did not reach its last stage\n");
        std::abort();
    }
    language_finish_stage();
    descriptors_finalize();
    // Interactions are finished and their syndromes numbered, as world creation does.
    const int32_t interactions = static_cast<int32_t>(world.raws.interactions.size());
    interaction_finalize_range(0, interactions, "raw/");
    interaction_register_syndromes(0, interactions);

    world.clear_world_and_raws();
    raw_lint_line_numbers = false;
    fuzz_support::clean_logs();
    return 0;
}
