// A list owning materials must forget the world's lookup table on every
// change, and must give no way to reseat an owner behind its back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "raws/materials/material_owner_list.h"
#include "raws/materials/world_material_tables.h"
#include "world/world.h"

namespace {

using material_owner_test_list = material_owner_listst<materialst>;
using material_owner_test_owner = std::unique_ptr<materialst>;

// Reading hands out const owners only.
static_assert(!std::is_assignable_v<decltype(std::declval<material_owner_test_list &>()[0]), material_owner_test_owner>);
static_assert(!std::is_assignable_v<decltype(*std::declval<material_owner_test_list &>().begin()),
                                    material_owner_test_owner>);
static_assert(!std::is_assignable_v<decltype(std::declval<material_owner_test_list &>().back()),
                                    material_owner_test_owner>);
static_assert(!std::is_copy_assignable_v<material_owner_test_list>);

material_owner_test_list material_owner_test_three() {
    material_owner_test_list list;
    for (int i = 0; i < 3; ++i)
        list.push_back(std::make_unique<materialst>());
    return list;
}

class MaterialOwnerList : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        builtin_materials_create();
    }
    void TearDown() override { world.raws.clear(); }
    static bool table_built() { return !world.raws.material_tables.lookup.cells.empty(); }
};

} // namespace

TEST_F(MaterialOwnerList, EveryChangeForgetsTheTable) {
    const struct {
        const char *name;
        std::function<void(material_owner_test_list &)> change;
    } changes[] = {
        {"push_back", [](auto &l) { l.push_back(std::make_unique<materialst>()); }},
        {"emplace_back", [](auto &l) { l.emplace_back(nullptr); }},
        {"insert", [](auto &l) { l.insert(l.begin(), nullptr); }},
        {"erase", [](auto &l) { l.erase(l.begin() + 1); }},
        {"erase range", [](auto &l) { l.erase(l.begin(), l.end()); }},
        {"erase_if", [](auto &l) { l.erase_if([](const auto &) { return false; }); }},
        {"pop_back", [](auto &l) { l.pop_back(); }},
        {"clear", [](auto &l) { l.clear(); }},
        {"resize", [](auto &l) { l.resize(5); }},
        {"replace", [](auto &l) { l.replace(0, std::make_unique<materialst>()); }},
        {"swap", [](auto &l) {
             material_owner_test_list other;
             l.swap(other);
         }},
        {"move assigned to", [](auto &l) { l = material_owner_test_list{}; }},
        {"moved from", [](auto &l) { material_owner_test_list taken(std::move(l)); }},
        {"edit", [](auto &l) { l.edit([](std::vector<material_owner_test_owner> &items) { items[0].reset(); }); }},
    };
    for (const auto &c : changes) {
        material_owner_test_list list = material_owner_test_three();
        material_lookup_build();
        ASSERT_TRUE(table_built()) << c.name;
        c.change(list);
        EXPECT_FALSE(table_built()) << c.name;
    }
}

TEST_F(MaterialOwnerList, ReadingAndReservingKeepTheTable) {
    material_owner_test_list list = material_owner_test_three();
    materialst *first = list[0].get();
    material_lookup_build();
    list.reserve(100);
    size_t seen = 0;
    for (const auto &owner : list)
        seen += owner ? 1 : 0;
    list[1]->id = "WRITTEN"; // writing through an owner leaves the material where it was
    EXPECT_EQ(seen, 3u);
    EXPECT_EQ(list[0].get(), first);
    EXPECT_EQ(list.items().size(), 3u);
    EXPECT_TRUE(table_built());
}

// A table built while an edit runs is forgotten when the edit ends, since
// the edit may go on changing the list after the build.
TEST_F(MaterialOwnerList, ATableBuiltDuringAnEditIsNotKept) {
    material_owner_test_list list = material_owner_test_three();
    list.edit([](std::vector<material_owner_test_owner> &items) {
        material_lookup_build();
        items.clear();
    });
    EXPECT_FALSE(table_built());
}
