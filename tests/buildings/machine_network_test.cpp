#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/machine_handler.h"
#include "core/compressed_file.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

std::vector<int32_t> edges_of(const machine_componentst &c) {
    return {c.connections.begin(), c.connections.end()};
}

class MachineNetwork : public FreshWorld {
protected:
    // A building of class T over the rectangle, in the world's lists.
    template <class T>
    T *place(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z, std::function<void(T &)> setup = {}) {
        auto owned = std::make_unique<T>(false);
        owned->x1 = x1;
        owned->y1 = y1;
        owned->x2 = x2;
        owned->y2 = y2;
        owned->centre_x = (x1 + x2) / 2;
        owned->centre_y = (y1 + y2) / 2;
        owned->z = z;
        if (setup)
            setup(*owned);
        T *raw = world.buildings->add_building(std::move(owned));
        raw->add_to_world_lists(*world.buildings, true);
        return raw;
    }
    // A horizontal east-west axle on one tile, joined to its networks.
    building_axle_horizontalst *axle(int32_t x, int32_t y = 1, int32_t z = 0) {
        auto *a = place<building_axle_horizontalst>(x, y, x, y, z);
        world.machines->attach_building(a);
        return a;
    }
    static int32_t net(buildingst *b) { return b->get_machine_info()->machine_id; }
    static machinest *machine_of(buildingst *b) { return machine_find_by_id(net(b)); }
};

TEST_F(MachineNetwork, NullAndPlainBuildingsJoinNothing) {
    world.machines->attach_building(nullptr);
    world.machines->attach_building(place<building_bedst>(1, 1, 1, 1, 0));
    world.machines->attach_building(place<building_workshopst>(3, 3, 5, 5, 0, [](auto &w) { w.set_subtype(15); }));
    EXPECT_TRUE(world.machines->all.empty());
}

TEST_F(MachineNetwork, ALineOfAxlesIsOneNetworkWithEdgesAtBothEnds) {
    std::vector<building_axle_horizontalst *> line;
    for (int32_t x = 1; x <= 4; ++x)
        line.push_back(axle(x));
    ASSERT_EQ(world.machines->all.size(), 1u);
    machinest *m = world.machines->all[0].get();
    EXPECT_EQ(m->x, 1);
    EXPECT_EQ(m->consumed, 4);
    ASSERT_EQ(m->components.size(), 4u);
    EXPECT_EQ(edges_of(m->components[0]), std::vector<int32_t>{1});
    EXPECT_EQ(edges_of(m->components[1]), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(edges_of(m->components[3]), std::vector<int32_t>{2});
    for (auto *a : line)
        EXPECT_EQ(net(a), m->id);
}

TEST_F(MachineNetwork, APartTouchingTwoNetworksMergesIntoTheOneFoundFirst) {
    auto *west = axle(1);
    auto *east = axle(3); // later id: found first from the end of the parts list
    const int32_t west_id = net(west), east_id = net(east);
    ASSERT_NE(west_id, east_id);
    auto *middle = axle(2);
    ASSERT_EQ(world.machines->all.size(), 1u);
    EXPECT_EQ(net(middle), east_id);
    EXPECT_EQ(net(west), east_id);
    EXPECT_EQ(machine_find_by_id(west_id), nullptr);
    machinest *m = machine_of(middle);
    EXPECT_EQ(m->consumed, 3);
    // Joining order: east, middle, then west merged in; both edges kept at both ends.
    ASSERT_EQ(m->components.size(), 3u);
    EXPECT_EQ(edges_of(m->components[1]), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(edges_of(m->components[2]), std::vector<int32_t>{1});
}

TEST_F(MachineNetwork, RemovingAMiddleAxleGivesTwoNetworks) {
    std::vector<building_axle_horizontalst *> line;
    for (int32_t x = 1; x <= 5; ++x)
        line.push_back(axle(x));
    machinest *m = machine_of(line[0]);
    const int32_t old_id = m->id;
    m->split_network(line[2]->id);
    ASSERT_EQ(world.machines->all.size(), 2u);
    EXPECT_EQ(net(line[2]), -1);
    EXPECT_EQ(net(line[0]), old_id);
    EXPECT_EQ(net(line[1]), old_id);
    const int32_t other = net(line[3]);
    EXPECT_NE(other, old_id);
    EXPECT_EQ(net(line[4]), other);
    machinest *rest = machine_find_by_id(other);
    EXPECT_EQ(rest->x, 4);
    EXPECT_EQ(rest->consumed, 2);
    EXPECT_EQ(m->consumed, 2);
    EXPECT_EQ(edges_of(rest->components[0]), std::vector<int32_t>{1});
    EXPECT_EQ(edges_of(rest->components[1]), std::vector<int32_t>{0});
    EXPECT_EQ(edges_of(m->components[1]), std::vector<int32_t>{0});
}

TEST_F(MachineNetwork, RemovingComponentZeroMovesThePositionAndTheLastMemberEndsIt) {
    auto *a = axle(1);
    auto *b = axle(2);
    machinest *m = machine_of(a);
    const int32_t id = m->id;
    m->split_network(a->id);
    ASSERT_EQ(machine_find_by_id(id), m);
    EXPECT_EQ(m->x, 2);
    EXPECT_TRUE(edges_of(m->components[0]).empty());
    m->split_network(9999); // not a member: nothing leaves
    EXPECT_EQ(m->components.size(), 1u);
    m->split_network(b->id);
    EXPECT_EQ(machine_find_by_id(id), nullptr);
    EXPECT_TRUE(world.machines->all.empty());
}

TEST_F(MachineNetwork, BrokenEdgesAreRepairedAndLogged) {
    ScopedWorkDir dir;
    auto *a = axle(1);
    auto *b = axle(2);
    auto *c = place<building_axle_verticalst>(8, 8, 8, 8, 0);
    machinest *m = machine_of(a);
    m->add_component(*c); // no edge: nothing reaches it
    m->components.add_connection(0, 42);
    m->split_network(-5);
    EXPECT_EQ(m->components.size(), 2u);
    EXPECT_EQ(net(b), m->id);
    // The unreachable member had a label of its own: it became a network.
    EXPECT_NE(net(c), m->id);
    EXPECT_EQ(raw_test_log_lines(dir), std::vector<std::string>{"Machine node out of bounds on split"});
}

TEST_F(MachineNetwork, ASplitIntoThreePiecesRenumbersEachAndDropsEdgesBetweenPieces) {
    ScopedWorkDir dir;
    // Axles at x 1-7 as one network: 0-1-2-3-4 and 5-6, and a one-way edge
    // 6 -> 0 that a damaged file could leave. Removing 2 gives three pieces.
    std::vector<building_axle_horizontalst *> parts;
    for (int32_t x = 1; x <= 7; ++x)
        parts.push_back(place<building_axle_horizontalst>(x, 1, x, 1, 0));
    machinest *m = world.machines->add_machine(std::make_unique<machine_standardst>());
    m->x = 1; // where attaching the first part would put it
    for (auto *p : parts)
        m->add_component(*p);
    for (int32_t i : {0, 1, 2, 3, 5}) {
        m->components.add_connection(i, i + 1);
        m->components.add_connection(i + 1, i);
    }
    m->components.add_connection(6, 0);
    m->split_network(parts[2]->id);
    ASSERT_EQ(world.machines->all.size(), 3u);
    machinest *second = machine_of(parts[3]), *third = machine_of(parts[5]);
    EXPECT_LT(second->id, third->id); // made in piece order
    struct expected_piece {
        machinest *machine;
        int32_t x, consumed;
    };
    for (const expected_piece &e : {expected_piece{m, 1, 2}, {second, 4, 2}, {third, 6, 2}}) {
        SCOPED_TRACE(e.x);
        ASSERT_EQ(e.machine->components.size(), 2u);
        EXPECT_EQ(e.machine->x, e.x);
        EXPECT_EQ(e.machine->consumed, e.consumed);
        EXPECT_EQ(edges_of(e.machine->components[0]), std::vector<int32_t>{1});
        EXPECT_EQ(edges_of(e.machine->components[1]), std::vector<int32_t>{0});
    }
    EXPECT_EQ(net(parts[4]), second->id);
    EXPECT_EQ(net(parts[6]), third->id);
    EXPECT_TRUE(raw_test_log_lines(dir).empty());
}

TEST_F(MachineNetwork, AFirstPieceWithGapsInItsIndicesIsRenumberedToo) {
    // Members 0-2 and 1-3, both joined through 4; removing 4 leaves the first
    // piece at indices 0 and 2 and the second at 1 and 3 (buildings not in a row).
    std::vector<building_axle_horizontalst *> parts;
    for (int32_t x = 1; x <= 5; ++x)
        parts.push_back(place<building_axle_horizontalst>(x, 1, x, 1, 0));
    machinest *m = world.machines->add_machine(std::make_unique<machine_standardst>());
    m->x = 1;
    for (auto *p : parts)
        m->add_component(*p);
    for (auto [a, b] : {std::pair{0, 2}, {1, 3}, {2, 4}, {3, 4}}) {
        m->components.add_connection(a, b);
        m->components.add_connection(b, a);
    }
    m->split_network(parts[4]->id);
    ASSERT_EQ(world.machines->all.size(), 2u);
    machinest *second = machine_of(parts[1]);
    ASSERT_NE(second, m);
    EXPECT_EQ(net(parts[3]), second->id);
    EXPECT_EQ(net(parts[2]), m->id);
    for (machinest *piece : {m, second}) {
        ASSERT_EQ(piece->components.size(), 2u);
        EXPECT_EQ(piece->consumed, 2);
        EXPECT_EQ(edges_of(piece->components[0]), std::vector<int32_t>{1});
        EXPECT_EQ(edges_of(piece->components[1]), std::vector<int32_t>{0});
    }
    EXPECT_EQ(m->components[1].building_id, parts[2]->id);
    EXPECT_EQ(second->components[0].building_id, parts[1]->id);
    EXPECT_EQ(second->components[1].building_id, parts[3]->id);
    EXPECT_EQ(second->x, 2);
}

// A network as plain lists: members' building ids and each member's edges.
struct machine_graph {
    std::vector<int32_t> ids;
    std::vector<std::vector<int32_t>> edges;
    bool operator==(const machine_graph &) const = default;
};

void PrintTo(const machine_graph &g, std::ostream *os) {
    for (size_t i = 0; i < g.ids.size(); ++i) {
        *os << (i ? " " : "") << g.ids[i] << ":";
        for (size_t k = 0; k < g.edges[i].size(); ++k)
            *os << (k ? "," : "") << g.edges[i][k];
    }
}

machine_graph machine_graph_of(const machinest &m) {
    machine_graph g;
    for (size_t i = 0; i < m.components.size(); ++i) {
        g.ids.push_back(m.components[i].building_id);
        g.edges.push_back(edges_of(m.components[i]));
    }
    return g;
}

// The pieces a split should leave, worked out on plain lists one step at a
// time: the member leaves, bad edges go (counted), pieces are labelled breadth
// first and renumbered, edges into another piece go.
std::vector<machine_graph> machine_split_plainly(machine_graph g, int32_t leaving, int &bad) {
    for (auto i = static_cast<int32_t>(g.ids.size()) - 1; i >= 0; --i) {
        if (g.ids[static_cast<size_t>(i)] != leaving)
            continue;
        g.ids.erase(g.ids.begin() + i);
        g.edges.erase(g.edges.begin() + i);
        for (auto &list : g.edges) {
            std::erase(list, i);
            for (int32_t &t : list)
                t -= t > i ? 1 : 0;
        }
        break;
    }
    const auto n = static_cast<int32_t>(g.ids.size());
    for (auto &list : g.edges)
        bad += static_cast<int>(std::erase_if(list, [n](int32_t t) { return t < 0 || t >= n; }));
    std::vector<int32_t> label(g.ids.size(), 0);
    int32_t pieces = 0;
    for (int32_t from = 0; from < n; ++from) {
        if (label[static_cast<size_t>(from)] != 0)
            continue;
        label[static_cast<size_t>(from)] = ++pieces;
        std::vector<int32_t> frontier{from};
        while (!frontier.empty()) {
            std::vector<int32_t> next;
            for (int32_t node : frontier)
                for (int32_t t : g.edges[static_cast<size_t>(node)])
                    if (label[static_cast<size_t>(t)] == 0) {
                        label[static_cast<size_t>(t)] = pieces;
                        next.push_back(t);
                    }
            frontier.swap(next);
        }
    }
    std::vector<machine_graph> out(static_cast<size_t>(pieces));
    std::vector<int32_t> index(g.ids.size());
    for (size_t i = 0; i < g.ids.size(); ++i) {
        machine_graph &piece = out[static_cast<size_t>(label[i] - 1)];
        index[i] = static_cast<int32_t>(piece.ids.size());
        piece.ids.push_back(g.ids[i]);
    }
    for (size_t i = 0; i < g.ids.size(); ++i) {
        std::vector<int32_t> kept;
        for (int32_t t : g.edges[i])
            if (label[static_cast<size_t>(t)] == label[i])
                kept.push_back(index[static_cast<size_t>(t)]);
        out[static_cast<size_t>(label[i] - 1)].edges.push_back(kept);
    }
    return out;
}

TEST_F(MachineNetwork, SplitsMatchAPlainStepByStepSplitOnManyShapes) {
    // Trees, forests and damaged edges (one-way, out of bounds) of up to a
    // dozen members, losing the first, a middle, the last or no member.
    ScopedWorkDir dir;
    std::mt19937 draw(7);
    int bad = 0;
    for (int round = 0; round < 600; ++round) {
        world.machines->clear();
        const auto n = static_cast<int32_t>(1 + draw() % 12);
        machine_graph g;
        g.edges.resize(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            g.ids.push_back(1000 + i); // no such buildings: only the arrays change
            if (i > 0 && draw() % 4 != 0) {
                const auto j = static_cast<int32_t>(draw() % static_cast<uint32_t>(i));
                g.edges[static_cast<size_t>(i)].push_back(j);
                g.edges[static_cast<size_t>(j)].push_back(i);
            }
        }
        if (draw() % 6 == 0)
            g.edges[draw() % g.edges.size()].push_back(static_cast<int32_t>(draw() % static_cast<uint32_t>(n)));
        if (draw() % 8 == 0)
            g.edges[draw() % g.edges.size()].push_back(draw() % 2 ? -1 : n + static_cast<int32_t>(draw() % 3));
        const int32_t leaving = draw() % 8 == 0 ? 999 : g.ids[draw() % g.ids.size()];
        machinest *m = world.machines->add_machine(std::make_unique<machine_standardst>());
        for (int32_t id : g.ids)
            m->components.add(id);
        for (int32_t i = 0; i < n; ++i)
            for (int32_t t : g.edges[static_cast<size_t>(i)])
                m->components.add_connection(i, t);
        ASSERT_EQ(machine_graph_of(*m), g);
        const std::vector<machine_graph> wanted = machine_split_plainly(g, leaving, bad);
        m->split_network(leaving);
        std::vector<machine_graph> got;
        for (const auto &piece : world.machines->all)
            got.push_back(machine_graph_of(*piece));
        ASSERT_EQ(got, wanted) << "round " << round;
    }
    const std::vector<std::string> lines = raw_test_log_lines(dir);
    EXPECT_GT(bad, 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Machine node out of bounds on split"), bad);
    EXPECT_EQ(lines.size(), static_cast<size_t>(bad));
}

TEST_F(MachineNetwork, WindmillGivesPowerOnlyDownward) {
    test_map map(test_map::levels_t{{"....", "....", "...."}, {"    ", "    ", "    "}});
    auto *gear = place<building_gear_assemblyst>(1, 1, 1, 1, 0);
    world.machines->attach_building(gear);
    auto *beside = place<building_gear_assemblyst>(2, 1, 2, 1, 1);
    world.machines->attach_building(beside);
    auto *mill = place<building_windmillst>(1, 1, 1, 1, 1, [](auto &w) { w.wind_power = 2; });
    world.machines->attach_building(mill);
    EXPECT_EQ(net(mill), net(gear));
    EXPECT_NE(net(beside), net(mill));
    EXPECT_EQ(machine_of(mill)->produced, 40);
}

TEST_F(MachineNetwork, StackedPartsNeedAnOpenUpperTile) {
    test_map map(test_map::levels_t{{"..", ".."}, {" .", ".."}});
    auto *low_a = place<building_gear_assemblyst>(0, 0, 0, 0, 0);
    auto *low_b = place<building_gear_assemblyst>(1, 1, 1, 1, 0);
    world.machines->attach_building(low_a);
    world.machines->attach_building(low_b);
    auto *up_a = place<building_axle_verticalst>(0, 0, 0, 0, 1);
    auto *up_b = place<building_axle_verticalst>(1, 1, 1, 1, 1);
    world.machines->attach_building(up_a);
    world.machines->attach_building(up_b);
    EXPECT_EQ(net(up_a), net(low_a)); // open space above
    EXPECT_NE(net(up_b), net(low_b)); // a floor above
}

TEST_F(MachineNetwork, DisengagedGearNeitherOffersNorAccepts) {
    auto *gear = place<building_gear_assemblyst>(2, 1, 2, 1, 0, [](auto &g) { g.gear_flags = 1; });
    world.machines->attach_building(gear);
    auto *a = axle(1);
    auto *b = axle(3);
    EXPECT_NE(net(a), net(gear));
    EXPECT_NE(net(b), net(gear));
    EXPECT_EQ(world.machines->all.size(), 3u);
}

TEST_F(MachineNetwork, GearsJoinAMillstoneButNotOtherWorkshops) {
    auto *mill = place<building_workshopst>(2, 2, 2, 2, 0, [](auto &w) { w.set_subtype(workshop_type_millstone); });
    world.machines->attach_building(mill);
    auto *quern = place<building_workshopst>(2, 3, 2, 3, 0, [](auto &w) { w.set_subtype(17); });
    world.machines->attach_building(quern);
    EXPECT_EQ(net(quern), -1);
    auto *gear = place<building_gear_assemblyst>(3, 2, 3, 2, 0);
    world.machines->attach_building(gear);
    EXPECT_EQ(net(gear), net(mill));
    EXPECT_EQ(machine_of(gear)->consumed, 15);
}

struct MachineTickCase {
    const char *what;
    int32_t produced, consumed, flags;
    bool powered;
};

TEST(MachineTick, PoweredWhenProductionCoversConsumption) {
    const MachineTickCase cases[] = {
        {"equal", 10, 10, 0, true},
        {"more", 11, 10, 0, true},
        {"less", 9, 10, 0, false},
        {"nothing made, nothing used", 0, 0, 0, false},
        {"jammed", 20, 10, machine_flag::jammed, false},
        {"jam rechecked, no frozen member", 20, 10, machine_flag::jammed | machine_flag::recheck, true},
    };
    for (const auto &c : cases) {
        machinest m(true);
        m.produced = c.produced;
        m.consumed = c.consumed;
        m.flags = c.flags;
        m.update_tick();
        EXPECT_EQ((m.flags & machine_flag::powered) != 0, c.powered) << c.what;
        EXPECT_EQ(m.flags & machine_flag::recheck, 0) << c.what;
    }
}

TEST(MachineTick, PhaseAdvancesEveryTwentyPoweredTicks) {
    machinest m(true);
    m.produced = 1;
    m.phase = 5;
    for (int i = 0; i < 19; ++i)
        m.update_tick();
    EXPECT_EQ(m.phase, 5);
    m.update_tick();
    EXPECT_EQ(m.phase, 0);
    EXPECT_EQ(m.phase_ticks, 0);
}

TEST_F(MachineNetwork, FrozenMemberKeepsTheJamOnRecheck) {
    auto *a = axle(1);
    machinest *m = machine_of(a);
    m->produced = 10;
    a->machine.machine_flags = 1;
    m->flags = machine_flag::jammed | machine_flag::recheck;
    m->update_tick();
    EXPECT_EQ(m->flags, machine_flag::jammed);
}

TEST_F(MachineNetwork, SaveRecordRoundTrips) {
    axle(1);
    axle(2);
    axle(3);
    machinest &m = *world.machines->all[0];
    m.produced = 7;
    m.phase = 3;
    m.phase_ticks = 12;
    m.flags = 5;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(m.write_save(f)); });
    // Five words, three components of two words and four edges, then 4 + 4 + 1 + 2 + 4 bytes.
    EXPECT_EQ(bytes.size(), 20u + 24u + 16u + 15u);
    EXPECT_EQ(save_bytes::get32(bytes, 16), 3);
    machine_standardst back(true);
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.id, m.id);
    EXPECT_EQ(back.x, m.x);
    EXPECT_EQ(back.produced, 7);
    EXPECT_EQ(back.consumed, 3);
    EXPECT_EQ(back.phase, 3);
    EXPECT_EQ(back.phase_ticks, 12);
    EXPECT_EQ(back.flags, 5);
    ASSERT_EQ(back.components.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.components[i].building_id, m.components[i].building_id);
        EXPECT_EQ(edges_of(back.components[i]), edges_of(m.components[i]));
    }
}

TEST_F(MachineNetwork, ReaderRefusesCountsBeyondTheFile) {
    save_bytes::DamageCounter damage;
    const std::string cases[] = {
        save_bytes::words({1, 0, 0, 0, -1}), save_bytes::words({1, 0, 0, 0, 1 << 30, 5}),
        save_bytes::words({1, 0, 0, 0, 1, 5, 1 << 29}), // one component with too many edges
    };
    for (const std::string &bytes : cases) {
        machine_standardst back(true);
        save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f)); });
    }
    EXPECT_EQ(save_bytes::DamageCounter::reports(), 3);
}

TEST_F(MachineNetwork, FrozenWhenAnyTileIsIceAndSourcesAlsoBelow) {
    test_map map(test_map::levels_t{{"...", "..."}, {"...", "..."}});
    int16_t ice = -1;
    for (int16_t t = 0; t < 700 && ice < 0; ++t)
        if (tiletype_is_ice(t))
            ice = t;
    ASSERT_GE(ice, 0);
    auto *axle_up = place<building_axle_horizontalst>(0, 0, 1, 0, 1);
    auto *wheel = place<building_water_wheelst>(0, 1, 2, 1, 1);
    EXPECT_FALSE(building_is_frozen(*axle_up));
    map.tiletype(1, 0, 0) = ice;
    map.tiletype(1, 1, 0) = ice;
    EXPECT_FALSE(building_is_frozen(*axle_up)); // ice below counts for power sources only
    EXPECT_TRUE(building_is_frozen(*wheel));
    map.tiletype(0, 0, 1) = ice;
    EXPECT_TRUE(building_is_frozen(*axle_up));
}

TEST_F(MachineNetwork, MachinesOutsideTheMapAreRemoved) {
    test_map map(test_map::levels_t{{"."}});
    auto *inside = axle(1, 1, 0);
    auto *outside = axle(40, 1, 0);
    machines_remove_outside_map();
    EXPECT_NE(machine_of(inside), nullptr);
    EXPECT_EQ(machine_of(outside), nullptr);
}

} // namespace
