// kvrawcheck [FOLDER]: checks a raw folder (default: raw/ of the working folder)
// and prints one line per problem, "file:line: text"; exit code 1 when there is
// any. The game's error log is written in a scratch folder, not beside the raws.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "raws/loader/raw_check.h"

int main(int argc, char **argv) {
    namespace fs = std::filesystem;
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: kvrawcheck [RAW_FOLDER]\n");
        return 2;
    }
    std::error_code error;
    const fs::path folder = fs::absolute(argc == 2 ? argv[1] : "raw", error);
    if (error || !fs::is_directory(folder / "objects")) {
        std::fprintf(stderr, "kvrawcheck: %s has no objects folder\n", folder.string().c_str());
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("kvrawcheck-" + std::to_string(::getpid()));
    fs::create_directories(scratch, error);
    if (error) {
        std::fprintf(stderr, "kvrawcheck: cannot make %s\n", scratch.string().c_str());
        return 2;
    }
    fs::current_path(scratch);
    std::string root = folder.string();
    if (root.back() != '/')
        root += '/';
    const std::vector<raw_check_problemst> problems = raw_check_folder(root);
    for (const raw_check_problemst &problem : problems)
        std::printf("%s\n", raw_check_format(problem).c_str());
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(scratch, error);
    if (problems.empty())
        std::printf("%s: no problems\n", folder.string().c_str());
    return problems.empty() ? 0 : 1;
}
