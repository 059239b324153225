#include <gtest/gtest.h>

#include <memory>

#include "../support/fresh_world.h"
#include "items/item.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "world/general_ref.h"

namespace {
class UnitOfferedContents : public FreshWorld {
protected:
    itemst *add_item(int32_t id) {
        auto item = std::make_unique<itemst>(true);
        item->id = id;
        itemst *raw = item.get();
        world.items.insert(std::move(item));
        return raw;
    }
    unitst *add_unit(int32_t id) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = id;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        return raw;
    }
    static void add_ref(general_ref_listst &refs, int32_t type, int32_t id) {
        auto ref = general_ref_create_by_type(type);
        ref->set_id(id);
        refs.push_back(std::move(ref));
    }
    static int32_t offered_entity(const general_ref_listst &refs, size_t &count) {
        int32_t id = -1;
        count = 0;
        for (const auto &r : refs)
            if (r->get_type() == 44) {
                id = r->get_id();
                ++count;
            }
        return id;
    }
    void SetUp() override {
        FreshWorld::SetUp();
        carrier = add_unit(1);
        bag = add_item(10);
        box = add_item(11);
        caged = add_unit(7);
        inner = add_unit(8);
        add_ref(bag->general_refs, 10, 11); // bag holds box
        add_ref(bag->general_refs, 9, 7);   // and a caged unit
        add_ref(box->general_refs, 9, 8);
        auto entry = std::make_unique<inventory_entryst>();
        entry->item = bag;
        carrier->inventory.push_back(std::move(entry));
    }
    unitst *carrier = nullptr, *caged = nullptr, *inner = nullptr;
    itemst *bag = nullptr, *box = nullptr;
};
} // namespace

TEST_F(UnitOfferedContents, OfferingEntityReachesNestedContents) {
    add_ref(bag->general_refs, 44, 33);
    mark_offered_contents(*carrier);
    size_t n = 0;
    EXPECT_EQ(offered_entity(box->general_refs, n), 33);
    EXPECT_EQ(n, 1u);
    for (unitst *u : {caged, inner}) {
        EXPECT_EQ(offered_entity(u->general_refs, n), 33);
        EXPECT_EQ(n, 1u);
        EXPECT_EQ(u->flags1 & 0x1u, 0x1u);
    }
    // The carried item itself is not given a second reference.
    offered_entity(bag->general_refs, n);
    EXPECT_EQ(n, 1u);
}

TEST_F(UnitOfferedContents, NoOfferingClearsUnitMark) {
    caged->flags1 = 0x1 | 0x800;
    mark_offered_contents(*carrier);
    size_t n = 0;
    EXPECT_EQ(offered_entity(caged->general_refs, n), -1);
    EXPECT_EQ(caged->flags1, 0x800u);
    EXPECT_EQ(offered_entity(box->general_refs, n), -1);
}

TEST_F(UnitOfferedContents, ItemTakesItsOwnEntityWhenNoneGiven) {
    add_ref(box->general_refs, 44, 5);
    mark_offered_item_contents(*box, nullptr);
    size_t n = 0;
    EXPECT_EQ(offered_entity(box->general_refs, n), 5);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(offered_entity(inner->general_refs, n), 5);
    EXPECT_EQ(inner->flags1 & 0x1u, 0x1u);
}

TEST_F(UnitOfferedContents, ContainmentLoopEnds) {
    add_ref(box->general_refs, 10, 10); // box holds the bag that holds it
    add_ref(box->general_refs, 10, 11); // and itself
    add_ref(bag->general_refs, 10, 99); // and a missing item
    auto offered = general_ref_create_by_type(44);
    offered->set_id(4);
    mark_offered_item_contents(*bag, offered.get());
    size_t n = 0;
    EXPECT_EQ(offered_entity(box->general_refs, n), 4);
    EXPECT_EQ(offered_entity(inner->general_refs, n), 4);
}

TEST_F(UnitOfferedContents, InventoryClosureTakesContentsOnce) {
    itemst *coin = add_item(12);
    itemst *sock = add_item(13);
    add_ref(bag->general_refs, 10, 12); // after the box: reached first
    add_ref(box->general_refs, 10, 10); // loops back to the bag
    add_ref(box->general_refs, 10, 99); // gone
    auto entry = std::make_unique<inventory_entryst>();
    entry->item = sock;
    carrier->inventory.push_back(std::move(entry));
    const std::vector<itemst *> all = unit_inventory_item_closure(*carrier);
    EXPECT_EQ(all, (std::vector<itemst *>{bag, sock, coin, box}));
    register_inventory_items(*carrier);
}
