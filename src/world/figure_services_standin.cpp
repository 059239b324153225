#include "world/figure_services_standin.h"

#include "raws/caste_lookups.h"

#include "adventure/relationship_summary.h"
#include "core/language_name_text.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "items/creature_profession_names.h"
#include "items/item.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/creatures/creature_raw.h"
#include "raws/vocabulary/work_words.h"
#include "simulation/army.h"
#include "units/unit.h"
#include "world/nemesis.h"
#include "world/next_ids.h"
#include "world/unit_chunk.h"
#include "world/world.h"

figure_services_standin_hooksst figure_services_standin_hooks;

namespace {
constexpr int32_t figure_standin_default_temperature = 10000;
constexpr int16_t figure_standin_mood_a = 7;
constexpr int16_t figure_standin_mood_b = 8;
} // namespace

const std::string &entity_positionst::get_title(int8_t sex) const {
    if (sex == 0 && !name_female.empty())
        return name_female;
    if (sex == 1 && !name_male.empty())
        return name_male;
    return name;
}

void entity_position_title_suffix(std::string &out, const entityst &entity) {
    std::string name;
    language_name_translated_string(entity.name, name);
    out = " of " + name;
}

void profession_title_text(std::string &out, int16_t race, int16_t /*caste*/, int16_t profession, int32_t /*a*/,
                           int32_t /*b*/) {
    out.clear();
    if (creature_raw_get_profession_name(world.raws.creatures, out, race, profession, false, true))
        return;
    profession_token(profession, out);
}

void entity_produce_items(entityst &entity, unitst &unit, int32_t, int32_t, int32_t) {
    if (figure_services_standin_hooks.produce_items)
        figure_services_standin_hooks.produce_items(entity, unit);
}

void special_state_init(unitst &) {}

int32_t world_get_latitude_temperature(int16_t square_x, int16_t square_y) {
    if (figure_services_standin_hooks.latitude_temperature)
        return figure_services_standin_hooks.latitude_temperature(square_x, square_y);
    return figure_standin_default_temperature;
}

int32_t world_get_tile_temperature(int16_t x, int16_t y, int16_t /*z*/) {
    // The tile's world square: 48 tiles a region tile, 16 region tiles a square.
    return world_get_latitude_temperature(static_cast<int16_t>(x / 48 / 16), static_cast<int16_t>(y / 48 / 16));
}

unit_chunkst *read_unit_file(int32_t chunk_id) {
    if (!figure_services_standin_hooks.read_unit_file)
        return nullptr;
    std::unique_ptr<unit_chunkst> chunk = figure_services_standin_hooks.read_unit_file(chunk_id);
    if (!chunk)
        return nullptr;
    chunk->id = chunk_id;
    // A stale copy in memory gives way to what the file holds.
    unit_chunk_delete(world.unit_chunks.find(chunk_id));
    unit_chunkst *raw = chunk.get();
    if (world.unit_chunks.insert(std::move(chunk)) < 0)
        return nullptr;
    return raw;
}

entity_positionst *historical_figurest::get_position_or_spouse_position(int32_t entity_id,
                                                                        entityst *&position_entity) const {
    position_entity = nullptr;
    if (!figure_services_standin_hooks.position_or_spouse)
        return nullptr;
    return figure_services_standin_hooks.position_or_spouse(*this, entity_id, position_entity);
}

bool historical_figurest::holds_commanding_position(int32_t entity_id) const {
    return figure_services_standin_hooks.commanding_position &&
           figure_services_standin_hooks.commanding_position(*this, entity_id);
}

bool historical_figurest::holds_position_with_flag(int32_t entity_id, int32_t flag) const {
    return figure_services_standin_hooks.position_with_flag &&
           figure_services_standin_hooks.position_with_flag(*this, entity_id, flag);
}

bool historical_figurest::has_position_responsibility(int32_t responsibility, int32_t entity_id, int32_t filter_site,
                                                      int32_t filter_location) const {
    return figure_services_standin_hooks.responsibility &&
           figure_services_standin_hooks.responsibility(*this, responsibility, entity_id, filter_site, filter_location);
}

void historical_figurest::assess_figure(relationship_summaryst &summary, const historical_figurest &other) const {
    if (figure_services_standin_hooks.assess)
        figure_services_standin_hooks.assess(*this, summary, other);
}

void historical_figurest::apply_to_unit(unitst &unit) {
    if (figure_services_standin_hooks.apply_to_unit)
        figure_services_standin_hooks.apply_to_unit(*this, unit);
}

bool unitst::can_sleep() const {
    if ((flags3 & unit_flag3_ghost) != 0 || mood == figure_standin_mood_a || mood == figure_standin_mood_b)
        return false;
    return true;
}

void unitst::set_race_caste(int32_t new_race, int16_t new_caste, int32_t) {
    race = new_race;
    caste = new_caste;
    initial_race = new_race;
    initial_caste = new_caste;
    const caste_rawst *raw = get_caste_raw(world.raws.creatures, static_cast<int16_t>(new_race), new_caste);
    if (raw == nullptr)
        return;
    sex = static_cast<int8_t>(raw->sex == 255 ? -1 : raw->sex);
    body_plan = &raw->body_info;
    const size_t parts = raw->body_info.body_parts.size();
    const size_t layers = raw->body_info.layer_parts.size();
    body_part_status.assign(parts, 0);
    aux61.assign(parts, 0);
    aux62.assign(parts, 100);
    body_part_temperatures.clear();
    for (size_t i = 0; i < parts; ++i)
        body_part_temperatures.push_back(std::make_unique<body_part_temperaturest>());
    for (auto *list : {&layer_status, &aux64, &aux65, &aux66, &aux67})
        list->assign(layers, 0);
    appearance_modifiers.assign(raw->body_appearance_modifiers.size(), 0);
    bp_modifiers.assign(raw->bp_appearance_modifiers.size(), 0);
}

void unitst::create_mind() {
    unit_mindst *mind = unit_add_mind(*this);
    caste_roll_orientation(world.raws.creatures, static_cast<int16_t>(race), caste, mind->orientation_flags);
}

void unitst::init_body_and_appearance() {}

void unitst::init_mind() {}

void unitst::equip_from_figure(int32_t temperature) {
    if (figure_services_standin_hooks.equip)
        figure_services_standin_hooks.equip(*this, 0, temperature);
}

void unitst::equip_from_civilisation(entityst &, int32_t temperature) {
    if (figure_services_standin_hooks.equip)
        figure_services_standin_hooks.equip(*this, 1, temperature);
}

void unitst::add_inventory_item(itemst &item, int32_t mode) {
    auto entry = std::make_unique<inventory_entryst>();
    entry->item = &item;
    entry->mode = static_cast<int16_t>(mode);
    inventory.push_back(std::move(entry));
}

bool unitst::has_law_enforcement_duty(int32_t entity_id) const {
    constexpr int32_t responsibility_law_enforcement = 1;
    if (const historical_figurest *figure = world.historical_figures.find(hist_figure_id))
        if (figure->has_position_responsibility(responsibility_law_enforcement, entity_id))
            return true;
    return figure_services_standin_hooks.squad_law_enforcement_duty &&
           figure_services_standin_hooks.squad_law_enforcement_duty(*this, entity_id);
}

void armyst::set_position(int16_t x, int16_t y, int16_t new_layer) {
    pos_x = x;
    pos_y = y;
    layer = new_layer;
}

void armyst::add_member(const nemesisst &nemesis, unitst &) {
    auto member = std::make_unique<army_memberst>();
    army_member_init(*member);
    member->nemesis_id = nemesis.id;
    members.push_back(std::move(member));
}

void armyst::recompute_totals() {}
