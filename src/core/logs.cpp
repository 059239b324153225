#include "core/logs.h"

#include <cstdio>

std::string errorlog_pending_header;

void write_text_mode(FILE *file, const std::string &text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        if (end > start)
            std::fwrite(text.data() + start, 1, end - start, file);
        if (nl == std::string::npos)
            break;
        std::fputs("\r\n", file);
        start = nl + 1;
    }
}

static void append_error_line(const char *text) {
    FILE *f = std::fopen("errorlog.txt", "ab");
    if (!f)
        return; // the header stays pending
    if (!errorlog_pending_header.empty()) {
        write_text_mode(f, errorlog_pending_header + "\n");
        errorlog_pending_header.clear();
    }
    write_text_mode(f, std::string(text) + "\n");
    std::fclose(f);
}

void errorlog(const char *text) {
    if (text)
        append_error_line(text);
}

void errorlog_string(const std::string &text) {
    if (!text.empty())
        append_error_line(text.c_str());
}

void gamelog_string(const std::string &text) {
    if (text.empty())
        return;
    FILE *f = std::fopen("gamelog.txt", "ab");
    if (!f)
        return;
    write_text_mode(f, text + "\n");
    std::fclose(f);
}
