#include "core/small_records.h"

#include "simulation/calendar.h"

int32_t typed_id_record_get_type(const typed_id_recordst &record) { return record.type; }

void typed_id_record_set_type(typed_id_recordst &record, int32_t type) {
    record.type = type;
    int32_t n = typed_id_record_id_count(type);
    for (int32_t i = 0; i < n; ++i)
        record.ids[i] = -1;
    record.words[4] = 0;
}

void id_record_copy_clearing(typed_id_recordst &target, const typed_id_recordst &source, int32_t value) {
    target = source;
    if (target.ids[2] == value)
        target.ids[2] = -1;
}

bool typed_id_record_equals(const typed_id_recordst &a, const typed_id_recordst &b, int32_t value) {
    if (a.ids[0] != b.ids[0] || a.ids[1] != b.ids[1])
        return false;
    bool third = a.ids[2] == b.ids[2] || (a.ids[2] == -1 && b.ids[2] == value) || (b.ids[2] == -1 && a.ids[2] == value);
    return third && a.ids[3] == b.ids[3] && a.words == b.words && a.type == b.type;
}

bool six_int_record_write(const six_int_recordst &record, compressed_filest &file) {
    return file_write_array(file, record.words);
}
bool six_int_record_read(six_int_recordst &record, compressed_filest &file) {
    return file_read_array(file, record.words);
}
bool five_int_record_write(const five_int_recordst &record, compressed_filest &file) {
    return file_write_array(file, record.words);
}
bool five_int_record_read(five_int_recordst &record, compressed_filest &file) {
    return file_read_array(file, record.words);
}

void id_group_entry_init(id_group_entryst &entry) {
    int32_t kind = entry.kind;
    entry = id_group_entryst{};
    entry.kind = kind;
}

void id_group_list_init(id_group_listst &list) {
    list.entries.clear(); // storage kept
    list.flags = 0;
    list.id_a = -1;
    list.id_b = -1;
    list.ids_c = {-1, -1};
}

void zero_record_40(zero_record_40st &record) { record = zero_record_40st{}; }
void zero_record_64(zero_record_64st &record) { record = zero_record_64st{}; }
void zero_record_72_flagged(flagged_record_72st &record) { record = flagged_record_72st{}; }
void ptr_count_id_init(ptr_count_id_recordst &record) { record = ptr_count_id_recordst{}; }
void four_ids_init(four_ids_recordst &record) {
    int32_t lead = record.lead;
    record = four_ids_recordst{};
    record.lead = lead;
}
void quad_id_record_init(quad_id_recordst &record) { record = quad_id_recordst{}; }

void site_target_record_init(site_target_recordst &record) { record = site_target_recordst{}; }

void figure_identity_info_init(figure_identity_infost &info) { info = figure_identity_infost{}; }

void army_target_entry_init(army_target_entryst &entry) { entry = army_target_entryst{}; }

void tally_list_add(std::vector<std::unique_ptr<tally_entryst>> &list, int32_t amount, int32_t key_a, int32_t kind,
                    int32_t key_b, int32_t sub_kind) {
    for (auto &e : list) {
        if (e->key_a == key_a && e->key_b == key_b && e->kind == kind && e->sub_kind == sub_kind &&
            e->last_year >= calendar_year - 20) {
            e->last_year = calendar_year;
            e->total += amount;
            e->running += amount;
            return;
        }
    }
    auto e = std::make_unique<tally_entryst>();
    e->total = amount;
    e->key_b = key_b;
    e->key_a = key_a;
    e->kind = kind;
    e->first_year = calendar_year;
    e->last_year = calendar_year;
    e->running = amount;
    e->sub_kind = sub_kind;
    list.push_back(std::move(e));
}

lead_id_entryst *sorted_vector_get_or_add_entry(std::vector<std::unique_ptr<lead_id_entryst>> &list, int32_t id) {
    if (lead_id_entryst *found = sorted_find(list, id))
        return found;
    auto entry = std::make_unique<lead_id_entryst>();
    entry->id = id;
    lead_id_entryst *raw = entry.get();
    sorted_insert(list, std::move(entry));
    return raw;
}

int32_t bit_vector_index_of(const std::vector<bool> &bits, bool value) {
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i] == value)
            return static_cast<int32_t>(i);
    return -1;
}

int64_t vector_sum_int32(const std::vector<int32_t> &v) { return std::accumulate(v.begin(), v.end(), int64_t{0}); }

void vector_zero_fill(std::vector<int32_t> &v) { std::fill(v.begin(), v.end(), 0); }

void timer_list_tick(timer_listst &list) {
    for (auto &t : list.timers) {
        if (t->counter > 0)
            --t->counter;
        else
            t->counter = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(t->counter) - t->rate, -200000));
    }
    list.flags &= ~1u;
}

#include "core/random.h"

int32_t random_in_entry_range(const std::vector<int16_range_entryst> &list, int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return 0;
    const int16_range_entryst &e = list[static_cast<size_t>(index)];
    int32_t span = e.high - e.low + 1;
    return e.low + static_cast<int32_t>(random_below(static_cast<uint32_t>(std::max(span, 0))));
}

int16_t raw_entry_code(const raw_entry_codesst &record) { return record.second != -1 ? record.second : record.first; }
