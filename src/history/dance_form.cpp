#include "history/dance_form.h"

#include "core/save_helpers.h"

bool dance_form_sectionst::write_save(compressed_filest &file) const {
    bool ok = file_write_array(file, words) && file_write_vector_int32(file, ids) && file.write_int32(word_12) &&
              file_write_array(file, more_words);
    for (const auto &l : lists)
        ok = ok && file_write_vector_int32(file, l);
    return ok && file.write_int32(last_word);
}

bool dance_form_sectionst::read_save(compressed_filest &file, int32_t version) {
    bool ok = file_read_array(file, words) && file_read_vector_int32(file, ids) && file.read_int32(word_12) &&
              file.read_int32(more_words[0]) && file.read_int32(more_words[1]);
    if (ok && version > dance_section_word15_after_version)
        ok = file.read_int32(more_words[2]);
    for (auto &l : lists)
        ok = ok && file_read_vector_int32(file, l);
    return ok && file.read_int32(last_word);
}

bool dance_form_movest::write_save(compressed_filest &file) const {
    bool ok = file.write_string(name);
    for (const auto &l : lists)
        ok = ok && file_write_vector_int32(file, l);
    return ok && file.write_int32(last_word);
}

bool dance_form_movest::read_save(compressed_filest &file) {
    bool ok = file.read_string(name);
    for (auto &l : lists)
        ok = ok && file_read_vector_int32(file, l);
    return ok && file.read_int32(last_word);
}

void dance_form_section_init(dance_form_sectionst &section) { section = dance_form_sectionst{}; }
void dance_form_move_init(dance_form_movest &move) { move = dance_form_movest{}; }
