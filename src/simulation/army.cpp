#include "simulation/army.h"

#include "core/save_helpers.h"
#include "core/vector_helpers.h"
#include "world/next_ids.h"

bool army_memberst::write_save(compressed_filest &file) const {
    return file.write_int32(nemesis_id) && file_write_array(file, counters) && file.write_int32(carried) &&
           file.write_int32(flags) && file_write_array(file, coords) && file.write_int32(score) &&
           file_write_array(file, levels) && file_write_vector_strings(notes, file) && file.write_int32(last_word);
}

bool army_memberst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int32(nemesis_id) && file_read_array(file, counters) && file.read_int32(carried) &&
          file.read_int32(flags) && file_read_array(file, coords) && file.read_int32(score) &&
          file_read_array(file, levels) && file_read_vector_strings(notes, file)))
        return false;
    if (version >= army_member_last_word_version)
        return file.read_int32(last_word);
    return true;
}

void army_member_init(army_memberst &member) { member = army_memberst{}; }

armyst::armyst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::army);
}

std::unique_ptr<armyst> army_new() { return std::make_unique<armyst>(false); }
