#pragma once
// Small records that many subsystems share, with the initialisers that give
// them their start values, a few allocators, and the save pairs of small
// sub-records. The records' default member initialisers give the same values
// as the initialisers; the initialisers exist for records that are reused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;
struct activity_participantsst;
struct incidentst;
struct text_filest;

// ---------------------------------------------------------------- initialisers

// The id block of the conversation and activity code.
struct id_block_recordst {
    std::vector<int32_t> entries;
    std::array<int32_t, 2> lead_ids{-1, -1};
    std::array<int32_t, 42> words{};
    std::array<int32_t, 8> ids{-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t count = 0;
    std::array<int32_t, 3> more_ids{-1, -1, -1};
};
// Everything to its start values.
id_block_recordst &id_block_record_init(id_block_recordst &record);
// The ids and the count only; the entries and the 42 words stay.
id_block_recordst &id_block_record_reset(id_block_recordst &record);

// The knowledge sub-record of a historical figure's info block.
// Stand-in: the start values only; the historical figure code replaces it
// with the record's named lists (known sites, incidents, written contents,
// forms) and keeps this initialiser.
struct figure_knowledgest {
    std::vector<int32_t> known_site_ids; // ascending
    int32_t id = -1;
    std::array<int32_t, 36> words{};
    const void *first = nullptr;
    const void *second = nullptr;
};
figure_knowledgest &figure_knowledge_init(figure_knowledgest &record);

// Read by the entity, unit and random-object readers.
struct zero_record_24st {
    std::array<uint8_t, 24> bytes{};
};
zero_record_24st &zero_record_24_init(zero_record_24st &record);

// A reply of the conversation code; the two pointers are its own.
struct reply_recordst {
    std::array<int32_t, 3> ids{-1, -1, -1};
    const void *first = nullptr;
    const void *second = nullptr;
    int32_t value = 0;
};
reply_recordst &reply_record_init(reply_recordst &record);

// What a conversation is about. The first two words are the owner's and are
// left alone by the initialiser.
struct conversation_targetst {
    std::array<int32_t, 2> lead{};
    int16_t pos_x = -1;
    int16_t pos_y = -1;
    int16_t pos_z = -1;
    std::array<int32_t, 3> ids{-1, -1, -1};
    int32_t value = 0;
    std::array<int32_t, 9> more_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t last = 0;
};
conversation_targetst &conversation_target_init(conversation_targetst &record);

struct map_point_idst {
    int16_t x = -1;
    int16_t y = -1;
    int16_t z = -1;
    int32_t id = -1;
};
map_point_idst &map_point_id_init(map_point_idst &record);

// One BUILD_ITEM requirement of a custom building definition.
struct build_itemst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int16_t mat_index = -1;
    std::string reaction_class;
    std::string has_material_reaction_product;
    std::array<uint32_t, 5> flags{};
    std::array<int32_t, 4> values{-1, -1, 1, -1}; // the third is the quantity
    std::array<std::string, 6> texts;
};
build_itemst &build_item_init(build_itemst &record);

// The side menu's setters: a pair stored second argument first.
struct int_pairst {
    int32_t first = 0;
    int32_t second = 0;
};
int_pairst &int_pair_set(int_pairst &pair, int32_t a, int32_t b);
struct byte_triplest {
    std::array<uint8_t, 3> bytes{};
};
byte_triplest &byte_triple_set(byte_triplest &triple, uint8_t a, uint8_t b, uint8_t c);

// ---------------------------------------------------------------- allocators

std::unique_ptr<incidentst> incident_new();

// A square that local-map building gives tile type 67, and a value.
struct map_point_recordst {
    int16_t x = -30000;
    int16_t y = -30000;
    int16_t z = -30000;
    int32_t value = 0;
};
// A new record appended to the world's list; the caller fills it.
map_point_recordst *map_point_record_new();

// A text file entry: the id, the path, '@' as separator, no lines counted.
std::unique_ptr<text_filest> text_file_entry_new(int32_t id, const std::string &path);
// Registers a text file once: an entry with exactly this path (the last such)
// gives its id back in `id`; otherwise a new entry with the given id counts
// its file's lines and is appended.
void text_file_register(std::vector<std::unique_ptr<text_filest>> &text_files, const std::string &path, int32_t &id);

// ---------------------------------------------------------------- save pairs

// Four int32 vectors (count, then values), then the activity and event ids.
bool activity_participants_write(compressed_filest &file, const activity_participantsst &record);
bool activity_participants_read(compressed_filest &file, activity_participantsst &record);

// The place of one activity class.
struct activity_spotst {
    int32_t id = -1;
    int16_t x = -30000;
    int16_t y = -30000;
    int16_t z = -30000;
    std::array<int32_t, 4> words{-1, -1, -1, -1};
};
// int32, three int16, four int32.
bool activity_spot_write(compressed_filest &file, const activity_spotst &record);
bool activity_spot_read(compressed_filest &file, activity_spotst &record);

// ---------------------------------------------------------------- queries

// Material types 419 to 618 are the plant materials.
inline constexpr int32_t plant_material_type_first = 419;
inline constexpr int32_t plant_material_type_last = 618;

// raws[index], its sub-list [sub_index], and that list's entry [entry_index],
// for a plant material type; null for any other material type (nothing is
// then indexed) or for an index outside its list. `sub_lists` gives a raw's
// list of sub-records and `entries` a sub-record's list of entries, each a
// vector of owned records.
template <class Raw, class SubLists, class Entries>
auto raws_get_nested_entry(const std::vector<std::unique_ptr<Raw>> &raws, int32_t mat_type, int32_t index,
                           int32_t sub_index, int32_t entry_index, SubLists sub_lists, Entries entries)
    -> decltype(entries(*sub_lists(*raws[0])[0])[0].get()) {
    if (mat_type < plant_material_type_first || mat_type > plant_material_type_last)
        return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= raws.size() || !raws[index])
        return nullptr;
    const auto &subs = sub_lists(*raws[index]);
    if (sub_index < 0 || static_cast<size_t>(sub_index) >= subs.size() || !subs[sub_index])
        return nullptr;
    const auto &list = entries(*subs[sub_index]);
    if (entry_index < 0 || static_cast<size_t>(entry_index) >= list.size())
        return nullptr;
    return list[entry_index].get();
}

// The count word of a record of the conversation and local-map code (the id
// block's `count` among them).
template <class Record> int32_t record_get_count(const Record &record) {
    return record.count;
}
