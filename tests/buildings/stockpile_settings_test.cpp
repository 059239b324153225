#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/stockpile_settings.h"
#include "core/compressed_file.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t stockpile_test_all_categories = (1 << stockpile_category_count) - 1;

stockpile_world_countsst stockpile_test_counts() {
    stockpile_world_countsst c;
    c.creatures = 3;
    c.inorganics = 4;
    c.plants = 2;
    for (size_t k = 0; k < c.food_kinds.size(); ++k)
        c.food_kinds[k] = static_cast<int32_t>(k % 5) + 1;
    c.ammo_defs = 2;
    c.weapon_defs = 3;
    c.trapcomp_defs = 1;
    c.armor_defs = c.helm_defs = c.shoes_defs = c.gloves_defs = c.pants_defs = c.shield_defs = 2;
    return c;
}

std::string stockpile_test_bytes(const stockpile_settingst &s) {
    return save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(s.write_save(f)); });
}

// The form of saves before the sheet lists: the two empty counts before the origin bytes dropped.
std::string stockpile_test_without_sheets(const std::string &bytes) {
    return bytes.substr(0, bytes.size() - 10) + bytes.substr(bytes.size() - 2);
}

// The reader runs in a folder of its own: the error-log lines it wrote come back in log.
bool stockpile_test_read(const std::string &bytes, int32_t version, stockpile_settingst &out,
                         std::vector<std::string> *log = nullptr) {
    bool ok = false;
    save_bytes::read_content(bytes, [&](compressed_filest &f) {
        ok = out.read_save(f, version);
        if (log == nullptr)
            return;
        std::ifstream in("errorlog.txt");
        for (std::string line; std::getline(in, line);)
            log->push_back(line.substr(0, line.find_last_not_of("\r") + 1));
    });
    return ok;
}

class StockpileSettings : public FreshWorld {
protected:
    void TearDown() override {
        world.raws.material_tables.category_types[4].clear();
        FreshWorld::TearDown();
    }
};

} // namespace

TEST_F(StockpileSettings, EnablingSizesEachCategoryToTheWorldAndAllowsEverything) {
    const stockpile_world_countsst counts = stockpile_test_counts();
    stockpile_settingst s;
    s.enable_categories(stockpile_test_all_categories, counts);
    EXPECT_EQ(s.category_word, stockpile_test_all_categories);
    EXPECT_EQ(s.animals.creatures, stockpile_flag_list(3, 1));
    EXPECT_EQ(s.animals.empty_cages, 1);
    EXPECT_EQ(s.food.lists[stockpile_food_glob_paste].size(), size_t(counts.food_kinds[33]));
    EXPECT_EQ(s.furniture.type.size(), 33u);
    EXPECT_EQ(s.furniture.other_mats.size(), 15u);
    EXPECT_EQ(s.finished_goods.other_mats.size(), 16u);
    EXPECT_EQ(s.refuse.type.size(), 112u);
    EXPECT_EQ(s.gems.rough_other_mats.size(), 659u);
    EXPECT_EQ(s.weapons.weapon_type.size(), 3u);
    EXPECT_EQ(s.armor.shield.size(), 2u);
    EXPECT_EQ(s.cloth.thread[stockpile_cloth_yarn].size(), size_t(counts.food_kinds[35]));
    EXPECT_EQ(s.sheet.parchment.size(), size_t(counts.food_kinds[38]));
    EXPECT_EQ(s.wood.size(), 2u);
    EXPECT_EQ(s.armor.quality.total[6], 1);
    EXPECT_TRUE(s.spare.empty()); // nothing sizes it
    // Only the categories given are touched.
    stockpile_settingst one;
    one.enable_categories(1 << stockpile_category_stone, counts);
    EXPECT_EQ(one.category_word, 1 << stockpile_category_stone);
    EXPECT_EQ(one.stone.size(), 4u);
    EXPECT_TRUE(one.coins.empty());
}

TEST_F(StockpileSettings, FillOperationsSetListsQualitiesAndExtraBytes) {
    stockpile_settingst s;
    s.enable_categories(stockpile_test_all_categories, stockpile_test_counts());
    stockpile_weapons_set_all(s.weapons, 0);
    EXPECT_EQ(s.weapons.mats, stockpile_flag_list(4, 0));
    EXPECT_EQ(s.weapons.quality.core[3], 0);
    EXPECT_EQ(s.weapons.usable, 0);
    stockpile_refuse_set_all(s.refuse, 0);
    EXPECT_EQ(s.refuse.rotten_raw_hide, 0);
    EXPECT_EQ(s.refuse.horns, stockpile_flag_list(3, 0));
    stockpile_food_set_all(s.food, 0);
    EXPECT_EQ(s.food.prepared_food, 0);
    s.construct();
    EXPECT_EQ(s.category_word, 0);
    EXPECT_TRUE(s.food.lists[0].empty());
    EXPECT_EQ(s.allow_organic, 1);
    EXPECT_EQ(s.allow_inorganic, 1);
}

TEST_F(StockpileSettings, RoundTripsEveryList) {
    stockpile_settingst s;
    s.enable_categories(stockpile_test_all_categories, stockpile_test_counts());
    s.spare = {1, 0, 1};
    s.weapons.quality.core[2] = 0;
    s.armor.unusable = 0;
    s.allow_organic = 0;
    const std::string bytes = stockpile_test_bytes(s);
    stockpile_settingst back;
    ASSERT_TRUE(stockpile_test_read(bytes, current_save_version, back));
    EXPECT_EQ(stockpile_test_bytes(back), bytes);
    EXPECT_EQ(back.spare, s.spare);
    EXPECT_EQ(back.allow_organic, 0);
}

TEST_F(StockpileSettings, SaveVersionsGateTheSheetListsAndThePlantRepair) {
    world.raws.material_tables.category_types[4].assign(12, 0); // plant food materials of this world
    stockpile_settingst s;
    s.food.lists[stockpile_food_plants].assign(10, 0);
    s.food.lists[stockpile_food_plants][3] = 1;
    s.allow_inorganic = 0;
    const std::string old_bytes = stockpile_test_without_sheets(stockpile_test_bytes(s));

    stockpile_settingst at_1491;
    at_1491.sheet.paper = {1};
    ASSERT_TRUE(stockpile_test_read(old_bytes, 1491, at_1491));
    EXPECT_TRUE(at_1491.sheet.paper.empty());
    EXPECT_EQ(at_1491.allow_inorganic, 0);
    EXPECT_EQ(at_1491.food.lists[stockpile_food_plants].size(), 10u);

    stockpile_settingst at_1445;
    std::vector<std::string> log;
    ASSERT_TRUE(stockpile_test_read(old_bytes, 1445, at_1445, &log));
    EXPECT_EQ(at_1445.food.lists[stockpile_food_plants], stockpile_flag_list(12, 1));
    EXPECT_EQ(log, std::vector<std::string>{"old save: resizing plant stockpile, permit all"});

    // Not repaired: a newer save, or an empty list.
    stockpile_settingst at_1446;
    log.clear();
    ASSERT_TRUE(stockpile_test_read(old_bytes, 1446, at_1446, &log));
    EXPECT_EQ(at_1446.food.lists[stockpile_food_plants].size(), 10u);
    stockpile_settingst empty_plants;
    ASSERT_TRUE(stockpile_test_read(stockpile_test_without_sheets(stockpile_test_bytes(stockpile_settingst{})), 1445,
                                    empty_plants, &log));
    EXPECT_TRUE(empty_plants.food.lists[stockpile_food_plants].empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(StockpileSettings, ACountBeyondTheFileIsDamageNotAnAllocation) {
    // The category word, two animal bytes, then a creature list claiming two billion entries.
    const std::string bytes = save_bytes::le32(1) + std::string(2, '\1') + save_bytes::le32(2000000000) + "xx";
    static int damage_reports = 0;
    damage_reports = 0;
    const compressed_file_damage_handler old = set_compressed_file_damage_handler([](const char *) { ++damage_reports; });
    stockpile_settingst s;
    EXPECT_FALSE(stockpile_test_read(bytes, current_save_version, s));
    set_compressed_file_damage_handler(old);
    EXPECT_EQ(damage_reports, 1);
    EXPECT_LT(s.animals.creatures.capacity(), 5000u);
}

TEST_F(StockpileSettings, ThePileSavesItsSettingsBeforeItsOwnFields) {
    auto pile = building_allocate(building_type::stockpile, false);
    auto &p = static_cast<building_stockpilest &>(*pile);
    p.settings.enable_categories(1 << stockpile_category_coins, stockpile_test_counts());
    p.max_bins = 7;
    p.stockpile_number = 12;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(pile->write_save(f)); });
    auto back = building_allocate(building_type::stockpile, true);
    bool ok = false;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { ok = back->read_save(f, current_save_version); });
    ASSERT_TRUE(ok);
    auto &q = static_cast<building_stockpilest &>(*back);
    EXPECT_EQ(q.settings.coins, stockpile_flag_list(4, 1));
    EXPECT_EQ(q.settings.category_word, 1 << stockpile_category_coins);
    EXPECT_EQ(q.max_bins, 7);
    EXPECT_EQ(q.stockpile_number, 12);
}

TEST_F(StockpileSettings, AProfileFromBeforeTheOrderLimitsKeepsItsConstructedLimits) {
    workshop_profilest p;
    p.permitted_workers = {4};
    p.max_general_orders = 2;
    p.general_order_flags = 1;
    p.labours[5] = 1;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(p.write_save(f)); });
    const std::string old_bytes = bytes.substr(0, bytes.size() - 8 - workshop_profile_labour_count);
    workshop_profilest back;
    save_bytes::read_content(old_bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, 1546)); });
    EXPECT_EQ(back.permitted_workers, std::vector<int32_t>{4});
    EXPECT_EQ(back.max_general_orders, workshop_profilest{}.max_general_orders);
    EXPECT_EQ(back.general_order_flags, 0);
    EXPECT_EQ(back.labours[5], 0);
    workshop_profilest newer;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(newer.read_save(f, 1547)); });
    EXPECT_EQ(newer.max_general_orders, 2);
    EXPECT_EQ(newer.labours[5], 1);
}

TEST_F(StockpileSettings, LinksToBuildingsThatAreGoneAreDropped) {
    buildingst *kept = building_create_by_type(building_type::stockpile);
    const std::string bytes = save_bytes::words({2, kept->id, 999, 1, -1, 0, 0});
    stockpile_linksst links;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(links.read_save(f)); });
    EXPECT_EQ(links.give_to_pile, std::vector<buildingst *>{kept});
    EXPECT_TRUE(links.take_from_pile.empty());
}
