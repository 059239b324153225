#include "buildings/building_look_fixture.h"

#include "history/historical_figure.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_kinds.h"

#include "platform/screen_grid.h"

TEST(BuildingTypeName, GenericNamesBySubtype) {
    world.raws.clear();
    look_add_custom_def(false, 4).name = "Soap Maker's Hut";
    const struct {
        int32_t type, subtype, race, custom;
        const char *expected;
    } cases[] = {
        {0, -1, -1, -1, "Seat"},
        {52, -1, -1, -1, "Bookcase"},
        {53, -1, -1, -1, ""},
        {-1, -1, -1, -1, ""},
        {5, 4, -1, -1, "Magma Smelter"},
        {5, 7, -1, 4, "Furnace"}, // the id names a workshop definition, not a furnace one
        {5, 99, -1, -1, "Furnace"},
        {13, 0, -1, -1, "Carpenter's Workshop"},
        {13, 3, 500, -1, "Craftsman's Workshop"},
        {13, 23, -1, 4, "Soap Maker's Hut"},
        {13, 23, -1, 5, "Workshop"},
        {13, 24, -1, -1, "Tool"},
        {13, 25, -1, -1, "Workshop"},
        {22, 0, -1, -1, "Catapult"},
        {22, 7, -1, -1, "Siege Engine"},
        {23, 5, -1, -1, "Track Stop"},
        {23, 6, -1, -1, "Trap"},
        {34, 6, -1, -1, "Ramp"},
        {34, 19, -1, -1, "Track (NEW)"},
        {34, 27, -1, -1, "Track/Ramp (NE)"},
        {34, 36, -1, -1, "Track/Ramp (NSEW)"},
        {34, 37, -1, -1, "Construction"},
    };
    for (const auto &c : cases) {
        std::string out = "junk";
        building_type_name(out, c.type, c.subtype, c.race, c.custom);
        EXPECT_EQ(out, c.expected) << c.type << "/" << c.subtype;
    }
    world.raws.clear();
}

TEST_F(BuildingLook, NamesFromMaterialAndClass) {
    using namespace look_mat;
    const struct {
        int32_t type;
        int16_t mat_type;
        int32_t mat_index;
        const char *expected;
    } cases[] = {
        {8, 700, 0, "unknown material Door"},
        {0, wood_type, 0, "pine Chair"},
        {0, 0, granite, "granite Throne"},
        {3, wood_type, 0, "pine Casket"},
        {3, 0, iron, "iron Sarcophagus"},
        {3, 0, granite, "granite Coffin"},
        {10, 0, granite, "granite Coffer"},
        {10, 0, iron, "iron Chest"},
        {10, leather_type, 0, "hopper leather Bag"},
        {10, wood_type, 0, "pine Chest"},
        {25, wood_type, 0, "pine Support"},
        {25, 0, granite, "granite Pillar"},
        {27, leather_type, 0, "hopper leather Rope"},
        {38, 0, iron, "Vertical iron Bars"},
        {41, wood_type, 0, "Horizontal pine Axle"},
        {20, -1, -1, "Dirt Road"},
        {21, 0, granite, "granite Road"},
        {16, 3, 0, "Glass Window"},
        {17, 0, emerald, "Gem Window"},
        {1, 0, granite, "Bed"},
        {30, -1, -1, "Zone"},
        {4, -1, -1, "Farm Plot"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(name_of(make(c.type, c.mat_type, c.mat_index)), c.expected) << c.type;

    auto &bridge = make<building_actualst>(19, 0, granite);
    bridge.design = std::make_unique<building_design>();
    bridge.design->design_flags = 1;
    EXPECT_EQ(name_of(bridge), "Rough granite Bridge");

    // Unlisted subtypes and the occupied shop of an unknown kind say nothing.
    auto &engine = make<building_siegeenginest>(22);
    engine.engine_type = 5;
    auto &trap = make<building_trapst>(23);
    trap.trap_type = 9;
    auto &shop = make<building_shopst>(7);
    unitst *someone = reinterpret_cast<unitst *>(&shop); // only compared with null
    shop.owner_unit = someone;
    shop.shop_type = 9;
    EXPECT_EQ(name_of(engine), "");
    EXPECT_EQ(name_of(trap), "");
    EXPECT_EQ(name_of(shop), "");
    shop.owner_unit = nullptr;
    EXPECT_EQ(name_of(shop), "Vacant Shop");
    auto &lever = make<building_trapst>(23, 0, iron);
    lever.trap_type = 0;
    EXPECT_EQ(name_of(lever), "iron Lever");
}

TEST_F(BuildingLook, StockpileNameCarriesItsOnlyCategory) {
    auto &pile = make<building_stockpilest>(29);
    pile.stockpile_number = 7;
    pile.settings.category_word = 2;
    EXPECT_EQ(name_of(pile), "Food Stockpile #7");
    pile.settings.category_word = 2 | 16;
    EXPECT_EQ(name_of(pile), "Stockpile #7");
    pile.settings.category_word = 65536;
    EXPECT_EQ(name_of(pile), "Sheet Stockpile #7");
    pile.settings.category_word = 0;
    EXPECT_EQ(name_of(pile), "Stockpile #7");
}

TEST_F(BuildingLook, FigureBoneNamesItsOwner) {
    material_figure_race_resolver = [](int32_t) { return 0; };
    auto figure = std::make_unique<historical_figurest>();
    figure->id = 12;
    figure->name.first_name = "tosid";
    figure->name.has_name = true;
    world.historical_figures.insert(std::move(figure));
    world.raws.creatures.all[0]->materials[1]->prefix = "old";

    auto &table = make(2, 219 + 1, 12);
    EXPECT_EQ(name_of(table), "Tosid's old bone Table");
    auto &unowned = make(2, 219 + 1, -1);
    EXPECT_EQ(name_of(unowned).find("'s"), std::string::npos);
    world.historical_figures.clear();
    EXPECT_EQ(name_of(table), "old bone Table");
    material_figure_race_resolver = nullptr;
}

TEST_F(BuildingLook, UprightWeaponCountsSpearsAndSpikes) {
    auto &w = make<building_weaponst>(31);
    EXPECT_EQ(name_of(w), "Upright Weapon");
    itemdef_weaponst spear_def;
    spear_def.skill_melee = 43; // SPEAR
    itemdef_weaponst axe_def;
    itemdef_trapcompst spike_def;
    spike_def.flags |= itemdef_trapcomp_flag_is_spike;
    auto weapon = [&](itemdef_weaponst &def) -> itemst & {
        auto *made = item_alloc<item_weaponst>();
        made->itemdef = &def;
        return *made;
    };
    itemst &spear = weapon(spear_def);
    hold(w, spear, building_use_built_in);
    // One weapon: its display name.
    std::string spear_name;
    item_display_name(spear, spear_name);
    EXPECT_EQ(name_of(w), "Upright " + spear_name);
    hold(w, weapon(axe_def), building_use_built_in); // counts as neither
    EXPECT_EQ(name_of(w), "Upright " + spear_name);
    hold(w, weapon(spear_def), building_use_built_in);
    EXPECT_EQ(name_of(w), "Upright Spears");
    auto *spike = item_alloc<item_trapcompst>();
    spike->itemdef = &spike_def;
    hold(w, *spike, building_use_built_in);
    w.gate_flags = 1;
    EXPECT_EQ(name_of(w), "Retracted Spears/Spikes");
}

TEST_F(BuildingLook, CageNamesItsOccupants) {
    using namespace look_mat;
    auto &cage = make<building_cagest>(28, 0, iron);
    EXPECT_EQ(name_of(cage), "iron Cage");
    look_test_item &cage_item = item();
    hold(cage, cage_item, building_use_built_in);
    look_test_item &male = item();
    male.type = item_type_vermin, male.race = 0, male.caste = 1;
    put_inside(cage_item, male);
    EXPECT_EQ(name_of(cage), std::string("Stone Hopper (") + char(11) + ") Cage (iron)");

    look_test_item &female = item();
    female.type = item_type_vermin, female.race = 0, female.caste = 0;
    put_inside(cage_item, female);
    EXPECT_EQ(name_of(cage), "Stone Hopper Cage (iron)");

    look_test_item &bird = item();
    bird.type = item_type_pet, bird.race = 1, bird.caste = 0;
    put_inside(cage_item, bird);
    EXPECT_EQ(name_of(cage), "Shared Cage (iron)");

    // Glass: a terrarium, or an aquarium when filled with water.
    auto &glass = make<building_cagest>(28, 4, 0);
    world.raws.material_tables.builtin_materials[4]->state_adj[material_state_solid] = "clear glass";
    flagarray_set(world.raws.material_tables.builtin_materials[4]->flags, 49);
    EXPECT_EQ(name_of(glass), "clear glass Terrarium");
    glass.cage_flags = cage_flag_aquarium;
    EXPECT_EQ(name_of(glass), "clear glass Aquarium");
}

TEST_F(BuildingLook, WorkshopNamesFromRaceDefinitionAndTool) {
    auto &craft = make<building_workshopst>(13);
    craft.workshop_type = 3;
    craft.extra_code = 0;
    EXPECT_EQ(name_of(craft), "Craftsman's Workshop");
    world.raws.creatures.all[0]->profession_name[23] = "stoneshaper";
    EXPECT_EQ(name_of(craft), "Stoneshaper's Workshop");

    auto &custom = make<building_workshopst>(13);
    custom.workshop_type = 23;
    custom.custom_type = 9;
    EXPECT_EQ(name_of(custom), "Custom Workshop");

    auto &tool = make<building_workshopst>(13);
    tool.workshop_type = 24;
    EXPECT_EQ(name_of(tool), "Tool");
    hold(tool, item(), building_use_held);
    look_test_item &part = item(5);
    hold(tool, part, building_use_built_in);
    std::string part_name;
    item_display_name(part, part_name);
    EXPECT_EQ(name_of(tool), part_name);
}

TEST(DrawClutterMarker, TagAndColoursByLevel) {
    const struct {
        int32_t level;
        std::string text;
        int fg, bright;
    } cases[] = {
        {1, "", 9, 9},      {-5, "", 9, 9},     {2, "(CLT)", 0, 1},
        {6, "(CLT)", 4, 0}, {9, "*CLT*", 5, 1}, {12, std::string(1, char(15)) + "CLT" + char(15), 5, 1},
    };
    for (const auto &c : cases) {
        test_screen_grid grid(10, 1);
        screen_state.fg = 9;
        screen_state.bright = 9;
        screen_state.cursor_x = 0;
        screen_state.cursor_y = 0;
        draw_clutter_marker(c.level);
        EXPECT_EQ(grid.row_text(0, 0, static_cast<int32_t>(c.text.size())), c.text) << c.level;
        EXPECT_EQ(screen_state.cursor_x, static_cast<int32_t>(c.text.size())) << c.level;
        EXPECT_EQ(screen_state.fg, c.fg) << c.level;
        EXPECT_EQ(screen_state.bright, c.bright) << c.level;
    }
}
