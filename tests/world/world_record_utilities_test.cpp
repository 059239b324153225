// The small world helpers: copies, lookups by index, counts and glyphs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history/abstract_building.h"
#include "history/entity.h"
#include "items/item.h"
#include "raws/creatures/creature_raw.h"
#include "raws/plants/plant_raw.h"
#include "simulation/army.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "world/general_ref_types.h"
#include "world/region.h"
#include "world/world_record_utilities.h"

namespace {

class WorldRecordUtilities : public FreshWorld {};

TEST_F(WorldRecordUtilities, PlantNamesLeaveTheStringOutOfRange) {
    auto plant = std::make_unique<plant_rawst>();
    plant->seed_name_plural = "seeds";
    auto growth = std::make_unique<plant_growthst>();
    growth->name = "leaf";
    growth->name_plural = "leaves";
    plant->growths.push_back(std::move(growth));
    world.raws.plants.push_back(std::move(plant));

    std::string out = "kept";
    plant_growth_name_string(out, 0, 1, false); // growth index equal to the count
    EXPECT_EQ(out, "kept");
    plant_growth_name_string(out, 1, 0, false);
    EXPECT_EQ(out, "kept");
    plant_raw_seed_name_string(out, -1);
    EXPECT_EQ(out, "kept");
    plant_growth_name_string(out, 0, 0, true);
    EXPECT_EQ(out, "leaves");
    plant_growth_name_string(out, 0, 0, false);
    EXPECT_EQ(out, "leaf");
    plant_raw_seed_name_string(out, 0);
    EXPECT_EQ(out, "seeds");
    world.raws.plants.clear();
}

TEST_F(WorldRecordUtilities, NaturalSkillsOfACasteWithoutTokens) {
    auto creature = std::make_unique<creature_rawst>();
    creature->caste.push_back(std::make_unique<caste_rawst>());
    world.raws.creatures.all.push_back(std::move(creature));
    const std::vector<int16_t> *skills = nullptr;
    const std::vector<int32_t> *experience = nullptr;
    const std::vector<int32_t> *levels = nullptr;
    creature_raws_get_natural_skills(0, 0, skills, experience, levels);
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(experience, nullptr);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(skills->empty() && experience->empty() && levels->empty());
    creature_raws_get_natural_skills(0, 1, skills, experience, levels);
    EXPECT_TRUE(skills == nullptr && experience == nullptr && levels == nullptr);
    creature_raws_get_natural_skills(-1, 0, skills, experience, levels);
    EXPECT_EQ(skills, nullptr);
    std::string name = "kept";
    creature_raws_append_name(name, 1, -1, 0, 0);
    EXPECT_EQ(name, "kept");
    world.raws.creatures.all.clear();
}

TEST_F(WorldRecordUtilities, WeightTextOfAnItem) {
    itemst item(true);
    std::string out = "w:";
    item.append_weight_text(out);
    EXPECT_EQ(out, std::string("w:<1") + static_cast<char>(226));
    item.weight.whole = 37;
    out.clear();
    item.append_weight_text(out);
    EXPECT_EQ(out, std::string("37") + static_cast<char>(226));
}

TEST_F(WorldRecordUtilities, AssignedArtImageOutlivesItsSource) {
    auto source = std::make_unique<art_imagest>();
    auto element = std::make_unique<art_image_elementst>();
    element->kind = 4;
    source->elements.push_back(std::move(element));
    source->properties.push_back(std::make_unique<art_image_propertyst>());
    auto ref = std::make_unique<general_ref_entity_art_imagest>();
    ref->entity_id = 9;
    source->ref = std::move(ref);
    source->name.first_name = "oddom";
    source->tail_d = 5;

    art_imagest copy;
    copy.elements.push_back(std::make_unique<art_image_elementst>()); // replaced
    art_imagest::assign(copy, *source);
    source.reset();
    ASSERT_EQ(copy.elements.size(), 1u);
    EXPECT_EQ(copy.elements[0]->kind, 4);
    EXPECT_EQ(copy.properties.size(), 1u);
    ASSERT_NE(copy.ref, nullptr);
    EXPECT_EQ(dynamic_cast<general_ref_entity_art_imagest &>(*copy.ref).entity_id, 9);
    EXPECT_EQ(copy.name.first_name, "oddom");
    EXPECT_EQ(copy.tail_d, 5);
}

TEST_F(WorldRecordUtilities, MapGlyphOfAnEntity) {
    entityst entity(true);
    uint8_t glyph = 0, fore = 0, back = 0, bright = 0;
    entity.pick_map_glyph(glyph, fore, back, bright);
    EXPECT_EQ(glyph, 'X');
    EXPECT_EQ(fore, 4);
    EXPECT_EQ(back, 4);
    EXPECT_EQ(bright, 1);

    entity.glyph_marks = {1, 0, 1};
    entity.glyph_chars = {'a', 'b', 'c'};
    entity.glyph_fore = {1, 2, 3};
    entity.glyph_back = {0, 0, 0};
    entity.glyph_bright = {0, 1, 0};
    {
        scripted_random draws({});
        entity.pick_map_glyph(glyph, fore, back, bright);
        EXPECT_EQ(draws.used(), 0);
    }
    EXPECT_EQ(glyph, 'b');
    EXPECT_EQ(fore, 2);
    EXPECT_EQ(bright, 1);

    // Candidates stand from the last entry to the first.
    entity.glyph_marks = {0, 1, 0};
    {
        scripted_random draws({scripted_random::below(0, 2)});
        entity.pick_map_glyph(glyph, fore, back, bright);
        EXPECT_EQ(draws.used(), 1);
    }
    EXPECT_EQ(glyph, 'c');
}

TEST_F(WorldRecordUtilities, NamedStructuresAndSites) {
    auto saved = std::move(world.region);
    world.region = std::make_unique<regionst>();
    for (int s = 0; s < 2; ++s) {
        auto site = std::make_unique<world_sitest>();
        auto named = std::make_unique<abstract_building_templest>();
        named->name.has_name = true;
        site->buildings.push_back(std::move(named));
        site->buildings.push_back(std::make_unique<abstract_building_libraryst>()); // name record without a name
        world.region->sites.push_back(std::move(site));
    }
    EXPECT_EQ(world.region->count_named_structures(), 2);
    EXPECT_EQ(world.region->site_count(), 2);
    world.region = std::move(saved);
}

TEST_F(WorldRecordUtilities, ItemListSelectors) {
    std::vector<std::unique_ptr<job_item_requirementst>> list;
    job_item_requirementst *requirement = job_item_list_add(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(requirement->item_type, -1);
    EXPECT_EQ(requirement->item_list, 1);
    EXPECT_EQ(requirement->word_a, -1);
    EXPECT_EQ(requirement->word_c, 0);
    EXPECT_EQ(job_item_list_selector(*requirement), 1); // by item type
    requirement->contains = {3};
    EXPECT_EQ(job_item_list_selector(*requirement), 127);
    requirement->flags = 1 << 7;
    EXPECT_EQ(job_item_list_selector(*requirement), 130);
    requirement->flags_more[0] = 1 << 25;
    EXPECT_EQ(job_item_list_selector(*requirement), 25);
}

TEST_F(WorldRecordUtilities, ArmyWithMember) {
    for (int a = 0; a < 2; ++a) {
        auto army = std::make_unique<armyst>(true);
        army->id = a;
        for (int32_t id : {a * 10 + 1, a * 10 + 5}) {
            auto member = std::make_unique<army_memberst>();
            member->nemesis_id = id;
            army->members.push_back(std::move(member));
        }
        world.armies.insert(std::move(army));
    }
    ASSERT_NE(world.find_army_with_member(15), nullptr);
    EXPECT_EQ(world.find_army_with_member(15)->id, 1);
    EXPECT_EQ(world.find_army_with_member(1)->id, 0);
    EXPECT_EQ(world.find_army_with_member(2), nullptr);
}

TEST_F(WorldRecordUtilities, DoorSupports) {
    for (uint16_t type : {65, 79, 83, 261, 491})
        EXPECT_TRUE(tiletype_is_door_support(type)) << type;
    EXPECT_FALSE(tiletype_is_door_support(0));
    EXPECT_FALSE(tiletype_is_door_support(65535));
}

TEST_F(WorldRecordUtilities, PlainRecordsStartEmpty) {
    colony_needs_recordst needs;
    EXPECT_EQ(needs.words[141], 0);
    work_order_item_conditionst condition;
    EXPECT_EQ(condition.mat_index, -1);
    EXPECT_EQ(condition.short_last, -1);
    export_work_listst exports;
    EXPECT_EQ(exports.id_b, -1);
    squad_item_entry_free(new squad_item_entryst{{1, 2, 3}});
    squad_item_entry_free(nullptr);
}

} // namespace
