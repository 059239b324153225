#include "world/figure_unit.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "items/artifact.h"
#include "raws/interactions/interaction_effect.h"
#include "items/item_kinds.h"
#include "map/tile_lookups.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "world/general_ref_types.h"
#include "world/nemesis_fixture.h"
#include "world/next_ids.h"
#include "world/unit_chunk.h"

using FigureUnits = NemesisWorld;

namespace {
// A chunk as the file would give it: a unit with the id in the slot, one
// item with it, and a unit in the slot after.
std::unique_ptr<unit_chunkst> figure_unit_test_chunk(int16_t slot, int32_t unit_id) {
    auto chunk = std::make_unique<unit_chunkst>();
    auto unit = std::make_unique<unitst>(true);
    unit->id = unit_id;
    chunk->slots[slot].unit = std::move(unit);
    auto item = std::make_unique<item_woodst>(true);
    item->id = 500 + unit_id;
    chunk->slots[slot].items.push_back(std::move(item));
    chunk->slots[slot + 1].unit = std::make_unique<unitst>(true);
    return chunk;
}
} // namespace

TEST_F(FigureUnits, ASlotOutsideTheChunkBuildsANewUnit) {
    nemesisst *record = add_record();
    record->chunk_id = 7;
    record->chunk_slot = 100;
    int reads = 0;
    figure_services_standin_hooks.read_unit_file = [&](int32_t) -> std::unique_ptr<unit_chunkst> {
        ++reads;
        return nullptr;
    };
    nemesis_ensure_unit_loaded(*record);
    EXPECT_EQ(reads, 0);
    ASSERT_NE(record->unit, nullptr);
    EXPECT_EQ(world.units.find(record->unit_id), record->unit);
}

TEST_F(FigureUnits, LoadingFromAChunkKeepsOnlyThatUnit) {
    nemesisst *first = add_record();
    nemesisst *second = add_record();
    first->chunk_id = second->chunk_id = 7;
    first->chunk_slot = 3;
    second->chunk_slot = 10;
    first->unit_id = 40;
    second->unit_id = 41;
    int reads = 0;
    figure_services_standin_hooks.read_unit_file = [&](int32_t chunk_id) {
        EXPECT_EQ(chunk_id, 7);
        ++reads;
        auto chunk = figure_unit_test_chunk(3, 40);
        chunk->slots[10].unit = std::make_unique<unitst>(true);
        chunk->slots[10].unit->id = 41;
        return chunk;
    };
    int applied = 0;
    figure_services_standin_hooks.apply_to_unit = [&](historical_figurest &, unitst &) { ++applied; };

    nemesis_ensure_unit_loaded(*first);
    ASSERT_NE(first->unit, nullptr);
    EXPECT_EQ(first->unit->id, 40);
    EXPECT_EQ(world.units.find(40), first->unit);
    EXPECT_NE(world.items.find(540), nullptr); // the unit's goods stay
    EXPECT_TRUE(world.unit_chunks.empty());    // the rest of the chunk is gone
    EXPECT_EQ(world.units.size(), 1u);
    EXPECT_EQ(first->chunk_id, 7);
    EXPECT_EQ(first->chunk_slot, 3);
    EXPECT_EQ(applied, 1);

    nemesis_ensure_unit_loaded(*second); // the file again
    EXPECT_EQ(reads, 2);
    ASSERT_NE(second->unit, nullptr);
    EXPECT_EQ(second->unit->id, 41);

    nemesis_ensure_unit_loaded(*first); // in memory: no read
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(applied, 3);
}

TEST_F(FigureUnits, HeldArtifactsJoinTheInventoryOnce) {
    nemesisst *record = add_record();
    auto artifact = std::make_unique<artifactst>(false);
    auto item = std::make_unique<item_woodst>(false);
    artifact->item = item.get();
    artifactst *held = artifact.get();
    world.items.insert(std::move(item));
    world.artifacts.insert(std::move(artifact));
    record->figure->info = std::make_unique<historical_figure_infost>();
    // An artifact whose item is gone is skipped.
    auto lost = std::make_unique<artifactst>(false);
    record->figure->info->held_artifacts =
        std::make_unique<std::vector<artifactst *>>(std::vector<artifactst *>{held, lost.get(), nullptr});
    nemesis_ensure_unit_loaded(*record);
    ASSERT_NE(record->unit, nullptr);
    EXPECT_EQ(record->unit->inventory.size(), 1u);
    EXPECT_TRUE(record->figure->info->held_artifacts->empty());
}

TEST_F(FigureUnits, AnUnreadableChunkIsFatal) {
    nemesisst *record = add_record();
    record->chunk_id = 7;
    record->chunk_slot = 3;
    setenv("KV_MESSAGEBOX_ANSWERS", "", 1);
    EXPECT_EXIT(nemesis_ensure_unit_loaded(*record), ::testing::ExitedWithCode(1), "Nemesis Unit Load Failed");
    // A chunk whose slot is empty ends the same way.
    figure_services_standin_hooks.read_unit_file = [](int32_t) { return std::make_unique<unit_chunkst>(); };
    EXPECT_EXIT(nemesis_ensure_unit_loaded(*record), ::testing::ExitedWithCode(1), "FATAL ERROR");
    unsetenv("KV_MESSAGEBOX_ANSWERS");
}

TEST_F(FigureUnits, CreateUnitBuildsFromTheFigure) {
    nemesisst *record = add_record();
    historical_figurest *figure = record->figure;
    entityst *civ = add_entity();
    figure->civ_id = civ->id;
    figure->profession = 12;
    figure->ent_pop_id = 3;
    figure->breed_id = 4;
    figure->cultural_identity_id = 5;
    figure->orientation_flags = 0x12;
    figure->birth_year = 20;
    figure->birth_seconds72 = 21;
    figure->old_age_year = 90;
    figure->old_age_seconds72 = 91;
    figure->name.has_name = true;
    figure->name.first_name = "ula";
    int produced = 0;
    figure_services_standin_hooks.produce_items = [&](entityst &, unitst &) { ++produced; };

    record->create_unit_from_figure(true);
    unitst *unit = record->unit;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(record->unit_id, unit->id);
    EXPECT_EQ(figure->unit_id, unit->id);
    EXPECT_EQ(unit->hist_figure_id, figure->id);
    EXPECT_EQ(unit->first_figure_id, figure->id);
    ASSERT_EQ(unit->general_refs.size(), 1u);
    EXPECT_EQ(unit->general_refs[0]->get_type(), 3);
    EXPECT_EQ(unit->general_refs[0]->get_id(), record->id);
    EXPECT_EQ(unit->flags2 & (unit_flag2_has_figure | unit_flag2_under_construction), unit_flag2_has_figure);
    EXPECT_EQ(unit->civ_id, civ->id);
    EXPECT_EQ(unit->entity_population_id, 3);
    EXPECT_EQ(unit->cultural_identity_id, 5);
    EXPECT_EQ(unit->profession, 12);
    EXPECT_EQ(unit->profession2, 12);
    ASSERT_NE(unit->current_mind, nullptr);
    EXPECT_EQ(unit->current_mind->orientation_flags, 0x12u);
    EXPECT_EQ(unit->current_mind->name.first_name, "ula");
    EXPECT_EQ(unit->name.first_name, "ula");
    EXPECT_EQ(unit->birth_year, 20);
    EXPECT_EQ(unit->lifespan_end_time, 91);
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(unit->flags1 & unit_flag1_dead, 0u);
    EXPECT_EQ(unit->flags3 & unit_flag3_ghost, 0u);

    // Once the record has a unit id nothing more is built, even with the unit away.
    record->unit = nullptr;
    size_t units = world.units.size();
    record->create_unit_from_figure(true);
    EXPECT_EQ(record->unit, nullptr);
    EXPECT_EQ(world.units.size(), units);
    EXPECT_EQ(produced, 1);
}

TEST_F(FigureUnits, DeadAndGhostFiguresAndSpecialStates) {
    nemesisst *dead = add_record();
    dead->figure->death_year = 50;
    flagarray_set(dead->figure->flags, histfig_flag_ghost);
    dead->create_unit_from_figure(false);
    ASSERT_NE(dead->unit, nullptr);
    EXPECT_NE(dead->unit->flags1 & unit_flag1_dead, 0u);
    EXPECT_NE(dead->unit->flags3 & unit_flag3_ghost, 0u);

    nemesisst *cursed = add_record();
    entityst *civ = add_entity();
    cursed->figure->civ_id = civ->id;
    cursed->figure->info = std::make_unique<historical_figure_infost>();
    cursed->figure->info->curse = std::make_unique<histfig_curse_infost>();
    cursed->figure->info->curse->special_state_kind = 6;
    cursed->figure->info->curse->animated_string = "shade";
    cursed->create_unit_from_figure(false);
    ASSERT_NE(cursed->unit->special_state, nullptr);
    EXPECT_EQ(cursed->unit->special_state->values, (std::array<int32_t, 5>{1, 0, -1, -1, 1}));
    EXPECT_EQ(cursed->unit->special_state->kind, 6);
    EXPECT_EQ(cursed->unit->special_state->name, "shade");
    EXPECT_EQ(cursed->unit->civ_id, -1);

    nemesisst *plain = add_record();
    plain->figure->info = std::make_unique<historical_figure_infost>();
    plain->figure->info->curse = std::make_unique<histfig_curse_infost>();
    plain->figure->info->curse->animated_string = "shade";
    // An animation among the effects on the figure keeps the unit out of the special state.
    interaction_effect_cleanst clean;
    interaction_effect_animatest animate;
    plain->figure->info->curse->active_effects = {&clean, &animate};
    plain->create_unit_from_figure(false);
    EXPECT_EQ(plain->unit->special_state, nullptr);
}

TEST_F(FigureUnits, ChunkSlotsRunToOneHundredAChunk) {
    entityst *civ = add_entity();
    civ->unit_chunk_id = 40;
    civ->unit_chunk_slot = 98;
    next_id_table[static_cast<size_t>(id_kind::unit_chunk)] = 77;
    world.unit_chunk_id = 5;
    world.unit_chunk_slot = 99;
    struct Expect {
        bool civ;
        int32_t chunk;
        int16_t slot;
    };
    const Expect expected[] = {{true, 40, 98}, {true, 40, 99}, {true, 77, 0}, {false, 5, 99}, {false, 78, 0}};
    for (const Expect &e : expected) {
        nemesisst *record = add_record();
        if (e.civ)
            record->figure->civ_id = civ->id;
        record->create_unit_from_figure(false);
        EXPECT_EQ(record->chunk_id, e.chunk);
        EXPECT_EQ(record->chunk_slot, e.slot);
    }
    EXPECT_EQ(civ->unit_chunk_id, 77);
    EXPECT_EQ(civ->unit_chunk_slot, 1);
    EXPECT_EQ(world.unit_chunk_id, 78);
    EXPECT_EQ(world.unit_chunk_slot, 1);
}

TEST_F(FigureUnits, EquipmentFromTheFigureOnlyOnce) {
    add_creature({caste_flag_equips});
    nemesisst *record = add_record();
    entityst *civ = add_entity();
    record->figure->civ_id = civ->id;
    record->create_unit_from_figure(false);
    std::vector<std::pair<int32_t, int32_t>> calls;
    figure_services_standin_hooks.equip = [&](unitst &, int32_t kind, int32_t temperature) {
        calls.emplace_back(kind, temperature);
    };
    figure_services_standin_hooks.latitude_temperature = [](int16_t, int16_t) { return 10040; };

    record->equip_unit(1, 2, 3);
    record->equip_unit(1, 2, 3);
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, int32_t>>{{0, 10040}, {1, 10040}}));
    EXPECT_TRUE(flagarray_is_set(record->figure->flags, histfig_flag_equipped_once));

    // Without a civilisation a returning figure gets nothing.
    record->unit->civ_id = -1;
    record->equip_unit(1, 2, 3);
    EXPECT_EQ(calls.size(), 2u);

    // A figure made without a flag array still remembers.
    nemesisst *bare = add_record();
    flagarray_free(bare->figure->flags);
    bare->create_unit_from_figure(false);
    bare->equip_unit(1, 2, 3);
    bare->equip_unit(1, 2, 3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(FigureUnits, OnlyCastesThatEquipAreEquipped) {
    add_creature({});
    nemesisst *record = add_record();
    record->create_unit_from_figure(false);
    int calls = 0;
    figure_services_standin_hooks.equip = [&](unitst &, int32_t, int32_t) { ++calls; };
    record->equip_unit(0, 0, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(flagarray_is_set(record->figure->flags, histfig_flag_equipped_once));
}

TEST_F(FigureUnits, LeavingTheMapInAnArmy) {
    loaded_map.map_origin[0] = 10;
    loaded_map.map_origin[1] = 20;
    nemesisst *dead = add_record();
    dead->create_unit_from_figure(false);
    dead->figure->death_year = 90;
    dead->leave_map_in_army();
    EXPECT_TRUE(world.armies.empty());

    nemesisst *walker = add_record();
    walker->create_unit_from_figure(false);
    walker->unit->pos_x = 40;
    walker->unit->pos_y = 17;
    walker->second_linked_nemesis_id = 3;
    walker->aux_id = 4;
    walker->leave_map_in_army();
    ASSERT_EQ(world.armies.size(), 1u);
    armyst *army = world.armies[0].get();
    EXPECT_EQ(army->pos_x, 32);
    EXPECT_EQ(army->pos_y, 61);
    ASSERT_EQ(army->members.size(), 1u);
    EXPECT_EQ(army->members[0]->nemesis_id, walker->id);
    EXPECT_EQ(walker->second_linked_nemesis_id, -1);
    EXPECT_EQ(walker->aux_id, -1);

    // Units under one controller leave in one army, which its entity lists.
    entityst *civ = add_entity();
    auto controller = std::make_unique<army_controllerst>(false);
    controller->entity_id = civ->id;
    army_controllerst *ctrl = controller.get();
    world.army_controllers.insert(std::move(controller));
    nemesisst *a = add_record();
    nemesisst *b = add_record();
    for (nemesisst *r : {a, b}) {
        r->create_unit_from_figure(false);
        r->unit->army_controller = ctrl;
        r->leave_map_in_army();
    }
    ASSERT_EQ(world.armies.size(), 2u);
    armyst *led = world.armies[1].get();
    EXPECT_EQ(led->controller, ctrl);
    EXPECT_EQ(led->controller_id, ctrl->id);
    EXPECT_EQ(led->members.size(), 2u);
    EXPECT_EQ(civ->armies, std::vector<armyst *>{led});
    loaded_map.map_origin[0] = loaded_map.map_origin[1] = 0;
}

TEST_F(FigureUnits, LeavingTheWorldWhereabouts) {
    world.region = std::make_unique<regionst>();
    auto site = std::make_unique<world_sitest>();
    site->id = 4;
    site->type = world_site_type_player_fortress;
    world_sitest *s = site.get();
    world.region->sites.push_back(std::move(site));
    nemesisst *record = add_record();
    record->create_unit_from_figure(false);
    s->nemesis_ids = {record->id - 1, record->id, record->id + 1};
    for (int32_t id : {record->unit_id - 1, record->unit_id}) {
        s->unit_records.push_back(std::make_unique<world_site_unit_recordst>());
        s->unit_records.back()->unit_id = id;
    }
    s->realization = std::make_unique<site_realizationst>();
    s->realization->inhabitants = {{9, 5}, {record->id, 6}, {record->id, 7}};

    auto army = std::make_unique<armyst>(false);
    armyst *a = army.get();
    world.armies.insert(std::move(army));
    for (int32_t id : {record->id, 1000, record->id}) {
        a->members.push_back(std::make_unique<army_memberst>());
        a->members.back()->nemesis_id = id;
    }
    record->figure->info = std::make_unique<historical_figure_infost>();
    record->leave_world_whereabouts(); // no whereabouts: nothing
    EXPECT_EQ(a->members.size(), 3u);

    record->figure->info->whereabouts = std::make_unique<histfig_whereabouts_infost>();
    record->figure->info->whereabouts->site_id = 4;
    record->figure->info->whereabouts->place_ids[0] = a->id;
    record->leave_world_whereabouts();
    EXPECT_EQ(s->nemesis_ids, (std::vector<int32_t>{record->id - 1, record->id + 1}));
    ASSERT_EQ(s->unit_records.size(), 1u);
    EXPECT_EQ(s->unit_records[0]->unit_id, record->unit_id - 1);
    EXPECT_EQ(s->realization->inhabitants[1].nemesis_id, -1);
    EXPECT_EQ(s->realization->inhabitants[1].value, 0);
    EXPECT_EQ(s->realization->inhabitants[2].nemesis_id, record->id); // only the first
    ASSERT_EQ(a->members.size(), 1u);
    EXPECT_EQ(a->members[0]->nemesis_id, 1000);
}

TEST_F(FigureUnits, StrippingAnItemForLeavingTheMap) {
    auto bag = std::make_unique<item_woodst>(false);
    auto inner = std::make_unique<item_woodst>(false);
    auto stray = std::make_unique<item_woodst>(false);
    itemst *b = bag.get();
    itemst *i = inner.get();
    b->flags = 0xFFFFFFFFu;
    b->flags2 = 0xFFFFFFFFu;
    i->flags = item_flag1_container | 0x1u;
    for (itemst *target : {i, b}) { // the inner one holds the bag: a damaged loop
        auto ref = general_ref_create_by_type(10);
        ref->set_id(target->id);
        (target == b ? i : b)->general_refs.push_back(std::move(ref));
    }
    auto other_ref = general_ref_create_by_type(4); // a plain item reference is not followed
    other_ref->set_id(stray->id);
    b->general_refs.push_back(std::move(other_ref));
    itemst *st = stray.get();
    for (auto *p : {&bag, &inner, &stray})
        world.items.insert(std::move(*p));

    item_strip_for_leaving_map(*b);
    EXPECT_EQ(b->flags, ~item_strip_flags1);
    EXPECT_EQ(b->flags2, ~item_strip_flags2);
    EXPECT_EQ(i->flags, item_flag1_container);
    EXPECT_EQ(st->flags, 0u);
}
