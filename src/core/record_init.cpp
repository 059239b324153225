#include "core/record_init.h"

#include "core/compressed_file.h"
#include "core/save_helpers.h"
#include "history/incident.h"
#include "platform/text_files.h"
#include "units/activity.h"
#include "world/world.h"

id_block_recordst &id_block_record_init(id_block_recordst &record) {
    record.entries.clear();
    record.words.fill(0);
    return id_block_record_reset(record);
}

id_block_recordst &id_block_record_reset(id_block_recordst &record) {
    record.lead_ids.fill(-1);
    record.ids.fill(-1);
    record.count = 0;
    record.more_ids.fill(-1);
    return record;
}

figure_knowledgest &figure_knowledge_init(figure_knowledgest &record) {
    record = figure_knowledgest{};
    return record;
}

zero_record_24st &zero_record_24_init(zero_record_24st &record) {
    record.bytes.fill(0);
    return record;
}

reply_recordst &reply_record_init(reply_recordst &record) {
    record = reply_recordst{};
    return record;
}

conversation_targetst &conversation_target_init(conversation_targetst &record) {
    const std::array<int32_t, 2> lead = record.lead;
    record = conversation_targetst{};
    record.lead = lead;
    return record;
}

map_point_idst &map_point_id_init(map_point_idst &record) {
    record = map_point_idst{};
    return record;
}

build_itemst &build_item_init(build_itemst &record) {
    record = build_itemst{};
    return record;
}

int_pairst &int_pair_set(int_pairst &pair, int32_t a, int32_t b) {
    pair.first = b;
    pair.second = a;
    return pair;
}

byte_triplest &byte_triple_set(byte_triplest &triple, uint8_t a, uint8_t b, uint8_t c) {
    triple.bytes = {a, b, c};
    return triple;
}

std::unique_ptr<incidentst> incident_new() {
    return std::make_unique<incidentst>();
}

map_point_recordst *map_point_record_new() {
    world.map_point_records.push_back(std::make_unique<map_point_recordst>());
    return world.map_point_records.back().get();
}

std::unique_ptr<text_filest> text_file_entry_new(int32_t id, const std::string &path) {
    auto entry = std::make_unique<text_filest>();
    entry->id = id;
    entry->path = path;
    entry->separator = '@';
    entry->line_count = 0;
    return entry;
}

void text_file_register(std::vector<std::unique_ptr<text_filest>> &text_files, const std::string &path, int32_t &id) {
    for (size_t i = text_files.size(); i-- > 0;) {
        if (text_files[i]->path == path) {
            id = text_files[i]->id;
            return;
        }
    }
    auto entry = text_file_entry_new(id, path);
    text_file_count_lines(*entry);
    text_files.push_back(std::move(entry));
}

bool activity_participants_write(compressed_filest &file, const activity_participantsst &record) {
    for (const auto &list : record.lists)
        if (!file_write_vector_int32(file, list))
            return false;
    return file.write_int32(record.activity_id) && file.write_int32(record.event_id);
}

bool activity_participants_read(compressed_filest &file, activity_participantsst &record) {
    for (auto &list : record.lists)
        if (!file_read_vector_int32(file, list))
            return false;
    return file.read_int32(record.activity_id) && file.read_int32(record.event_id);
}

bool activity_spot_write(compressed_filest &file, const activity_spotst &record) {
    if (!file.write_int32(record.id) || !file.write_int16(record.x) || !file.write_int16(record.y) ||
        !file.write_int16(record.z))
        return false;
    for (int32_t w : record.words)
        if (!file.write_int32(w))
            return false;
    return true;
}

bool activity_spot_read(compressed_filest &file, activity_spotst &record) {
    if (!file.read_int32(record.id) || !file.read_int16(record.x) || !file.read_int16(record.y) ||
        !file.read_int16(record.z))
        return false;
    for (int32_t &w : record.words)
        if (!file.read_int32(w))
            return false;
    return true;
}
