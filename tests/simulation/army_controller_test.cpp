#include "simulation/army_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/random.h"
#include "simulation/army.h"
#include "support/save_bytes.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"

using namespace save_bytes;

namespace {

class ArmyControllers : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
        random_seed_from_clock(1234);
    }
    void TearDown() override { world.clear(); }
};

std::unique_ptr<army_controller_payloadst> read_payload(int32_t type, const std::string &bytes, int32_t version) {
    std::unique_ptr<army_controller_payloadst> p;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(army_controller_payload_read(type, f, version, p)); });
    return p;
}

std::string payload_bytes(const army_controller_payloadst &p) {
    return content_of([&](compressed_filest &f) { EXPECT_TRUE(army_controller_payload_write(p, f)); });
}

} // namespace

TEST_F(ArmyControllers, SetTypeMakesEachPayloadWithItsStartWords) {
    struct Case {
        int32_t type;
        std::vector<int32_t> words; // empty: no payload
    } cases[] = {
        {1, {0, 0, 0}},
        {2, {-1, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1}},
        {3, {}},
        {4, {-1, 0}},
        {5, {0, 0, 0, 0, 0}},
        {6, {-1, -1, 0, 0, 0, -1, -1, -1, -1}},
        {7, {-1, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1}},
        {8, {}},
        {9, {}},
        {10, {}},
        {11, {-1, -1, 0, 0, 0}},
        {12, {-1, -1, 0, 0, 0, 0, -1, -1, -1, -1}},
        {13, {0, 0, 0, 0, 0, 0}},
        {14, {0, 0, 0, 0, 0, 0}},
        {15, {-1, -1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1}},
        {16, {0}},
    };
    for (const Case &c : cases) {
        army_controllerst controller(true);
        army_controller_payloadst *p = controller.set_type(c.type);
        EXPECT_EQ(controller.type, c.type);
        if (c.words.empty()) {
            EXPECT_EQ(p, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.type;
        EXPECT_EQ(p->words, c.words) << c.type;
        EXPECT_EQ(army_payload_has_army_list(c.type), c.type == 2 || c.type == 7 || (c.type >= 11 && c.type <= 15));
    }
}

TEST_F(ArmyControllers, SettingTheSameTypeKeepsThePayload) {
    army_controllerst controller(true);
    army_controller_payloadst *p = controller.set_type(4);
    p->words[0] = 77;
    EXPECT_EQ(controller.set_type(4), p);
    EXPECT_EQ(p->words[0], 77);
    EXPECT_EQ(controller.set_type(3), nullptr);
    EXPECT_EQ(controller.payload, nullptr);
}

TEST_F(ArmyControllers, PayloadLayoutsByType) {
    army_controllerst c(true);

    c.set_type(4);
    c.payload->words = {12, 1};
    EXPECT_EQ(payload_bytes(*c.payload), words({12, 1}));

    c.set_type(2);
    c.payload->words[3] = 33;
    c.payload->words[15] = 15;
    c.payload->armies.push_back(std::make_unique<army_list_entryst>(army_list_entryst{5, 30, 60, 32, 62, 9}));
    c.payload->list_a = {1};
    c.payload->list_b = {2, 3};
    std::string type2 = words({-1, 0, -1, 33, 1, 5, 30, 60, 32, 62, 9, 1, 1, 2, 2, 3, 0, -1, 15});
    EXPECT_EQ(payload_bytes(*c.payload), type2);
    auto back2 = read_payload(2, type2, 1555);
    EXPECT_EQ(payload_bytes(*back2), type2);

    c.set_type(7);
    std::string type7 = words({-1, -1, 0, 0, 0, -1, -1, -1, -1, 0});
    EXPECT_EQ(payload_bytes(*c.payload), type7);

    c.set_type(15);
    EXPECT_EQ(payload_bytes(*c.payload), words({-1, -1, 0, 0, 0, -1, -1, -1, -1, 0, -1, -1, -1}));

    c.set_type(6);
    std::iota(c.payload->words.begin(), c.payload->words.end(), 1);
    EXPECT_EQ(payload_bytes(*c.payload), words({1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The controller saves these itself.
    c.set_type(16);
    EXPECT_EQ(payload_bytes(*c.payload), "");
}

TEST_F(ArmyControllers, VersionGatesOfTypes1And12) {
    std::string type12_new = words({1, 2, 3, 0, 6, 7, 8, 9});
    auto p = read_payload(12, type12_new, 1531);
    EXPECT_EQ(p->words, (std::vector<int32_t>{1, 2, 3, 0, 0, 0, 6, 7, 8, 9}));

    auto old = read_payload(12, words({1, 2, 3, 0, 6, 7}), 1530);
    EXPECT_EQ(old->words[8], -1);
    EXPECT_EQ(old->words[9], -1);
    EXPECT_EQ(old->words[7], 7);

    auto t1 = read_payload(1, "", 1436);
    EXPECT_EQ(t1->words, (std::vector<int32_t>{0, 0, 0}));
    auto t1_new = read_payload(1, words({4, 5, 6}), 1437);
    EXPECT_EQ(t1_new->words, (std::vector<int32_t>{4, 5, 6}));

    std::unique_ptr<army_controller_payloadst> none;
    read_content("", [&](compressed_filest &f) { EXPECT_TRUE(army_controller_payload_read(13, f, 1555, none)); });
    EXPECT_EQ(none, nullptr);
}

TEST_F(ArmyControllers, DamagedArmyListCountIsReported) {
    DamageCounter damage;
    std::unique_ptr<army_controller_payloadst> p;
    read_content(words({-1, -1, 1000000}), [&](compressed_filest &f) {
        EXPECT_FALSE(army_controller_payload_read(11, f, 1555, p));
    });
    EXPECT_EQ(DamageCounter::reports(), 1);
    EXPECT_TRUE(p->armies.empty());
}

TEST_F(ArmyControllers, AddingAnArmyTwiceLeavesOneEntry) {
    world.region = std::make_unique<regionst>();
    world.region->region_tiles_width = 10;
    world.region->region_tiles_height = 10;
    auto army = army_new();
    army->pos_x = 100;
    army->pos_y = 200;
    army->travel = std::make_unique<army_travelst>();
    army->value = 42;
    armyst *a = army.get();
    world.armies.push_back(std::move(army));

    army_controllerst c(true);
    c.set_type(11);
    army_controller_add_army(c, *a);
    army_controller_add_army(c, *a);
    ASSERT_EQ(c.payload->armies.size(), 1u);
    const army_list_entryst &e = *c.payload->armies[0];
    EXPECT_EQ(e.id, a->id);
    EXPECT_EQ(e.value, 42);
    EXPECT_EQ(e.x % 3, 0);
    EXPECT_EQ(e.x2, e.x + 2);
    EXPECT_EQ(e.y2, e.y + 2);
    // The first radius is one step of three tiles around (99, 198).
    EXPECT_LE(std::abs(e.x - 99), 3);
    EXPECT_LE(std::abs(e.y - 198), 3);
    EXPECT_EQ(a->travel->target_x, e.x + 1);
    EXPECT_EQ(a->travel->target_y, e.y + 1);

    // A controller type without a list, or an army not travelling, takes nothing.
    army_controllerst other(true);
    other.set_type(4);
    army_controller_add_army(other, *a);
    a->travel.reset();
    army_controllerst listless(true);
    listless.set_type(7);
    army_controller_add_army(listless, *a);
    EXPECT_TRUE(listless.payload->armies.empty());
}

TEST_F(ArmyControllers, NoFreePositionTakesTheLastTried) {
    // One site covering the whole world: every attempt fails.
    world.region = std::make_unique<regionst>();
    world.region->region_tiles_width = 2;
    world.region->region_tiles_height = 2;
    auto site = std::make_unique<world_sitest>();
    site->id = 0;
    site->x1 = 0;
    site->y1 = 0;
    site->x2 = 1000;
    site->y2 = 1000;
    world.region->sites.push_back(std::move(site));

    army_controllerst c(true);
    c.set_type(11);
    army_list_entryst entry{1, 48, 48, 50, 50, 0};
    random_seed_from_clock(4321);
    army_controller_place_entry(c, entry);
    EXPECT_GE(entry.x, 0);
    EXPECT_LE(entry.x, 93); // clamped to the world's 96 tiles less 3
    EXPECT_EQ(entry.x2, entry.x + 2);

    // The same seed drawn by hand: 1000 attempts of two draws each (h, then m)
    // around (48, 48); the entry keeps the last position tried.
    random_seed_from_clock(4321);
    int32_t x = 0, y = 0;
    for (int32_t i = 0; i < 1000; ++i) {
        const int32_t f = std::min((i + 15) / 15, 30);
        const uint32_t span = 2147483647u / static_cast<uint32_t>(2 * f + 1) + 1;
        const int32_t h = static_cast<int32_t>(random_next() % 2147483647u / span);
        const int32_t m = static_cast<int32_t>(random_next() % 2147483647u / span);
        x = std::max(0, 48 + 3 * h - 3 * f);
        y = std::max(0, 48 + 3 * m - 3 * f);
        if (x >= 96) // the world's width in local tiles
            x = 93;
        if (y >= 96)
            y = 93;
    }
    EXPECT_EQ(entry.x, x);
    EXPECT_EQ(entry.y, y);
    EXPECT_EQ(entry.y2, y + 2);
    // No draw beyond the 2000.
    const uint32_t next = random_next();
    random_seed_from_clock(4321);
    for (int32_t i = 0; i < 2000; ++i)
        random_next();
    EXPECT_EQ(random_next(), next);
}

TEST_F(ArmyControllers, FlagTopFollowsSuperiorsToType4) {
    auto top = army_controller_new();
    top->set_type(4);
    auto mid = army_controller_new();
    mid->set_type(2);
    mid->superior_id = top->id;
    auto low = army_controller_new();
    low->set_type(7);
    low->superior_id = mid->id;
    army_controllerst *t = top.get();
    army_controllerst *m = mid.get();
    army_controllerst *l = low.get();
    world.army_controllers.push_back(std::move(top));
    world.army_controllers.push_back(std::move(mid));
    world.army_controllers.push_back(std::move(low));
    army_controller_flag_top(*l);
    EXPECT_EQ(t->payload->words[1], 1);

    // A cycle without a type 4 controller ends, and changes no controller's words.
    t->set_type(5);
    t->superior_id = l->id;
    auto payload_words = [] {
        std::vector<std::vector<int32_t>> all;
        for (const auto &c : world.army_controllers)
            all.push_back(c->payload ? c->payload->words : std::vector<int32_t>{});
        return all;
    };
    const std::vector<std::vector<int32_t>> before = payload_words();
    army_controller_flag_top(*m);
    EXPECT_EQ(payload_words(), before);
}

TEST(ArmyMembers, StartValuesAndVersionGate) {
    army_memberst m;
    EXPECT_EQ(m.coords[0], -1000000);
    EXPECT_EQ(m.levels, (std::array<int32_t, 3>{100, 0, 0}));
    m.nemesis_id = 8;
    m.notes = {"ab"};
    m.last_word = 3;
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(m.write_save(f)); });
    std::string expected = words({8, 0, 0, 0, 0, 0, 0, -1000000, -1000000, -1000000, 0, 100, 0, 0}) + le32(1) +
                           le16(2) + "ab" + le32(3);
    EXPECT_EQ(bytes, expected);

    army_memberst old;
    read_content(expected.substr(0, expected.size() - 4), [&](compressed_filest &f) {
        EXPECT_TRUE(old.read_save(f, 1489));
    });
    EXPECT_EQ(old.last_word, 0);
    EXPECT_EQ(old.notes, (std::vector<std::string>{"ab"}));
    army_memberst now;
    read_content(expected, [&](compressed_filest &f) { EXPECT_TRUE(now.read_save(f, 1490)); });
    EXPECT_EQ(now.last_word, 3);
}
