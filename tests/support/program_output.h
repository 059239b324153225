#pragma once
// Runs a shell command and collects what it writes to standard output.

#include <cstdio>
#include <string>

// Everything the command writes to standard output; empty when it cannot be started.
inline std::string program_output(const std::string &command) {
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}
