#include "buildings/building_storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/room_standins.h"
#include "colony/squad.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "units/unit.h"

namespace {

class BuildingStorage : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        colony_rooms = colony_room_statest{};
        saved_mode = game_mode;
        game_mode = 0;
    }
    void TearDown() override {
        game_mode = saved_mode;
        colony_rooms = colony_room_statest{};
        FreshWorld::TearDown();
    }
    // A finished building of the class at (x, y, 0).
    template <class T> T *place(int32_t x = 1, int32_t y = 1) {
        auto owned = std::make_unique<T>(false);
        owned->x1 = owned->x2 = owned->centre_x = x;
        owned->y1 = owned->y2 = owned->centre_y = y;
        owned->z = 0;
        T *b = world.buildings->add_building(std::move(owned));
        b->add_to_world_lists(*world.buildings, true);
        b->set_build_stage(b->get_max_build_stage());
        return b;
    }
    template <class T> T *built_in(building_actualst &b) {
        T *item = item_alloc<T>();
        b.contained_items.push_back({item, building_use_built_in});
        return item;
    }
    template <class T> T *held(building_actualst &b) {
        T *item = item_alloc<T>();
        b.add_contained_item(*item);
        return item;
    }
    unitst *unit() {
        auto owned = std::make_unique<unitst>(false);
        unitst *u = owned.get();
        world.units.insert(std::move(owned));
        return u;
    }
    static void marry(unitst &a, unitst &b) {
        a.relation_ids[1] = b.id;
        b.relation_ids[1] = a.id;
    }
    int32_t saved_mode = 0;
};

TEST_F(BuildingStorage, BoxWithoutItsContainerPartHoldsNothing) {
    auto *box = place<building_boxst>();
    auto *sock = item_alloc<item_barst>();
    EXPECT_EQ(box->get_free_capacity(false), 0);
    EXPECT_FALSE(box->can_store_item(*sock, false));

    built_in<item_boxst>(*box);
    EXPECT_EQ(box->get_free_capacity(false), 6000);
    EXPECT_TRUE(box->can_store_item(*sock, false));
    held<item_barst>(*box);
    EXPECT_EQ(box->get_free_capacity(false), 6000 - sock->get_volume());

    // A box refuses furniture; unfinished or disabled it refuses everything.
    EXPECT_FALSE(box->can_store_item(*item_alloc<item_chairst>(), false));
    box->build_stage = 0;
    EXPECT_FALSE(box->can_store_item(*sock, false));
    EXPECT_EQ(box->get_free_capacity(false), 0);
}

TEST_F(BuildingStorage, PendingStoreJobsTakeTheirVolumeAhead) {
    auto *cabinet = place<building_cabinetst>();
    built_in<item_cabinetst>(*cabinet);
    auto job = std::make_unique<jobst>();
    job->job_type = 40;
    auto dest = general_ref_create_by_type(40);
    dest->set_id(cabinet->id);
    job->general_refs.push_back(std::move(dest));
    auto link = std::make_unique<job_item_refst>();
    link->item = item_alloc<item_barst>();
    const int32_t volume = link->item->get_volume();
    job->items.push_back(std::move(link));
    job_list_add(world.job_list, *job.release());
    EXPECT_EQ(cabinet->get_free_capacity(false), 6000);
    EXPECT_EQ(cabinet->get_free_capacity(true), 6000 - volume);
}

TEST_F(BuildingStorage, RackSlotsAndStandCategories) {
    auto *rack = place<building_weaponrackst>();
    EXPECT_EQ(rack->weapon_rack_free_slots(0, false), 5);
    held<item_siegeammost>(*rack);
    EXPECT_EQ(rack->weapon_rack_free_slots(0, false), 0);
    EXPECT_FALSE(rack->can_store_item(*item_alloc<item_weaponst>(), false));

    itemdef_shieldst shield_def;
    itemdef_helmst helm_def;
    helm_def.armorlevel = 1;
    auto *stand = place<building_armorstandst>();
    auto *first = held<item_shieldst>(*stand);
    first->itemdef = &shield_def;
    auto *second = item_alloc<item_shieldst>();
    second->itemdef = &shield_def;
    auto *helm = item_alloc<item_helmst>();
    helm->itemdef = &helm_def;
    EXPECT_FALSE(stand->can_store_item(*second, false));
    EXPECT_TRUE(stand->can_store_item(*helm, false));
    EXPECT_FALSE(stand->armor_stand_category_free(6, false));
    helm_def.armorlevel = 0; // clothing goes to cabinets, not stands
    EXPECT_FALSE(stand->can_store_item(*helm, false));
}

TEST_F(BuildingStorage, OwnedStoresRefuseItemsTheOwnerCannotUse) {
    auto *cabinet = place<building_cabinetst>();
    built_in<item_cabinetst>(*cabinet);
    itemdef_helmst cap_def; // armour level 0: clothing
    auto *cap = item_alloc<item_helmst>();
    cap->itemdef = &cap_def;
    EXPECT_TRUE(cabinet->can_store_item(*cap, false));

    // Cabinets are owned through the bedroom they stand in.
    unitst *owner = unit();
    auto *bed = place<building_bedst>(0, 0);
    bed->is_room = true;
    bed->set_owner(owner, false, false);
    cabinet->parents.push_back(bed);
    EXPECT_TRUE(cabinet->is_owned_or_in_owned_room());
    EXPECT_FALSE(cabinet->can_store_item(*cap, false)); // no owner of the item: access 0
    cap->add_general_ref(16, owner->id);
    EXPECT_TRUE(cabinet->can_store_item(*cap, false));
    unitst *stranger = unit();
    cap->remove_general_ref(16, owner->id);
    cap->add_general_ref(16, stranger->id);
    EXPECT_FALSE(cabinet->can_store_item(*cap, false));
}

TEST_F(BuildingStorage, ContentsAndJobsAttach) {
    auto *chest = place<building_boxst>(4, 5);
    auto *bar = item_alloc<item_barst>();
    bar->flags |= item_flag_on_ground;
    building_contained_item &entry = chest->add_contained_item(*bar);
    EXPECT_EQ(entry.item, bar);
    EXPECT_EQ(entry.use_code, building_use_held);
    EXPECT_EQ(bar->flags & item_flag_on_ground, 0u);
    EXPECT_EQ(bar->x, 4);
    EXPECT_EQ(bar->y, 5);
    EXPECT_TRUE(bar->has_general_ref_to(building_general_ref_holder, chest->id));
    EXPECT_EQ(chest->find_contained_entry(*bar), &chest->contained_items.back());

    auto *a = new jobst();
    auto *b = new jobst();
    chest->add_job(*a, true); // front of an empty list: appended
    chest->add_job(*b, true);
    ASSERT_EQ(chest->jobs.size(), 2u);
    EXPECT_EQ(chest->jobs[0], b);
    EXPECT_EQ(a->general_refs.back()->get_id(), chest->id);
    b->job_type = 60;
    EXPECT_TRUE(chest->first_job_is_mood());
    a->job_type = job_type_destroy_building;
    EXPECT_TRUE(chest->has_destroy_job());
    chest->delete_job_at(1);
    chest->delete_job_at(0);
    EXPECT_TRUE(chest->jobs.empty());
}

TEST_F(BuildingStorage, SecondCoffinReleasesTheFirstButBedsStay) {
    unitst *u = unit();
    auto *coffin1 = place<building_coffinst>();
    auto *coffin2 = place<building_coffinst>();
    coffin1->burial_flags = 0x7;
    coffin1->set_owner(u, true, false);
    EXPECT_EQ(coffin1->burial_flags, 0);
    coffin2->set_owner(u, true, false);
    EXPECT_EQ(coffin1->owner, nullptr);
    EXPECT_EQ(coffin1->owner_id, -1);
    EXPECT_EQ(u->owned_buildings, std::vector<buildingst *>{coffin2});

    auto *bed1 = place<building_bedst>();
    auto *bed2 = place<building_bedst>();
    bed1->set_owner(u, true, false);
    bed2->set_owner(u, true, false);
    EXPECT_EQ(bed1->owner, u);
    EXPECT_EQ(u->owned_buildings.size(), 3u);
}

TEST_F(BuildingStorage, SpousesShareAndLoseTogether) {
    unitst *a = unit();
    unitst *b = unit();
    unitst *c = unit();
    marry(*a, *b);
    auto *bed = place<building_bedst>();
    bed->set_owner(a, true, false);
    EXPECT_EQ(b->owned_buildings, std::vector<buildingst *>{bed});
    int32_t deciding = 0;
    EXPECT_EQ(bed->access_for_unit(a, deciding), 2);
    EXPECT_EQ(bed->access_for_unit(b, deciding), 2);
    EXPECT_EQ(deciding, building_type::bed);
    EXPECT_EQ(bed->access_for_unit(c, deciding), 0);
    EXPECT_EQ(bed->access_for_unit(nullptr, deciding), 0);
    EXPECT_EQ(deciding, -1);

    // A coffin is not shared: the spouse gets nothing from it.
    auto *coffin = place<building_coffinst>();
    coffin->set_owner(a, false, false);
    EXPECT_EQ(coffin->access_for_unit(b, deciding), 0);

    bed->set_owner(c, false, true);
    EXPECT_TRUE(a->owned_buildings.size() == 1 && a->owned_buildings[0] == coffin);
    EXPECT_TRUE(b->owned_buildings.empty());
}

TEST_F(BuildingStorage, ChildSleepsThroughAParent) {
    unitst *mother = unit();
    unitst *child = unit();
    child->profession = 103;
    child->relation_ids[2] = mother->id;
    auto *bed = place<building_bedst>();
    bed->set_owner(mother, false, false);
    int32_t deciding = 0;
    EXPECT_EQ(bed->access_for_unit(child, deciding), 0);
    EXPECT_EQ(bed->score_for_unit(child, 21), 4); // the mother's own bed, not a room
    EXPECT_EQ(bed->score_for_unit(child, 17), 0); // only for sleep and rest
    child->profession = 102;
    EXPECT_EQ(bed->score_for_unit(child, 21), 0);
}

TEST_F(BuildingStorage, ScoresOfPublicAndOwnFurniture) {
    unitst *u = unit();
    auto *bed = place<building_bedst>();
    EXPECT_EQ(bed->score_for_unit(u, 21), 1);
    bed->is_room = true;
    EXPECT_EQ(bed->score_for_unit(u, 21), 3); // a public bedroom
    bed->specific_flags = 1;
    EXPECT_EQ(bed->score_for_unit(u, 21), 2);
    colony_rooms.room_assignment = 1;
    EXPECT_EQ(bed->score_for_unit(u, 21), 0); // assigned rooms: only dormitories are public
    bed->specific_flags = 2;
    EXPECT_EQ(bed->score_for_unit(u, 21), 2);
    colony_rooms.room_assignment = 0;

    // An own table scores 4, + 10 holding one item, - 5 outside a room, + 5.
    // An own chair: 4 + 50 (its own type decided) + the best table beside it.
    auto *chair = place<building_chairst>(3, 3);
    auto *table = place<building_tablest>(4, 3);
    auto *far_table = place<building_tablest>(5, 3);
    built_in<item_tablest>(*far_table);
    chair->set_owner(u, false, false);
    table->set_owner(u, false, false);
    far_table->set_owner(u, false, false);
    EXPECT_EQ(table->score_for_unit(u, 15), 4);
    EXPECT_EQ(far_table->score_for_unit(u, 15), 14);
    EXPECT_EQ(chair->score_for_unit(u, 15), 4 + 50 + 4);
    far_table->x1 = far_table->x2 = far_table->centre_x = 3;
    far_table->y1 = far_table->y2 = far_table->centre_y = 4;
    EXPECT_EQ(chair->score_for_unit(u, 15), 4 + 50 + 14);
    EXPECT_EQ(chair->score_for_unit(u, 17), 4);
    auto *coffin = place<building_coffinst>();
    coffin->set_owner(u, false, false);
    EXPECT_EQ(coffin->score_for_unit(u, 21), 0);
}

TEST_F(BuildingStorage, StrangersAndFamilyInABed) {
    unitst *me = unit();
    unitst *other = unit();
    auto *bed = place<building_bedst>(2, 2);
    bed->users.unit_ids.push_back(other->id);
    bed->users.use_kinds.push_back(6);
    EXPECT_TRUE(bed->user_has_use_kind_6(other->id));
    world.active_units = {me, other};
    other->pos_x = other->pos_y = 2;
    other->pos_z = 0;
    other->flags1 = 0x8000;
    EXPECT_TRUE(bed->is_used_by_stranger(me));
    marry(*me, *other);
    EXPECT_FALSE(bed->is_used_by_stranger(me));
    // A caged unit uses nothing.
    me->relation_ids[1] = -1;
    other->flags1 |= 0x2000000;
    EXPECT_TRUE(bed->is_used_by_stranger(me));
}

TEST_F(BuildingStorage, HospitalRecountSetsShortages) {
    auto owned = std::make_unique<building_civzonest>(false);
    building_civzonest *zone = world.buildings->add_building(std::move(owned));
    hospital_recount(*zone);
    EXPECT_EQ(zone->zone_hospital_info[0], 0x7f);

    auto *box = place<building_boxst>();
    zone->children.push_back(box);
    for (int k = 0; k < 5; ++k)
        held<item_splintst>(*box);
    auto *bucket = held<item_bucketst>(*box);
    hospital_recount(*zone);
    EXPECT_EQ(zone->zone_hospital_info[8], 5);
    EXPECT_EQ(zone->zone_hospital_info[13], 1);
    EXPECT_EQ(zone->zone_hospital_info[0], 0x7f & ~0x1);
    EXPECT_NE(bucket->flags & 0x2000000u, 0u);

    for (size_t k = 1; k <= 7; ++k)
        zone->zone_hospital_info[k] = 0;
    hospital_recount(*zone);
    EXPECT_EQ(zone->zone_hospital_info[0], 0);
}

TEST_F(BuildingStorage, ShopStockAndReset) {
    auto *shop = place<building_shopst>();
    shop->shop_type = 3;
    shop->shop_flags = 0;
    auto *ware = held<item_barst>(*shop);
    ware->flags |= 0x20;
    held<item_barst>(*shop); // not for sale
    EXPECT_EQ(shop->shop_stock_value(), 200 + item_value(*ware));
    auto *bring = new jobst();
    bring->job_type = 14;
    shop->add_job(*bring, false);
    shop->reset_shop();
    EXPECT_EQ(shop->shop_flags & 1, 1);
    EXPECT_EQ(shop->shop_type, 0);
    EXPECT_EQ(ware->flags & 0x20, 0u);
    EXPECT_TRUE(shop->jobs.empty());
    EXPECT_EQ(shop->shop_stock_value(), 200);
}

TEST_F(BuildingStorage, BurialDefaultsFollowTheInitOption) {
    auto *coffin = place<building_coffinst>();
    const uint8_t saved = dinit_options.limit_flags[0];
    for (const bool no_pets : {false, true}) {
        dinit_options.limit_flags[0] = no_pets ? 1 : 0;
        coffin->burial_flags = 0x5;
        reset_burial_flags(*coffin);
        EXPECT_EQ(coffin->burial_flags, no_pets ? 0x2 : 0) << no_pets;
    }
    dinit_options.limit_flags[0] = saved;
}

TEST_F(BuildingStorage, SquadUseListsAndRoomInheritance) {
    auto *rack = place<building_weaponrackst>();
    EXPECT_EQ(rack->set_squad_use(4, 0), nullptr);
    ASSERT_NE(rack->set_squad_use(7, 2), nullptr);
    rack->set_squad_use(4, 8);
    ASSERT_EQ(rack->squad_uses.size(), 2u);
    EXPECT_EQ(rack->squad_uses[0].squad_id, 4);
    EXPECT_TRUE(rack->squad_may_use(7, 0));  // 2 shares a bit with a rack's 6
    EXPECT_FALSE(rack->squad_may_use(4, 0)); // 8 does not
    EXPECT_TRUE(rack->squad_may_use(4, 8));

    // A chest inside a barracks bed's room borrows the bed's entry.
    auto *bed = place<building_bedst>();
    auto *chest = place<building_boxst>();
    chest->parents.push_back(bed);
    bed->set_squad_use(9, 1);
    EXPECT_TRUE(chest->squad_may_use(9, 0));
    EXPECT_FALSE(chest->squad_may_use(9, 4));
}

TEST_F(BuildingStorage, ReleasingABarracksBedFreesItFromSquadsAndOwner) {
    unitst *u = unit();
    auto *bed = place<building_bedst>();
    bed->set_owner(u, false, false);
    bed->specific_flags = 3;
    auto squad_owned = std::make_unique<squadst>(false);
    squadst *squad = squad_owned.get();
    world.squads.insert(std::move(squad_owned));
    auto room = std::make_unique<squad_roomst>();
    room->building_id = bed->id;
    squad->rooms.push_back(std::move(room));
    bed->release_assignment();
    EXPECT_TRUE(squad->rooms.empty());
    EXPECT_EQ(bed->owner, nullptr);
    EXPECT_EQ(bed->specific_flags, 0);
    EXPECT_TRUE(u->owned_buildings.empty());
}

} // namespace
