// Loading text pages from the shipped index. The expected checksums are
// written by tools/textpack from the same page source as the index itself.

#include <cstdlib>

#include "interface/text_pages.h"
#include "platform/message_box.h"

namespace {

// Generated: text_page_checksum_table, one int32 per page 1 to 53.
#include "text_page_checksums.inc"

static_assert(sizeof(text_page_checksum_table) / sizeof(text_page_checksum_table[0]) == text_page_checked_count);

} // namespace

const int32_t (&text_page_expected_checksums())[text_page_checked_count] {
    return text_page_checksum_table;
}

text_page_failure text_page_try_load(std::string &out, int32_t n) {
    string_list lines;
    if (!packed_text_file_read(lines, text_page_index_path(), false, true))
        return text_page_failure::index_unreadable;
    return text_page_find(out, n, lines, text_page_checksum_table);
}

void text_page_load(std::string &out, int32_t n) {
    if (text_page_try_load(out, n) == text_page_failure::none)
        return;
    std::string text = "The main index file is missing or damaged. The game needs the file " +
                       text_page_index_file_name() + " in its folder " + text_page_index_folder() +
                       ". Please check that the game was unpacked with all of its folders.";
    show_message_box(text, "FATAL ERROR", message_box_buttons::ok, message_box_icon::warning);
    std::exit(1);
}
