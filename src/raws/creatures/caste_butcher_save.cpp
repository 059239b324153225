#include <cstring>

#include "core/compressed_file.h"
#include "raws/creatures/caste_products.h"

namespace {

// A stored text whose length the writer could never have given (negative,
// beyond the saved string limit or beyond the rest of the file) is damage.
bool caste_butcher_read_text(compressed_filest &file, std::string &text) {
    text.clear();
    int16_t length = 0;
    if (!file.read_int16(length))
        return false;
    if (length == 0)
        return true;
    if (length < 0 || length > compressed_file_max_string_length || length > file.remaining_bound())
        return file.report_damage();
    text.resize(static_cast<size_t>(length));
    if (!file.read_bytes(text.data(), length)) {
        text.clear();
        return false;
    }
    // The stored bytes end at their first zero byte.
    text.resize(std::strlen(text.c_str()));
    return true;
}

} // namespace

// A write that fails leaves the stream failed for the caller to see.
void caste_butcher_objectst::write_save(compressed_filest &file) const {
    file.write_int16(part_index);
    file.write_string(shape_text);
    file.write_int32(shape_index);
    file.write_string(item_type_text);
    file.write_string(item_subtype_text);
    file.write_string(mat_token);
    file.write_string(mat_arg1);
    file.write_int16(item_type);
    file.write_int16(item_subtype);
    file.write_int16(mat_type);
    file.write_int32(mat_index);
    file.write_int32(flags);
}

bool caste_butcher_objectst::read_save(compressed_filest &file) {
    return file.read_int16(part_index) && caste_butcher_read_text(file, shape_text) && file.read_int32(shape_index) &&
           caste_butcher_read_text(file, item_type_text) && caste_butcher_read_text(file, item_subtype_text) &&
           caste_butcher_read_text(file, mat_token) && caste_butcher_read_text(file, mat_arg1) &&
           file.read_int16(item_type) && file.read_int16(item_subtype) && file.read_int16(mat_type) &&
           file.read_int32(mat_index) && file.read_int32(flags);
}
