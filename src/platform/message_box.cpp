#include "platform/message_box.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

struct scriptst {
    bool loaded = false;
    bool scripted = false; // the variable is set: never ask on the terminal
    std::vector<std::string> answers;
    size_t next = 0;
};

std::mutex script_lock;
scriptst script;

std::string lower_trimmed(const std::string &s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    std::string out;
    for (size_t i = b; i < e; ++i)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return out;
}

std::optional<message_box_answer> answer_from_word(const std::string &word, message_box_buttons buttons) {
    std::string w = lower_trimmed(word);
    if (buttons == message_box_buttons::ok)
        return message_box_answer::ok; // an OK box takes any scripted entry
    if (w == "yes" || w == "y")
        return message_box_answer::yes;
    if (w == "no" || w == "n")
        return message_box_answer::no;
    return std::nullopt;
}

// The next scripted entry, if any is left.
std::optional<std::string> next_scripted_word() {
    std::lock_guard<std::mutex> hold(script_lock);
    if (!script.loaded) {
        script.loaded = true;
        script.answers.clear();
        script.next = 0;
        if (const char *env = std::getenv("KV_MESSAGEBOX_ANSWERS")) {
            script.scripted = true;
            std::string all = env;
            size_t start = 0;
            while (start <= all.size()) {
                size_t comma = all.find(',', start);
                size_t end = comma == std::string::npos ? all.size() : comma;
                std::string word = all.substr(start, end - start);
                if (!lower_trimmed(word).empty())
                    script.answers.push_back(word);
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
    }
    if (script.next >= script.answers.size())
        return std::nullopt;
    return script.answers[script.next++];
}

bool script_set() {
    std::lock_guard<std::mutex> hold(script_lock);
    return script.scripted;
}

std::optional<message_box_answer> ask_on_terminal(message_box_buttons buttons) {
    if (script_set() || !isatty(STDIN_FILENO) || !isatty(STDERR_FILENO))
        return std::nullopt;
    for (;;) {
        std::fputs(buttons == message_box_buttons::ok ? "[press Enter] " : "[y/n] ", stderr);
        std::fflush(stderr);
        std::string line;
        int c;
        while ((c = std::fgetc(stdin)) != EOF && c != '\n')
            line += static_cast<char>(c);
        if (c == EOF && line.empty())
            return std::nullopt;
        if (auto a = answer_from_word(line, buttons))
            return a;
    }
}

const char *answer_name(message_box_answer a) {
    switch (a) {
    case message_box_answer::ok:
        return "OK";
    case message_box_answer::yes:
        return "Yes";
    case message_box_answer::no:
        return "No";
    }
    return "?";
}

} // namespace

message_box_answer show_message_box(const std::string &text, const std::string &title, message_box_buttons buttons,
                                    message_box_icon icon) {
    // A carriage return inside the text is a line break in the box; on a
    // terminal it would overwrite the line.
    std::string shown = text;
    for (char &c : shown)
        if (c == '\r')
            c = '\n';
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), shown.c_str());

    std::optional<message_box_answer> answer;
    const char *source = "default";
    while (auto word = next_scripted_word()) {
        answer = answer_from_word(*word, buttons);
        if (answer) {
            source = "scripted";
            break;
        }
        std::fprintf(stderr, "Unusable scripted answer \"%s\" skipped\n", word->c_str());
    }
    if (!answer) {
        answer = ask_on_terminal(buttons);
        if (answer)
            source = "typed";
    }
    if (!answer)
        answer = buttons == message_box_buttons::ok ? message_box_answer::ok : message_box_answer::no;
    std::fprintf(stderr, "[%s] answer: %s (%s)\n", title.c_str(), answer_name(*answer), source);
    return *answer;
}

void message_box_reset_script() {
    std::lock_guard<std::mutex> hold(script_lock);
    script = scriptst{};
}
