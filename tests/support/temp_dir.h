#pragma once
// A scratch folder for one test, made the working folder while the object
// lives, so code that writes relative paths (logs, saves) stays out of the tree.

#include <filesystem>
#include <string>

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir &) = delete;
    ScopedWorkDir &operator=(const ScopedWorkDir &) = delete;

    const std::filesystem::path &path() const { return dir_; }
    // Whole contents of a file below the folder, or "" when missing.
    std::string read(const std::string &relative) const;
    void write(const std::string &relative, const std::string &contents) const;

private:
    std::filesystem::path dir_;
    std::filesystem::path old_;
};
