#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_directory.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "core/compressed_file.h"
#include "items/item.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

using save_bytes::words;

std::string building_body(buildingst &b) {
    return save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(b.write_save(f)); });
}

// Reads the body into a fresh building of the same type; false when the reader fails.
std::unique_ptr<buildingst> building_read_body(int32_t type, const std::string &bytes, int32_t version,
                                               bool *ok = nullptr) {
    std::unique_ptr<buildingst> b = building_allocate(type, true);
    bool result = false;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { result = b->read_save(f, version); });
    if (ok != nullptr)
        *ok = result;
    return b;
}

unitst *building_save_add_unit(int32_t id) {
    auto unit = std::make_unique<unitst>(true);
    unit->id = id;
    unitst *raw = unit.get();
    world.units.insert(std::move(unit));
    return raw;
}

itemst *building_save_add_item(int32_t id) {
    auto item = std::make_unique<itemst>(true);
    item->id = id;
    itemst *raw = item.get();
    world.items.insert(std::move(item));
    return raw;
}

class BuildingSave : public FreshWorld {
protected:
    ScopedWorkDir dir; // the error log goes here

    // Writes with `write` and reads back with `read` in this folder.
    void round_trip(const std::function<void(compressed_filest &)> &write,
                    const std::function<void(compressed_filest &)> &read) {
        save_bytes::round_trip_file("body.dat", false, write, read);
    }
};

} // namespace

TEST_F(BuildingSave, EveryTypeRoundTripsToTheSameBytes) {
    unitst *unit = building_save_add_unit(5);
    itemst *item = building_save_add_item(6);
    buildingst *neighbour = building_create_by_type(building_type::table);
    for (int16_t type = 0; type < building_type::count; ++type) {
        buildingst *b = building_create_by_type(type);
        b->x1 = 1, b->y1 = 2, b->x2 = 3, b->y2 = 4, b->centre_x = 2, b->centre_y = 3, b->z = 7;
        b->room_x = 1, b->room_y = 2, b->room_width = 3, b->room_height = 3;
        b->room_extents = {1, 0, 1, 1, 1, 0, 0, 1, 1};
        b->name = "Hall of " + std::to_string(type);
        b->owner_id = 5, b->owner = unit;
        b->unit_entries = {{unit, 42}};
        b->activities = {{3, 4}};
        b->children = {neighbour};
        b->site_id = 8, b->location_id = 9;
        b->specific_refs = {{2, 77}};
        if (auto *actual = dynamic_cast<building_actualst *>(b)) {
            actual->build_stage = 1;
            actual->contained_items = {{item, building_use_built_in}};
            actual->design = std::make_unique<building_design>();
            actual->design->design_flags = 3;
            actual->design->build_event_id = 12;
        }
        b->set_subtype(2);
        const std::string first = building_body(*b);
        bool ok = false;
        std::unique_ptr<buildingst> copy = building_read_body(type, first, current_save_version, &ok);
        ASSERT_TRUE(ok) << type;
        EXPECT_EQ(building_body(*copy), first) << type;
        EXPECT_EQ(copy->name, b->name);
        EXPECT_EQ(copy->owner, unit);
        EXPECT_EQ(copy->get_subtype(), b->get_subtype()) << type;
    }
}

TEST_F(BuildingSave, ClassFieldsLandInPlace) {
    // A door's part follows the item-built part: flags, then the close timer.
    auto *door = dynamic_cast<building_doorst *>(building_create_by_type(building_type::door));
    door->door_flags = 0x71, door->close_timer = 2;
    const std::string bytes = building_body(*door);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), save_bytes::le16(0x71) + save_bytes::le16(2));

    auto *zone = dynamic_cast<building_civzonest *>(building_create_by_type(building_type::civzone));
    zone->zone_list = {4, 5};
    const std::string zone_bytes = building_body(*zone);
    EXPECT_EQ(zone_bytes.substr(zone_bytes.size() - 12), words({2, 4, 5}));

    // The construction keeps its type as int16 and widens it back.
    auto *wall = dynamic_cast<building_constructionst *>(building_create_by_type(building_type::construction));
    wall->construction_type = 36;
    auto copy = building_read_body(building_type::construction, building_body(*wall), current_save_version);
    EXPECT_EQ(dynamic_cast<building_constructionst *>(copy.get())->construction_type, 36);
}

TEST_F(BuildingSave, NamesOwnersAndVersions) {
    buildingst *b = building_create_by_type(building_type::bed);
    b->name = std::string(9999, 'a');
    EXPECT_EQ(building_read_body(building_type::bed, building_body(*b), 1555)->name, b->name);
    b->name = std::string(10000, 'a');
    EXPECT_EQ(building_read_body(building_type::bed, building_body(*b), 1555)->name, "");
    b->name = std::string(70000, 'a'); // would wrap to a short length as int16
    EXPECT_EQ(building_read_body(building_type::bed, building_body(*b), 1555)->name, "");

    b->owner_id = -1, b->pending_owner_id = 7;
    EXPECT_EQ(building_read_body(building_type::bed, building_body(*b), 1555)->owner_id, 7);
    EXPECT_EQ(b->owner_id, 7);

    // The base record alone: an older file has no site and location pair.
    buildingst base(true);
    base.site_id = 3, base.location_id = 4;
    std::string bytes = building_body(base);
    bytes.resize(bytes.size() - 8);
    buildingst old(true);
    bool ok = false;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { ok = old.read_save(f, 1481); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(old.site_id, -1);
    EXPECT_EQ(old.location_id, -1);
}

TEST_F(BuildingSave, OldZonesReadTheirOwnSiteAndOnlyTheCountsTheyHad) {
    building_civzonest zone(true);
    zone.site_id = 1, zone.location_id = 2;
    const std::string base =
        save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(zone.buildingst::write_save(f)); });
    const std::string hospital = words({0, 5, 75000, 50000, 5, 750, 2, 750, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string settings = words({-1, -1, 0, 0, 0, 0}) + save_bytes::le16(0) + hospital;
    // zone type 9, no assignments, then the old site pair.
    const std::string head = words({9, 0, 0, 11, 12});

    building_civzonest v1500(true);
    bool ok = false;
    save_bytes::read_content(base + head + settings + words({3, 4}),
                             [&](compressed_filest &f) { ok = v1500.read_save(f, 1500); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(v1500.site_id, 11);
    EXPECT_EQ(v1500.location_id, 12);
    EXPECT_EQ(v1500.zone_count, 3);
    EXPECT_EQ(v1500.zone_count_b, 4);

    building_civzonest v1466(true);
    save_bytes::read_content(base + head + settings + words({3}),
                             [&](compressed_filest &f) { ok = v1466.read_save(f, 1466); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(v1466.zone_count, 3);
    EXPECT_EQ(v1466.zone_count_b, 0);
    EXPECT_TRUE(v1466.zone_list.empty());
}

TEST_F(BuildingSave, IdsThatNameNothingAreDropped) {
    buildingst *a = building_create_by_type(building_type::chair);
    buildingst *b = building_create_by_type(building_type::chair);
    buildingst *c = building_create_by_type(building_type::chair);
    unitst *unit = building_save_add_unit(1);
    itemst *item = building_save_add_item(2);
    jobst *job = job_new().release();
    job_list_add(world.job_list, *job);

    building_bedst orphan(true);
    orphan.children = {b, c};
    orphan.unit_entries = {{unit, 3}};
    orphan.contained_items = {{item, building_use_held}};
    std::string bytes = building_body(orphan);
    // Swap in ids that name nothing: a child 99 between b and c, a unit entry
    // and an item of nobody, and two jobs of which one exists.
    orphan.contained_items.clear();
    buildingst *gone = building_create_by_type(building_type::chair);
    orphan.children = {b, gone, c};
    orphan.jobs = {job};
    const std::string with_gone = building_body(orphan);
    orphan.jobs.clear(); // the world's list owns the job
    world.buildings->delete_building(gone);

    bool ok = false;
    auto read = building_read_body(building_type::bed, with_gone, 1555, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(read->children, (std::vector<buildingst *>{b, c}));
    ASSERT_EQ(read->jobs.size(), 1u);
    EXPECT_EQ(read->jobs[0], job);
    read->jobs.clear();
    (void)a;

    // Entries whose unit or item is gone.
    world.units.erase_id(1);
    world.items.erase_id(2);
    auto dropped = building_read_body(building_type::bed, bytes, 1555, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(dropped->unit_entries.empty());
    EXPECT_TRUE(dynamic_cast<building_actualst *>(dropped.get())->contained_items.empty());
    orphan.children.clear();
    orphan.unit_entries.clear();
}

TEST_F(BuildingSave, CagesAndZonesLogTheAssignmentsTheyDrop) {
    building_save_add_unit(4);
    building_save_add_item(6);
    building_cagest cage(true);
    cage.assigned_units = {4, 5};
    cage.assigned_items = {6, 7};
    building_cagest cage_copy(true);
    round_trip([&](compressed_filest &f) { ASSERT_TRUE(cage.write_save(f)); },
               [&](compressed_filest &f) { ASSERT_TRUE(cage_copy.read_save(f, 1555)); });
    EXPECT_EQ(cage_copy.assigned_units, std::vector<int32_t>{4});
    EXPECT_EQ(cage_copy.assigned_items, std::vector<int32_t>{6});

    building_civzonest zone(true);
    zone.id = 30;
    zone.zone_type = 9;
    zone.assigned_units = {8, 4};
    zone.assigned_items = {6, 9};
    building_civzonest zone_copy(true);
    round_trip([&](compressed_filest &f) { ASSERT_TRUE(zone.write_save(f)); },
               [&](compressed_filest &f) { ASSERT_TRUE(zone_copy.read_save(f, 1555)); });
    EXPECT_EQ(zone_copy.assigned_units, std::vector<int32_t>{4});
    EXPECT_EQ(dir.read("errorlog.txt"), "Cage: Null Unit Assignment\r\n"
                                        "Cage: Null Item Assignment\r\n"
                                        "Civ Zone Activity Zone 30: Null Unit Assignment (Id 8)\r\n"
                                        "Civ Zone Activity Zone 30: Null Item Assignment (Id 9)\r\n");
}

TEST_F(BuildingSave, HostileBodiesAreDamageNotAllocations) {
    save_bytes::DamageCounter damage;
    buildingst b(true);
    const std::string good = building_body(b);
    // Offsets in the base record: room width at 46, height at 50, the mask
    // byte at 54, the specific-reference count at 75 (no mask).
    struct row {
        const char *what;
        std::vector<std::pair<size_t, int32_t>> words;
        bool mask;
    };
    const row rows[] = {
        {"huge mask box", {{46, 100000}, {50, 100000}}, true},
        {"negative mask box", {{46, 4}, {50, -5}}, true},
        {"mask bigger than the bytes left", {{46, 30}, {50, 30}}, true},
        {"negative specific-ref count", {{75, -1}}, false},
        {"huge specific-ref count", {{75, 0x7fffffff}}, false},
    };
    for (const row &r : rows) {
        std::string bytes = good;
        for (const auto &[at, value] : r.words)
            bytes.replace(at, 4, save_bytes::le32(value));
        if (r.mask)
            bytes[54] = 1;
        buildingst victim(true);
        bool ok = true;
        const int before = save_bytes::DamageCounter::reports();
        save_bytes::read_content(
            bytes, [&](compressed_filest &f) { ok = victim.read_save(f, 1555); }, false);
        EXPECT_FALSE(ok) << r.what;
        EXPECT_GT(save_bytes::DamageCounter::reports(), before) << r.what;
        EXPECT_LT(victim.room_extents.size(), 1000u) << r.what;
    }
    // Every cut of a full body fails cleanly.
    building_trapst trap(true);
    trap.name = "snare";
    const std::string full = building_body(trap);
    for (size_t n = 0; n < full.size(); n += 7) {
        building_trapst victim(true);
        bool ok = true;
        save_bytes::read_content(
            full.substr(0, n), [&](compressed_filest &f) { ok = victim.read_save(f, 1555); }, false);
        EXPECT_FALSE(ok) << n;
    }
}

TEST_F(BuildingSave, DirectoryRoundTripRebuildsListsAndPointers) {
    buildingst *bed = building_create_by_type(building_type::bed);
    auto *smelter = building_create_by_type(building_type::furnace);
    smelter->set_subtype(4);
    buildingst *idle = building_create_by_type(building_type::chair);
    bed->add_to_world_lists(*world.buildings, true);
    smelter->add_to_world_lists(*world.buildings, true);
    bed->children = {idle};
    const int32_t bed_id = bed->id, smelter_id = smelter->id, idle_id = idle->id;

    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) {
        ASSERT_TRUE(save_allocate_records(f));
        ASSERT_TRUE(save_building_bodies(f));
    });
    world.buildings->clear();
    bool ok = false;
    save_bytes::read_content(
        bytes, [&](compressed_filest &f) { ok = load_fixup_pointers(f) && load_building_bodies(f, 1555); });
    ASSERT_TRUE(ok);
    world_sav_read_step();
    building_handlerst &h = *world.buildings;
    ASSERT_EQ(h.all_buildings.size(), 3u);
    EXPECT_EQ(h.lists[building_list::active_buildings].size(), 2u);
    EXPECT_TRUE(h.in_list(building_list::magma_smelters, h.find(smelter_id)));
    EXPECT_TRUE(h.in_list(building_list::chairs, h.find(idle_id))); // every building joins its class lists
    EXPECT_EQ(h.find(bed_id)->children, std::vector<buildingst *>{h.find(idle_id)});
    EXPECT_TRUE(h.lists[building_list::save_order_list].empty());
}

TEST_F(BuildingSave, LostActiveIdsAreLoggedAndSkipped) {
    const std::string bytes = words({1, 4, building_type::bed, 2, 4, 99});
    bool ok = false;
    round_trip([&](compressed_filest &f) { f.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size())); },
               [&](compressed_filest &f) { ok = load_fixup_pointers(f); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(world.buildings->lists[building_list::active_buildings].size(), 1u);
    EXPECT_EQ(dir.read("errorlog.txt"), "NULL play building on load: id #99\r\n");
    world.buildings->lists[building_list::save_order_list].clear();
}

TEST_F(BuildingSave, DirectoryTypesThatMakeNoBuildingEndTheProgram) {
    for (int32_t type : {53, -1}) {
        const std::string bytes = words({1, 4, type, 0});
        EXPECT_EXIT(save_bytes::read_content(bytes, [](compressed_filest &f) { load_fixup_pointers(f); }),
                    ::testing::ExitedWithCode(1), "FATAL ERROR");
    }
    // A repeated id would misplace every body after it.
    save_bytes::DamageCounter damage;
    bool ok = true;
    save_bytes::read_content(words({2, 4, 0, 4, 0, 0}), [&](compressed_filest &f) { ok = load_fixup_pointers(f); });
    EXPECT_FALSE(ok);
    world.buildings->lists[building_list::save_order_list].clear();
}
