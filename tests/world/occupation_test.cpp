#include "world/occupation.h"

#include <gtest/gtest.h>

#include "adventure/relationship_summary.h"
#include "history/abstract_building.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "units/unit.h"
#include "world/region.h"
#include "world/tavern_offer.h"

using namespace save_bytes;

namespace {

occupation_servicest *occupation_test_add_service(occupationst &occ, int32_t kind) {
    occ.services.push_back(std::make_unique<occupation_servicest>());
    occ.services.back()->kind = kind;
    return occ.services.back().get();
}

// One full occupation with one service whose every value is distinct.
void occupation_test_fill(occupationst &occ) {
    occ.id = 3, occ.occupation_type = 0, occ.holder_hfid = 10, occ.holder_unit_id = 11;
    occ.location_id = 12, occ.site_id = 13, occ.employer_entity_id = 14, occ.next_service_order_id = 2;
    auto *s = occupation_test_add_service(occ, 5);
    s->id = 1, s->value16_a = 21, s->value16_b = 22, s->value16_c = 23, s->value_a = 24;
    s->customer_figure_id = 25, s->customer_unit_id = 26, s->value_b = 27, s->room_id = 28;
    for (int i = 0; i < 8; ++i)
        s->values_c[i] = 30 + i;
    s->flags = 1;
}

// The bytes a file of the given version holds for occupation_test_fill.
std::string occupation_test_bytes(int32_t version) {
    std::string b = words({3, 0, 10, 11, 12, 13, 14});
    if (version < occupation_services_version)
        return b;
    b += words({1, 1, 5}) + le16(21) + le16(22) + le16(23) + words({24, 25, 26, 27, 28, 30, 31, 32, 33});
    if (version >= occupation_service_middle_version)
        b += words({34, 35});
    if (version >= occupation_service_tail_version)
        b += words({36, 37, 1});
    return b + le32(2);
}

} // namespace

using Occupations = FreshWorld;

TEST_F(Occupations, NewOccupationIsFiledWithStartValues) {
    next_id_table[static_cast<size_t>(id_kind::occupation)] = 4;
    occupationst *occ = occupation_new(2);
    ASSERT_NE(occ, nullptr);
    EXPECT_EQ(occ->id, 4);
    EXPECT_EQ(occ->occupation_type, 2);
    EXPECT_EQ(occ->holder_hfid, -1);
    EXPECT_EQ(occ->holder_unit_id, -1);
    EXPECT_EQ(occ->location_id, -1);
    EXPECT_EQ(occ->site_id, -1);
    EXPECT_EQ(occ->employer_entity_id, -1);
    EXPECT_TRUE(occ->services.empty());
    EXPECT_EQ(occ->next_service_order_id, 0);
    EXPECT_EQ(world.occupations.find(4), occ);
}

TEST_F(Occupations, WriterAlwaysWritesTheNewestForm) {
    occupationst occ;
    occupation_test_fill(occ);
    EXPECT_EQ(content_of([&](compressed_filest &f) { ASSERT_TRUE(occ.write_save(f)); }),
              occupation_test_bytes(current_save_version));
}

TEST_F(Occupations, ReaderFollowsTheVersionGates) {
    for (int32_t version : {1499, 1500, 1501, 1517, 1518, 1555}) {
        SCOPED_TRACE(version);
        occupationst back;
        back.next_service_order_id = 0;
        read_content(occupation_test_bytes(version), [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, version)); });
        EXPECT_EQ(back.id, 3);
        EXPECT_EQ(back.employer_entity_id, 14);
        if (version < 1500) {
            EXPECT_TRUE(back.services.empty());
            EXPECT_EQ(back.next_service_order_id, 0);
            continue;
        }
        ASSERT_EQ(back.services.size(), 1u);
        const occupation_servicest &s = *back.services[0];
        EXPECT_EQ(back.next_service_order_id, 2);
        EXPECT_EQ(s.value16_c, 23);
        EXPECT_EQ(s.room_id, 28);
        EXPECT_EQ(s.values_c[3], 33);
        EXPECT_EQ(s.values_c[4], version >= 1518 ? 34 : -1);
        EXPECT_EQ(s.values_c[5], version >= 1518 ? 35 : -1);
        EXPECT_EQ(s.values_c[6], version >= 1501 ? 36 : -1);
        EXPECT_EQ(s.values_c[7], version >= 1501 ? 37 : -1);
        EXPECT_EQ(s.flags, version >= 1501 ? 1 : 0);
    }
}

TEST_F(Occupations, DamagedStreamsFailWithoutCrashing) {
    DamageCounter damage;
    occupationst back;
    read_content(words({3, 0, 10, 11, 12, 13, 14, 2000000000}),
                 [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(DamageCounter::reports(), 1);
    EXPECT_TRUE(back.services.empty());
    const std::string full = occupation_test_bytes(current_save_version);
    for (size_t cut : {size_t{30}, size_t{40}, full.size() - 2}) {
        occupationst cut_back;
        read_content(full.substr(0, cut),
                     [&](compressed_filest &f) { EXPECT_FALSE(cut_back.read_save(f, current_save_version)); });
    }
}

TEST_F(Occupations, DestroyUnlinksFromUnitAndLocation) {
    occupationst *occ = occupation_new(0);
    occupationst *other = occupation_new(1);
    auto unit = std::make_unique<unitst>(false);
    unitst *u = unit.get();
    world.units.insert(std::move(unit));
    world.region = std::make_unique<regionst>();
    auto site = std::make_unique<world_sitest>();
    site->id = 6;
    auto tavern = std::make_unique<abstract_building_inn_tavernst>();
    tavern->id = 2;
    abstract_buildingst *loc = tavern.get();
    site->buildings.push_back(std::move(tavern));
    world.region->sites.push_back(std::move(site));

    occ->holder_unit_id = u->id, occ->site_id = 6, occ->location_id = 2;
    occupation_test_add_service(*occ, 1);
    u->occupations = {occ, other};
    loc->occupations = {other, occ};
    occ->destroy();
    EXPECT_EQ(u->occupations, std::vector<occupationst *>{other});
    EXPECT_EQ(loc->occupations, std::vector<occupationst *>{other});
    ASSERT_EQ(world.occupations.size(), 1u);
    EXPECT_EQ(world.occupations[0].get(), other);

    // Unit and site gone: only the world list changes.
    other->holder_unit_id = 999, other->site_id = 77, other->location_id = 2;
    world.region.reset();
    other->destroy();
    EXPECT_TRUE(world.occupations.empty());
}

// ---------------------------------------------------------------- tavern offers

namespace {

class TavernOffers : public FreshWorld {
protected:
    abstract_building_inn_tavernst tavern;
    occupationst occ;
    unitst server{true};
    unitst customer{true};
    relationship_summaryst summary;
    std::vector<std::unique_ptr<tavern_offerst>> offers;

    void SetUp() override {
        FreshWorld::SetUp();
        customer.id = 50;
        customer.hist_figure_id = 60;
        for (int32_t id : {0, 1, 2}) {
            tavern.rooms.push_back(std::make_unique<abstract_building_roomst>());
            tavern.rooms.back()->id = id;
        }
    }
    void rent(int32_t room, int32_t figure) {
        auto *s = occupation_test_add_service(occ, occupation_service_kind_room);
        s->room_id = room;
        s->customer_figure_id = figure;
    }
    void list() { world.list_tavern_offers(offers, &tavern, &occ, &server, &customer, summary); }
};

struct TestOffer {
    int32_t kind, room, price;
    bool operator==(const TestOffer &) const = default;
};
std::vector<TestOffer> tavern_test_summary(const std::vector<std::unique_ptr<tavern_offerst>> &offers) {
    std::vector<TestOffer> out;
    for (const auto &o : offers)
        out.push_back({o->kind, o->room_id, o->price});
    return out;
}

} // namespace

TEST_F(TavernOffers, RoomsFreeRentedByOthersAndRentedTwiceByTheCustomer) {
    rent(1, 99); // someone else's
    rent(2, 60);
    rent(2, 60);
    list();
    EXPECT_EQ(tavern_test_summary(offers), (std::vector<TestOffer>{{1, 0, 20}, {2, 2, 20}, {2, 2, 20}}));
    for (const auto &o : offers) {
        EXPECT_EQ(o->item_type, -1);
        EXPECT_EQ(o->mat_index, -1);
        EXPECT_EQ(o->base_value, 20);
    }

    // An open order of this customer does not stop the rooms.
    occupation_test_add_service(occ, 7)->customer_unit_id = 50;
    list();
    EXPECT_EQ(offers.size(), 3u);
}

TEST_F(TavernOffers, NothingWithoutEveryPartOrOutsideATavern) {
    offers.push_back(std::make_unique<tavern_offerst>());
    world.list_tavern_offers(offers, &tavern, &occ, &server, nullptr, summary);
    EXPECT_TRUE(offers.empty());
    abstract_building_libraryst library;
    world.list_tavern_offers(offers, &library, &occ, &server, &customer, summary);
    EXPECT_TRUE(offers.empty());
}

TEST_F(TavernOffers, PricesFollowTheServersOpinion) {
    struct Case {
        int32_t overall;
        int32_t reason, value;
        int32_t price_20, price_1;
    };
    const Case cases[] = {
        {-50, 0, 0, 100, 5},  // five times
        {-49, 0, 0, 40, 2},   // twice
        {-1, 0, 0, 40, 2},
        {0, 19, 24, 20, 1},   // discount 4: unchanged
        {0, 1, 5, 10, 1},     // discount 50 keeps a price of 1
        {0, 19, 80, 8, 0},    // discount 60 lets it fall to 0
        {10, 0, 30, 0, 0},    // 150: nothing left
        {0, 6, 499, 10, 1},   // 499 / 10 = 49: w 51 keeps a price of 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.overall << " r" << c.reason << "=" << c.value);
        relationship_summaryst s;
        s.overall = c.overall;
        s.reasons[c.reason] = c.value;
        std::vector<std::unique_ptr<tavern_offerst>> list;
        for (int32_t price : {20, 1}) {
            list.push_back(std::make_unique<tavern_offerst>());
            list.back()->price = price;
            list.back()->base_value = price;
        }
        tavern_offers_apply_opinion(list, s);
        EXPECT_EQ(list[0]->price, c.price_20);
        EXPECT_EQ(list[1]->price, c.price_1);
    }
}

TEST(TavernOfferDiscount, LargestContributionCounts) {
    struct Case {
        int32_t reason, value, discount;
    };
    const Case cases[] = {{1, 5, 50},  {1, 6, 50},   {19, 20, 0}, {0, 3, 15},  {26, 4, 20},  {6, 1000, 50},
                          {7, 99, 9},  {22, 35, 15}, {2, 90, 0},  {17, -5, 0}, {0, 2000000000, 2147483647}};
    for (const Case &c : cases) {
        relationship_summaryst s;
        s.reasons[c.reason] = c.value;
        EXPECT_EQ(tavern_offer_discount(s), c.discount) << c.reason << " " << c.value;
    }
    relationship_summaryst s;
    s.reasons[0] = 3;  // 15
    s.reasons[11] = 2; // 20
    s.reasons[20] = 30; // 10
    EXPECT_EQ(tavern_offer_discount(s), 20);
}
