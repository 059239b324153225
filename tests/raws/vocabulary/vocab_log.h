#pragma once
// The error-log lines a vocabulary call writes: a scratch working folder and
// the part of errorlog.txt written since the last look.

#include <string>

#include "support/temp_dir.h"

class VocabLog {
public:
    // The lines written since the last call, each ending "\r\n".
    std::string fresh() {
        const std::string all = dir_.read("errorlog.txt");
        std::string added = all.substr(seen_ < all.size() ? seen_ : all.size());
        seen_ = all.size();
        return added;
    }

private:
    ScopedWorkDir dir_;
    size_t seen_ = 0;
};

// The line a parser writes for a token, as the log holds it; "" for none.
inline std::string vocab_logged(const std::string &line) {
    return line.empty() ? std::string() : line + "\r\n";
}
