#include "history/musical_form_parts.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/save_helpers.h"

namespace {

// A count kept in memory beside a fixed array never goes past the array in a file.
int32_t musical_parts_clamped(int32_t count, int32_t most) {
    return std::clamp(count, 0, most);
}

// A count read for a fixed array: outside 0..most is damage.
bool musical_parts_read_bounded_count(compressed_filest &file, int32_t &count, int32_t most) {
    int32_t stored = 0;
    if (!file.read_int32(stored))
        return false;
    if (stored < 0 || stored > most) {
        count = 0;
        return file.report_damage();
    }
    count = stored;
    return true;
}

} // namespace

// ---------------------------------------------------------------- musical form parts

bool musical_form_melody_notest::write_save(compressed_filest &file) const {
    return file.write_int32(degree) && file.write_int32(flags);
}

bool musical_form_melody_notest::read_save(compressed_filest &file) {
    return file.read_int32(degree) && file.read_int32(flags);
}

bool musical_form_melodyst::write_save(compressed_filest &file) const {
    return file.write_int32(type) && file.write_int32(frequency) && file.write_int32(value) &&
           file_write_owned_list(file, notes);
}

bool musical_form_melodyst::read_save(compressed_filest &file) {
    return file.read_int32(type) && file.read_int32(frequency) && file.read_int32(value) &&
           file_read_owned_list(file, notes, 8);
}

void musical_form_melodyst::destroy() {
    notes.clear();
    notes.shrink_to_fit();
}

bool musical_form_passagest::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(type) && file.write_int32(theme_passage) && file.write_int32(ref_b) &&
              file.write_int32(count_a) && file.write_int32(count) && file_write_array(file, values_a);
    for (const auto &l : lists)
        ok = ok && file_write_vector_int32(file, l);
    return ok && file.write_int32(ref_c) && file.write_int32(ref_d) && file.write_int32(ref_e) &&
           file.write_int32(value_e) && file.write_int32(ref_f) && file.write_int32(value_f) &&
           file.write_int32(value_g) && file_write_owned_list(file, melodies);
}

bool musical_form_passagest::read_save(compressed_filest &file) {
    bool ok = file.read_int32(type) && file.read_int32(theme_passage) && file.read_int32(ref_b) &&
              file.read_int32(count_a) && file.read_int32(count) && file_read_array(file, values_a);
    for (auto &l : lists)
        ok = ok && file_read_vector_int32(file, l);
    // A melody is at least three values and a note count.
    return ok && file.read_int32(ref_c) && file.read_int32(ref_d) && file.read_int32(ref_e) &&
           file.read_int32(value_e) && file.read_int32(ref_f) && file.read_int32(value_f) && file.read_int32(value_g) &&
           file_read_owned_list(file, melodies, 16);
}

void musical_form_passagest::destroy() {
    melodies.clear();
    melodies.shrink_to_fit();
    for (auto &l : lists) {
        l.clear();
        l.shrink_to_fit();
    }
}

bool musical_form_instrumentst::write_save(compressed_filest &file) const {
    return file.write_int32(instrument) && file.write_int32(style_flags) && file.write_int32(value_a) &&
           file.write_int32(min_count) && file.write_int32(max_count) && file.write_int32(ref_a) &&
           file.write_int32(ref_b);
}

bool musical_form_instrumentst::read_save(compressed_filest &file) {
    return file.read_int32(instrument) && file.read_int32(style_flags) && file.read_int32(value_a) &&
           file.read_int32(min_count) && file.read_int32(max_count) && file.read_int32(ref_a) && file.read_int32(ref_b);
}

bool musical_form_segmentst::write_save(compressed_filest &file) const {
    return file.write_int32(first_passage) && file.write_int32(second_passage) && file.write_int32(value_a) &&
           file.write_int32(passage_count) && file.write_int32(min_repeat) && file.write_int32(max_repeat);
}

bool musical_form_segmentst::read_save(compressed_filest &file) {
    return file.read_int32(first_passage) && file.read_int32(second_passage) && file.read_int32(value_a) &&
           file.read_int32(passage_count) && file.read_int32(min_repeat) && file.read_int32(max_repeat);
}

// ---------------------------------------------------------------- rhythms

bool rhythm_beat_groupst::write_save(compressed_filest &file) const {
    int32_t n = musical_parts_clamped(mark_count, static_cast<int32_t>(std::min<size_t>(marks.size(), INT32_MAX)));
    if (n == 0)
        return file.write_uint8(0);
    if (!file.write_uint8(1) || !file.write_int32(n))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!file.write_int32(marks[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool rhythm_beat_groupst::read_save(compressed_filest &file) {
    marks.clear();
    mark_count = 0;
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    if (present == 0)
        return true;
    int32_t n = 0;
    if (!file_read_count(file, n, 4))
        return false;
    marks.reserve(std::min<size_t>(static_cast<size_t>(n), 4096));
    for (int32_t i = 0; i < n; ++i) {
        int32_t mark = 0;
        if (!file.read_int32(mark))
            return false;
        marks.push_back(mark);
    }
    mark_count = n;
    return true;
}

bool rhythm_patternst::write_save(compressed_filest &file) const {
    if (!file.write_string(name) || !file_write_owned_list(file, beat_groups))
        return false;
    int32_t n = std::max(beat_name_count, 0);
    if (n == 0)
        return file.write_uint8(0);
    if (!file.write_uint8(1) || !file.write_int32(n))
        return false;
    static const std::string rhythm_no_name;
    for (int32_t i = 0; i < n; ++i) {
        size_t at = static_cast<size_t>(i);
        if (!file.write_string(at < beat_names.size() ? beat_names[at] : rhythm_no_name) ||
            !file.write_string(at < beat_spoken_names.size() ? beat_spoken_names[at] : rhythm_no_name))
            return false;
    }
    return true;
}

bool rhythm_patternst::read_save(compressed_filest &file) {
    beat_names.clear();
    beat_spoken_names.clear();
    beat_name_count = 0;
    // A beat group is at least its presence byte.
    if (!file.read_string(name) || !file_read_owned_list(file, beat_groups, 1))
        return false;
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    if (present == 0)
        return true;
    int32_t n = 0;
    // Each name pair is at least two string lengths.
    if (!file_read_count(file, n, 4))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        std::string beat, spoken;
        if (!file.read_string(beat) || !file.read_string(spoken))
            return false;
        beat_names.push_back(std::move(beat));
        beat_spoken_names.push_back(std::move(spoken));
        beat_name_count = i + 1;
    }
    return true;
}

void rhythm_patternst::destroy() {
    beat_groups.clear();
    beat_groups.shrink_to_fit();
    beat_names.clear();
    beat_names.shrink_to_fit();
    beat_spoken_names.clear();
    beat_spoken_names.shrink_to_fit();
    beat_name_count = 0;
    name.clear();
}

bool rhythm_combinationst::write_save(compressed_filest &file) const {
    return file.write_string(name) && file_write_vector_int32(file, values_a) &&
           file_write_vector_int32(file, values_b) && file.write_int32(value);
}

bool rhythm_combinationst::read_save(compressed_filest &file) {
    return file.read_string(name) && file_read_vector_int32(file, values_a) && file_read_vector_int32(file, values_b) &&
           file.read_int32(value);
}

void rhythm_combinationst::destroy() {
    values_a.clear();
    values_a.shrink_to_fit();
    values_b.clear();
    values_b.shrink_to_fit();
    name.clear();
}

bool rhythmst::write_save(compressed_filest &file) const {
    return file.write_int32(id) && file_write_owned_list(file, patterns) && file_write_owned_list(file, combinations);
}

bool rhythmst::read_save(compressed_filest &file) {
    // A pattern is at least a name length, a group count and a byte; a
    // combination a name length, two counts and a value.
    return file.read_int32(id) && file_read_owned_list(file, patterns, 2 + 4 + 1) &&
           file_read_owned_list(file, combinations, 2 + 4 + 4 + 4);
}

void rhythmst::destroy() {
    for (auto &p : patterns)
        p->destroy();
    patterns.clear();
    patterns.shrink_to_fit();
    for (auto &c : combinations)
        c->destroy();
    combinations.clear();
    combinations.shrink_to_fit();
}

// ---------------------------------------------------------------- scale parts

bool scale_chordst::write_save(compressed_filest &file) const {
    int32_t n = musical_parts_clamped(note_count, scale_chord_max_notes);
    if (!file.write_string(name) || !file.write_int32(value) || !file.write_int32(n))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!file.write_int32(notes[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool scale_chordst::read_save(compressed_filest &file) {
    if (!file.read_string(name) || !file.read_int32(value) ||
        !musical_parts_read_bounded_count(file, note_count, scale_chord_max_notes))
        return false;
    for (int32_t i = 0; i < note_count; ++i)
        if (!file.read_int32(notes[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool scale_derived_scalest::write_save(compressed_filest &file) const {
    int32_t n = musical_parts_clamped(degree_count, scale_derived_max_degrees);
    if (!file.write_int32(type) || !file.write_string(name) || !file.write_int32(first_chord) ||
        !file.write_int32(second_chord) || !file.write_int32(n))
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (!file.write_int32(degrees[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool scale_derived_scalest::read_save(compressed_filest &file) {
    if (!file.read_int32(type) || !file.read_string(name) || !file.read_int32(first_chord) ||
        !file.read_int32(second_chord) ||
        !musical_parts_read_bounded_count(file, degree_count, scale_derived_max_degrees))
        return false;
    for (int32_t i = 0; i < degree_count; ++i)
        if (!file.read_int32(degrees[static_cast<size_t>(i)]))
            return false;
    return true;
}

bool scale_note_namesst::write_save(compressed_filest &file) const {
    int32_t n = musical_parts_clamped(count, scale_note_names_max);
    if (!file.write_int32(naming_kind) || !file.write_int32(n))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        size_t at = static_cast<size_t>(i);
        if (!file.write_string(names[at]) || !file.write_string(spoken_names[at]) || !file.write_int32(degrees[at]))
            return false;
    }
    return true;
}

bool scale_note_namesst::read_save(compressed_filest &file) {
    if (!file.read_int32(naming_kind) || !musical_parts_read_bounded_count(file, count, scale_note_names_max))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        size_t at = static_cast<size_t>(i);
        if (!file.read_string(names[at]) || !file.read_string(spoken_names[at]) || !file.read_int32(degrees[at]))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- timbres

int32_t timbre_class(int32_t timbre) {
    if (timbre < 0)
        return 0;
    if (timbre <= 9)
        return 1;
    if (timbre <= 25)
        return 2;
    if (timbre <= 43)
        return 3;
    if (timbre <= 57)
        return 4;
    if (timbre <= 62)
        return 5;
    return 0;
}

int32_t instrument_register_last_timbre(const std::vector<int32_t> &register_timbres) {
    for (auto it = register_timbres.rbegin(); it != register_timbres.rend(); ++it)
        if (timbre_class(*it) > 0)
            return *it;
    return -1;
}
