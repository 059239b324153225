#pragma once
// Sets KV_MESSAGEBOX_ANSWERS for one test and restores the previous state, so
// message boxes answer from the list instead of waiting for a person.

#include "platform/message_box.h"

#include <cstdlib>
#include <optional>
#include <string>

class ScopedAnswers {
public:
    explicit ScopedAnswers(const std::string &answers) {
        if (const char *old = std::getenv("KV_MESSAGEBOX_ANSWERS"))
            old_ = old;
        setenv("KV_MESSAGEBOX_ANSWERS", answers.c_str(), 1);
        message_box_reset_script();
    }
    ~ScopedAnswers() {
        if (old_)
            setenv("KV_MESSAGEBOX_ANSWERS", old_->c_str(), 1);
        else
            unsetenv("KV_MESSAGEBOX_ANSWERS");
        message_box_reset_script();
    }
    ScopedAnswers(const ScopedAnswers &) = delete;
    ScopedAnswers &operator=(const ScopedAnswers &) = delete;

private:
    std::optional<std::string> old_;
};
