#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/sorted_vector.h"
#include "history/entity.h"
#include "items/coin_batch.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_marks.h"
#include "items/item_use_tests.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"

#include "item_test_world.h"

namespace {

class ItemMarks : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        saved_mode_ = game_mode;
        saved_year_ = calendar_year;
        game_mode = 0;
        calendar_year = 100;
    }
    void TearDown() override {
        game_mode = saved_mode_;
        calendar_year = saved_year_;
        item_marks_hooks = {};
        coin_batch_hooks = {};
        for (int16_t type = 0; type < item_type_count; ++type)
            for (int32_t which = 0; which < 3; ++which)
                colony_equipment_item_list(type, which).clear();
        ItemWorld::TearDown();
    }

    // A listed job of the type whose first item is the given one.
    static jobst &job_for(itemst &item, int16_t type) {
        jobst *job = job_new().release();
        job->job_type = type;
        auto link = std::make_unique<job_item_refst>();
        link->item = &item;
        job->items.push_back(std::move(link));
        job_list_add(world.job_list, *job);
        return *job;
    }

    static int32_t jobs_of(int16_t type) {
        int32_t n = 0;
        for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next)
            n += node->item != nullptr && node->item->job_type == type;
        return n;
    }

    static bool in_melt_list(const itemst &item) {
        return sorted_find_checked(*item_list(item_list_melt), item.id) == &item;
    }

    static unitst &unit(int32_t id) {
        auto u = std::make_unique<unitst>();
        u->id = id;
        unitst *raw = u.get();
        world.units.insert(std::move(u));
        return *raw;
    }

  private:
    int32_t saved_mode_ = -1;
    int32_t saved_year_ = 0;
};

TEST_F(ItemMarks, MeltingToggledTwiceLeavesNoTrace) {
    const int32_t iron = inorganic({47});
    auto *sword = item_alloc<item_weaponst>();
    sword->mat_type = 0;
    sword->mat_index = iron;
    sword->add_to_world_lists(true);
    sword->toggle_melt_designation();
    EXPECT_TRUE(sword->flags & item_flag_melt);
    EXPECT_TRUE(in_melt_list(*sword));
    job_for(*sword, 91);
    sword->toggle_melt_designation();
    EXPECT_FALSE(sword->flags & item_flag_melt);
    EXPECT_FALSE(in_melt_list(*sword));
    EXPECT_EQ(jobs_of(91), 0);

    // The designation rides through leaving and re-entering the lists.
    sword->toggle_melt_designation();
    sword->remove_from_world_lists();
    sword->add_to_world_lists(true);
    EXPECT_TRUE(in_melt_list(*sword));
    job_for(*sword, 91);
    sword->toggle_melt_designation();
    EXPECT_FALSE(sword->flags & item_flag_melt);
    EXPECT_FALSE(in_melt_list(*sword));
    EXPECT_EQ(jobs_of(91), 0);
}

TEST_F(ItemMarks, DumpingCancelsMeltingAndUndumpingDropsTheDumpJob) {
    const int32_t iron = inorganic({47});
    auto *sword = item_alloc<item_weaponst>();
    sword->mat_index = iron;
    sword->mat_type = 0;
    sword->add_to_world_lists(true);
    sword->toggle_melt_designation();
    job_for(*sword, 91);
    sword->haul_request_delay = 3;
    sword->toggle_dump_designation();
    EXPECT_TRUE(sword->flags & item_flag_dump);
    EXPECT_FALSE(sword->flags & item_flag_melt);
    EXPECT_FALSE(in_melt_list(*sword));
    EXPECT_EQ(jobs_of(91), 0);
    EXPECT_EQ(sword->haul_request_delay, 0);
    job_for(*sword, 54);
    sword->toggle_dump_designation();
    EXPECT_FALSE(sword->flags & item_flag_dump);
    EXPECT_EQ(jobs_of(54), 0);
    // Melting clears a dump designation.
    sword->toggle_dump_designation();
    sword->toggle_melt_designation();
    EXPECT_FALSE(sword->flags & item_flag_dump);
}

TEST_F(ItemMarks, CoinsShareABatchUnderOneRulerOrYear) {
    const int32_t silver = inorganic({47});
    entityst civ;
    civ.type = 0;
    int32_t ruler = 7;
    item_marks_hooks.ruler_figure_id = [&](const entityst &) { return ruler; };
    auto coin = [&] {
        auto *c = item_alloc<item_coinst>();
        c->mat_type = 0;
        c->mat_index = silver;
        item_coin_mint(&civ, *c);
        return c->coin_batch;
    };
    const int16_t first = coin();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(coin(), first);
    ruler = 8;
    const int16_t second = coin();
    EXPECT_NE(second, first);
    EXPECT_EQ(world.coin_batches[static_cast<size_t>(second)]->ruler_id, 8);

    coin_batch_hooks.currency_by_year = [](const entityst &) { return true; };
    const int16_t this_year = coin();
    EXPECT_EQ(world.coin_batches[static_cast<size_t>(this_year)]->year, 100);
    ruler = 9;
    EXPECT_EQ(coin(), this_year) << "by year the ruler does not count";
    calendar_year = 101;
    EXPECT_NE(coin(), this_year);
}

TEST_F(ItemMarks, CoinsOfAGroupWithoutACivilisationGetNoBatch) {
    entityst band;
    band.type = 5;
    auto *c = item_alloc<item_coinst>();
    item_coin_mint(&band, *c);
    EXPECT_EQ(c->coin_batch, -1);
    item_coin_mint(nullptr, *c);
    EXPECT_EQ(c->coin_batch, -1);
    EXPECT_TRUE(world.coin_batches.empty());
}

TEST_F(ItemMarks, CoinValueInTheIssuersCurrency) {
    const int32_t silver = inorganic({47});
    entityst civ;
    civ.type = 0;
    auto *c = item_alloc<item_coinst>();
    c->mat_type = 0;
    c->mat_index = silver;
    c->stack_size = 5;
    EXPECT_EQ(c->get_coin_value(nullptr), 0);
    currency_recordst currency;
    currency.entity_id = civ.id;
    currency.values.assign(static_cast<size_t>(silver) + 1, 3);
    EXPECT_EQ(c->get_coin_value(&currency), 0) << "no batch yet";
    item_coin_mint(&civ, *c);
    EXPECT_EQ(c->get_coin_value(&currency), 15);
    currency.entity_id = civ.id + 1;
    EXPECT_EQ(c->get_coin_value(&currency), 0);
    currency.entity_id = civ.id;
    currency.values.clear();
    EXPECT_EQ(c->get_coin_value(&currency), 0) << "index outside the value list";
}

TEST_F(ItemMarks, EquipmentStandsInOneListOnly) {
    auto *sword = item_alloc<item_weaponst>();
    item_vector_insert_sorted(sword, colony_equipment_item_list(item_type_weapon, equipment_squad));
    item_add_to_equipment_unclaimed(*sword);
    EXPECT_TRUE(colony_equipment_item_list(item_type_weapon, equipment_unclaimed).empty());
    auto *other = item_alloc<item_weaponst>();
    item_add_to_equipment_held(*other);
    item_add_to_equipment_held(*other);
    EXPECT_EQ(colony_equipment_item_list(item_type_weapon, equipment_held).size(), 1u);
    auto *bar = item_alloc<item_barst>();
    item_add_to_equipment_unclaimed(*bar);
    EXPECT_TRUE(colony_equipment_item_list(item_type_bar, equipment_unclaimed).empty());
}

TEST_F(ItemMarks, SplitStacksKeepOwnerAndMarks) {
    unitst &owner = unit(40);
    auto *source = item_alloc<item_barst>();
    item_set_owner(*source, owner);
    item_set_owner(*source, owner);
    EXPECT_EQ(owner.owned_items, std::vector<int32_t>{source->id}) << "owned once";
    source->add_general_ref(45, 3);
    source->add_general_ref(17, 40);
    source->flags |= item_flag_foreign;
    auto *split = item_alloc<item_barst>();
    item_copy_marks_from(*split, *source);
    EXPECT_TRUE(split->flags & item_flag_owned);
    EXPECT_TRUE(split->flags & item_flag_foreign);
    EXPECT_TRUE(split->has_general_ref_to(16, 40));
    EXPECT_TRUE(split->has_general_ref_to(45, 3));
    EXPECT_FALSE(split->has_general_ref(17)) << "trade bringers are not copied";
    EXPECT_EQ(owner.owned_items, (std::vector<int32_t>{source->id, split->id}));
}

TEST_F(ItemMarks, TradeBringersAndMerchantGoods) {
    unitst &trader = unit(41);
    auto *box = item_alloc<item_boxst>();
    auto *ring = item_alloc<item_ringst>();
    box->add_general_ref(10, ring->id);
    ring->add_general_ref(11, box->id);
    item_set_trade_bringer(*box, trader);
    item_clear_trade_bringers(*box);
    EXPECT_FALSE(box->has_general_ref(17));
    EXPECT_TRUE(trader.aux43.empty());

    entityst merchants;
    item_set_merchant_goods(*box, merchants);
    EXPECT_TRUE(ring->flags & (1u << 15));
    EXPECT_TRUE(ring->has_general_ref_to(45, merchants.id));
    ring->add_general_ref(44, merchants.id);
    item_clear_merchant_goods(*box);
    EXPECT_FALSE(ring->flags & (1u << 15));
    EXPECT_FALSE(ring->has_general_ref(45));
    EXPECT_FALSE(ring->has_general_ref(44));
}

TEST_F(ItemMarks, RemovingTheLastContentClearsTheWeightCache) {
    auto *bin = item_alloc<item_binst>();
    bin->add_general_ref(10, 77);
    bin->flags |= item_flag_weight_valid;
    EXPECT_TRUE(bin->remove_general_ref(10, 77));
    EXPECT_FALSE(bin->flags & item_flag_weight_valid);
}

} // namespace
