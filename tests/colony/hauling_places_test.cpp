// Hauling requests to hospitals, locations and minecarts.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "buildings/building_furniture.h"
#include "buildings/building_storage.h"
#include "buildings/zone_chores.h"
#include "colony/colony_state.h"
#include "colony/hauling.h"
#include "colony/hauling_fixture.h"
#include "colony/hauling_route.h"
#include "history/abstract_building.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_containment.h"
#include "items/item_improvement.h"
#include "map/vehicle.h"
#include "support/stockpile_all_on.h"
#include "world/general_ref.h"
#include "world/region.h"

namespace {

constexpr int32_t hauling_test_soap = 31;
constexpr uint32_t hauling_test_in_hospital = 0x2000000u;
constexpr uint32_t hauling_test_in_location2 = 0x8u;
constexpr int32_t hauling_test_site = 7;

class HaulingPlaces : public Hauling {
public:
    using Hauling::make;

protected:
    void SetUp() override {
        Hauling::SetUp();
        saved_site = colony_state.site_id;
        reset();
    }
    // An empty world with the colony's site, no routes and fresh counts.
    void reset() {
        world.clear();
        colony_hauling_routes.clear();
        colony_state.site_id = hauling_test_site;
        world.region = std::make_unique<regionst>();
        auto site = std::make_unique<world_sitest>();
        site->id = hauling_test_site;
        world.region->sites.push_back(std::move(site));
        hauling_tally = hauling_tallyst{};
        hauling_tally.cap.fill(100);
    }
    void TearDown() override {
        colony_hauling_routes.clear();
        colony_state.site_id = saved_site;
        world.region.reset();
        Hauling::TearDown();
    }

    world_sitest &site() { return *world.region->sites.front(); }

    // A finished building of the class at (x, y, 0); storage furniture gets
    // a built-in box part (room 6000).
    template <class T> T *place(int32_t x, int32_t y) {
        auto owned = std::make_unique<T>(false);
        owned->x1 = owned->x2 = owned->centre_x = x;
        owned->y1 = owned->y2 = owned->centre_y = y;
        owned->z = 0;
        T *b = world.buildings->add_building(std::move(owned));
        b->add_to_world_lists(*world.buildings, true);
        b->set_build_stage(b->get_max_build_stage());
        if constexpr (std::is_base_of_v<building_actualst, T>)
            b->contained_items.push_back({item_alloc<item_boxst>(), building_use_built_in});
        return b;
    }

    // An active hospital zone short of every supply, holding the furniture.
    building_civzonest *hospital(std::vector<buildingst *> furniture) {
        auto owned = std::make_unique<building_civzonest>(false);
        owned->zone_type = zone_type_activity;
        owned->zone_flags = zone_flag_active | zone_flag_hospital;
        owned->x1 = 8, owned->x2 = 14, owned->y1 = 4, owned->y2 = 8, owned->z = 0;
        building_civzonest *zone = world.buildings->add_building(std::move(owned));
        zone->add_to_world_lists(*world.buildings, true);
        zone->zone_hospital_info[hospital_slot::flags] = 0x7f;
        zone->children = std::move(furniture);
        return zone;
    }

    // A location of the site whose one room holds the furniture.
    template <class L> L *location(int32_t id, std::vector<buildingst *> furniture) {
        auto *room = place<building_tablest>(16, 12);
        room->is_room = true;
        room->children = std::move(furniture);
        std::unique_ptr<L> owned;
        if constexpr (std::is_same_v<L, abstract_building_inn_tavernst>)
            owned = abstract_building_inn_tavern_new();
        else if constexpr (std::is_same_v<L, abstract_building_templest>)
            owned = abstract_building_temple_new();
        else
            owned = abstract_building_library_new();
        owned->id = id;
        owned->site_id = hauling_test_site;
        owned->location.building_ids.push_back(room->id);
        L *raw = owned.get();
        site().buildings.push_back(std::move(owned));
        return raw;
    }

public:
    itemdef_toolst &tool_def(std::vector<int16_t> uses) {
        auto &def = *static_cast<itemdef_toolst *>(world.raws.itemdefs->create(itemdef_kind_tool));
        def.tool_uses = std::move(uses);
        def.container_capacity = 5000;
        return def;
    }

protected:
    // A route with one stop at (x, y) and its cart lying at (cart_x, cart_y),
    // rested and still.
    struct cartst {
        hauling_routest *route;
        hauling_stopst *stop;
        vehiclest *vehicle;
        item_toolst *cart;
    };
    cartst route(int16_t x, int16_t y, int16_t cart_x, int16_t cart_y) {
        auto owned = std::make_unique<hauling_routest>();
        owned->id = static_cast<int32_t>(colony_hauling_routes.size());
        auto stop = std::make_unique<hauling_stopst>();
        stop->x = x, stop->y = y, stop->z = 0;
        hauling_stopst *s = stop.get();
        owned->stops.push_back(std::move(stop));
        auto *cart = make<item_toolst>(0, 0, cart_x, cart_y);
        cart->itemdef = &tool_def({});
        vehiclest *vehicle = vehicle_new();
        vehicle->item_id = cart->id;
        vehicle->ref = owned->id;
        vehicle->last_value = 100;
        cart->vehicle_id = vehicle->id;
        owned->vehicle_ids.push_back(vehicle->id);
        owned->vehicle_stops.push_back(0);
        hauling_routest *r = owned.get();
        colony_hauling_routes.push_back(std::move(owned));
        return {r, s, vehicle, cart};
    }
    static void link(hauling_stopst &stop, const buildingst &pile, int32_t mode) {
        auto l = std::make_unique<hauling_stop_linkst>();
        l->building_id = pile.id;
        l->mode = mode;
        stop.links.push_back(std::move(l));
    }
    static void accept_everything(stockpile_settingst &settings) { stockpile_all_on(settings, 5); }

    static const buildingst *destination(const jobst &job) {
        for (const auto &ref : job.general_refs)
            if (ref && ref->get_type() == 40)
                return ref->get_building();
        return nullptr;
    }

    int32_t saved_site = -1;
};

// ---------------------------------------------------------------- hospitals

struct supply_case {
    const char *name;
    size_t slot;
    std::function<itemst *(HaulingPlaces &)> make;
};

TEST_F(HaulingPlaces, EachSupplyGoesToAHospitalThatLacksIt) {
    world.raws.inorganics.push_back(std::make_unique<inorganic_rawst>());
    materialst &soap = world.raws.inorganics.back()->material; // inorganic 4
    flagarray_set(soap.flags, hauling_test_soap);
    soap.hardens_with_water.material_type = 0; // and sets as plaster
    flagarray_set(soap.flags, hauling_test_leather);
    const std::vector<supply_case> cases = {
        {"splint", 0, [](HaulingPlaces &t) { return t.make<item_splintst>(0, 0, 2, 2); }},
        {"thread", 1, [](HaulingPlaces &t) { return t.make<item_threadst>(0, 0, 2, 2); }},
        {"cloth", 2, [](HaulingPlaces &t) { return t.make<item_clothst>(0, 0, 2, 2); }},
        {"crutch", 3, [](HaulingPlaces &t) { return t.make<item_crutchst>(0, 0, 2, 2); }},
        {"bag of plaster", 4,
         [](HaulingPlaces &t) {
             auto *bag = t.make<item_boxst>(0, 4, 2, 2);
             for (int i = 0; i < 2; ++i)
                 move_into_container(*t.make<item_powder_miscst>(0, 4, 2, 2), *bag);
             return bag;
         }},
        {"empty bucket", 5, [](HaulingPlaces &t) { return t.make<item_bucketst>(0, 0, 2, 2); }},
        {"soap bar", 6, [](HaulingPlaces &t) { return t.make<item_barst>(0, 4, 2, 2); }},
    };
    for (const supply_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        auto *chest = place<building_boxst>(12, 6);
        building_civzonest *zone = hospital({chest});
        itemst *item = c.make(*this);
        int32_t amount = 1;
        if (c.slot == 1 || c.slot == 2 || c.slot == 6)
            amount = item->get_total_amount();
        if (c.slot == 4)
            amount = 2 * item->find_general_ref_target(10)->get_total_amount();
        ASSERT_GT(amount, 0);

        hauling_resultst result;
        item_request_hauling(*item, result, false);
        ASSERT_NE(result.job, nullptr);
        EXPECT_EQ(result.job->job_type, job_type_store_in_hospital);
        EXPECT_EQ(job_item(*result.job, hauling_role_carried), item);
        EXPECT_EQ(destination(*result.job), chest);
        EXPECT_EQ(result.job->pos.x, 12);
        EXPECT_TRUE(result.job->flags & hauling_job_flag_joinable);
        EXPECT_FALSE(result.job->flags & hauling_job_flag_tied);
        EXPECT_EQ(zone->zone_hospital_info[hospital_slot::current + c.slot], amount);
        EXPECT_EQ(hauling_tally.count[hauling_category_item], 1);
        EXPECT_EQ(hauling_tally.total, 1);
    }
}

TEST_F(HaulingPlaces, AHospitalThatDoesNotLackTheSupplyGetsNone) {
    struct gate_case {
        const char *name;
        std::function<void(building_civzonest &)> change;
    };
    const std::vector<gate_case> cases = {
        {"no shortage bit", [](building_civzonest &z) { z.zone_hospital_info[hospital_slot::flags] = 0x7e; }},
        {"count at its level", [](building_civzonest &z) { z.zone_hospital_info[hospital_slot::current] = 5; }},
        {"zone not active", [](building_civzonest &z) { z.zone_flags = zone_flag_hospital; }},
        {"no hospital", [](building_civzonest &z) { z.zone_flags = zone_flag_active; }},
    };
    for (const gate_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        auto *chest = place<building_boxst>(12, 6);
        building_civzonest *zone = hospital({chest});
        c.change(*zone);
        auto *splint = make<item_splintst>(0, 0, 2, 2);
        hauling_resultst result;
        item_request_hauling(*splint, result, false);
        EXPECT_EQ(result.job, nullptr);
    }
    // A nearer box outside the hospital is never chosen.
    reset();
    auto *inside = place<building_boxst>(30, 14);
    place<building_boxst>(3, 3);
    hospital({inside});
    auto *splint = make<item_splintst>(0, 0, 2, 2);
    hauling_resultst result;
    item_request_hauling(*splint, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(destination(*result.job), inside);
}

TEST_F(HaulingPlaces, AnItemStoredInAHospitalStaysWhileTheHospitalDoes) {
    auto *chest = place<building_boxst>(12, 6);
    auto *other = place<building_boxst>(14, 6);
    building_civzonest *zone = hospital({chest, other});
    auto *splint = make<item_splintst>(0, 0, 12, 6);
    chest->add_contained_item(*splint);
    splint->flags |= hauling_test_in_hospital;
    hauling_resultst result;
    item_request_hauling(*splint, result, false);
    EXPECT_EQ(result.job, nullptr);
    EXPECT_TRUE(splint->flags & hauling_test_in_hospital);

    // The zone is no hospital any more: the mark goes.
    zone->zone_flags = zone_flag_active;
    item_request_hauling(*splint, result, false);
    EXPECT_FALSE(splint->flags & hauling_test_in_hospital);
}

TEST_F(HaulingPlaces, ASupplyInABinStillGoesToTheHospital) {
    auto *chest = place<building_boxst>(12, 6);
    hospital({chest});
    auto *bin = make<item_binst>(0, 0, 2, 2);
    auto *splint = make<item_splintst>(0, 0, 2, 2);
    move_into_container(*splint, *bin);
    auto *ring = make<item_ringst>(0, 0, 2, 2);
    move_into_container(*ring, *bin);
    pile(20, 24, 1, 5);
    hauling_resultst result;
    item_request_hauling(*ring, result, false);
    EXPECT_EQ(result.job, nullptr); // contained, no special kind: stays
    item_request_hauling(*splint, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_hospital);
}

// ---------------------------------------------------------------- locations

TEST_F(HaulingPlaces, LocationsTakeTheGoodsTheyAskFor) {
    itemdef_toolst &scroll_case = tool_def({20}); // holds writing
    struct good_case {
        const char *name;
        std::function<itemst *(HaulingPlaces &)> make;
        const char *where; // "box", "bookcase" or "" for none
        int32_t goblets, instruments, tools, library_tools;
    };
    const std::vector<good_case> cases = {
        {"goblet", [](HaulingPlaces &t) { return t.make<item_gobletst>(0, 0, 2, 2); }, "box", 1, 0, 0, 0},
        {"instrument", [](HaulingPlaces &t) { return t.make<item_instrumentst>(0, 0, 2, 2); }, "box", 0, 1, 0, 0},
        {"book", [](HaulingPlaces &t) { return t.make<item_bookst>(0, 0, 2, 2); }, "bookcase", 0, 0, 0, 0},
        {"scroll case",
         [&](HaulingPlaces &t) {
             auto *tool = t.make<item_toolst>(0, 0, 2, 2);
             tool->itemdef = &scroll_case;
             return tool;
         },
         "box", 0, 0, 1, 0},
        {"written scroll",
         [&](HaulingPlaces &t) {
             auto *tool = t.make<item_toolst>(0, 0, 2, 2);
             tool->itemdef = &scroll_case;
             tool->improvements.push_back(std::make_unique<itemimprovement_writingst>());
             return tool;
         },
         "bookcase", 0, 0, 0, 1},
        {"plain tool",
         [](HaulingPlaces &t) {
             auto *tool = t.make<item_toolst>(0, 0, 2, 2);
             tool->itemdef = &t.tool_def({});
             return tool;
         },
         "", 0, 0, 0, 0},
    };
    for (const good_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        auto *box = place<building_boxst>(10, 10);
        auto *bookcase = place<building_bookcasest>(11, 10);
        auto *tavern = location<abstract_building_inn_tavernst>(1, {box, bookcase});
        tavern->location.setting = 0x7;
        tavern->location.desired_goblets = 2;
        tavern->location.desired_instruments = 2;
        tavern->location.desired_writing_material = 2;
        auto *shelf = place<building_bookcasest>(20, 10);
        auto *library = location<abstract_building_libraryst>(2, {shelf});
        itemst *item = c.make(*this);
        hauling_resultst result;
        item_request_hauling(*item, result, false);
        const std::string where = c.where;
        if (where.empty()) {
            EXPECT_EQ(result.job, nullptr);
            continue;
        }
        ASSERT_NE(result.job, nullptr);
        EXPECT_EQ(result.job->job_type, job_type_store_in_location);
        EXPECT_EQ(destination(*result.job), where == "box" ? static_cast<buildingst *>(box) : shelf);
        EXPECT_EQ(result.job->pos.x, destination(*result.job)->centre_x);
        EXPECT_TRUE(result.job->flags & hauling_job_flag_joinable);
        EXPECT_EQ(tavern->location.goblet_count, c.goblets);
        EXPECT_EQ(tavern->location.instrument_count, c.instruments);
        EXPECT_EQ(tavern->location.writing_material_count, c.tools);
        EXPECT_EQ(library->location.writing_material_count, c.library_tools);
        EXPECT_EQ(hauling_tally.count[hauling_category_item], 1);
    }
}

TEST_F(HaulingPlaces, ALocationStopsAskingAtItsCountOrWithoutItsWish) {
    auto *box = place<building_boxst>(10, 10);
    auto *tavern = location<abstract_building_inn_tavernst>(1, {box});
    tavern->location.setting = 0x1;
    tavern->location.desired_goblets = 1;
    auto *first = make<item_gobletst>(0, 0, 2, 2);
    auto *second = make<item_gobletst>(0, 0, 2, 3);
    hauling_resultst result;
    item_request_hauling(*first, result, false);
    ASSERT_NE(result.job, nullptr);
    item_request_hauling(*second, result, false);
    EXPECT_EQ(result.job, nullptr);
    tavern->location.desired_goblets = 5;
    tavern->location.setting = 0;
    item_request_hauling(*second, result, false);
    EXPECT_EQ(result.job, nullptr);
    // A location of another site is never served.
    tavern->location.setting = 0x1;
    colony_state.site_id = hauling_test_site + 1;
    item_request_hauling(*second, result, false);
    EXPECT_EQ(result.job, nullptr);
}

TEST_F(HaulingPlaces, AnItemPlacedInALocationStaysWhereItIsWanted) {
    struct stay_case {
        const char *name;
        int32_t location_type;
        int32_t site_id;
        bool stays;
    };
    const std::vector<stay_case> cases = {
        {"goblet in a tavern", abstract_building_inn_tavern, hauling_test_site, true},
        {"goblet in a temple", abstract_building_temple, hauling_test_site, false},
        {"goblet in a library", abstract_building_library, hauling_test_site, false},
        {"goblet of another site", abstract_building_inn_tavern, hauling_test_site + 1, false},
    };
    for (const stay_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        auto *box = place<building_boxst>(10, 10);
        if (c.location_type == abstract_building_inn_tavern)
            location<abstract_building_inn_tavernst>(3, {box});
        else if (c.location_type == abstract_building_temple)
            location<abstract_building_templest>(3, {box});
        else
            location<abstract_building_libraryst>(3, {box});
        box->site_id = c.site_id;
        box->location_id = 3;
        auto *goblet = make<item_gobletst>(0, 0, 10, 10);
        box->add_contained_item(*goblet);
        goblet->flags2 |= hauling_test_in_location2;
        hauling_resultst result;
        item_request_hauling(*goblet, result, false);
        EXPECT_EQ((goblet->flags2 & hauling_test_in_location2) != 0, c.stays);
        if (c.stays) {
            EXPECT_EQ(result.job, nullptr);
        }
    }
}

// ---------------------------------------------------------------- minecarts

TEST_F(HaulingPlaces, ACartThatRollsRestsOrWaitsAtItsStopIsLeftAlone) {
    struct cart_case {
        const char *name;
        std::function<void(cartst &)> change;
        bool left_alone;
    };
    const std::vector<cart_case> cases = {
        {"rested and off its stop", [](cartst &) {}, false},
        {"rolling", [](cartst &c) { c.vehicle->motion[4] = 3000; }, true},
        {"pushed", [](cartst &c) { c.vehicle->motion[8] = -1; }, true},
        {"rested five ticks", [](cartst &c) { c.vehicle->last_value = 5; }, true},
        {"on its current stop", [](cartst &c) { c.cart->x = c.stop->x, c.cart->y = c.stop->y; }, true},
        {"offset only", [](cartst &c) { c.vehicle->motion[0] = 50000; }, false},
    };
    for (const cart_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        hauling_tally.count.fill(0);
        hauling_dump_squares = {{10, 10, 0, 1}};
        cartst cart = route(2, 10, 4, 4);
        cart.cart->flags |= item_flag_dump;
        c.change(cart);
        hauling_resultst result;
        item_request_hauling(*cart.cart, result, true);
        EXPECT_EQ(result.job == nullptr, c.left_alone);
    }
}

TEST_F(HaulingPlaces, ACartAtAStopThatRefusesItsLoadUnloadsTowardTheStopsLinks) {
    building_stockpilest *given = pile(24, 28, 10, 14);
    building_stockpilest *nearer = pile(6, 8, 1, 3); // not linked
    building_stockpilest *taken = pile(12, 14, 10, 14); // taken from only
    cartst cart = route(2, 2, 2, 2);
    cart.route->vehicle_stops[0] = -1; // on no current stop
    link(*cart.stop, *given, hauling_stop_link_give_to);
    link(*cart.stop, *taken, hauling_stop_link_take_from);
    auto *bar = make<item_barst>(0, 0, 2, 2);
    move_into_container(*bar, *cart.cart);
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_stockpile);
    EXPECT_GE(result.job->pos.x, 24);
    EXPECT_TRUE(result.job->flags & hauling_job_flag_tied);
    (void)nearer;

    // A stop that wants the bar keeps it in the cart.
    accept_everything(cart.stop->settings);
    auto *kept = make<item_barst>(0, 0, 2, 2);
    move_into_container(*kept, *cart.cart);
    item_request_hauling(*kept, result, false);
    EXPECT_EQ(result.job, nullptr);
}

TEST_F(HaulingPlaces, ALinkedBarrelOnItsSquareIsLoadedIntoTheCartOfAStopTakingFromItsPile) {
    building_stockpilest *home = pile(1, 5, 1, 5);
    auto *b = barrel(*home, 3, 3);
    b->stockpile_link.stockpile_x = 3;
    b->stockpile_link.stockpile_y = 3;
    home->container_item_id.push_back(b->id);
    home->container_type.push_back(item_type_barrel);
    home->container_x.push_back(3);
    home->container_y.push_back(3);
    move_into_container(*make<item_meatst>(19, 0, 3, 3), *b);
    cartst cart = route(8, 3, 8, 4);
    accept_everything(cart.stop->settings);
    link(*cart.stop, *home, hauling_stop_link_give_to);
    hauling_resultst result;
    item_request_hauling(*b, result, false);
    EXPECT_EQ(result.job, nullptr); // the stop only gives to the pile

    cart.stop->links.clear();
    link(*cart.stop, *home, hauling_stop_link_take_from);
    item_request_hauling(*b, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_vehicle);
    EXPECT_EQ(job_item(*result.job, hauling_role_carried), b);
    EXPECT_EQ(job_item(*result.job, hauling_role_vehicle), cart.cart);
    EXPECT_EQ(result.job->flags & 0x4400, 0x4400);
    EXPECT_EQ(b->stockpile_link.stockpile_id, -1);
    EXPECT_TRUE(home->container_item_id.empty());
    EXPECT_EQ(hauling_tally.count[hauling_category_item], 1);
}

TEST_F(HaulingPlaces, ALinkedBarrelIsNotLoadedUnlessTheStopWantsAllItHolds) {
    struct load_case {
        const char *name;
        std::function<void(HaulingPlaces &, item_barrelst &, cartst &)> change;
    };
    const std::vector<load_case> cases = {
        {"empty barrel", [](HaulingPlaces &, item_barrelst &, cartst &) {}},
        {"refused contents",
         [](HaulingPlaces &t, item_barrelst &b, cartst &) {
             move_into_container(*t.make<item_meatst>(19, 0, 3, 3), b);
         }},
        {"cart in a job",
         [](HaulingPlaces &t, item_barrelst &b, cartst &c) {
             move_into_container(*t.make<item_barst>(0, 0, 3, 3), b);
             c.cart->flags |= item_flag_in_job;
         }},
        {"cart too small",
         [](HaulingPlaces &t, item_barrelst &b, cartst &c) {
             move_into_container(*t.make<item_barst>(0, 0, 3, 3), b);
             c.cart->itemdef->container_capacity = 10;
         }},
    };
    for (const load_case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        building_stockpilest *home = pile(1, 5, 1, 5);
        auto *b = barrel(*home, 3, 3);
        b->stockpile_link.stockpile_x = 3;
        b->stockpile_link.stockpile_y = 3;
        cartst cart = route(8, 3, 8, 4);
        accept_everything(cart.stop->settings);
        cart.stop->settings.category_word &= ~(1 << stockpile_category_food);
        link(*cart.stop, *home, hauling_stop_link_take_from);
        c.change(*this, *b, cart);
        hauling_resultst result;
        item_request_hauling(*b, result, false);
        EXPECT_TRUE(result.job == nullptr || result.job->job_type != job_type_store_in_vehicle);
        EXPECT_EQ(b->stockpile_link.stockpile_id, home->id);
    }
}

TEST_F(HaulingPlaces, AnItemInItsPileIsLoadedIntoAWaitingCartOfThePilesStop) {
    building_stockpilest *home = pile(1, 5, 1, 5);
    cartst cart = route(8, 3, 8, 4);
    accept_everything(cart.stop->settings);
    link(*cart.stop, *home, hauling_stop_link_take_from);
    auto *bar = make<item_barst>(0, 0, 3, 3);
    hauling_resultst result;
    item_request_hauling(*bar, result, false);
    ASSERT_NE(result.job, nullptr);
    EXPECT_EQ(result.job->job_type, job_type_store_in_vehicle);
    EXPECT_EQ(job_item(*result.job, hauling_role_vehicle), cart.cart);

    // Seeds are never loaded this way, nor is anything into a busy cart.
    auto *seeds = make<item_seedsst>(419, 0, 2, 2);
    item_request_hauling(*seeds, result, false);
    EXPECT_TRUE(result.job == nullptr || result.job->job_type != job_type_store_in_vehicle);
    cart.cart->flags |= item_flag_in_job;
    auto *second = make<item_barst>(0, 0, 4, 4);
    item_request_hauling(*second, result, false);
    EXPECT_EQ(result.job, nullptr);
}

} // namespace
