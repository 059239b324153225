#include "items/item_save.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "combat/contaminant.h"
#include "items/item_kinds.h"
#include "item_test_world.h"
#include "support/save_bytes.h"
#include "units/unit_genes.h"
#include "world/next_ids.h"

using namespace save_bytes;

namespace {

std::string item_save_test_log() {
    std::ifstream in("errorlog.txt");
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::erase(text, '\r');
    return text;
}

class ItemSave : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        old_handler = set_compressed_file_damage_handler([](const char *) {});
    }
    void TearDown() override {
        set_compressed_file_damage_handler(old_handler);
        ItemWorld::TearDown();
    }
    static std::string section(const std::vector<itemst *> &items) {
        return content_of([&](compressed_filest &f) { ASSERT_TRUE(items_write_section(f, items)); });
    }
    // Reads a section into an emptied world; the items read, in order.
    static std::vector<itemst *> load(const std::string &bytes, int32_t version = current_save_version) {
        world.items.clear();
        std::vector<itemst *> read;
        read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(items_read_section(f, version, &read)); });
        return read;
    }
    static std::string record(const itemst &item) {
        return content_of([&](compressed_filest &f) { ASSERT_TRUE(item.write_save(f)); });
    }
    template <class T>
    static std::unique_ptr<T> read_record(const std::string &bytes, int32_t version, bool expect_ok = true) {
        auto item = std::make_unique<T>(true);
        read_content(bytes, [&](compressed_filest &f) { EXPECT_EQ(item->read_save(f, version), expect_ok); });
        return item;
    }
    compressed_file_damage_handler old_handler = nullptr;
};

} // namespace

TEST_F(ItemSave, EveryKindRoundTripsByteForByte) {
    std::vector<itemst *> items;
    for (int16_t code = 0; code < item_type_count; ++code) {
        itemst *item = item_alloc_by_type(code);
        ASSERT_NE(item, nullptr) << code;
        item->x = code;
        item->flags = 0x1u | (1u << 9);
        item->age = 1000 + code;
        item->add_general_ref(10, 77);
        item_actualst &actual = *item->as_actual();
        actual.stack_size = 3;
        actual.wear = 2;
        actual.source_level = code;
        if (code % 3 == 0)
            actual.record_other_kill(1, 0, -1, -1, 5, 0, 9, 2);
        if (code % 4 == 0) {
            actual.contaminants.emplace(1);
            actual.contaminants->back().mat_type = 6;
            actual.contaminants->back().unit_flags = 1;
        }
        if (code % 5 == 0)
            actual.add_extra_record(1, 20, 30);
        if (item_craftedst *crafted = item->as_crafted()) {
            crafted->quality = 3;
            crafted->maker = 44;
        }
        items.push_back(item);
    }
    item_eggst *egg = nullptr;
    for (itemst *item : items)
        if (item->get_type() == item_type_egg)
            egg = static_cast<item_eggst *>(item);
    ASSERT_NE(egg, nullptr);
    egg->egg_mat_types = {19, 20};
    egg->egg_mat_indices = {1, 2};
    egg->mother_genes = std::make_unique<unit_genesst>();
    egg->mother_genes->colors = std::make_unique<int16_t[]>(1);
    egg->mother_genes->color_count = 1;
    egg->egg_word = 5;

    const std::string first = section(items);
    const std::vector<itemst *> back = load(first);
    ASSERT_EQ(back.size(), items.size());
    for (const itemst *item : back)
        EXPECT_EQ(item->as_actual()->temperature_tick, -1);
    EXPECT_EQ(section(back), first);

    // The weight and thermal cache bits never survive a load.
    item_barst bar(true);
    bar.flags = item_flag_weight_valid | item_flag_thermal_cache_valid | item_flag_on_ground;
    EXPECT_EQ(read_record<item_barst>(record(bar), current_save_version)->flags, item_flag_on_ground);
}

TEST_F(ItemSave, TypeCodesOutsideTheKindsGiveNoObjectAndOneLine) {
    for (int32_t code : {91, -1, 1000}) {
        std::string log;
        read_content(words({code}), [&](compressed_filest &f) {
            EXPECT_EQ(item_read_by_type(f), nullptr);
            log = item_save_test_log();
        });
        EXPECT_EQ(log, "null item load -- type: " + std::to_string(code) + "\n");
    }
    // The section stops there.
    read_content(words({1, 5, 91}), [&](compressed_filest &f) { EXPECT_FALSE(items_read_section(f, 1555)); });
    EXPECT_TRUE(world.items.empty());
}

TEST_F(ItemSave, OldFilesWithoutSharpnessOrTheEggWord) {
    item_ballistaarrowheadst head(true);
    head.sharpness = 5;
    const std::string with = record(head);
    const auto old_head = read_record<item_ballistaarrowheadst>(with.substr(0, with.size() - 4), 1469);
    EXPECT_EQ(old_head->sharpness, 10000);
    EXPECT_EQ(record(*old_head), with.substr(0, with.size() - 4) + le32(10000)); // the next save writes it

    item_siegeammost ammo(true);
    ammo.sharpness = 7;
    const std::string ammo_bytes = record(ammo);
    EXPECT_EQ(read_record<item_siegeammost>(ammo_bytes.substr(0, ammo_bytes.size() - 4), 1469)->sharpness, 10000);
    EXPECT_EQ(read_record<item_siegeammost>(ammo_bytes, 1470)->sharpness, 7);

    item_eggst egg(true);
    egg.hatch_word = 4;
    egg.egg_word = 0;
    egg.mother_unit_id = 31;
    const std::string egg_bytes = record(egg);
    // The word from 1512 on sits before the hatch word, the population key and the mother's unit.
    const size_t word_at = egg_bytes.size() - 4 - 20 - 4 - 4;
    const std::string old_egg = egg_bytes.substr(0, word_at) + egg_bytes.substr(word_at + 4);
    const auto e1511 = read_record<item_eggst>(old_egg, 1511);
    EXPECT_EQ(e1511->hatch_word, 4);
    EXPECT_EQ(e1511->mother_unit_id, 31);
    EXPECT_EQ(record(*e1511), egg_bytes);
}

TEST_F(ItemSave, EggSizeComesBackFromTheCaste) {
    const int16_t hen = creature(0);
    world.raws.creatures.all[static_cast<size_t>(hen)]->caste[0]->int_values[21] = 6;
    item_eggst egg(true);
    egg.race = hen;
    egg.egg_size = 6;
    const auto back = read_record<item_eggst>(record(egg), current_save_version);
    EXPECT_EQ(back->egg_size, 6);
    EXPECT_EQ(back->get_volume(), egg.get_volume());
}

TEST_F(ItemSave, DefinitionsBindTheLastOfTheirSubtypeOrNone) {
    auto &first = definition<itemdef_weaponst>(itemdef_kind_weapon);
    auto &second = definition<itemdef_weaponst>(itemdef_kind_weapon);
    first.subtype = 4;
    second.subtype = 4;
    item_weaponst sword(true);
    sword.itemdef = &first;
    const std::string bytes = record(sword);
    for (bool indexed : {false, true}) {
        std::unique_ptr<item_load_scope> scope = indexed ? std::make_unique<item_load_scope>() : nullptr;
        EXPECT_EQ(read_record<item_weaponst>(bytes, current_save_version)->itemdef, &second) << indexed;
    }
    second.subtype = 9;
    EXPECT_EQ(read_record<item_weaponst>(bytes, current_save_version)->itemdef, &first);

    first.subtype = 8; // the raws changed: nothing has subtype 4 now
    const auto lost = read_record<item_weaponst>(bytes, current_save_version);
    EXPECT_EQ(lost->itemdef, nullptr);
    EXPECT_EQ(lost->get_subtype(), -1);
    const std::string again = record(*lost);
    EXPECT_EQ(again.size(), bytes.size());
    EXPECT_EQ(read_record<item_weaponst>(again, current_save_version)->itemdef, nullptr);
}

TEST_F(ItemSave, EmptyContaminantListAndGloveFlagsKeepTheirForm) {
    item_glovesst gloves(true);
    gloves.handedness.bits = {2, 0, 7};
    gloves.contaminants.emplace();
    const std::string bytes = record(gloves);
    item_glovesst plain(true);
    plain.handedness.bits = {2, 0, 7};
    // Present byte 1 and count 0 in place of one 0 byte.
    EXPECT_EQ(bytes.size(), record(plain).size() + 4);
    const auto back = read_record<item_glovesst>(bytes, current_save_version);
    ASSERT_TRUE(back->contaminants.has_value());
    EXPECT_TRUE(back->contaminants->empty());
    EXPECT_EQ(back->handedness.bits, (std::vector<uint8_t>{2, 0, 7}));
}

TEST_F(ItemSave, DamagedRecordsAreRefused) {
    item_foodst stew(true);
    stew.ingredients.resize(2);
    stew.contaminants.emplace(1);
    stew.record_other_kill(1, 1, 1, 1, 1, 1, 1, 1);
    stew.add_extra_record(3, 1, 1);
    const std::string bytes = record(stew);
    // Every cut fails cleanly.
    for (size_t n = 0; n < bytes.size(); n += 3)
        read_record<item_foodst>(bytes.substr(0, n), current_save_version, false);

    // Counts no file could hold, at each counted list: the ingredient count is
    // the word before its two records (2 x 26 bytes) and the rot timer.
    std::string huge = bytes;
    const size_t ingredients_at = bytes.size() - 4 - 2 * 26 - 4;
    ASSERT_EQ(get32(huge, ingredients_at), 2);
    huge.replace(ingredients_at, 4, le32(0x7fffffff));
    read_record<item_foodst>(huge, current_save_version, false);
    huge.replace(ingredients_at, 4, le32(-1));
    read_record<item_foodst>(huge, current_save_version, false);

    // A section whose count runs past the file, and one with an id twice.
    read_content(words({100000}), [&](compressed_filest &f) { EXPECT_FALSE(items_read_section(f, 1555)); });
    world.items.clear();
    read_content(words({2, 8, 0, 8, 0}), [&](compressed_filest &f) { EXPECT_FALSE(items_read_section(f, 1555)); });
}
