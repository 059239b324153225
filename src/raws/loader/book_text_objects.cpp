#include <filesystem>

#include "core/record_init.h"
#include "platform/platform_host.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_loader.h"

std::array<int32_t, 3> book_text_object_ids{-1, -1, -1};

// The instruction templates, the art templates and the secret-death texts, in
// that order. Each is registered once; a file seen before keeps its id.
void load_book_text_objects(std::array<int32_t, 3> &ids, const std::string &root) {
    ids = {-1, -1, -1};
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string path = root + raw_book_text_files[i];
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            // The fatal handler ends the program; a test's handler returns.
            raw_loader_fatal_error(path + " NOT FOUND");
            ids = {-1, -1, -1};
            return;
        }
        int32_t id = speech_file_count;
        const size_t before = platform_host.text_files.size();
        text_file_register(platform_host.text_files, path, id);
        if (platform_host.text_files.size() != before)
            ++speech_file_count;
        ids[i] = id;
    }
}
