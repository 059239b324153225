#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "../support/fresh_world.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_workshop.h"
#include "core/butchery.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "jobs/job_item_ref.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/caste_products.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/unit.h"

namespace {

// Creature 0 of the world: tissue 0 muscle (gives meat), 1 bone and 2 skin
// (both kept in corpse pieces). Parts are added with their layers; each
// part's relative size counts against a caste total of 1000, so a part of
// relsize 1000 has the body's size as its volume.
enum butchery_test_tissue : int32_t { bt_muscle = 0, bt_bone = 1, bt_skin = 2 };

struct butchery_test_layer {
    int32_t tissue = bt_muscle;
    int32_t thickness = 10;
    bool connects = false;
};

class Butchery : public FreshWorld {
protected:
    creature_rawst *creature = nullptr;
    caste_rawst *caste = nullptr;
    int32_t next_global = 0;

    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.creatures.all.clear();
        world.raws.creatures.all.push_back(std::make_unique<creature_rawst>());
        creature = world.raws.creatures.all.back().get();
        creature->caste.push_back(std::make_unique<caste_rawst>());
        caste = creature->caste.back().get();
        for (int m = 0; m < 3; ++m) {
            auto material = std::make_unique<materialst>();
            if (m == bt_muscle)
                material->butcher_special_type = item_type_meat;
            creature->materials.push_back(std::move(material));
            auto tissue = std::make_unique<tissue_rawst>();
            tissue->mat_type = static_cast<int16_t>(19 + m);
            tissue->mat_index = 0;
            creature->tissues.push_back(std::move(tissue));
        }
        caste->body_info.total_relsize = 1000;
    }
    void TearDown() override {
        world.raws.creatures.all.clear();
        FreshWorld::TearDown();
    }

    int32_t add_part(int32_t relsize, const std::vector<butchery_test_layer> &layers, int32_t flag = -1) {
        auto part = std::make_unique<body_part_rawst>();
        part->relsize = relsize;
        if (flag >= 0)
            flagarray_set(part->flags, flag);
        for (const auto &l : layers) {
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->tissue_id = l.tissue;
            layer->thickness = l.thickness;
            if (l.connects)
                flagarray_set(layer->layer_flags, 0);
            layer->global_index = next_global++;
            part->total_thickness += l.thickness;
            part->layers.push_back(std::move(layer));
        }
        caste->body_info.body_parts.push_back(std::move(part));
        return static_cast<int32_t>(caste->body_info.body_parts.size()) - 1;
    }

    template <class T = item_corpsest> T &body(int32_t body_size) {
        T *item = item_alloc<T>();
        item->race = 0;
        item->caste = 0;
        for (const auto &part : caste->body_info.body_parts)
            item->part_relsizes.push_back(part->relsize);
        item->part_states.assign(caste->body_info.body_parts.size(), 0);
        item->layer_states.assign(static_cast<size_t>(next_global), 0);
        item->size_values[1] = body_size;
        return *item;
    }

    static std::vector<itemst *> butcher(itemst &source) {
        std::vector<itemst *> out;
        body_item_butcher(source, nullptr, &out);
        return out;
    }
};

} // namespace

TEST_F(Butchery, StackSizeFollowsLayerVolume) {
    add_part(1000, {{bt_muscle, 10, false}});
    const std::pair<int32_t, int32_t> cases[] = {{25, 0},   {26, 1},   {2499, 1}, {2500, 1},
                                                 {4999, 1}, {5000, 2}, {7500, 3}};
    for (const auto &[volume, stack] : cases) {
        auto out = butcher(body(volume));
        if (stack == 0) {
            EXPECT_TRUE(out.empty()) << volume;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << volume;
        EXPECT_EQ(out[0]->get_type(), item_type_meat);
        EXPECT_EQ(out[0]->get_stack_size(), stack) << volume;
        EXPECT_EQ(out[0]->get_material_type(), 19);
        EXPECT_EQ(out[0]->get_material_index(), 0);
    }
}

TEST_F(Butchery, ThinConnectingLayerOfABigPartStillYields) {
    // Muscle 1 of 100: a layer volume of 10 on a part of 1000.
    add_part(1000, {{bt_muscle, 1, true}, {bt_bone, 99, false}});
    add_part(1000, {{bt_muscle, 1, false}, {bt_bone, 99, false}}); // alone it would be discarded
    auto out = butcher(body(1000));
    ASSERT_EQ(out.size(), 2u);
    int32_t meat = 0;
    for (itemst *item : out)
        if (item->get_type() == item_type_meat) {
            ++meat;
            // One product per material: the unmade layer adds nothing, the connecting one 1.
            EXPECT_EQ(item->get_stack_size(), 1);
        }
    EXPECT_EQ(meat, 1);

    caste->body_info.body_parts.erase(caste->body_info.body_parts.begin());
    next_global = 2;
    for (const auto &layer : caste->body_info.body_parts[0]->layers)
        layer->global_index -= 2;
    out = butcher(body(1000));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->get_type(), item_type_corpsepiece); // the bone only
}

TEST_F(Butchery, WoundsCountDownAndAProductLeftWithNothingIsDiscarded) {
    add_part(1000, {{bt_muscle, 10, false}});
    for (const auto &[removed, stack] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 0}, {5, 0}, {-3, 2}}) {
        auto &corpse = body(5000);
        corpse.butcher_wounds = {{{0, removed}}};
        auto out = butcher(corpse);
        if (stack == 0) {
            EXPECT_TRUE(out.empty()) << removed;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << removed;
        EXPECT_EQ(out[0]->get_stack_size(), stack) << removed;
    }
}

TEST_F(Butchery, OnePieceHoldsEveryLayerOfAMaterialWithoutButcherItem) {
    add_part(400, {{bt_skin, 5, false}, {bt_bone, 5, false}});
    const int32_t b = add_part(400, {{bt_bone, 10, false}});
    const int32_t c = add_part(200, {{bt_bone, 10, false}});
    auto &corpse = body(10000);
    corpse.part_states[static_cast<size_t>(c)] = body_part_state_missing;
    corpse.layer_states[1] = 1; // a's bone is gone
    corpse.flags |= item_flag_bit7 | item_flag_marked | item_flag_on_fire;
    corpse.age = 77;
    auto out = butcher(corpse);
    ASSERT_EQ(out.size(), 2u);
    const item_corpsepiecest *bone = nullptr;
    for (itemst *item : out) {
        ASSERT_EQ(item->get_type(), item_type_corpsepiece);
        EXPECT_EQ(item->flags & (item_flag_bit7 | item_flag_marked | item_flag_on_fire),
                  item_flag_bit7 | item_flag_marked);
        EXPECT_EQ(item->age, 77);
        const auto &piece = static_cast<const item_corpsepiecest &>(*item);
        if (!(piece.part_states[static_cast<size_t>(b)] & body_part_state_missing))
            bone = &piece;
    }
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->part_states, (std::vector<int32_t>{2, 0, 2}));
    EXPECT_EQ(bone->layer_states, (std::vector<int32_t>{1, 1, 0, 1}));
    EXPECT_EQ(bone->race, 0);
}

TEST_F(Butchery, TotemPartComesOutWhole) {
    add_part(800, {{bt_muscle, 10, false}});
    const int32_t skull = add_part(200, {{bt_bone, 5, false}, {bt_skin, 5, false}}, 27);
    auto &corpse = body(10000);
    corpse.layer_states[2] = 1; // the skull's skin is gone
    auto out = butcher(corpse);
    ASSERT_EQ(out.size(), 2u);
    // Products are handed over from the last made to the first: the skull (the
    // last part, made first) comes last.
    EXPECT_EQ(out[0]->get_type(), item_type_meat);
    EXPECT_EQ(out[0]->get_stack_size(), 3);
    ASSERT_EQ(out[1]->get_type(), item_type_corpsepiece);
    const auto &piece = static_cast<const item_corpsepiecest &>(*out[1]);
    EXPECT_EQ(piece.part_states, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(piece.layer_states, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(skull, 1);
}

TEST_F(Butchery, ExtraObjectsNeedSomethingLeftOfTheirPart) {
    const int32_t belly = add_part(1000, {{bt_muscle, 10, false}}, body_part_flag_extra_butcher);
    auto object = std::make_unique<caste_butcher_objectst>();
    object->part_index = static_cast<int16_t>(belly);
    object->item_type = item_type_boulder;
    object->mat_type = 0;
    object->mat_index = 3;
    caste->body_info.extra_butcher_objects.push_back(std::move(object));

    auto out = butcher(body(5000));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->get_type(), item_type_boulder);
    EXPECT_EQ(out[0]->get_material_index(), 3);

    auto &stripped = body(5000);
    stripped.layer_states[0] = 1;
    EXPECT_TRUE(butcher(stripped).empty());
}

TEST_F(Butchery, NamedFiguresTissuesStayTheirs) {
    add_part(1000, {{bt_muscle, 10, false}});
    auto figure = std::make_unique<historical_figurest>();
    figure->id = 12;
    figure->race = 0;
    world.historical_figures.insert(std::move(figure));
    auto &named = body(5000);
    named.hist_figure_id = 12;
    auto out = butcher(named);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->get_material_type(), 219);
    EXPECT_EQ(out[0]->get_material_index(), 12);

    auto &forgotten = body(5000);
    forgotten.hist_figure_id = 13; // no such figure
    out = butcher(forgotten);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->get_material_type(), 19);
}

TEST_F(Butchery, ProductsJoinTheUnitsCorpseList) {
    add_part(1000, {{bt_muscle, 5, false}, {bt_bone, 5, false}});
    unitst *unit = unit_new();
    auto &corpse = body(10000);
    corpse.unit_id = unit->id;
    auto out = butcher(corpse);
    ASSERT_EQ(out.size(), 2u);
    std::vector<int32_t> ids{out[0]->id, out[1]->id};
    EXPECT_EQ(unit->corpse_part_ids, ids);
}

TEST_F(Butchery, BrokenBodiesAndOtherItemsYieldNothing) {
    add_part(1000, {{bt_muscle, 10, false}});
    auto &stranger = body(5000);
    stranger.race = 5;
    EXPECT_TRUE(butcher(stranger).empty());
    auto &bad_caste = body(5000);
    bad_caste.caste = 3;
    EXPECT_TRUE(butcher(bad_caste).empty());
    // Short state lists and a bad tissue index never read past their ends.
    caste->body_info.body_parts[0]->layers[0]->tissue_id = 9;
    auto &short_lists = body(5000);
    short_lists.part_states.clear();
    short_lists.layer_states.clear();
    short_lists.part_relsizes.clear();
    EXPECT_TRUE(butcher(short_lists).empty());
    auto *bar = item_alloc<item_barst>();
    EXPECT_TRUE(butcher(*bar).empty());
}

TEST_F(Butchery, ProductsGoIntoTheBuildingWithoutAList) {
    add_part(1000, {{bt_muscle, 10, false}});
    auto made = building_allocate(building_type::workshop, false);
    auto *shop = static_cast<building_workshopst *>(made.release());
    world.buildings->add_building(std::unique_ptr<building_workshopst>(shop));
    body_item_butcher(body(5000), shop, nullptr);
    ASSERT_EQ(shop->contained_items.size(), 1u);
    EXPECT_EQ(shop->contained_items[0].item->get_type(), item_type_meat);
}

TEST_F(Butchery, CagedVerminIsButcheredAndTheCageStays) {
    flagarray_set(creature->materials[bt_muscle]->flags, 1); // MEAT
    caste->butcher_mat_types = {19};
    caste->butcher_mat_indices = {0};
    auto made = building_allocate(building_type::workshop, false);
    auto *shop = static_cast<building_workshopst *>(made.release());
    world.buildings->add_building(std::unique_ptr<building_workshopst>(shop));

    auto *cage = item_alloc<item_cagest>();
    auto *vermin = item_alloc<item_verminst>();
    vermin->race = 0;
    vermin->caste = 0;
    vermin->flags |= item_flag_marked;
    move_into_container(*vermin, *cage);
    auto *empty_cage = item_alloc<item_cagest>();
    const int32_t cage_id = cage->id, vermin_id = vermin->id;

    std::vector<std::unique_ptr<job_item_refst>> items;
    for (itemst *item : {static_cast<itemst *>(cage), static_cast<itemst *>(empty_cage)}) {
        items.push_back(std::make_unique<job_item_refst>());
        items.back()->item = item;
    }
    job_remains_butcher(items, *shop);
    EXPECT_NE(world.items.find(cage_id), nullptr);
    EXPECT_EQ(world.items.find(vermin_id), nullptr);
    ASSERT_EQ(shop->contained_items.size(), 1u);
    itemst *meat = shop->contained_items[0].item;
    EXPECT_EQ(meat->get_type(), item_type_meat);
    EXPECT_TRUE(meat->flags & item_flag_marked);
}

TEST_F(Butchery, AnEmptyVerminStackHandsNothingOver) {
    flagarray_set(creature->materials[bt_muscle]->flags, 1);
    caste->butcher_mat_types = {19};
    caste->butcher_mat_indices = {0};
    auto *vermin = item_alloc<item_verminst>();
    vermin->race = 0;
    vermin->caste = 0;
    const size_t before = world.items.size();
    vermin->stack_size = 0;
    EXPECT_TRUE(butcher(*vermin).empty());
    EXPECT_EQ(world.items.size(), before);
    vermin->stack_size = 3; // several creatures still give the products of one
    EXPECT_EQ(butcher(*vermin).size(), 1u);
}

TEST(MaterialPairFind, FirstMatchOrNone) {
    const std::vector<int16_t> types{1, 2, 2, -1};
    const std::vector<int32_t> indexes{5, 6, 7, -1};
    EXPECT_EQ(material_pair_find(2, 7, types, indexes), 2);
    EXPECT_EQ(material_pair_find(-1, -1, types, indexes), 3);
    EXPECT_EQ(material_pair_find(2, 5, types, indexes), -1);
    EXPECT_EQ(material_pair_find(2, 7, types, {5}), -1); // unequal lists stop at the shorter
}
