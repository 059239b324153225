#include "buildings/building_look_fixture.h"

#include "buildings/machine_handler.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "support/test_map.h"

namespace {

// A grid whose tiles all read 1 (never look_drawn by any building) in (1, 1, 1).
building_drawbufferst look_grid(const buildingst &b) {
    building_drawbufferst buf;
    std::memset(buf.tile, 1, sizeof buf.tile);
    std::memset(buf.fore, 1, sizeof buf.fore);
    std::memset(buf.back, 1, sizeof buf.back);
    std::memset(buf.bright, 1, sizeof buf.bright);
    building_extentsst e;
    b.get_extents(e);
    buf.x1 = e.x1, buf.x2 = e.x2, buf.y1 = e.y1, buf.y2 = e.y2;
    return buf;
}

void look_place(buildingst &b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2, b.z = 0;
    b.centre_x = x1, b.centre_y = y1;
}

struct look_drawn {
    int tile, fg, bg, bright;
    bool operator==(const look_drawn &o) const {
        return tile == o.tile && fg == o.fg && bg == o.bg && bright == o.bright;
    }
};
std::ostream &operator<<(std::ostream &os, const look_drawn &d) {
    return os << d.tile << " (" << d.fg << ", " << d.bg << ", " << d.bright << ")";
}
look_drawn look_at(const building_drawbufferst &buf, int x, int y) {
    return {buf.tile[x][y], buf.fore[x][y], buf.back[x][y], buf.bright[x][y]};
}

} // namespace

// ---- Colours

TEST_F(BuildingLook, ColoursOfTheClasses) {
    using namespace look_mat;
    EXPECT_EQ(colour_of(make(20)), (look_colour{6, 0, 0})); // dirt road
    EXPECT_EQ(colour_of(make(14, 0, obsidian)), (look_colour{0, 0, 1}));
    EXPECT_EQ(colour_of(make(14, 0, iron)), (look_colour{7, 0, 1}));
    EXPECT_EQ(colour_of(make(8, 0, iron)), (look_colour{0, 7, 1})); // a door takes the build colour
    EXPECT_EQ(colour_of(make(8, 1, 0)), (look_colour{6, 6, 1}));    // amber
    EXPECT_EQ(colour_of(make(8, 3, 0)), (look_colour{2, 2, 1}));
    EXPECT_EQ(colour_of(make(35, 7, 0)), (look_colour{0, 0, 1})); // coal hatch: the base rule
    EXPECT_EQ(colour_of(make(5, 0, iron)), (look_colour{4, 0, 1}));
    EXPECT_EQ(colour_of(make(30)), (look_colour{7, 0, 0}));
    EXPECT_EQ(colour_of(make(6)), (look_colour{6, 0, 1}));

    // Furniture shows its first item, and its material without one.
    auto &chest = make<building_actualst>(10, 0, granite);
    EXPECT_EQ(colour_of(chest), (look_colour{7, 0, 0}));
    hold(chest, item(0, 7, 3, 1));
    EXPECT_EQ(colour_of(chest), (look_colour{3, 0, 1}));

    auto &trap = make<building_trapst>(23, 0, granite);
    trap.trap_type = 2;
    EXPECT_EQ(colour_of(trap), (look_colour{2, 0, 1}));
    trap.trap_type = 0;
    EXPECT_EQ(colour_of(trap), (look_colour{7, 0, 0}));
}

TEST_F(BuildingLook, WorkshopColoursAndCustomDefinitions) {
    auto &w = make<building_workshopst>(13, 0, look_mat::granite);
    const struct {
        int16_t type;
        look_colour expected;
    } cases[] = {{0, {6, 0, 0}}, {5, {0, 0, 1}}, {16, {5, 0, 1}}, {24, {7, 0, 1}}, {23, {7, 0, 0}}, {31, {7, 0, 0}}};
    for (const auto &c : cases) {
        w.workshop_type = c.type;
        EXPECT_EQ(colour_of(w), c.expected) << c.type;
    }
    building_defst &def = look_add_custom_def(false, 2);
    def.name_color_fg = 3, def.name_color_bg = 1, def.name_color_bright = 1;
    w.workshop_type = 23;
    w.custom_type = 2;
    EXPECT_EQ(colour_of(w), (look_colour{3, 1, 1}));
}

TEST_F(BuildingLook, GlassCageColoursWithWater) {
    auto &cage = make<building_cagest>(28, 4, 0);
    EXPECT_EQ(colour_of(cage), (look_colour{7, 3, 1}));
    look_test_item &cage_item = item();
    hold(cage, cage_item, building_use_built_in);
    EXPECT_EQ(colour_of(cage), (look_colour{7, 3, 1}));
    cage_item.water = true;
    EXPECT_EQ(colour_of(cage), (look_colour{3, 3, 1}));
    cage.mat_type = 3;
    EXPECT_EQ(colour_of(cage), (look_colour{3, 2, 1}));
}

namespace {
uint32_t building_look_test_clock = 0;
uint32_t building_look_test_ticks() {
    return building_look_test_clock;
}
} // namespace

TEST_F(BuildingLook, GemWindowCyclesThroughThreeGems) {
    building_look_hooks.tick_count = building_look_test_ticks;
    auto &window = make<building_actualst>(17, 0, look_mat::emerald);
    hold(window, item(0, 15, 1, 1));
    hold(window, item(0, 15, 2, 1));
    EXPECT_EQ(colour_of(window), (look_colour{2, 0, 1})); // two gems: the material
    hold(window, item(0, 15, 3, 1));
    int changes = 0;
    int last = -1;
    for (uint32_t t = 5000; t < 5000 + 999; ++t) {
        building_look_test_clock = t;
        const int fg = colour_of(window).fg;
        if (fg != last && last != -1)
            ++changes;
        last = fg;
    }
    // From 5000 (5 past a cycle) the first gem gives way at 333 and 666 and
    // comes back at 999: three changes in any 999 ms.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(last, 1);
}

TEST_F(BuildingLook, ResetPlotStateClearsCrops) {
    auto &plot = make<building_farmplotst>(4);
    plot.plant_ids = {1, 2, 3, 4};
    plot.reset_plot_state();
    EXPECT_EQ(plot.plant_ids, (std::array<int16_t, 4>{-1, -1, -1, -1}));
    make(0).reset_plot_state(); // nothing to do elsewhere
}

// ---- Tiles

TEST_F(BuildingLook, SingleTileStages) {
    using namespace look_mat;
    auto &door = make<building_actualst>(8, 0, iron);
    look_place(door, 5, 5, 5, 5);
    auto buf = look_grid(door);
    door.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{216, 0, 7, 0}));
    door.build_stage = 1;
    door.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{240, 0, 7, 1}));
    door.mat_type = wood_type, door.mat_index = 0;
    door.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][0], 186);

    auto &chair = make<building_actualst>(0, 0, granite);
    look_place(chair, 5, 5, 5, 5);
    chair.build_stage = 2;
    buf = look_grid(chair);
    chair.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{1, 1, 1, 1}));

    auto &box = make<building_actualst>(10, leather_type, 0);
    look_place(box, 5, 5, 5, 5);
    box.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][0], 11);
}

TEST_F(BuildingLook, TableShowsItsSecondItem) {
    auto &table = make<building_actualst>(2, 0, look_mat::iron);
    look_place(table, 1, 1, 1, 1);
    table.build_stage = 1;
    auto buf = look_grid(table);
    hold(table, item(0, 66, 7, 0));
    table.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{209, 7, 0, 0})); // furniture takes its first item's colour
    hold(table, item(0, 67, 7, 0));
    table.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{67, 7, 7, 1}));
}

TEST_F(BuildingLook, CageAlternatesBetweenOccupants) {
    auto &cage = make<building_cagest>(28, 0, look_mat::granite);
    look_place(cage, 0, 0, 0, 0);
    cage.build_stage = 1;
    look_test_item &cage_item = item();
    hold(cage, cage_item, building_use_built_in);
    look_test_item &a = item(item_type_vermin, 'a', 2, 0);
    look_test_item &b = item(item_type_pet, 'b', 3, 0);
    put_inside(cage_item, a);
    put_inside(cage_item, item(0, 'x')); // not a creature: not shown
    put_inside(cage_item, b);
    const struct {
        uint32_t ms;
        int tile;
    } frames[] = {{0, 'a'}, {499, 'a'}, {500, 19}, {1000, 'b'}, {1700, 19}, {2000, 'a'}, {3250, 'b'}};
    auto buf = look_grid(cage);
    for (const auto &f : frames) {
        viewport_frame_ms = f.ms;
        cage.draw_tiles(buf, 0);
        EXPECT_EQ(buf.tile[0][0], f.tile) << f.ms;
    }
}

TEST_F(BuildingLook, DepotPagesThroughItsGoods) {
    auto &depot = make<building_actualst>(6, 0, look_mat::granite);
    look_place(depot, 10, 10, 14, 14);
    depot.build_stage = 3;
    for (int k = 0; k < 3; ++k)
        hold(depot, item(0, 'A', 4, 0));
    auto buf = look_grid(depot);
    depot.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 2, 1), (look_drawn{219, 7, 0, 0}));
    EXPECT_EQ(buf.tile[0][0], 79);
    for (int k = 3; k < 24; ++k)
        hold(depot, item(0, static_cast<uint8_t>(100 + k), 4, 0));
    viewport_frame_ms = 500;
    depot.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 2, 1), (look_drawn{103, 4, 7, 0}));
    EXPECT_EQ(buf.tile[3][1], 122); // the twentieth item, its last spot
    viewport_frame_ms = 1500;
    buf = look_grid(depot);
    depot.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[2][1], 123);
    EXPECT_EQ(buf.tile[3][3], 219); // the rest of the page is the picture
}

TEST_F(BuildingLook, BridgeFrames) {
    auto &bridge = make<building_actualst>(19, 0, look_mat::granite);
    bridge.build_stage = 3;
    look_place(bridge, 4, 2, 4, 6);
    auto buf = look_grid(bridge);
    bridge.draw_tiles(buf, 0);
    std::vector<int> column;
    for (int y = 0; y < 5; ++y)
        column.push_back(buf.tile[0][y]);
    EXPECT_EQ(column, (std::vector<int>{210, 186, 186, 186, 208}));
    look_place(bridge, 4, 2, 4, 2);
    buf = look_grid(bridge);
    bridge.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][0], 206);
}

TEST_F(BuildingLook, FarmPlotBlinksAtStageZero) {
    auto &plot = make<building_actualst>(4);
    look_place(plot, 0, 0, 2, 1);
    plot.room_x = 0, plot.room_y = 0, plot.room_width = 3, plot.room_height = 2;
    plot.room_extents = {1, 1, 0, 1, 1, 1};
    auto buf = look_grid(plot);
    viewport_frame_ms = 200;
    plot.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{247, 6, 0, 0}));
    EXPECT_EQ(look_at(buf, 2, 0), (look_drawn{32, 1, 1, 1})); // masked out: blank, colours kept
    EXPECT_EQ(buf.tile[2][1], 247);
    viewport_frame_ms = 700;
    plot.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][0], 32);
    EXPECT_EQ(buf.tile[1][1], 32);
}

TEST_F(BuildingLook, WellShaftByLevel) {
    auto &well = make<building_wellst>(18, 0, look_mat::granite);
    look_place(well, 3, 3, 3, 3);
    well.z = 10;
    well.bucket_z = 4;
    well.build_stage = 1;
    auto buf = look_grid(well);
    well.draw_tiles(buf, 4);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{150, 6, 0, 0}));
    well.draw_tiles(buf, 7);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{179, 6, 0, 0}));
    hold(well, item(10, 'c', 7, 1));
    hold(well, item(18, 'u', 3, 0));
    well.draw_tiles(buf, 7);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{179, 7, 0, 1}));
    well.draw_tiles(buf, 4);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{'u', 3, 0, 0}));
    well.draw_tiles(buf, 10);
    EXPECT_EQ(buf.tile[0][0], 9);
}

TEST_F(BuildingLook, RollersWithoutNetworkUsePhaseZero) {
    auto &rollers = make<building_rollersst>(50, 0, look_mat::granite);
    rollers.build_stage = 1;
    rollers.direction = 0;
    look_place(rollers, 0, 0, 0, 2);
    auto buf = look_grid(rollers);
    rollers.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][0], 209);
    EXPECT_EQ(buf.tile[0][2], 207); // y mod 3 = 2 - 0
    // On a network the rollers follow its phase (4 mod 3 = 1: the middle row).
    auto *network = world.machines->add_machine(std::make_unique<machine_standardst>());
    ASSERT_NE(network, nullptr);
    network->phase = 4;
    rollers.machine.machine_id = network->id;
    rollers.draw_tiles(buf, 0);
    EXPECT_EQ(buf.tile[0][1], 207);
    EXPECT_EQ(buf.tile[0][2], 209);
}

TEST_F(BuildingLook, TrapReadinessAndLoadJobs) {
    auto &trap = make<building_trapst>(23, 0, look_mat::granite);
    look_place(trap, 0, 0, 0, 0);
    trap.trap_type = 3;
    trap.build_stage = 1;
    auto buf = look_grid(trap);
    trap.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{94, 7, 0, 0})); // no stone loaded
    hold(trap, item());
    hold(trap, item());
    trap.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{94, 7, 0, 1}));
    auto *job = new jobst();
    job->job_type = 144;
    trap.jobs.push_back(job);
    int32_t index = -1;
    EXPECT_TRUE(trap.find_job_of_type(144, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(trap.find_job_of_type(143, index));
    trap.draw_tiles(buf, 0);
    EXPECT_EQ(buf.bright[0][0], 0);
    trap.jobs.clear();
    delete job;
}

// ---- Pictures

TEST_F(BuildingLook, WorkshopPictures) {
    auto &w = make<building_workshopst>(13, 0, look_mat::granite);
    look_place(w, 0, 0, 2, 2);
    w.build_stage = 3;
    w.workshop_type = 0;
    auto buf = look_grid(w);
    w.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 1), (look_drawn{176, 0, 7, 1}));
    EXPECT_EQ(look_at(buf, 1, 0), (look_drawn{34, 7, 0, 0}));
    EXPECT_EQ(look_at(buf, 1, 2), (look_drawn{93, 0, 0, 1}));
    w.mat_index = look_mat::iron;
    w.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 1), (look_drawn{176, 7, 7, 1}));

    // Butcher's: (c, 4, r) and (4, f, 0) from a black material.
    w.mat_index = look_mat::obsidian;
    w.workshop_type = 10;
    w.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 2, 0), (look_drawn{178, 0, 4, 1}));
    EXPECT_EQ(look_at(buf, 0, 1), (look_drawn{247, 4, 7, 0}));

    // Nothing outside the known types, nor for a custom workshop without its definition.
    for (int16_t type : {int16_t{25}, int16_t{-1}, int16_t{23}}) {
        w.workshop_type = type;
        buf = look_grid(w);
        w.draw_tiles(buf, 0);
        EXPECT_EQ(buf.tile[0][0], 1) << type;
    }
}

TEST_F(BuildingLook, CustomFurnaceMaterialColour) {
    building_defst &def = look_add_custom_def(true, 1);
    def.dim_x = 2;
    def.dim_y = 1;
    def.tile[961 + 0] = '#';
    def.tile_color_fg[961 + 0] = building_def_material_colour;
    def.tile[961 + 31] = 65;
    def.tile_color_fg[961 + 31] = 7;
    def.tile_color_bright[961 + 31] = 1;
    auto &f = make<building_furnacest>(5, 0, look_mat::emerald);
    f.furnace_type = furnace_type_custom;
    f.custom_type = 1;
    f.build_stage = 1;
    look_place(f, 0, 0, 1, 0);
    auto buf = look_grid(f);
    f.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{'#', 2, 0, 1}));
    EXPECT_EQ(look_at(buf, 1, 0), (look_drawn{65, 7, 0, 1}));
}

TEST_F(BuildingLook, MagmaSmelterWithoutMagmaShowsADarkFire) {
    // Level 0 holds the magma, level 1 the smelter over open space.
    test_map map(test_map::levels_t{std::vector<std::string>(4, std::string(4, '.')),
                                    std::vector<std::string>(4, std::string(4, ' '))});
    auto &f = make<building_furnacest>(5, 0, look_mat::granite);
    f.furnace_type = 4;
    f.build_stage = 3;
    look_place(f, 0, 0, 2, 2);
    f.z = 1;
    auto buf = look_grid(f);
    f.draw_tiles(buf, 1);
    EXPECT_EQ(look_at(buf, 1, 0), (look_drawn{7, 0, 7, 1}));
    map.designation(0, 1, 0) = 4 | designation_magma;
    f.draw_tiles(buf, 1);
    EXPECT_EQ(look_at(buf, 1, 0), (look_drawn{7, 4, 7, 1}));
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{32, 6, 0, 0}));
}

TEST_F(BuildingLook, BallistaTurnsWithItsFacing) {
    auto &e = make<building_siegeenginest>(22, 0, look_mat::granite);
    e.engine_type = 1;
    e.build_stage = 3;
    look_place(e, 0, 0, 2, 2);
    auto buf = look_grid(e);
    e.draw_tiles(buf, 0);
    EXPECT_EQ(look_at(buf, 0, 0), (look_drawn{222, 6, 0, 1}));
    EXPECT_EQ(look_at(buf, 2, 1), (look_drawn{181, 6, 0, 0}));
    e.facing = 2;
    e.draw_tiles(buf, 0);
    const int expected[3][3] = {{47, 223, 221}, {198, 205, 222}, {92, 220, 221}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(buf.tile[x][y], expected[y][x]) << x << "," << y;
    EXPECT_EQ(buf.bright[2][0], 1); // the 222 of (0, 2) moved with its colours
    EXPECT_EQ(buf.bright[0][0], 0);
}

TEST(RotateGlyph, TurnsCompose) {
    for (int c = 0; c < 256; ++c) {
        const uint8_t g = static_cast<uint8_t>(c);
        uint8_t q = g;
        for (int k = 0; k < 4; ++k)
            q = rotate_glyph(q, 0);
        EXPECT_EQ(q, g) << c;
        EXPECT_EQ(rotate_glyph(rotate_glyph(g, 0), 0), rotate_glyph(g, 3)) << c;
        EXPECT_EQ(rotate_glyph(rotate_glyph(g, 0), 2), g) << c;
    }
    EXPECT_EQ(rotate_glyph(201, 0), 187);
    EXPECT_EQ(rotate_glyph(24, 2), 27);
    EXPECT_EQ(rotate_glyph('A', 3), 'A');
    EXPECT_EQ(rotate_glyph(179, 7), 179); // an unknown kind leaves it
}
