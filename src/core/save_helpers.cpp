#include "core/save_helpers.h"

#include <algorithm>

bool file_read_int32(compressed_filest &file, int32_t &value) {
    return file.read_int32(value);
}
bool file_read_int16(compressed_filest &file, int16_t &value) {
    return file.read_int16(value);
}
bool file_write_int32(compressed_filest &file, int32_t value) {
    return file.write_int32(value);
}
bool file_write_int16(compressed_filest &file, int16_t value) {
    return file.write_int16(value);
}

bool file_read_count(compressed_filest &file, int32_t &count, int64_t min_bytes_each) {
    count = 0;
    int32_t stored = 0;
    if (!file.read_int32(stored))
        return false;
    if (stored < 0)
        return file.report_damage();
    if (stored > 0 && min_bytes_each > 0 && static_cast<int64_t>(stored) > file.remaining_bound() / min_bytes_each)
        return file.report_damage();
    count = stored;
    return true;
}

// ---------------------------------------------------------------- byte flag arrays

void flagarray_allocate(flagarrayst &flags, int32_t bytes) {
    flags.bits.assign(static_cast<size_t>(std::max(bytes, 0)), 0);
}

void flagarray_free(flagarrayst &flags) {
    flags.bits.clear();
    flags.bits.shrink_to_fit();
}

bool flagarray_is_set(const flagarrayst &flags, int32_t n) {
    if (n < 0 || n / 8 >= flags.byte_count())
        return false;
    return (flags.bits[static_cast<size_t>(n / 8)] >> (n % 8)) & 1;
}

void flagarray_set(flagarrayst &flags, int32_t n) {
    if (n < 0 || n / 8 >= flags.byte_count())
        return;
    flags.bits[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
}

void flagarray_clear(flagarrayst &flags, int32_t n) {
    if (n < 0 || n / 8 >= flags.byte_count())
        return;
    flags.bits[static_cast<size_t>(n / 8)] &= static_cast<uint8_t>(~(1u << (n % 8)));
}

void flagarray_assign(flagarrayst &target, const flagarrayst &source) {
    std::fill(target.bits.begin(), target.bits.end(), 0);
    if (source.byte_count() >= 1)
        target.bits = source.bits;
}

bool file_write_flagarray(compressed_filest &file, const flagarrayst &flags) {
    if (!file.write_int32(flags.byte_count()))
        return false;
    return file.write_bytes(flags.bits.data(), flags.byte_count());
}

bool file_read_flagarray(compressed_filest &file, flagarrayst &flags) {
    int32_t n = 0;
    bool ok = file_read_count(file, n, 1);
    if (n < 1) {
        flagarray_free(flags);
        return ok;
    }
    // Same size: the storage is kept.
    if (flags.byte_count() == n)
        return file.read_bytes(flags.bits.data(), n);
    // Otherwise the bytes are taken as they arrive, so a count that only a
    // highly compressed body could hold allocates no more than the file gives.
    std::vector<uint8_t> bytes;
    bytes.reserve(std::min<size_t>(static_cast<size_t>(n), 4096));
    uint8_t block[4096];
    int32_t left = n;
    while (left > 0) {
        int32_t take = std::min<int32_t>(left, static_cast<int32_t>(sizeof block));
        if (!file.read_bytes(block, take)) {
            // Cut short: the array keeps the whole blocks that arrived.
            flags.bits = std::move(bytes);
            return false;
        }
        bytes.insert(bytes.end(), block, block + take);
        left -= take;
    }
    flags.bits = std::move(bytes);
    return true;
}

// ---------------------------------------------------------------- language names

void language_namest::clear() {
    first_name.clear();
    nickname.clear();
    words.fill(-1);
    parts_of_speech.fill(0);
    language = -1;
    type = -1;
    has_name = false;
}

bool language_namest::write_save(compressed_filest &file) const {
    if (!file.write_bool(has_name))
        return false;
    if (!has_name)
        return true;
    return file.write_string(first_name) && file.write_string(nickname) && file_write_array(file, words) &&
           file_write_array(file, parts_of_speech) && file.write_int32(language) && file.write_int16(type);
}

bool language_namest::read_save(compressed_filest &file) {
    if (!file.read_bool(has_name))
        return false;
    if (!has_name)
        return true;
    return file.read_string(first_name) && file.read_string(nickname) && file_read_array(file, words) &&
           file_read_array(file, parts_of_speech) && file.read_int32(language) && file.read_int16(type);
}

// ---------------------------------------------------------------- typed id records

int32_t typed_id_record_id_count(int32_t type) {
    switch (type) {
    case 2:
    case 5:
    case 13:
    case 14:
        return 2;
    case 4:
    case 6:
    case 8:
    case 15:
    case 17:
        return 3;
    default:
        return type >= 0 && type <= 24 ? 4 : 0;
    }
}

bool typed_id_record_write(const typed_id_recordst &record, compressed_filest &file) {
    if (!file.write_int32(record.type))
        return false;
    int32_t k = typed_id_record_id_count(record.type);
    for (int32_t i = 0; i < k; ++i)
        if (!file.write_int32(record.ids[static_cast<size_t>(i)]))
            return false;
    return file_write_array(file, record.words);
}

bool typed_id_record_read(typed_id_recordst &record, compressed_filest &file) {
    if (!file.read_int32(record.type))
        return false;
    int32_t k = typed_id_record_id_count(record.type);
    for (int32_t i = 0; i < k; ++i)
        if (!file.read_int32(record.ids[static_cast<size_t>(i)]))
            return false;
    return file_read_array(file, record.words);
}

void typed_id_record_copy(typed_id_recordst &target, const typed_id_recordst &source) {
    target.type = source.type;
    int32_t k = typed_id_record_id_count(source.type);
    std::copy_n(source.ids.begin(), k, target.ids.begin());
    target.words = source.words;
}

bool typed_id_record_list_write(compressed_filest &file, const std::vector<std::unique_ptr<typed_id_recordst>> &list) {
    return file_write_owned_list(
        file, list, [](compressed_filest &f, const typed_id_recordst &r) { return typed_id_record_write(r, f); });
}

bool typed_id_record_list_read(compressed_filest &file, std::vector<std::unique_ptr<typed_id_recordst>> &list) {
    // The smallest record is a type outside 0-24 and five words.
    return file_read_owned_list(
        file, list, 24, [] { return std::make_unique<typed_id_recordst>(); },
        [](compressed_filest &f, typed_id_recordst &r) { return typed_id_record_read(r, f); });
}

// ---------------------------------------------------------------- small embedded records

bool location_tallyst::write_save(compressed_filest &file) const {
    return file_write_array(file, key_ids) && file_write_array(file, ids) && file_write_array(file, counts);
}

bool location_tallyst::read_save(compressed_filest &file) {
    return file_read_array(file, key_ids) && file_read_array(file, ids) && file_read_array(file, counts);
}

bool location_tally_list_write(compressed_filest &file, const std::vector<std::unique_ptr<location_tallyst>> &list) {
    return file_write_owned_list(file, list);
}

bool location_tally_list_read(compressed_filest &file, std::vector<std::unique_ptr<location_tallyst>> &list) {
    return file_read_owned_list(file, list, 14 * 4);
}

bool location_detailsst::write_save(compressed_filest &file) const {
    return file.write_int32(setting) && file.write_int32(desired_goblets) && file.write_int32(desired_instruments) &&
           file.write_int32(desired_writing_material) && file.write_int32(copies_to_scribe);
}

bool location_detailsst::read_save(compressed_filest &file, int32_t version) {
    if (!file.read_int32(setting) || !file.read_int32(desired_goblets))
        return false;
    if (version >= location_details_instruments_version && !file.read_int32(desired_instruments))
        return false;
    return file.read_int32(desired_writing_material) && file.read_int32(copies_to_scribe);
}

bool creature_count_entryst::write_save(compressed_filest &file) const {
    return file.write_int32(count) && file_write_array(file, ids) && file_write_array(file, values);
}

bool creature_count_entryst::read_save(compressed_filest &file) {
    return file.read_int32(count) && file_read_array(file, ids) && file_read_array(file, values);
}

void creature_count_listst::clear() {
    entries.clear();
    entries.shrink_to_fit();
    ids.clear();
    ids.shrink_to_fit();
}

bool creature_count_listst::write_save(compressed_filest &file) const {
    return file_write_owned_list(file, entries) && file_write_vector_int32(file, ids);
}

bool creature_count_listst::read_save(compressed_filest &file) {
    return file_read_owned_list(file, entries, 8 * 4) && file_read_vector_int32(file, ids);
}

bool library_copy_entryst::write_save(compressed_filest &file) const {
    return file_write_array(file, lead_words) && file_write_array(file, ids);
}

bool library_copy_entryst::read_save(compressed_filest &file) {
    return file_read_array(file, lead_words) && file_read_array(file, ids);
}

void library_copy_schedulest::clear() {
    entries.clear();
    entries.shrink_to_fit();
}

bool library_copy_schedulest::write_save(compressed_filest &file) const {
    return file.write_int32(entry_word) && file_write_owned_list(file, entries) && file.write_int32(next_check_year) &&
           file.write_int32(next_check_tick);
}

bool library_copy_schedulest::read_save(compressed_filest &file) {
    return file.read_int32(entry_word) && file_read_owned_list(file, entries, 7 * 4) &&
           file.read_int32(next_check_year) && file.read_int32(next_check_tick);
}
