#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "units/syndrome_apply.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "world/figure_services_standin.h"
#include "world/general_ref_types.h"

namespace {

class UnitBodyItemHelpers : public FreshWorld {
protected:
    void TearDown() override {
        syndrome_add_emotion_seam = nullptr;
        FreshWorld::TearDown();
    }

    itemst &item(int32_t id, uint32_t flags = 0) {
        auto made = std::make_unique<item_woodst>(true);
        made->id = id;
        made->flags = flags;
        itemst &raw = *made;
        world.items.insert(std::move(made));
        return raw;
    }
    unitst &unit(int32_t id, int32_t race, int16_t caste) {
        auto made = std::make_unique<unitst>(true);
        made->id = id;
        made->race = race;
        made->caste = caste;
        unitst &raw = *made;
        world.units.insert(std::move(made));
        return raw;
    }
    template <class Ref> static void hold(general_ref_listst &refs, int32_t id) {
        auto ref = std::make_unique<Ref>();
        ref->set_id(id);
        refs.push_back(std::move(ref));
    }
};

struct unit_helpers_test_emotion {
    int32_t kind, subject, strength;
};
std::vector<unit_helpers_test_emotion> unit_helpers_test_felt;

} // namespace

TEST_F(UnitBodyItemHelpers, SpillTakesOutFlaggedItemsEmptiesInnerContainersAndFreesNonPets) {
    creature_rawst &pet = test_add_creature(world.raws.creatures, "TEST_PET");
    flagarray_set(pet.caste[0]->flags, caste_flag_pet);
    test_add_creature(world.raws.creatures, "TEST_BEAST");

    unitst &carrier = unit(1, 1, 0);
    carrier.pos_x = 4, carrier.pos_y = 5, carrier.pos_z = 6;
    itemst &sack = item(10);
    itemst &plain = item(11);           // stays in the sack; its contents spill
    itemst &flagged = item(12, 0x10);   // one of the spill flags: out
    itemst &inner = item(13, 0x800000); // inside the plain item: out
    hold<general_ref_contains_itemst>(sack.general_refs, plain.id);
    hold<general_ref_contains_itemst>(sack.general_refs, flagged.id);
    hold<general_ref_contains_itemst>(plain.general_refs, inner.id);
    // A damaged save in which the plain item holds the sack again ends, it does not recurse.
    hold<general_ref_contains_itemst>(plain.general_refs, sack.id);

    unitst &beast = unit(2, 1, 0);
    unitst &cat = unit(3, 0, 0);
    for (unitst *inside : {&beast, &cat}) {
        hold<general_ref_contains_unitst>(sack.general_refs, inside->id);
        hold<general_ref_contained_in_itemst>(inside->general_refs, sack.id);
    }

    beast.station_mode = 0;
    carrier.spill_container_contents(sack);

    EXPECT_EQ(flagged.x, 4);
    EXPECT_EQ(inner.z, 6);
    EXPECT_EQ(plain.x, coord_unset);
    EXPECT_EQ(beast.pos_x, 4);
    EXPECT_EQ(beast.station_mode, 3);
    EXPECT_TRUE(beast.general_refs.empty());
    EXPECT_EQ(cat.pos_x, coord_unset);
    EXPECT_EQ(cat.general_refs.size(), 1u);
    // The sack keeps its items (the detach is the item code's) and the pet, not the beast.
    EXPECT_EQ(sack.general_refs.size(), 3u);
}

TEST_F(UnitBodyItemHelpers, SewnItemsAreFeltOnceInAHundredAndNotByGhosts) {
    unitst &wearer = unit(1, 0, 0);
    unit_add_mind(wearer);
    item(20);
    item(21);
    for (int32_t id : {20, 21}) {
        auto entry = std::make_unique<inventory_entryst>();
        entry->item = world.items.find(id);
        entry->mode = 8;
        entry->seed = -5;
        wearer.inventory.push_back(std::move(entry));
    }
    auto worn = std::make_unique<inventory_entryst>();
    worn->mode = 2;
    worn->seed = -5;
    wearer.inventory.push_back(std::move(worn));

    syndrome_add_emotion_seam = [](personalityst &, int32_t kind, int32_t subject, int32_t, int32_t strength, bool) {
        unit_helpers_test_felt.push_back({kind, subject, strength});
    };
    const uint32_t hit = scripted_random::divided(0, 21474837);
    const uint32_t miss = scripted_random::divided(1, 21474837);
    for (bool ghost : {false, true}) {
        unit_helpers_test_felt.clear();
        wearer.flags3 = ghost ? unit_flag3_ghost : 0;
        wearer.inventory[0]->seed = -5;
        wearer.inventory[1]->seed = -5;
        fast_random_state = 1234;
        scripted_random words({hit, miss});
        wearer.feel_sewn_items();
        EXPECT_EQ(words.used(), 2); // one draw per sewn entry, none for the worn one
        EXPECT_EQ(wearer.inventory[0]->seed, 1234);
        EXPECT_NE(fast_random_state, 1234u);
        EXPECT_EQ(wearer.inventory[1]->seed, -5);
        EXPECT_EQ(wearer.inventory[2]->seed, -5);
        if (ghost) {
            EXPECT_TRUE(unit_helpers_test_felt.empty());
        } else {
            ASSERT_EQ(unit_helpers_test_felt.size(), 1u);
            EXPECT_EQ(unit_helpers_test_felt[0].kind, 173);
            EXPECT_EQ(unit_helpers_test_felt[0].subject, item_type_wood);
            EXPECT_EQ(unit_helpers_test_felt[0].strength, 50);
        }
    }
}

TEST_F(UnitBodyItemHelpers, UnprotectedPartIsTheLastPartNeitherSmallNorCovered) {
    caste_bodyst body;
    for (int i = 0; i < 3; ++i) {
        auto part = std::make_unique<body_part_rawst>();
        flagarray_allocate(part->flags, 6);
        body.body_parts.push_back(std::move(part));
    }
    flagarray_set(body.body_parts[2]->flags, 13); // small
    unitst u(true);
    EXPECT_FALSE(u.has_unprotected_part()); // no body at all

    u.body_plan = &body;
    u.part_caches[1] = {0, 1}; // part 1 covered; the short cache leaves part 2 unmarked
    EXPECT_TRUE(u.has_unprotected_part()); // part 0
    u.part_caches[1][0] = 1;
    EXPECT_FALSE(u.has_unprotected_part());
}

TEST_F(UnitBodyItemHelpers, CopiedWoundPartStartsItsCountOver) {
    wound_partst from;
    from.global_layer_id = 7;
    from.body_part = 3;
    from.contact_area = -1;
    from.weight = 40;
    from.pain = 12;
    from.condition_kinds = {0, 8};
    from.condition_levels = {5, 9};
    wound_partst into;
    copy_wound_part(into, from);
    EXPECT_EQ(into.global_layer_id, 7);
    EXPECT_EQ(into.body_part, 3);
    EXPECT_EQ(into.pain, 12);
    EXPECT_EQ(into.condition_levels, from.condition_levels);
    EXPECT_EQ(into.contact_area, 1);
    EXPECT_EQ(into.weight, 0);
    EXPECT_EQ(from.contact_area, -1); // the source keeps its own
}
