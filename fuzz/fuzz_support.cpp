#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/compressed_file.h"
#include "interface/input_messages.h"
#include "interface/interface_key_table.h"

namespace fs = std::filesystem;

namespace fuzz_support {

namespace {

fs::path fuzz_scratch_dir;

void fuzz_remove_scratch() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(ec), ec);
    if (!fuzz_scratch_dir.empty())
        fs::remove_all(fuzz_scratch_dir, ec);
}

// The damaged-file box would exit; the reader's false is what is under test.
void fuzz_ignore_damage(const char *) {}

} // namespace

void start() {
    static bool started = false;
    if (started)
        return;
    started = true;
    std::string tmpl = (fs::temp_directory_path() / "kvfuzz-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) {
        std::perror("kvfuzz: cannot make a scratch folder");
        std::abort();
    }
    fuzz_scratch_dir = tmpl;
    fs::current_path(fuzz_scratch_dir);
    std::atexit(fuzz_remove_scratch);
    // Boxes answer themselves: no terminal is asked.
    setenv("KV_MESSAGEBOX_ANSWERS", "", 1);
    set_compressed_file_damage_handler(fuzz_ignore_damage);
    input_message_box_handler = [](const std::string &) {};
}

void write_input(const std::string &relative, const uint8_t *data, size_t size) {
    const fs::path path = fuzz_scratch_dir / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

void clean_logs() {
    std::error_code ec;
    fs::remove(fuzz_scratch_dir / "errorlog.txt", ec);
    fs::remove(fuzz_scratch_dir / "gamelog.txt", ec);
}

uint8_t input_cursor::take_byte() {
    if (size == 0)
        return 0;
    const uint8_t b = *data;
    ++data;
    --size;
    return b;
}

void ensure_key_table() {
    static bool ready = false;
    if (!ready) {
        interface_key_table_init();
        ready = true;
    }
}

} // namespace fuzz_support

// The targets work in their scratch folder, but libFuzzer reads corpus files by
// the paths it was given, later: every path argument is made absolute before
// libFuzzer reads its arguments and before the folder changes.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static std::vector<std::string> fuzz_arguments;
    static std::vector<char *> fuzz_argument_pointers;
    const char *const path_flags[] = {
        "-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir=", "-merge_control_file="};
    std::error_code ec;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && !argument.empty() && argument[0] != '-') {
            argument = fs::absolute(argument, ec).string();
        } else {
            for (const char *flag : path_flags) {
                const std::string prefix = flag;
                if (argument.compare(0, prefix.size(), prefix) == 0 && argument.size() > prefix.size())
                    argument = prefix + fs::absolute(argument.substr(prefix.size()), ec).string();
            }
        }
        fuzz_arguments.push_back(argument);
    }
    for (std::string &argument : fuzz_arguments)
        fuzz_argument_pointers.push_back(argument.data());
    fuzz_argument_pointers.push_back(nullptr);
    *argv = fuzz_argument_pointers.data();
    fuzz_support::start();
    return 0;
}
