// Square contents thrown into the air or pushed onto the next square.
#include "map/square_contents_throw.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "items/item.h"
#include "map/map_block.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/world.h"

namespace {

int32_t throw_test_vehicle_id = -1;

class SquareContents : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        item_vehicle_id_seam = [](const itemst &item) { return item.id == throw_test_vehicle_id ? 7 : -1; };
    }
    void TearDown() override {
        item_vehicle_id_seam = nullptr;
        throw_test_vehicle_id = -1;
        world.active_units.clear();
        unit_square_index().invalidate();
        world.projectiles.clear();
        FreshWorld::TearDown();
    }
    itemst &add_item(int16_t x, int16_t y, int16_t z, bool on_ground = true) {
        auto item = std::make_unique<item_actualst>();
        itemst &ref = *item;
        item->x = x, item->y = y, item->z = z;
        item->flags = on_ground ? 0x1u : 0u;
        local_blockst *b = get_map_block(x, y, z);
        b->item_ids.push_back(item->id);
        b->occupancy[map_tile_index(x, y)] |= 0x20;
        world.items.insert(std::move(item));
        return ref;
    }
    unitst &add_unit(int16_t x, int16_t y, int16_t z, bool mark_square = true) {
        units_.push_back(std::make_unique<unitst>(true));
        unitst &u = *units_.back();
        u.id = static_cast<int32_t>(units_.size());
        u.pos_x = x, u.pos_y = y, u.pos_z = z;
        if (mark_square)
            get_map_block(x, y, z)->occupancy[map_tile_index(x, y)] |= 0x8;
        world.active_units.push_back(&u);
        unit_square_index().invalidate();
        return u;
    }
    static std::vector<proj_itemst *> item_projectiles() {
        std::vector<proj_itemst *> out;
        for (auto &p : world.projectiles)
            if (auto *i = dynamic_cast<proj_itemst *>(p.get()))
                out.push_back(i);
        return out;
    }
    static std::vector<proj_unitst *> unit_projectiles() {
        std::vector<proj_unitst *> out;
        for (auto &p : world.projectiles)
            if (auto *u = dynamic_cast<proj_unitst *>(p.get()))
                out.push_back(u);
        return out;
    }

private:
    std::vector<std::unique_ptr<unitst>> units_;
};

TEST_F(SquareContents, ABridgeThrowsItemsAndUnits) {
    test_map map(test_map::levels_t{{"....."}});
    itemst &first = add_item(2, 0, 0);
    itemst &cart = add_item(2, 0, 0);
    throw_test_vehicle_id = cart.id;
    add_item(2, 0, 0, false); // held, not on the ground
    add_item(3, 0, 0);
    unitst &walker = add_unit(2, 0, 0);
    unitst &ghost = add_unit(2, 0, 0);
    ghost.flags3 |= unit_flag3_ghost;
    unitst &dead = add_unit(2, 0, 0);
    dead.flags1 |= unit_flag1_dead;
    unitst &flying = add_unit(2, 0, 0);
    flying.flags1 |= 0x10000;

    square_contents_to_projectiles(2, 0, 0, true);
    const auto items = item_projectiles();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->item, &cart) << "highest id first";
    EXPECT_EQ(items[0]->flight.flags, proj_flags_thrown);
    EXPECT_EQ(items[1]->item, &first);
    EXPECT_EQ(items[1]->flight.flags, proj_flags_thrown | proj_flags_not_vehicle);
    EXPECT_TRUE(first.flags & 0x2);
    ASSERT_FALSE(first.general_refs.empty());
    EXPECT_EQ(first.general_refs.back()->get_type(), 12);
    EXPECT_EQ(first.general_refs.back()->get_id(), items[1]->id);
    for (const proj_itemst *p : items) {
        EXPECT_EQ(p->flight.velocity[0] % 2500, 0);
        EXPECT_LE(std::abs(p->flight.velocity[0]), 25000);
        EXPECT_GE(p->flight.velocity[2], 50000);
        EXPECT_LE(p->flight.velocity[2], 150000);
        EXPECT_EQ(p->flight.cur_x, 2);
    }

    const auto units = unit_projectiles();
    ASSERT_EQ(units.size(), 1u) << "ghosts, the dead and units in flight stay";
    EXPECT_EQ(units[0]->unit, &walker);
    EXPECT_TRUE(walker.flags1 & 0x10000);
    EXPECT_EQ(walker.held_tile.x, -30000);

    // Without the unit occupancy bit nobody is thrown, whatever the records say.
    world.projectiles.clear();
    unitst &unmarked = add_unit(4, 0, 0, false);
    square_contents_to_projectiles(4, 0, 0, false);
    EXPECT_TRUE(world.projectiles.empty());
    EXPECT_FALSE(unmarked.flags1 & 0x10000);
}

TEST_F(SquareContents, PushingOntoTheNextSquare) {
    test_map map(test_map::levels_t{{"....."}});
    itemst &item = add_item(1, 0, 0);
    unitst &walker = add_unit(1, 0, 0);
    unitst &large = add_unit(1, 0, 0);
    large.flags1 |= unit_flag1_covers_neighbours;
    square_move_contents(2, 0, 0, 1, 0, 0, false);
    EXPECT_EQ(walker.pos_x, 2);
    EXPECT_EQ(large.pos_x, 1) << "a large unit is never pushed";
    EXPECT_EQ(item.x, 2);

    // Items never go onto a square with items; a standing unit does not go onto
    // a standing one, a lying one does.
    itemst &blocked = add_item(3, 0, 0);
    add_item(4, 0, 0);
    unitst &stander = add_unit(3, 0, 0);
    unitst &lier = add_unit(3, 0, 0);
    lier.flags1 |= unit_flag1_lying;
    add_unit(4, 0, 0);
    square_move_contents(4, 0, 0, 3, 0, 0, false);
    EXPECT_EQ(blocked.x, 3);
    EXPECT_EQ(stander.pos_x, 3);
    EXPECT_EQ(lier.pos_x, 4);
}

} // namespace
