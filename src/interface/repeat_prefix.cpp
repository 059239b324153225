#include "interface/macro.h"
#include "platform/screen_stack.h"

std::string repeat_prefix_text() {
    return repeat_prefix_digits;
}
