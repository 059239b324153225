#include "buildings/building_tile_queries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "buildings/machine_handler.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "colony/colony_state.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

class BuildingTileQueries : public FreshWorld {
protected:
    void TearDown() override {
        world.plant_season_ids.clear();
        world.plant_season_seasons.clear();
        world.raws.clear();
        FreshWorld::TearDown();
    }
};

// Level 0 holds the magma, level 1 the forge over open space.
test_map::levels_t tile_queries_levels() {
    return {std::vector<std::string>(16, std::string(16, '.')), std::vector<std::string>(16, std::string(16, ' '))};
}

TEST_F(BuildingTileQueries, LiquidsTemperatureAndGroups) {
    test_map map(test_map::levels_t{{"3c.."}});
    EXPECT_EQ(get_tile_water_level(0, 0, 0), 3);
    EXPECT_EQ(get_tile_magma_level(0, 0, 0), 0);
    EXPECT_EQ(get_tile_water_level(1, 0, 0), 0);
    EXPECT_EQ(get_tile_magma_level(1, 0, 0), 3);
    EXPECT_EQ(get_tile_magma_bit(1, 0, 0), 0x200000);
    uint8_t depth = 9;
    int32_t magma = 9;
    EXPECT_NE(get_tile_liquid_info(1, 0, 0, depth, magma), nullptr);
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(magma, 0x200000);
    depth = 9;
    EXPECT_EQ(get_tile_liquid_info(-1, 0, 0, depth, magma), nullptr);
    EXPECT_EQ(depth, 9);

    EXPECT_EQ(get_tile_ambient_temperature(200, 0, 0), 10050);
    EXPECT_EQ(get_tile_ambient_temperature(0, -5, 0), 10050);
    (*get_map_block(2, 0, 0)).temperature[map_tile_index(2, 0)] = 10020;
    EXPECT_EQ(get_tile_ambient_temperature(2, 0, 0), 10020);

    EXPECT_NE(set_tile_connectivity_group(2, 0, 0, 44), nullptr);
    EXPECT_EQ(get_tile_connectivity_group(2, 0, 0), 44);
    EXPECT_EQ(set_tile_connectivity_group(99, 0, 0, 44), nullptr);
    EXPECT_EQ(get_tile_connectivity_group(99, 0, 0), 0);

    EXPECT_EQ(add_tile_liquid(0, 0, 0, 0, 6), 2); // 3 + 4 fills the tile
    EXPECT_EQ(get_tile_water_level(0, 0, 0), 7);
    EXPECT_EQ(add_tile_liquid(0, 99, 0, 0, 6), 6);
    EXPECT_EQ(add_tile_liquid(5, 0, 0, 0, 6), 0);

    world.set_tile_remembered_character(3, 0, 0, 'k');
    EXPECT_EQ((*get_map_block(3, 0, 0)).tile_memory[map_tile_index(3, 0)], 'k');
}

TEST_F(BuildingTileQueries, SetTileTypeClearsFrozenLiquid) {
    test_map map(test_map::levels_t{{"...."}});
    local_blockst &block = (*get_map_block(0, 0, 0));
    auto frozen = std::make_unique<block_square_event_frozen_liquidst>();
    frozen->tiles[static_cast<size_t>(map_tile_index(1, 0))] = 332;
    auto *raw = frozen.get();
    block.block_events.push_back(std::move(frozen));
    int16_t ice = -1;
    for (int16_t t = 0; t < 695 && ice < 0; ++t)
        if (tiletype_is_ice(t))
            ice = t;
    ASSERT_GE(ice, 0);
    map.tiletype(1, 0, 0) = ice;
    EXPECT_EQ(world.set_tile_type(1, 0, 0, ice), ice); // ice again: still cleared
    EXPECT_EQ(raw->tiles[static_cast<size_t>(map_tile_index(1, 0))], 0);
    EXPECT_EQ(world.set_tile_type(1, 99, 0, 1), 0);
}

TEST_F(BuildingTileQueries, MillstoneTurnsOnlyOnAPoweredNetwork) {
    building_workshopst mill;
    mill.workshop_type = workshop_type_millstone;
    EXPECT_TRUE(mill.lacks_magma()); // in no network
    auto *network = world.machines->add_machine(std::make_unique<machine_standardst>());
    ASSERT_NE(network, nullptr);
    mill.machine.machine_id = network->id;
    EXPECT_TRUE(mill.lacks_magma());
    network->flags |= machine_flag::powered;
    EXPECT_FALSE(mill.lacks_magma());
}

TEST_F(BuildingTileQueries, MagmaUnderAMagmaForge) {
    test_map map(tile_queries_levels());
    building_workshopst forge;
    forge.workshop_type = 6;
    forge.x1 = 4, forge.x2 = 6, forge.y1 = 4, forge.y2 = 6, forge.z = 1;
    forge.centre_x = 5, forge.centre_y = 5;
    EXPECT_TRUE(forge.lacks_magma());
    map.designation(5, 5, 0) = 7 | designation_magma; // under the centre: not looked at
    EXPECT_TRUE(forge.lacks_magma());
    map.designation(4, 5, 0) = 3 | designation_magma;
    EXPECT_TRUE(forge.lacks_magma());
    map.designation(4, 5, 0) = 4 | designation_magma;
    EXPECT_FALSE(forge.lacks_magma());
    map.tiletype(4, 5, 1) = 332; // a floor over it does not let the heat through
    EXPECT_TRUE(forge.lacks_magma());

    building_furnacest smelter;
    smelter.furnace_type = 4;
    smelter.x1 = 4, smelter.x2 = 6, smelter.y1 = 4, smelter.y2 = 6, smelter.z = 1;
    smelter.centre_x = 5, smelter.centre_y = 5;
    map.tiletype(4, 5, 1) = 32;
    EXPECT_FALSE(smelter.lacks_magma());
    smelter.furnace_type = 1;
    map.designation(4, 5, 0) = 0;
    EXPECT_FALSE(smelter.lacks_magma()); // a plain smelter never lacks magma

    read_building_definitions(raw_test_file("[OBJECT:BUILDING]\n[BUILDING_FURNACE:EMBER][NEEDS_MAGMA]"
                                            "[BUILDING_WORKSHOP:COLD]"));
    smelter.furnace_type = 7;
    smelter.custom_type = world.raws.building_defs[0]->id;
    EXPECT_TRUE(smelter.lacks_magma());
    forge.workshop_type = 23;
    forge.custom_type = world.raws.building_defs[1]->id;
    EXPECT_FALSE(forge.lacks_magma());
    forge.workshop_type = 22; // a millstone without a powered network
    EXPECT_TRUE(forge.lacks_magma());
}

TEST_F(BuildingTileQueries, SmallBuildingTests) {
    test_map map(tile_queries_levels());
    building_tablest table;
    table.x1 = 2, table.x2 = 3, table.y1 = 2, table.y2 = 2, table.z = 0;
    EXPECT_TRUE(building_footprint_is_supported(table));
    table.z = 1;
    EXPECT_FALSE(building_footprint_is_supported(table));

    auto target = std::make_unique<building_archerytargetst>();
    target->centre_x = 3, target->centre_y = 4, target->z = 0;
    auto *raw = world.buildings->add_building(std::move(target));
    raw->add_to_world_lists(*world.buildings, true);
    EXPECT_TRUE(archery_target_centred_at(3, 4, 0));
    EXPECT_FALSE(archery_target_centred_at(3, 4, 1));

    building_cagest cage;
    cage.assigned_units = {4};
    cage.assigned_items = {9};
    unitst unit;
    unit.id = 4;
    EXPECT_TRUE(cage.holds_unit(&unit));
    EXPECT_FALSE(cage.holds_unit(nullptr));
    EXPECT_FALSE(cage.holds_item(nullptr));

    plant_season_list_add(3, 1);
    plant_season_list_add(3, 2);
    plant_season_list_add(3, 1);
    EXPECT_EQ(world.plant_season_ids.size(), 2u);
    EXPECT_TRUE(plant_season_list_contains(3, 2));
    EXPECT_FALSE(plant_season_list_contains(2, 3));
    world.clear(); // a new game starts with no pairs
    EXPECT_FALSE(plant_season_list_contains(3, 2));

    world.delete_vermin_group(0); // an empty list: nothing happens
    world.delete_vermin_group(-1);
}

TEST_F(BuildingTileQueries, APitTakesCagedCreaturesThatCanStayInIt) {
    // Creature 0 learns and breathes air, 1 breathes water only, 2 needs no breath.
    const int32_t caste_flags[3][2] = {{caste_flag_can_learn, -1}, {caste_flag_aquatic, caste_flag_breathes_water},
                                       {caste_flag_nobreathe, caste_flag_aquatic}};
    for (const auto &flags : caste_flags) {
        auto creature = std::make_unique<creature_rawst>();
        auto caste = std::make_unique<caste_rawst>();
        for (int32_t f : flags)
            if (f >= 0)
                flagarray_set(caste->flags, f);
        creature->caste.push_back(std::move(caste));
        world.raws.creatures.all.push_back(std::move(creature));
    }
    const int32_t saved_civ = colony_state.civ_id;
    colony_state.civ_id = 5;
    building_civzonest pit(false);
    struct casest {
        int32_t race;
        bool citizen, caged, special, pond;
        int32_t assigned;
        bool accepted;
    };
    const casest cases[] = {
        {0, false, true, false, false, -1, true},  // a caged air-breather in a dry pit
        {0, false, false, false, false, -1, false}, // loose: not taken
        {0, false, true, false, false, 3, false},  // already assigned
        {0, true, false, false, false, -1, false}, // a citizen who can learn
        {0, true, false, true, false, -1, true},   // ... unless in a special state
        {1, false, true, false, false, -1, false}, // water-bound in a dry pit
        {1, false, true, false, true, -1, true},   // ... in a pond
        {0, false, true, false, true, -1, false},  // an air-breather in a pond
        {2, false, true, false, true, -1, true},   // no breath: anywhere
    };
    for (const casest &c : cases) {
        unitst unit(true);
        unit.race = c.race;
        unit.caste = 0;
        unit.civ_id = c.citizen ? 5 : -1;
        if (c.caged)
            unit.flags1 |= 0x2000000;
        if (c.special)
            unit.special_state = std::make_unique<unit_special_statest>();
        unit.pit_assignment_id = c.assigned;
        pit.zone_value_a = c.pond ? 0x2 : 0;
        EXPECT_EQ(pit.accepts_pit_unit(&unit), c.accepted) << "race " << c.race << " citizen " << c.citizen;
    }
    EXPECT_FALSE(pit.accepts_pit_unit(nullptr));
    colony_state.civ_id = saved_civ;
}

} // namespace
