#include "save_record_kinds.h"

#include <memory>
#include <string>

#include "adventure/agreement.h"
#include "colony/squad.h"
#include "combat/contaminant.h"
#include "core/announcements.h"
#include "core/compressed_file.h"
#include "core/record_init.h"
#include "history/history_events_diplomacy.h"
#include "core/save_helpers.h"
#include "core/small_records.h"
#include "core/vector_helpers.h"
#include "history/cultural_identity.h"
#include "history/dance_form.h"
#include "history/entity.h"
#include "history/musical_form_parts.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_ref_record.h"
#include "items/item_save.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/feature.h"
#include "map/map_object.h"
#include "map/plant.h"
#include "world/world_groups.h"
#include "map/tile_lookups.h"
#include "map/vehicle.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "units/activity.h"
#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/machine_handler.h"
#include "world/crime.h"
#include "world/general_ref.h"
#include "items/coin_batch.h"
#include "world/nemesis.h"
#include "world/occupation.h"
#include "world/population_key.h"
#include "world/schedule.h"
#include "world/region_header.h"
#include "world/world_dat_pieces.h"
#include "world/world.h"
#include "world/world_gen_params.h"

namespace fuzz_support {

namespace {

bool save_kind_announcements_write(compressed_filest &f) {
    announcement_storest store;
    for (int i = 0; i < 3; ++i) {
        reportst *r = store.new_report();
        r->text = "report " + std::to_string(i);
        if (i != 1) {
            store.announcements.push_back(r);
            r->flags |= report_flag_announcement;
        }
    }
    store.popups.push_back(std::make_unique<popup_announcementst>());
    store.popups.back()->text = "a box";
    return store.write_save(f);
}
bool save_kind_announcements_read(compressed_filest &f, int32_t) {
    announcement_storest store;
    if (!store.read_save(f))
        return false;
    // A loaded store must take new reports and trim without trouble.
    store.new_report();
    store.trim();
    return true;
}

bool save_kind_language_name_write(compressed_filest &f) {
    language_namest name;
    name.has_name = true;
    name.first_name = "first";
    name.nickname = "nick";
    return name.write_save(f);
}
bool save_kind_language_name_read(compressed_filest &f, int32_t) {
    language_namest name;
    return name.read_save(f);
}

bool save_kind_typed_ids_write(compressed_filest &f) {
    std::vector<std::unique_ptr<typed_id_recordst>> list;
    for (int32_t type : {0, 7, 24}) {
        list.push_back(std::make_unique<typed_id_recordst>());
        list.back()->type = type;
    }
    return typed_id_record_list_write(f, list);
}
bool save_kind_typed_ids_read(compressed_filest &f, int32_t) {
    std::vector<std::unique_ptr<typed_id_recordst>> list;
    return typed_id_record_list_read(f, list);
}

bool save_kind_tallies_write(compressed_filest &f) {
    std::vector<std::unique_ptr<location_tallyst>> list;
    list.push_back(std::make_unique<location_tallyst>());
    return location_tally_list_write(f, list);
}
bool save_kind_tallies_read(compressed_filest &f, int32_t) {
    std::vector<std::unique_ptr<location_tallyst>> list;
    return location_tally_list_read(f, list);
}

bool save_kind_location_details_write(compressed_filest &f) {
    location_detailsst details;
    return details.write_save(f);
}
bool save_kind_location_details_read(compressed_filest &f, int32_t version) {
    location_detailsst details;
    return details.read_save(f, version);
}

bool save_kind_creature_counts_write(compressed_filest &f) {
    creature_count_listst list;
    list.entries.push_back(std::make_unique<creature_count_entryst>());
    list.ids = {1, 2, 3};
    return list.write_save(f);
}
bool save_kind_creature_counts_read(compressed_filest &f, int32_t) {
    creature_count_listst list;
    return list.read_save(f);
}

bool save_kind_library_copies_write(compressed_filest &f) {
    library_copy_schedulest schedule;
    schedule.entries.push_back(std::make_unique<library_copy_entryst>());
    return schedule.write_save(f);
}
bool save_kind_library_copies_read(compressed_filest &f, int32_t) {
    library_copy_schedulest schedule;
    return schedule.read_save(f);
}

bool save_kind_flag_array_write(compressed_filest &f) {
    flagarrayst flags;
    flagarray_allocate(flags, 5);
    flagarray_set(flags, 9);
    return file_write_flagarray(f, flags);
}
bool save_kind_flag_array_read(compressed_filest &f, int32_t) {
    flagarrayst flags;
    if (!file_read_flagarray(f, flags))
        return false;
    flagarray_set(flags, 1000);
    return flagarray_is_set(flags, 3);
}

bool save_kind_strings_write(compressed_filest &f) {
    return file_write_vector_strings(string_list{"one", "", "three"}, f);
}
bool save_kind_strings_read(compressed_filest &f, int32_t) {
    string_list list;
    return file_read_vector_strings(list, f);
}

bool save_kind_small_records_write(compressed_filest &f) {
    six_int_recordst six;
    five_int_recordst five;
    return six_int_record_write(six, f) && five_int_record_write(five, f);
}
bool save_kind_small_records_read(compressed_filest &f, int32_t) {
    six_int_recordst six;
    five_int_recordst five;
    return six_int_record_read(six, f) && five_int_record_read(five, f);
}

bool save_kind_activity_write(compressed_filest &f) {
    activity_participantsst participants;
    activity_spotst spot;
    return activity_participants_write(f, participants) && activity_spot_write(f, spot);
}
bool save_kind_activity_read(compressed_filest &f, int32_t) {
    activity_participantsst participants;
    activity_spotst spot;
    return activity_participants_read(f, participants) && activity_spot_read(f, spot);
}

bool save_kind_cultural_identity_write(compressed_filest &f) {
    cultural_identityst identity(true);
    identity.groups.push_back(std::make_unique<cultural_identity_groupst>());
    identity.topics.push_back(std::make_unique<typed_id_recordst>());
    identity.topics.back()->type = 3;
    identity.event_ids = {4, 9};
    return identity.write_save(f);
}
bool save_kind_cultural_identity_read(compressed_filest &f, int32_t version) {
    cultural_identityst identity(true);
    return identity.read_save(f, version);
}

bool save_kind_dance_form_write(compressed_filest &f) {
    dance_form_sectionst section;
    dance_form_movest move;
    return section.write_save(f) && move.write_save(f);
}
bool save_kind_dance_form_read(compressed_filest &f, int32_t version) {
    dance_form_sectionst section;
    dance_form_movest move;
    return section.read_save(f, version) && move.read_save(f);
}

bool save_kind_diplomacy_write(compressed_filest &f) {
    std::vector<std::unique_ptr<entity_diplomacy_statest>> list;
    list.push_back(std::make_unique<entity_diplomacy_statest>());
    list.back()->ids_a = {1, 2};
    return entity_diplomacy_list_write(list, f);
}
bool save_kind_diplomacy_read(compressed_filest &f, int32_t) {
    std::vector<std::unique_ptr<entity_diplomacy_statest>> list;
    return entity_diplomacy_list_read(list, f);
}

bool save_kind_agreement_write(compressed_filest &f) {
    agreementst agreement;
    agreement.parties.push_back(std::make_unique<agreement_partyst>());
    agreement.parties.back()->figure_ids = {5};
    agreement.details.push_back(std::make_unique<agreement_detailst>());
    agreement.details.back()->set_type(1);
    return agreement_write_save(agreement, f);
}
bool save_kind_agreement_read(compressed_filest &f, int32_t version) {
    agreementst agreement;
    return agreement_read_save(agreement, f, version);
}

bool save_kind_crime_write(compressed_filest &f) {
    crimest crime(true);
    crime.reports.push_back(std::make_unique<crime_reportst>());
    return crime.write_save(f);
}
bool save_kind_crime_read(compressed_filest &f, int32_t) {
    crimest crime(true);
    return crime.read_save(f);
}

// A section of items of every kind (bodies aside), some with histories,
// contaminants, extra records and egg genes.
bool save_kind_items_write(compressed_filest &f) {
    world.items.clear();
    std::vector<itemst *> items;
    for (int16_t code = 0; code < item_type_count; ++code) {
        if (code == item_type_corpse || code == item_type_corpsepiece)
            continue;
        itemst *item = item_alloc_by_type(code);
        item_actualst &actual = *item->as_actual();
        if (code % 3 == 0)
            actual.record_other_kill(1, 0, -1, -1, 5, 0, 9, 2);
        if (code % 4 == 0) {
            actual.contaminants.emplace(1);
        }
        if (code % 5 == 0)
            actual.add_extra_record(1, 20, 30);
        item->add_general_ref(10, 3);
        items.push_back(item);
    }
    const bool ok = items_write_section(f, items);
    world.items.clear();
    return ok;
}
bool save_kind_items_read(compressed_filest &f, int32_t version) {
    world.items.clear();
    std::vector<itemst *> read;
    const bool ok = items_read_section(f, version, &read);
    // What was read must write again and answer its queries.
    for (itemst *item : read) {
        item->get_volume();
        item->get_subtype();
        std::string text;
        if (item_actualst *actual = item->as_actual())
            actual->get_history_text(text);
    }
    world.items.clear();
    return ok;
}

bool save_kind_item_ref_write(compressed_filest &f) {
    item_ref_recordst record;
    return item_ref_record_write(record, f);
}
bool save_kind_item_ref_read(compressed_filest &f, int32_t) {
    item_ref_recordst record;
    return item_ref_record_read(record, f);
}

bool save_kind_area_mask_write(compressed_filest &f) {
    area_maskst mask;
    mask.cells[24] = 1;
    return area_mask_write(mask, f);
}
bool save_kind_area_mask_read(compressed_filest &f, int32_t) {
    area_maskst mask;
    return area_mask_read(mask, f);
}

bool save_kind_vehicle_write(compressed_filest &f) {
    vehiclest vehicle(true);
    return vehicle.write_save(f);
}
bool save_kind_vehicle_read(compressed_filest &f, int32_t) {
    vehiclest vehicle(true);
    return vehicle.read_save(f);
}

bool save_kind_army_member_write(compressed_filest &f) {
    army_memberst member;
    member.notes = {"a note"};
    return member.write_save(f);
}
bool save_kind_army_member_read(compressed_filest &f, int32_t version) {
    army_memberst member;
    return member.read_save(f, version);
}

// The payload type goes first, as the controller's reader has it before the payload.
bool save_kind_army_payload_write(compressed_filest &f) {
    const int32_t type = 2;
    std::unique_ptr<army_controller_payloadst> payload = army_controller_payload_new(type);
    return payload != nullptr && f.write_int32(type) && army_controller_payload_write(*payload, f);
}
bool save_kind_army_payload_read(compressed_filest &f, int32_t version) {
    int32_t type = 0;
    if (!f.read_int32(type))
        return false;
    std::unique_ptr<army_controller_payloadst> payload;
    return army_controller_payload_read(type, f, version, payload);
}

// A set with a painted grid of two layers, so the grid reader is reached.
// A reference list holding one reference of every type.
bool save_kind_coin_batch_write(compressed_filest &f) {
    coin_batchst batch;
    batch.year = 203;
    batch.entity_id = 4;
    batch.first_image_index = 499;
    return batch.write_save(f);
}
bool save_kind_coin_batch_read(compressed_filest &f, int32_t) {
    coin_batchst batch;
    return batch.read_save(f);
}

bool save_kind_general_refs_write(compressed_filest &f) {
    general_ref_listst refs;
    for (int32_t type = 0; type < 68; ++type)
        if (auto ref = general_ref_create_by_type(type))
            refs.push_back(std::move(ref));
    return general_refs_write(f, refs);
}
bool save_kind_general_refs_read(compressed_filest &f, int32_t version) {
    general_ref_listst refs;
    return general_refs_read(f, refs, version);
}

// An item's improvement list holding one improvement of every class.
bool save_kind_item_improvements_write(compressed_filest &f) {
    std::vector<std::unique_ptr<itemimprovementst>> list;
    for (int32_t type = 0; type < itemimprovement_type_count; ++type)
        list.push_back(itemimprovement_new_by_type(type));
    return itemimprovement_list_write(f, list);
}
bool save_kind_item_improvements_read(compressed_filest &f, int32_t version) {
    std::vector<std::unique_ptr<itemimprovementst>> list;
    return itemimprovement_list_read(f, list, version);
}

// The two squad orders with save forms, each led by its type.
bool save_kind_squad_orders_write(compressed_filest &f) {
    for (int32_t type : {2, 3}) {
        const auto order = squad_order_create_by_type(type);
        if (!order || !f.write_int32(type) || !order->write_save(f))
            return false;
    }
    return true;
}
bool save_kind_squad_orders_read(compressed_filest &f, int32_t version) {
    for (int i = 0; i < 2; ++i) {
        int32_t type = -1;
        if (!f.read_int32(type))
            return false;
        const auto order = squad_order_create_by_type(type);
        if (!order || !order->read_save(f, version))
            return false;
    }
    return true;
}

bool save_kind_occupation_write(compressed_filest &f) {
    occupationst occupation;
    occupation.occupation_type = 1;
    return occupation.write_save(f);
}
bool save_kind_occupation_read(compressed_filest &f, int32_t version) {
    occupationst occupation;
    return occupation.read_save(f, version);
}

bool save_kind_nemesis_write(compressed_filest &f) {
    nemesisst nemesis(true);
    nemesis.unit_id = 3;
    nemesis.companion_ids = {4, 5};
    nemesis.chunk_id = 2;
    nemesis.chunk_slot = 7;
    return nemesis.write_save(f);
}
bool save_kind_nemesis_read(compressed_filest &f, int32_t) {
    nemesisst nemesis(true);
    return nemesis.read_save(f);
}

bool save_kind_schedule_write(compressed_filest &f) {
    schedulest schedule;
    schedule.id = 1;
    schedule.add_entry(0, 600, 700, 1);
    schedule.add_entry(1, 2200, 2400, 2);
    return schedule.write_save(f);
}
bool save_kind_schedule_read(compressed_filest &f, int32_t) {
    schedulest schedule;
    if (!schedule.read_save(f))
        return false;
    // A loaded timetable must answer without trouble.
    schedule.current_activity();
    return true;
}

bool save_kind_world_gen_params_write(compressed_filest &f) {
    world_gen_param_set set;
    set.square_params = std::make_unique<world_gen_square_paramsst>();
    set.square_params->width = 4;
    set.square_params->height = 3;
    set.square_params->allocate_slot(0, true, 5);
    set.square_params->allocate_slot(7, true, -2);
    return set.write_save(f);
}
bool save_kind_world_gen_params_read(compressed_filest &f, int32_t version) {
    world_gen_param_set set;
    if (!set.read_save(f, version))
        return false;
    // A loaded set must copy without trouble.
    world_gen_param_set copy;
    copy.assign(set);
    return true;
}

// The world.dat pieces back to back: header, populations, named entries.
bool save_kind_world_dat_pieces_write(compressed_filest &f) {
    region_headerst header;
    header.world_name = "a world";
    world_chunk_countersst counters;
    std::vector<std::unique_ptr<entity_populationst>> populations;
    populations.push_back(std::make_unique<entity_populationst>());
    populations.back()->races = {1, 2};
    populations.back()->region_entries.push_back(nullptr);
    populations.back()->region_entries.push_back(std::make_unique<population_region_entryst>());
    populations.back()->region_entries.back()->triples_a.push_back({1, 2, 3});
    std::vector<world_named_entryst> named{{"entry", 1, 2}};
    return header.write_save(f) && world_populations_write(f, counters, populations) &&
           world_write_named_entries(f, named);
}
bool save_kind_world_dat_pieces_read(compressed_filest &f, int32_t version) {
    region_headerst header;
    world_chunk_countersst counters;
    std::vector<std::unique_ptr<entity_populationst>> populations;
    std::vector<world_named_entryst> named;
    return header.read_save(f, version) && world_populations_read(f, counters, populations) &&
           world_read_named_entries(f, named);
}

// A rhythm, a passage and the three scale parts back to back.
bool save_kind_musical_parts_write(compressed_filest &f) {
    rhythmst rhythm;
    rhythm.patterns.push_back(std::make_unique<rhythm_patternst>());
    rhythm.patterns.back()->beat_groups.push_back(std::make_unique<rhythm_beat_groupst>());
    rhythm.patterns.back()->beat_groups.back()->marks = {1, 0};
    rhythm.patterns.back()->beat_groups.back()->mark_count = 2;
    rhythm.patterns.back()->beat_names = {"a"};
    rhythm.patterns.back()->beat_spoken_names = {"ah"};
    rhythm.patterns.back()->beat_name_count = 1;
    rhythm.combinations.push_back(std::make_unique<rhythm_combinationst>());
    musical_form_passagest passage;
    passage.melodies.push_back(std::make_unique<musical_form_melodyst>());
    passage.melodies.back()->notes.push_back(std::make_unique<musical_form_melody_notest>());
    scale_chordst chord;
    chord.note_count = 3;
    scale_derived_scalest derived;
    derived.degree_count = 7;
    scale_note_namesst names;
    names.count = 2;
    return rhythm.write_save(f) && passage.write_save(f) && chord.write_save(f) && derived.write_save(f) &&
           names.write_save(f);
}
bool save_kind_musical_parts_read(compressed_filest &f, int32_t) {
    rhythmst rhythm;
    musical_form_passagest passage;
    scale_chordst chord;
    scale_derived_scalest derived;
    scale_note_namesst names;
    return rhythm.read_save(f) && passage.read_save(f) && chord.read_save(f) && derived.read_save(f) &&
           names.read_save(f);
}

// One event of each diplomacy, theft and abduction kind back to back.
bool save_kind_diplomacy_events_write(compressed_filest &f) {
    return
           history_event_first_contactst().write_save(f) &&
           history_event_first_contact_failedst().write_save(f) &&
           history_event_topicagreement_concludedst().write_save(f) &&
           history_event_topicagreement_rejectedst().write_save(f) &&
           history_event_topicagreement_madest().write_save(f) &&
           history_event_diplomat_lostst().write_save(f) &&
           history_event_agreements_voidedst().write_save(f) &&
           history_event_masterpiece_created_itemst().write_save(f) &&
           history_event_hist_figure_abductedst().write_save(f) &&
           history_event_item_stolenst().write_save(f) &&
           true;
}
bool save_kind_diplomacy_events_read(compressed_filest &f, int32_t version) {
    { history_event_first_contactst e; if (!e.read_save(f, version)) return false; }
    { history_event_first_contact_failedst e; if (!e.read_save(f, version)) return false; }
    { history_event_topicagreement_concludedst e; if (!e.read_save(f, version)) return false; }
    { history_event_topicagreement_rejectedst e; if (!e.read_save(f, version)) return false; }
    { history_event_topicagreement_madest e; if (!e.read_save(f, version)) return false; }
    { history_event_diplomat_lostst e; if (!e.read_save(f, version)) return false; }
    { history_event_agreements_voidedst e; if (!e.read_save(f, version)) return false; }
    { history_event_masterpiece_created_itemst e; if (!e.read_save(f, version)) return false; }
    { history_event_hist_figure_abductedst e; if (!e.read_save(f, version)) return false; }
    { history_event_item_stolenst e; if (!e.read_save(f, version)) return false; }
    return true;
}

// A map block with one event of each kind and two burrow masks; the game
// save form (extra layers) and the site-file form.
void save_kind_fill_map_block(local_blockst &block) {
    local_blockst_clear(block);
    for (int16_t type = 0; type < block_event_type_count; ++type)
        block.block_events.push_back(block_square_event_create(type));
    auto &spoor = static_cast<block_square_event_spoorst &>(*block.block_events[block_event_spoor]);
    spoor.tile[3].flags = spoor_flag_present;
    for (int32_t id : {1, 2}) {
        block.burrow_masks.push_back(std::make_unique<burrow_maskst>());
        block.burrow_masks.back()->burrow_id = id;
    }
}
bool save_kind_map_block_write(compressed_filest &f) {
    local_blockst block;
    save_kind_fill_map_block(block);
    return block.write_save(f, true);
}
bool save_kind_map_block_read(compressed_filest &f, int32_t version) {
    local_blockst block;
    local_blockst_clear(block);
    return block.read_save(f, version, true);
}
bool save_kind_map_block_site_write(compressed_filest &f) {
    local_blockst block;
    save_kind_fill_map_block(block);
    return block.write_save(f, false);
}
bool save_kind_map_block_site_read(compressed_filest &f, int32_t version) {
    local_blockst block;
    local_blockst_clear(block);
    return block.read_save(f, version, false);
}

// A block column with cave runs, a rectangle and ground marks, with and
// without the cave data.
void save_kind_fill_map_column(local_columnst &column) {
    column.cave_columns[5] = {{0, 4, 0, 1}, {6, 6, 0, 0}};
    column.cave_rectangles.push_back(std::make_unique<cave_column_rectanglest>());
    column.cave_rectangles.back()->neighbour_x = {1};
    column.cave_rectangles.back()->neighbour_y = {0};
    column.cave_rectangles.back()->neighbour_index = {0};
    local_columnst_extend_ground_marks(column, 2, 4);
}
bool save_kind_map_column_write(compressed_filest &f) {
    local_columnst column;
    save_kind_fill_map_column(column);
    return column.write_save(f, true);
}
bool save_kind_map_column_read(compressed_filest &f, int32_t) {
    local_columnst column;
    return column.read_save(f, true);
}
bool save_kind_map_column_site_write(compressed_filest &f) {
    local_columnst column;
    save_kind_fill_map_column(column);
    return column.write_save(f, false);
}
bool save_kind_map_column_site_read(compressed_filest &f, int32_t) {
    local_columnst column;
    return column.read_save(f, false);
}

// A building directory type, then its body: a trap carries most sub-records.
bool save_kind_building_write(compressed_filest &f) {
    building_trapst trap(true);
    trap.name = "snare";
    trap.room_x = trap.room_y = 0;
    trap.room_width = trap.room_height = 2;
    trap.room_extents = {1, 0, 1, 1};
    trap.trap_id_list = {3, 4};
    trap.profile.permitted_workers = {7};
    trap.design = std::make_unique<building_design>();
    return f.write_int32(trap.get_type()) && trap.write_save(f);
}
bool save_kind_building_read(compressed_filest &f, int32_t version) {
    std::unique_ptr<buildingst> building = building_read_by_type(f);
    return building && building->read_save(f, version);
}

// A power network of three members in a line.
bool save_kind_machine_write(compressed_filest &f) {
    machine_standardst machine(true);
    machine.id = 4;
    for (int32_t i = 0; i < 3; ++i)
        machine.components.add(10 + i);
    for (int32_t i = 0; i < 3; ++i) {
        if (i > 0)
            machine.components.add_connection(i, i - 1);
        if (i < 2)
            machine.components.add_connection(i, i + 1);
    }
    machine.produced = 20;
    machine.consumed = 3;
    return machine.write_save(f);
}
bool save_kind_machine_read(compressed_filest &f, int32_t) {
    machine_standardst machine(true);
    return machine.read_save(f);
}

// One map object of every kind, counts first as the allocation step writes them.
bool save_kind_map_objects_write(compressed_filest &f) {
    world_map_objectsst objects;
    objects.glowing_barriers.create()->building_ids = {1, 2};
    objects.hidden_hollows.create()->tiles_x = {3};
    objects.tombs.create()->trigger_boxes.push_back({});
    objects.engravings.create();
    objects.constructions.create();
    objects.all_vermin.create()->flags = vermin_flag_colony;
    objects.wet_positions.create();
    objects.wave_sources.create()->to_y = {4};
    objects.waves.create();
    objects.campfires.create();
    objects.hidden_webs.create()->unit_ids = {5};
    objects.fires.create();
    objects.pools.create();
    objects.pending_placements.create();
    std::vector<std::unique_ptr<plantst>> plants;
    plants.push_back(std::make_unique<plantst>());
    plants.back()->spatters.push_back(std::make_unique<contaminantst>());
    plants.back()->spatters.back()->mat_type = 6;
    return map_objects_write_counts(f, objects, plants) && map_objects_write_save(f, objects, plants);
}
bool save_kind_map_objects_read(compressed_filest &f, int32_t) {
    world_map_objectsst objects;
    std::vector<std::unique_ptr<plantst>> plants;
    return map_objects_read_counts(f, objects, plants) && map_objects_read_save(f, objects, plants);
}

// A feature description with alterations and a live feature holding a population.
bool save_kind_feature_init_write(compressed_filest &f) {
    feature_init_underworld_from_layerst init;
    init.alterations.push_back(std::make_unique<feature_alteration_new_pop_maxst>());
    init.alterations.push_back(std::make_unique<feature_alteration_new_lava_fill_zst>());
    init.create_feature()->population.push_back(std::make_unique<population_entryst>());
    return feature_init_write_with_type(f, init, true);
}
bool save_kind_feature_init_read(compressed_filest &f, int32_t version) {
    return feature_init_read_with_type(f, version, true) != nullptr;
}

bool save_kind_population_record_write(compressed_filest &f) {
    return population_recordst{}.write_save(f);
}
bool save_kind_population_record_read(compressed_filest &f, int32_t) {
    population_recordst record;
    return record.read_save(f);
}

} // namespace

const std::vector<save_record_kindst> &save_record_kinds() {
    static const std::vector<save_record_kindst> kinds = {
        {"announcements", save_kind_announcements_write, save_kind_announcements_read},
        {"language_name", save_kind_language_name_write, save_kind_language_name_read},
        {"typed_ids", save_kind_typed_ids_write, save_kind_typed_ids_read},
        {"location_tallies", save_kind_tallies_write, save_kind_tallies_read},
        {"location_details", save_kind_location_details_write, save_kind_location_details_read},
        {"creature_counts", save_kind_creature_counts_write, save_kind_creature_counts_read},
        {"library_copies", save_kind_library_copies_write, save_kind_library_copies_read},
        {"flag_array", save_kind_flag_array_write, save_kind_flag_array_read},
        {"strings", save_kind_strings_write, save_kind_strings_read},
        {"small_records", save_kind_small_records_write, save_kind_small_records_read},
        {"activity", save_kind_activity_write, save_kind_activity_read},
        {"cultural_identity", save_kind_cultural_identity_write, save_kind_cultural_identity_read},
        {"dance_form", save_kind_dance_form_write, save_kind_dance_form_read},
        {"diplomacy", save_kind_diplomacy_write, save_kind_diplomacy_read},
        {"agreement", save_kind_agreement_write, save_kind_agreement_read},
        {"crime", save_kind_crime_write, save_kind_crime_read},
        {"item_ref", save_kind_item_ref_write, save_kind_item_ref_read},
        {"area_mask", save_kind_area_mask_write, save_kind_area_mask_read},
        {"vehicle", save_kind_vehicle_write, save_kind_vehicle_read},
        {"army_member", save_kind_army_member_write, save_kind_army_member_read},
        {"army_payload", save_kind_army_payload_write, save_kind_army_payload_read},
        {"world_gen_params", save_kind_world_gen_params_write, save_kind_world_gen_params_read},
        {"world_dat_pieces", save_kind_world_dat_pieces_write, save_kind_world_dat_pieces_read},
        {"musical_parts", save_kind_musical_parts_write, save_kind_musical_parts_read},
        {"diplomacy_events", save_kind_diplomacy_events_write, save_kind_diplomacy_events_read},
        {"general_refs", save_kind_general_refs_write, save_kind_general_refs_read},
        {"item_improvements", save_kind_item_improvements_write, save_kind_item_improvements_read},
        {"squad_orders", save_kind_squad_orders_write, save_kind_squad_orders_read},
        {"occupation", save_kind_occupation_write, save_kind_occupation_read},
        {"map_block", save_kind_map_block_write, save_kind_map_block_read},
        {"map_block_site", save_kind_map_block_site_write, save_kind_map_block_site_read},
        {"map_column", save_kind_map_column_write, save_kind_map_column_read},
        {"map_column_site", save_kind_map_column_site_write, save_kind_map_column_site_read},
        {"map_objects", save_kind_map_objects_write, save_kind_map_objects_read},
        {"nemesis", save_kind_nemesis_write, save_kind_nemesis_read},
        {"schedule", save_kind_schedule_write, save_kind_schedule_read},
        {"building", save_kind_building_write, save_kind_building_read},
        {"feature_init", save_kind_feature_init_write, save_kind_feature_init_read},
        {"population_record", save_kind_population_record_write, save_kind_population_record_read},
        {"machine", save_kind_machine_write, save_kind_machine_read},
        {"items", save_kind_items_write, save_kind_items_read},
        {"coin_batch", save_kind_coin_batch_write, save_kind_coin_batch_read},
    };
    return kinds;
}

} // namespace fuzz_support
