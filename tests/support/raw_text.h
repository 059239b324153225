#pragma once
// Raw text for parser tests, and the error-log lines a test produced (without
// their line ends).

#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

inline std::vector<std::string> raw_test_log_lines(const ScopedWorkDir &dir) {
    std::vector<std::string> lines;
    std::istringstream in(dir.read("errorlog.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines a raw parser gets: the file's name first, then the text's lines.
inline std::vector<std::string> raw_test_file(const std::string &text, const std::string &name = "test_file") {
    std::vector<std::string> lines{name};
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The whole error log with its line ends as plain "\n".
inline std::string raw_test_log_text(const ScopedWorkDir &dir) {
    std::string log = dir.read("errorlog.txt");
    std::erase(log, '\r');
    return log;
}
