#include "raws/loader/raw_object_reader.h"

void raw_lines_for_each_token(const std::vector<std::string> &lines,
                              const std::function<void(size_t line_index, const raw_line_tokenst &token)> &visit) {
    for (size_t line_index = 1; line_index < lines.size(); ++line_index) {
        const std::string &line = lines[line_index];
        size_t at = 0;
        while ((at = line.find('[', at)) != std::string::npos) {
            raw_line_tokenst token;
            token.start = at;
            size_t name_end = line.find_first_of(":]", at + 1);
            if (name_end == std::string::npos)
                name_end = line.size();
            token.name.assign(line, at + 1, name_end - at - 1);
            const size_t close = line.find(']', at + 1);
            if (close == std::string::npos) {
                token.closed = false;
                token.text.assign(line, at, std::string::npos);
                token.text += ']';
                at = line.size();
            } else {
                token.text.assign(line, at, close - at + 1);
                at = close + 1;
            }
            if (!token.name.empty())
                visit(line_index, token);
        }
    }
}

std::string raw_token_field(const raw_line_tokenst &token, size_t n) {
    const std::string &text = token.text;
    if (text.size() < 2)
        return {};
    const size_t end = text.size() - 1; // the closing "]"
    size_t begin = 1;
    for (size_t k = 0;; ++k) {
        size_t colon = text.find(':', begin);
        if (colon == std::string::npos || colon > end)
            colon = end;
        if (k == n)
            return text.substr(begin, colon - begin);
        if (colon >= end)
            return {};
        begin = colon + 1;
    }
}

void raw_log_header_without_id(const std::string &header, size_t line_index) {
    raw_errorlog("Object header without an id: " + header, line_index);
}

void raw_log_generated_outside_generated_raws(const std::string &id, size_t line_index) {
    raw_errorlog(id + ":GENERATED is only read in generated raws", line_index);
}
