#include <cstdio>
#include <string>

#include "platform/renderer.h"

void show_fatal_message(const char *title, const char *text) {
    // There is no native dialog; the line goes to standard error, where the box would echo it.
    const std::string line = std::string(title != nullptr ? title : "") + ": " + (text != nullptr ? text : "") + "\n";
    std::fprintf(stderr, "%s", line.c_str());
}
