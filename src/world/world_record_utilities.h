#pragma once
// Small operations on records of the world and the raws: copies, lookups by
// index, counts and the constructors of plain records other areas list.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colony/work_order.h"
#include "core/save_helpers.h"

struct general_refst;

// Stand-in: the art image records of the image code replace these three; only
// what a copy needs (the element and property classes clone themselves).
struct art_image_elementst {
    int32_t kind = 0;
    virtual ~art_image_elementst() = default;
    virtual std::unique_ptr<art_image_elementst> clone() const { return std::make_unique<art_image_elementst>(*this); }
};
struct art_image_propertyst {
    int32_t kind = 0;
    virtual ~art_image_propertyst() = default;
    virtual std::unique_ptr<art_image_propertyst> clone() const {
        return std::make_unique<art_image_propertyst>(*this);
    }
};
struct art_imagest {
    std::vector<std::unique_ptr<art_image_elementst>> elements;
    std::vector<std::unique_ptr<art_image_propertyst>> properties;
    int32_t value_a = 0;
    language_namest name;
    int32_t value_b = 0;
    int16_t value_c = 0;
    int32_t value_d = 0;
    int16_t value_e = 0;
    int32_t value_f = 0;
    int32_t value_g = 0;
    std::unique_ptr<general_refst> ref;
    int32_t tail_a = 0;
    int32_t tail_b = 0;
    int32_t tail_c = 0;
    int16_t tail_d = 0;

    // Deletes the elements, properties and reference.
    void clear();
    // Makes target an independent copy of source.
    static void assign(art_imagest &target, const art_imagest &source);
};

// True when a door may lean on a tile of that type.
bool tiletype_is_door_support(uint16_t tile_type);

// Static teardown of the tile pages at exit.
void tile_pages_static_destroy();

// Leave out unchanged for an index out of range.
void plant_raw_seed_name_string(std::string &out, int32_t plant);
void plant_growth_name_string(std::string &out, int32_t plant, int32_t growth, bool plural);

struct creature_rawst;
// Stand-in: the creature raws' name builder replaces this; until then the
// creature's own singular name is appended whatever the variant, profession
// and form flags.
void creature_raw_append_name(const creature_rawst &creature, std::string &out, int32_t name_variant,
                              int32_t profession, int32_t form_flags);
// Hands the request to the name builder of creature raw [race]; a race out of
// range leaves out unchanged.
void creature_raws_append_name(std::string &out, int32_t race, int32_t name_variant, int32_t profession,
                               int32_t form_flags);

// The caste's NATURAL_SKILL lists; three nulls for a race or caste out of range.
void creature_raws_get_natural_skills(int32_t race, int32_t caste, const std::vector<int16_t> *&skills,
                                      const std::vector<int32_t> *&experience, const std::vector<int32_t> *&levels);

// One item requirement of a job, a strange mood or a reaction product.
struct job_item_requirementst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t flags = 0;
    int32_t quantity = 0;
    int16_t item_list = 1; // index of the world's item vector searched for candidates
    std::array<int32_t, 4> flags_more{};
    int32_t word_a = -1;
    std::string reaction_class;
    std::string reaction_product;
    int32_t word_b = -1;
    int32_t caller_first = -1;
    std::vector<int32_t> contains;
    int32_t caller_second = -1;
    int16_t short_a = -1;
    int32_t word_c = 0;
    int16_t short_b = -1;
    int32_t word_d = -1;
    int32_t word_e = 0;
};

// A new requirement appended to the list; the list's owner deletes it.
job_item_requirementst *job_item_list_add(std::vector<std::unique_ptr<job_item_requirementst>> &list);
// The item vector a requirement searches: 25 for bit 25 of the first further
// flag word, 130 for bit 7 of the flags, 127 with contained items, else the
// item type's own list (1 for types without one).
int16_t job_item_list_selector(const job_item_requirementst &requirement);

// Stand-in: the military screen's squad item entry; its one owned member.
struct squad_item_entryst {
    std::vector<int32_t> item_ids;
};
void squad_item_entry_free(squad_item_entryst *entry);

// The colony statistics: eleven words, a table of 129 and two more, all 0.
struct colony_needs_recordst {
    std::array<int32_t, 142> words{};
};


// The world save screen's export lists.
struct export_work_listst {
    std::vector<int32_t> list_a;
    std::vector<int16_t> list_b;
    std::vector<int32_t> list_c;
    int32_t count = 0;
    int32_t id_a = -1;
    int32_t id_b = -1;
};
