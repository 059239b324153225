#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScopedWorkDir::ScopedWorkDir() {
    std::string tmpl = (fs::temp_directory_path() / "kvtest-XXXXXX").string();
    char *made = mkdtemp(tmpl.data());
    dir_ = made ? fs::path(made) : fs::temp_directory_path();
    old_ = fs::current_path();
    fs::current_path(dir_);
}

ScopedWorkDir::~ScopedWorkDir() {
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::remove_all(dir_, ec);
}

std::string ScopedWorkDir::read(const std::string &relative) const {
    std::ifstream in(dir_ / relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ScopedWorkDir::write(const std::string &relative, const std::string &contents) const {
    fs::path p = dir_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << contents;
}
