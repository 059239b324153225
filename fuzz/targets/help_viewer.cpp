// Help files: a packed text opened in the text viewer on an 80 x 25 grid,
// formatted, drawn, and paged through with the viewer's keys.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/viewscreen_textviewer.h"
#include "fuzz_support.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "platform/screen_grid.h"
#include "platform/screen_stack.h"

namespace {

// Keys a reader presses: scrolling, moving the selection, following a link.
const interface_key help_fuzz_keys[] = {
    interface_key::STANDARDSCROLL_DOWN, interface_key::STANDARDSCROLL_PAGEDOWN, interface_key::SELECT,
    interface_key::STANDARDSCROLL_UP,   interface_key::STANDARDSCROLL_PAGEUP,   interface_key::LEAVESCREEN,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::ensure_key_table();
    // The file names itself in its first line, as every packed text must.
    fuzz_support::write_input("data/help/fuzzed", data, size);
    auto grid = std::make_unique<test_screen_grid>(80, 25);
    screen_stack.clear();
    open_text_viewer_on_path("data/help/fuzzed");
    for (interface_key key : help_fuzz_keys) {
        viewscreenst *top = screen_stack.top();
        if (top == nullptr)
            break;
        top->render_screen();
        top->logic_step();
        top->feed_input(interface_key_set{key});
    }
    if (viewscreenst *top = screen_stack.top())
        top->render_screen();
    screen_stack.clear();
    grid.reset();
    fuzz_support::clean_logs();
    return 0;
}
