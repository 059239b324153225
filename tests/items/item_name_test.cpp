#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/creature_names.h"
#include "core/language_name_text.h"
#include "history/history_records_standin.h"
#include "items/item_improvement.h"
#include "items/artifact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_use_tests.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/tissue.h"
#include "support/noun_world.h"
#include "units/unit.h"

namespace {

constexpr int32_t name_iron = 0;
constexpr int32_t name_crystal = 2;

class ItemName : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        saved_mode = game_mode;
        saved_display = dinit_options.display_flags[0];
        game_mode = 0;
    }
    void TearDown() override {
        game_mode = saved_mode;
        dinit_options.display_flags[0] = saved_display;
        item_name_hooks = {};
        NounWorld::TearDown();
    }
    template <class T> static T &made(int32_t mat_index, int16_t quality = 0) {
        T *item = item_alloc<T>();
        item->mat_type = 0;
        item->mat_index = mat_index;
        item->quality = quality;
        return *item;
    }
    static std::string noun(const itemst &item, int32_t mode = 0) {
        std::string out;
        item_get_name_base(item, out, mode);
        return out;
    }
    static std::string name(const itemst &item, int32_t mode, int32_t article) {
        std::string out;
        item_display_name(item, out, mode, article);
        return out;
    }
    static void improve(item_constructedst &item, int16_t type, int16_t quality) {
        auto imp = itemimprovement_new_by_type(type);
        imp->quality = quality;
        item.improvements.push_back(std::move(imp));
    }

    int32_t saved_mode = 0;
    uint8_t saved_display = 0;
};

TEST_F(ItemName, ArticlesAndStacks) {
    auto &flask = made<item_flaskst>(name_iron);
    const std::string n = noun(flask);
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(name(flask, 0, 0), "a " + n);
    EXPECT_EQ(name(flask, 0, 1), "the " + n);
    EXPECT_EQ(name(flask, 0, -1), n);
    EXPECT_EQ(name(flask, 0, 2), n);
    flask.stack_size = 5;
    EXPECT_EQ(name(flask, 0, 0), noun(flask));
    flask.stack_size = 1;
    flask.flags |= item_flag_artifact;
    EXPECT_EQ(name(flask, 0, 0), noun(flask));
}

TEST_F(ItemName, QualityAndDecorationMarks) {
    auto &flask = made<item_flaskst>(name_iron, 5);
    improve(flask, 0, 4);
    const std::string n = noun(flask);
    dinit_options.display_flags[0] |= 1 << DINIT_DISPLAY_FLAG_SHOW_IMP_QUALITY;
    EXPECT_EQ(name(flask, 0, 0), "a \xF0\xAE\x0F" + n + "\x0F\xAF\xF0");
    dinit_options.display_flags[0] = 0;
    EXPECT_EQ(name(flask, 0, 0), "a \xAE\x0F" + n + "\x0F\xAF");
    // Plain words in other modes.
    EXPECT_EQ(name(flask, 1, -1), noun(flask, 1));

    // Thread improvements carry no image: their quality lifts the item's own marks.
    auto &cloak = made<item_flaskst>(name_iron, 1);
    improve(cloak, 6, 4);
    EXPECT_EQ(name(cloak, 0, -1), "\xF0" + noun(cloak) + "\xF0");
}

TEST_F(ItemName, FireWearAndForeignMarksByMode) {
    auto &flask = made<item_flaskst>(name_iron);
    flask.flags |= item_flag_on_fire | item_flag_foreign;
    flask.wear = 3;
    const std::string n = noun(flask);
    EXPECT_EQ(name(flask, 0, -1), "\x13XX(" + n + ")XX\x13");
    flask.flags |= item_flag_marked;
    EXPECT_EQ(name(flask, 0, -1), "\x13XX({" + n + "})XX\x13");
    game_mode = 1;
    EXPECT_EQ(name(flask, 0, -1), "\x13XX" + n + "XX\x13");
    flask.wear = 1;
    flask.flags &= ~item_flag_on_fire;
    EXPECT_EQ(name(flask, 0, -1), "x" + n + "x");
}

TEST_F(ItemName, ArtifactsAndCopies) {
    auto &flask = made<item_flaskst>(name_iron);
    auto artifact = artifact_new();
    artifact->name.has_name = true;
    artifact->name.first_name = "glimmer";
    const int32_t id = artifact->id;
    world.artifacts.insert(std::move(artifact));
    flask.add_general_ref(1, id);
    std::string native;
    language_name_native_string(world.artifacts.find(id)->name, native);
    EXPECT_EQ(name(flask, 0, 1), native);
    EXPECT_EQ(name(flask, 1, -1), noun(flask, 1));

    auto &book = made<item_bookst>(name_iron);
    book.book_title = "Stone Songs";
    EXPECT_EQ(name(book, 0, 0), "Stone Songs (copy)");
    EXPECT_EQ(name(book, 1, -1), noun(book, 1));
    // An artifact book without a name keeps its title beside its noun.
    auto unnamed = artifact_new();
    const int32_t unnamed_id = unnamed->id;
    world.artifacts.insert(std::move(unnamed));
    book.add_general_ref(1, unnamed_id);
    book.quality = 2;
    EXPECT_EQ(name(book, 0, -1), "+Stone Songs (" + noun(book) + ")+");
}

TEST_F(ItemName, Rocks) {
    world.raws.inorganics[name_iron]->material.max_edge = 100;
    auto *rock = item_alloc<item_rockst>();
    rock->mat_type = -1;
    EXPECT_EQ(name(*rock, 1, -1), "small rock");
    rock->mat_type = 0;
    rock->mat_index = name_iron;
    EXPECT_EQ(name(*rock, 1, -1), "small iron rock");
    const struct {
        int32_t sharpness;
        std::string text;
    } cases[] = {{100, "\x0Fsharp\x0F iron"},
                 {95, "\xF0sharp\xF0 iron"},
                 {80, "*sharp* iron"},
                 {60, "-sharp- iron"},
                 {50, "sharp iron"}};
    for (const auto &c : cases) {
        rock->sharpness = c.sharpness;
        EXPECT_EQ(name(*rock, 1, -1), c.text) << c.sharpness;
    }
    rock->mat_index = 99;
    EXPECT_EQ(name(*rock, 1, -1), "sharp unknown material");
}

TEST_F(ItemName, MaterialPhrases) {
    std::string out = "left over";
    material_phrase(out, 0, name_crystal, false);
    EXPECT_EQ(out, "crystal");
    world.raws.inorganics[name_crystal]->material.prefix = "raw";
    material_phrase(out, 0, name_crystal, true);
    EXPECT_EQ(out, "raw crystal");
    material_phrase(out, 0, 50, false);
    EXPECT_EQ(out, "unknown material");
}

TEST_F(ItemName, CagesByWhatTheyHold) {
    auto bull = std::make_unique<creature_rawst>();
    bull->creature_id = "BULL";
    bull->name = {"bull", "bulls", "bull"};
    bull->caste.push_back(std::make_unique<caste_rawst>());
    bull->caste[0]->sex = 1;
    world.raws.creatures.all.push_back(std::move(bull));
    auto &cage = made<item_cagest>(name_iron);
    auto add_unit = [&](int16_t race) {
        auto unit = std::make_unique<unitst>(false);
        unit->race = race;
        unit->caste = 0;
        const int32_t id = unit->id;
        world.units.insert(std::move(unit));
        cage.add_general_ref(9, id);
    };
    EXPECT_EQ(name(cage, 1, -1), noun(cage, 1));
    item_name_hooks.unit_gelded = [](unitst &) { return 1; };
    add_unit(1);
    std::string bull_name;
    creature_caste_name(1, bull_name, false, 0);
    std::string adjective;
    material_phrase(adjective, 0, name_iron, true);
    EXPECT_EQ(name(cage, 1, -1), bull_name + " (x\x0Bx) cage (" + adjective + ")");
    add_unit(0);
    EXPECT_EQ(name(cage, 1, -1), "shared cage (" + adjective + ")");
    // Glass makes a terrarium.
    flagarray_set(world.raws.inorganics[name_iron]->material.flags, 49);
    EXPECT_EQ(name(cage, 1, -1), "shared terrarium (" + adjective + ")");
}

TEST_F(ItemName, FoodCountsOnlyInFullNames) {
    auto *meal = item_alloc<item_foodst>();
    meal->stack_size = 3;
    EXPECT_EQ(name(*meal, 0, -1), "Prepared Food [3]");
    EXPECT_EQ(name(*meal, 1, -1), "Prepared Food");
    meal->flags |= item_flag_rotten;
    EXPECT_EQ(name(*meal, 1, -1), "rotten Prepared Food");
}

TEST_F(ItemName, BodyWords) {
    creature_rawst &cow = *world.raws.creatures.all[0];
    caste_bodyst &body = cow.caste[0]->body_info;
    for (int32_t p = 0; p < 2; ++p) {
        auto part = std::make_unique<body_part_rawst>();
        part->con_part_id = static_cast<int16_t>(p - 1);
        part->names_singular = {p == 0 ? "body" : "arm"};
        auto layer = std::make_unique<body_part_layer_rawst>();
        layer->tissue_id = p;
        layer->global_index = p;
        part->layers.push_back(std::move(layer));
        if (p == 0) { // the body mixes both tissues
            auto second = std::make_unique<body_part_layer_rawst>();
            second->tissue_id = 1;
            second->global_index = 2;
            part->layers.push_back(std::move(second));
        }
        body.body_parts.push_back(std::move(part));
        auto tissue = std::make_unique<tissue_rawst>();
        tissue->mat_type = 19;
        tissue->mat_index = p; // two different materials
        cow.tissues.push_back(std::move(tissue));
    }
    auto *corpse = item_alloc<item_corpsest>();
    corpse->race = 0;
    corpse->caste = 0;
    corpse->part_states = {0, 0};
    corpse->layer_states = {0, 0, 0};
    std::string cow_word;
    creature_caste_name(0, cow_word, false, 0);
    EXPECT_EQ(name(*corpse, 1, -1), cow_word + " corpse");
    corpse->part_states = {0, 2};
    EXPECT_EQ(name(*corpse, 1, -1), cow_word + " mutilated corpse");
    corpse->part_states = {2, 0};
    EXPECT_EQ(name(*corpse, 1, -1), cow_word + " arm");
    corpse->yields[3] = 4;
    EXPECT_EQ(name(*corpse, 1, -1), cow_word + " arm [4]");
    std::string generic;
    item_get_generic_noun(*corpse, generic);
    EXPECT_EQ(generic, cow_word + " arm");
    std::string other;
    item_get_generic_noun(made<item_flaskst>(name_iron), other);
    EXPECT_EQ(other, "item");
}

TEST_F(ItemName, FoodContent) {
    auto &barrel = made<item_barrelst>(name_iron);
    EXPECT_FALSE(item_is_food_content(barrel));
    auto *meat = item_alloc<item_meatst>();
    barrel.add_general_ref(10, meat->id);
    EXPECT_TRUE(item_is_food_content(barrel));
    meat->flags |= item_flag_rotten;
    EXPECT_FALSE(item_is_food_content(barrel));
    auto *powder = item_alloc<item_powder_miscst>();
    powder->mat_type = 0;
    EXPECT_FALSE(item_is_food_content(*powder));
    powder->mat_type = 420;
    EXPECT_TRUE(item_is_food_content(*powder));
}

} // namespace
