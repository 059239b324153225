#include "raws/loader/raw_lint.h"

#include "core/logs.h"

bool raw_lint_line_numbers = false;
std::vector<int32_t> raw_current_line_numbers;

void raw_errorlog(const std::string &message, size_t line_index) {
    if (raw_lint_line_numbers && line_index < raw_current_line_numbers.size()) {
        errorlog_string(message + " (line " + std::to_string(raw_current_line_numbers[line_index]) + ")");
        return;
    }
    errorlog_string(message);
}
