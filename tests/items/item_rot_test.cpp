#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "buildings/building_furniture.h"
#include "buildings/building_handler.h"
#include "core/social_services_standin.h"
#include "history/incident.h"
#include "items/item_body_pieces.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_rot.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/tissue.h"
#include "units/personality.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "units/unit_social_records.h"
#include "world/general_ref_types.h"

#include "item_physics_fixture.h"

namespace {

constexpr int32_t rot_test_flag_meat = 1;
constexpr int32_t rot_test_flag_rots = 32;

struct rot_test_emotion {
    int32_t unit_id;
    int32_t kind;
    int32_t subject;
    int32_t strength;
    bool operator==(const rot_test_emotion &) const = default;
};

// Temperature is simulated, so the pieces a rotten fish leaves take its temperature.
class ItemRotTest : public ItemPhysicsWorld {
protected:
    std::vector<rot_test_emotion> emotions;
    int32_t saved_mode = 0;

    void SetUp() override {
        ItemPhysicsWorld::SetUp();
        saved_mode = game_mode;
        game_mode = 0;
        social_services_hooks.add_emotion = [this](unitst &unit, const emotion_paramsst &p) {
            emotions.push_back({unit.id, p.kind, p.subject_id, p.strength});
        };
    }
    void TearDown() override {
        social_services_hooks.add_emotion = nullptr;
        game_mode = saved_mode;
        ItemPhysicsWorld::TearDown();
    }

    // A creature whose material 0 rots (skin, muscle) and material 1 does not
    // (bone); body part 0 has a skin and a bone layer, part 1 a muscle layer.
    // The parts are of equal size and the layers thick enough that each
    // counts in the body's recount (a volume above 25).
    static int16_t body_creature() {
        auto raw = std::make_unique<creature_rawst>();
        raw->creature_id = "ROTTER";
        auto soft = std::make_unique<materialst>();
        flagarray_set(soft->flags, rot_test_flag_rots);
        flagarray_set(soft->flags, rot_test_flag_meat);
        raw->materials.push_back(std::move(soft));
        raw->materials.push_back(std::make_unique<materialst>());
        for (int16_t m : {int16_t(0), int16_t(1)}) {
            auto tissue = std::make_unique<tissue_rawst>();
            tissue->mat_type = static_cast<int16_t>(19 + m);
            tissue->mat_index = static_cast<int32_t>(world.raws.creatures.all.size());
            raw->tissues.push_back(std::move(tissue));
        }
        auto caste = std::make_unique<caste_rawst>();
        auto layer = [](int32_t tissue, int32_t global) {
            auto l = std::make_unique<body_part_layer_rawst>();
            l->tissue_id = tissue;
            l->global_index = global;
            l->thickness = 10;
            return l;
        };
        auto part0 = std::make_unique<body_part_rawst>();
        part0->layers.push_back(layer(0, 0));
        part0->layers.push_back(layer(1, 1));
        part0->total_thickness = 20;
        auto part1 = std::make_unique<body_part_rawst>();
        part1->layers.push_back(layer(0, 2));
        part1->total_thickness = 10;
        caste->body_info.total_relsize = part0->relsize + part1->relsize;
        caste->body_info.body_parts.push_back(std::move(part0));
        caste->body_info.body_parts.push_back(std::move(part1));
        caste->butcher_mat_types = {19};
        caste->butcher_mat_indices = {static_cast<int32_t>(world.raws.creatures.all.size())};
        caste->butcher_mat_states = {0};
        raw->caste.push_back(std::move(caste));
        world.raws.creatures.all.push_back(std::move(raw));
        return static_cast<int16_t>(world.raws.creatures.all.size() - 1);
    }

    // A whole body as the death code leaves it: every part and layer
    // present, the part sizes of the caste, recounted.
    static item_corpsest *corpse_of(int16_t race) {
        auto *corpse = item_alloc<item_corpsest>();
        corpse->race = race;
        corpse->caste = 0;
        corpse->part_states = {0, 0};
        corpse->layer_states = {0, 0, 0};
        corpse->part_relsizes = {1000, 1000};
        corpse->update_body();
        return corpse;
    }

    static unitst &add_unit(int32_t id) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = id;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        return *raw;
    }

    // A dead unit of a learning caste whose death is known.
    static unitst &dead_unit(int16_t race, int32_t id) {
        flagarray_set(world.raws.creatures.all[size_t(race)]->caste[0]->flags, caste_flag_can_learn);
        unitst &unit = add_unit(id);
        unit.race = race;
        unit.caste = 0;
        unit.flags1 |= unit_flag1_dead;
        auto incident = std::make_unique<incidentst>();
        incident->id = 500 + id;
        incident->flags = 0x2;
        world.incidents.insert(std::move(incident));
        unit.missing_incident_id = 500 + id;
        return unit;
    }

    size_t count_type(int16_t type) const {
        size_t n = 0;
        for (const auto &item : world.items)
            n += item->get_type() == type;
        return n;
    }
};

TEST_F(ItemRotTest, FoodMarksRottenFirstThenGoes) {
    for (int16_t type : {item_type_remains, item_type_meat, item_type_fish, item_type_plant, item_type_cheese,
                         item_type_food, item_type_egg}) {
        itemst *item = item_alloc_by_type(type);
        item->set_rot_timer(250);
        EXPECT_FALSE(item_rot_step(*item)) << type;
        EXPECT_TRUE(item->flags & item_flag_rotten) << type;
        EXPECT_EQ(item->get_rot_timer(), 0) << type;
        EXPECT_TRUE(item_rot_step(*item)) << type;
    }
    itemst *bar = item_alloc_by_type(item_type_bar);
    EXPECT_FALSE(item_rot_step(*bar));
    EXPECT_FALSE(bar->flags & item_flag_rotten) << "other types never rot";
}

TEST_F(ItemRotTest, AnArtifactNeverRotsAndKeepsItsJob) {
    itemst *meat = item_alloc_by_type(item_type_meat);
    meat->flags |= item_flag_artifact | item_flag_in_job;
    jobst job;
    job_attach_item(job, *meat, 1, -1);
    EXPECT_FALSE(item_rot_step(*meat));
    EXPECT_FALSE(meat->flags & item_flag_rotten);
    EXPECT_EQ(job.items.size(), 1u);
    EXPECT_EQ(meat->specific_refs.size(), 1u);
    EXPECT_TRUE(meat->flags & item_flag_in_job);
}

TEST_F(ItemRotTest, JobsLetGoAndInJobClearsUnlessOnlyRiddenOrInFlight) {
    struct casest {
        int32_t role;
        bool projectile;
        bool in_job_after;
    };
    for (const casest c : {casest{1, false, false}, casest{6, false, true}, casest{1, true, true}}) {
        itemst *meat = item_alloc_by_type(item_type_meat);
        meat->flags |= item_flag_in_job;
        jobst job;
        job_attach_item(job, *meat, c.role, -1);
        if (c.projectile)
            meat->general_refs.push_back(general_ref_create_by_type(12));
        item_rot_step(*meat);
        EXPECT_TRUE(job.items.empty()) << c.role;
        EXPECT_TRUE(job.flags & 0x40) << "the job lost an item";
        EXPECT_TRUE(meat->specific_refs.empty());
        EXPECT_EQ((meat->flags & item_flag_in_job) != 0, c.in_job_after) << c.role << c.projectile;
    }
}

TEST_F(ItemRotTest, RottenRawFishLeaveOneBodyPerFish) {
    const int16_t race = body_creature();
    struct casest {
        int32_t stack;
        size_t bodies;
    };
    for (const casest c : {casest{3, 3}, casest{0, 0}}) {
        world.items.clear();
        auto *fish = item_alloc<item_fish_rawst>();
        fish->race = race;
        fish->caste = 0;
        fish->stack_size = c.stack;
        fish->flags |= item_flag_foreign;
        fish->temperature = 10077;
        move_to_position(*fish, 4, 5, 6);
        EXPECT_FALSE(item_rot_step(*fish)) << "the first step only marks it";
        EXPECT_EQ(count_type(item_type_meat), 0u);
        EXPECT_TRUE(item_rot_step(*fish));
        EXPECT_EQ(count_type(item_type_meat), c.bodies) << c.stack;
        for (const auto &item : world.items) {
            if (item->get_type() != item_type_meat)
                continue;
            EXPECT_EQ(item->x, 4);
            EXPECT_EQ(item->z, 6);
            EXPECT_TRUE(item->flags & item_flag_foreign) << "passed on";
            EXPECT_FALSE(item->flags & item_flag_rotten) << "not passed on";
            EXPECT_EQ(item->get_temperature(), 10077);
        }
    }
}

TEST_F(ItemRotTest, CorpseLosesRottingLayersAndGoesWhenNothingLastingIsLeft) {
    const int16_t race = body_creature();
    item_corpsest *corpse = corpse_of(race);
    EXPECT_FALSE(item_rot_step(*corpse));
    EXPECT_TRUE(corpse->flags & item_flag_rotten);
    EXPECT_EQ(corpse->layer_states, (std::vector<int32_t>{0, 0, 0})) << "first step strips nothing";

    EXPECT_FALSE(item_rot_step(*corpse)) << "bone remains";
    EXPECT_EQ(corpse->layer_states, (std::vector<int32_t>{1, 0, 1})) << "both rotting layers at once";
    EXPECT_EQ(corpse->part_states, (std::vector<int32_t>{0, 2})) << "the all-muscle part is missing";
    EXPECT_FALSE(corpse->flags & item_flag_rotten) << "a bare skeleton has nothing left to rot";
    EXPECT_FALSE(corpse->body_flags & body_flag_rots);
    EXPECT_FALSE(item_rot_step(*corpse));
    EXPECT_EQ(corpse->layer_states, (std::vector<int32_t>{1, 0, 1})) << "the skeleton stays";

    corpse->layer_states[1] = 1; // the bone goes too
    corpse->flags |= item_flag_rotten;
    EXPECT_TRUE(item_rot_step(*corpse));

    item_corpsest *all_missing = corpse_of(race);
    all_missing->flags |= item_flag_rotten;
    all_missing->part_states = {2, 2};
    EXPECT_TRUE(item_rot_step(*all_missing)) << "missing parts count for nothing";

    item_corpsest *own_body = corpse_of(race);
    own_body->flags |= item_flag_rotten;
    own_body->uses_unit_body = true;
    EXPECT_TRUE(item_rot_step(*own_body));

    item_corpsest *short_record = corpse_of(race); // a damaged file's record covers nothing
    short_record->flags |= item_flag_rotten;
    short_record->part_states.clear();
    short_record->layer_states.clear();
    EXPECT_TRUE(item_rot_step(*short_record));

    item_corpsest *lost_race = corpse_of(77);
    lost_race->flags |= item_flag_rotten;
    EXPECT_TRUE(item_rot_step(*lost_race));
}

TEST_F(ItemRotTest, ABogeymansBodyGoesAtOnceUntouched) {
    const int16_t race = body_creature();
    flagarray_set(world.raws.creatures.all[size_t(race)]->caste[0]->flags, caste_flag_night_creature_bogeyman);
    item_corpsest *corpse = corpse_of(race);
    corpse->set_rot_timer(7);
    EXPECT_TRUE(item_rot_step(*corpse));
    EXPECT_FALSE(corpse->flags & item_flag_rotten);
    EXPECT_EQ(corpse->get_rot_timer(), 7);
    EXPECT_EQ(corpse->layer_states, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(ItemRotTest, ParentsGrieveAnUnburiedChildOnlyWhenTheDeathIsKnownInColonyMode) {
    const int16_t race = body_creature();
    unitst &child = dead_unit(race, 10);
    add_unit(20);
    add_unit(21);
    child.relation_ids[2] = 20;
    child.relation_ids[3] = 21;
    child.relation_ids[1] = 99; // a spouse no longer in the world is skipped
    const std::vector<rot_test_emotion> parents{{20, 179, 12, 100}, {21, 179, 12, 100}};

    auto rot_once = [&]() {
        emotions.clear();
        item_corpsest *corpse = corpse_of(race);
        corpse->unit_id = child.id;
        corpse->flags |= item_flag_rotten;
        item_rot_step(*corpse);
        return corpse;
    };
    rot_once();
    EXPECT_EQ(emotions, parents);

    world.incidents.find(510)->flags = 0;
    rot_once();
    EXPECT_TRUE(emotions.empty()) << "missing, not known dead";
    world.incidents.find(510)->flags = 0x2;

    game_mode = 1;
    rot_once();
    EXPECT_TRUE(emotions.empty()) << "adventure mode";
    game_mode = 0;

    child.flags1 &= ~unit_flag1_dead;
    rot_once();
    EXPECT_TRUE(emotions.empty()) << "still counts";
    child.flags1 |= unit_flag1_dead;

    // In the coffin of its own tomb nobody grieves.
    item_corpsest *corpse = corpse_of(race);
    corpse->unit_id = child.id;
    corpse->flags |= item_flag_rotten;
    auto coffin = std::make_unique<building_coffinst>(false);
    coffin->is_room = true;
    coffin->owner_id = child.id;
    coffin->contained_items.push_back({corpse, 0});
    world.buildings->lists[building_list::coffins].push_back(coffin.get());
    emotions.clear();
    item_rot_step(*corpse);
    EXPECT_TRUE(emotions.empty());
    coffin->owner_id = 33;
    corpse->part_states = {0, 0};
    corpse->layer_states = {0, 0, 0};
    corpse->flags |= item_flag_rotten;
    item_rot_step(*corpse);
    EXPECT_EQ(emotions, parents) << "someone else's tomb";
    world.buildings->lists[building_list::coffins].clear();
}

TEST_F(ItemRotTest, KinAndFriendsOfTheWorldGrieveByRelation) {
    const int16_t race = body_creature();
    unitst &dead = dead_unit(race, 10);
    dead.hist_figure_id = 700;
    dead.relation_ids = {30, 31, 40, -1, -1, -1, -1, -1, -1, 32};
    add_unit(30); // owner
    add_unit(31); // spouse
    add_unit(32); // lover
    add_unit(40); // mother
    unitst &son = add_unit(50);
    son.relation_ids[3] = dead.id;
    unitst &sister = add_unit(51);
    sister.relation_ids[2] = 40;
    unitst &friend_ = add_unit(52);
    auto record = std::make_unique<unit_relation_recordst>();
    record->figure_id = 700;
    record->add_value(3, 5);
    friend_.relation_records.push_back(std::move(record));
    unitst &gone = add_unit(53);
    gone.relation_ids[2] = dead.id;
    gone.flags1 |= unit_flag1_dead;

    item_corpsest *corpse = corpse_of(race);
    corpse->unit_id = dead.id;
    corpse->flags |= item_flag_rotten;
    item_rot_step(*corpse);
    const std::vector<rot_test_emotion> want{
        {30, 179, 0, 50}, {31, 179, 1, 100}, {32, 179, 9, 100}, {40, 179, 12, 100},
        {50, 179, 3, 100}, {51, 179, 11, 100}, {52, 179, 18, 50},
    };
    EXPECT_EQ(emotions, want);
}

TEST_F(ItemRotTest, TheDeadUnitsInventoryFallsOntoTheCorpsesTile) {
    const int16_t race = body_creature();
    unitst &dead = dead_unit(race, 10);
    std::vector<itemst *> carried;
    for (int i = 0; i < 3; ++i) {
        itemst *item = item_alloc_by_type(item_type_bar);
        item->flags |= item_flag_in_inventory;
        item->add_general_ref(18, dead.id);
        auto entry = std::make_unique<inventory_entryst>();
        entry->item = item;
        dead.inventory.push_back(std::move(entry));
        carried.push_back(item);
    }
    dead.inventory.push_back(std::make_unique<inventory_entryst>()); // an empty entry is dropped quietly
    item_corpsest *corpse = corpse_of(race);
    corpse->unit_id = dead.id;
    corpse->flags |= item_flag_rotten | item_flag_foreign | item_flag_marked;
    move_to_position(*corpse, 7, 8, 9);
    item_rot_step(*corpse);
    EXPECT_TRUE(dead.inventory.empty());
    for (itemst *item : carried) {
        EXPECT_EQ(std::tie(item->x, item->y, item->z), std::make_tuple(int16_t(7), int16_t(8), int16_t(9)));
        EXPECT_TRUE(item->flags & item_flag_on_ground);
        EXPECT_FALSE(item->flags & item_flag_in_inventory);
        EXPECT_TRUE(item->flags & item_flag_marked);
        EXPECT_FALSE(item->flags & item_flag_foreign) << "bit 14 is not passed to dropped gear";
    }
}

} // namespace
