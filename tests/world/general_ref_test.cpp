#include "world/general_ref.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/compressed_file.h"
#include "history/entity.h"
#include "items/artifact.h"
#include "items/item.h"
#include "map/map_records_standin.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "units/activity.h"
#include "units/unit.h"
#include "world/general_ref_types.h"
#include "world/world.h"
#include "world/nemesis.h"
#include "world/world_records_standin.h"

namespace {

std::string general_ref_test_payload(const general_refst &ref) {
    return save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(ref.write_save(f)); });
}

// Payload widths by type code: the one-id classes take 4 bytes.
int general_ref_test_width(int32_t code) {
    switch (code) {
    case 5:
    case 46:
        return 12;
    case 7:
    case 8:
    case 16:
    case 48:
    case 60:
    case 61:
    case 62:
        return 8;
    case 37:
        return 5;
    case 47:
    case 55:
        return 16;
    case 50:
        return 2;
    case 56:
        return 20;
    default:
        return 4;
    }
}

// Codes whose set_id and get_id reach the id.
bool general_ref_test_has_id_ops(int32_t code) {
    return (code >= 0 && code <= 4) || code == 6 || (code >= 9 && code <= 45) || (code >= 57 && code <= 59);
}

TEST(GeneralRefFactory, MakesEveryCodeAndNothingOutsideTheRange) {
    for (int32_t code : {68, -1, INT_MAX, INT_MIN})
        EXPECT_EQ(general_ref_create_by_type(code), nullptr) << code;
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        auto ref = general_ref_create_by_type(code);
        ASSERT_NE(ref, nullptr) << code;
        EXPECT_EQ(ref->get_type(), code);
        auto copy = ref->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->get_type(), code);
        EXPECT_EQ(typeid(*copy), typeid(*ref)) << code;
    }
}

TEST(GeneralRefFactory, GivesTheStartingValues) {
    auto topic = general_ref_create_by_type(60);
    auto *t = dynamic_cast<general_ref_knowledge_scholar_flagst *>(topic.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->category, -1);
    EXPECT_EQ(t->flag, 0u);

    auto value = general_ref_create_by_type(62);
    auto *v = dynamic_cast<general_ref_value_levelst *>(value.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->value, -1);
    EXPECT_EQ(v->level, 0);

    auto interaction = general_ref_create_by_type(47);
    EXPECT_EQ(general_ref_test_payload(*interaction), save_bytes::words({-1, -1, -1, -1}));
    auto owner = general_ref_create_by_type(16);
    EXPECT_EQ(general_ref_test_payload(*owner), save_bytes::words({0, 0}));
    auto population = general_ref_create_by_type(55);
    EXPECT_EQ(general_ref_test_payload(*population), save_bytes::words({-1, -1, -1, 0}));
    auto creature = general_ref_create_by_type(56);
    EXPECT_EQ(general_ref_test_payload(*creature), save_bytes::words({-1, -1, -1, -1, 0}));
    for (int32_t code = 63; code <= 67; ++code)
        EXPECT_EQ(general_ref_test_payload(*general_ref_create_by_type(code)), save_bytes::words({-1})) << code;
}

TEST(GeneralRefSave, PayloadWidthOfEveryType) {
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        auto ref = general_ref_create_by_type(code);
        EXPECT_EQ(static_cast<int>(general_ref_test_payload(*ref).size()), general_ref_test_width(code)) << code;
    }
}

TEST(GeneralRefSave, ListOfOneTaggedBuildingIsThirteenBytes) {
    general_ref_listst refs;
    auto well = std::make_unique<general_ref_building_well_tagst>();
    well->id = 12;
    well->tag = 3;
    refs.push_back(std::move(well));
    std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(general_refs_write(f, refs)); });
    EXPECT_EQ(bytes, save_bytes::words({1, 37, 12}) + std::string(1, '\x03'));
}

TEST(GeneralRefSave, PayloadsInFieldOrder) {
    general_ref_spherest sphere;
    sphere.sphere = 0x1234;
    EXPECT_EQ(general_ref_test_payload(sphere), save_bytes::le16(0x1234));

    general_ref_item_typest kind;
    kind.item_type = 7;
    kind.item_subtype = 2;
    kind.mat_type = 219;
    kind.mat_index = 300;
    EXPECT_EQ(general_ref_test_payload(kind),
              save_bytes::words({7, 2}) + save_bytes::le16(219) + save_bytes::le16(300));

    general_ref_mapsquarest square;
    square.tile_type = 5;
    square.mat_type = 0;
    square.mat_index = 70000;
    EXPECT_EQ(general_ref_test_payload(square), save_bytes::le16(5) + save_bytes::le16(0) + save_bytes::words({70000}));
}

// Every type reads back from its own bytes and writes the same bytes again,
// and so does its copy: no field is lost on the way.
TEST(GeneralRefSave, EveryTypeRoundTripsThroughItsPayloadAndItsCopy) {
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        std::string payload;
        for (int i = 0; i < general_ref_test_width(code); ++i)
            payload += static_cast<char>(i + 1);
        auto ref = general_ref_create_by_type(code);
        save_bytes::read_content(payload,
                                 [&](compressed_filest &f) { EXPECT_TRUE(ref->read_save(f, current_save_version)); });
        EXPECT_EQ(general_ref_test_payload(*ref), payload) << code;
        EXPECT_EQ(general_ref_test_payload(*ref->clone()), payload) << code;
    }
}

TEST(GeneralRefSave, ListRoundTripsEveryTypeInOrder) {
    general_ref_listst refs;
    for (int32_t code = 0; code < general_ref_type_count; ++code)
        refs.push_back(general_ref_create_by_type(code));
    auto *creature = dynamic_cast<general_ref_creaturest *>(refs[56].get());
    creature->race = 4;
    creature->caste = 1;
    creature->extra_1 = 8;
    creature->extra_2 = 9;
    creature->flags = general_ref_flag_animated | general_ref_flag_ghostly;
    std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(general_refs_write(f, refs)); });

    for (bool compressed : {true, false}) {
        general_ref_listst back;
        save_bytes::read_content(
            bytes, [&](compressed_filest &f) { EXPECT_TRUE(general_refs_read(f, back, current_save_version)); },
            compressed);
        ASSERT_EQ(back.size(), refs.size());
        for (int32_t code = 0; code < general_ref_type_count; ++code)
            EXPECT_EQ(back[code]->get_type(), code);
        auto *c = dynamic_cast<general_ref_creaturest *>(back[56]->clone().release());
        ASSERT_NE(c, nullptr);
        std::unique_ptr<general_refst> owned(c);
        EXPECT_EQ(general_ref_test_payload(*c), save_bytes::words({4, 1, 8, 9, 3}));
    }
}

// Figure materials carry figure ids, which the 16-bit save field cannot hold.
TEST(GeneralRefSave, FigureMaterialIndexTooWideIsSavedAsNoneAndLogged) {
    general_ref_item_typest kind;
    kind.item_type = 1;
    kind.item_subtype = -1;
    kind.mat_type = 219;
    kind.mat_index = 40000;
    std::string log;
    std::string bytes = save_bytes::content_of([&](compressed_filest &f) {
        EXPECT_TRUE(kind.write_save(f));
        std::ifstream in("errorlog.txt", std::ios::binary);
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    EXPECT_EQ(bytes, save_bytes::words({1, -1}) + save_bytes::le16(219) + save_bytes::le16(-1));
    EXPECT_NE(log.find("40000"), std::string::npos) << log;
    EXPECT_EQ(kind.mat_index, 40000); // the record in memory keeps it

    kind.mat_index = 32767;
    general_ref_item_typest back;
    save_bytes::read_content(general_ref_test_payload(kind),
                             [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(back.mat_index, 32767);
}

TEST(GeneralRefIds, OnlyTheIdClassesAnswerSetIdAndGetId) {
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        auto ref = general_ref_create_by_type(code);
        ref->set_id(41);
        EXPECT_EQ(ref->get_id(), general_ref_test_has_id_ops(code) ? 41 : -1) << code;
    }
    general_ref_sitest site;
    site.id = 9;
    site.set_id(5);
    EXPECT_EQ(site.id, 9);
    EXPECT_EQ(site.get_id(), -1);
}

TEST(GeneralRefIds, OnlyTheLocationAnswersLocations) {
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        auto ref = general_ref_create_by_type(code);
        ref->set_location(3, 4, 5);
        int32_t x = 100, y = 100, z = 100;
        ref->get_location(x, y, z);
        if (code == 46) {
            EXPECT_EQ(x, 3);
            EXPECT_EQ(y, 4);
            EXPECT_EQ(z, 5);
        } else {
            EXPECT_EQ(x + y + z, 300) << code;
        }
    }
}

TEST(GeneralRefTexts, AreEmptyAndEmptyTheCallersString) {
    auto ref = general_ref_create_by_type(54);
    std::string text = "old";
    ref->get_name(text);
    EXPECT_EQ(text, "");
    text = "old";
    ref->get_description(0, text);
    EXPECT_EQ(text, "");
}

// ---------------------------------------------------------------- lookups

struct general_ref_test_eventst : activity_eventst {
    int32_t get_type() const override { return 0; }
};

class GeneralRefLookups : public FreshWorld {
protected:
    static constexpr int32_t target_id = 7;

    void SetUp() override {
        FreshWorld::SetUp();
        file_records();
    }
    void TearDown() override {
        world.buildings->all_buildings.clear();
        FreshWorld::TearDown();
    }

    // One record of every kind with the target id, between two others.
    void file_records() {
        for (int32_t id : {2, target_id, 11}) {
            auto item = std::make_unique<itemst>(true);
            item->id = id;
            world.items.insert(std::move(item));
            auto unit = std::make_unique<unitst>(true);
            unit->id = id;
            world.units.insert(std::move(unit));
            auto building = std::make_unique<buildingst>();
            building->id = id;
            world.buildings->all_buildings.push_back(std::move(building));
            auto entity = std::make_unique<entityst>(true);
            entity->id = id;
            world.entities.insert(std::move(entity));
            auto artifact = std::make_unique<artifactst>(true);
            artifact->id = id;
            world.artifacts.insert(std::move(artifact));
            auto nemesis = std::make_unique<nemesisst>();
            nemesis->id = id;
            world.nemesis.all.insert(std::move(nemesis));
            auto projectile = std::make_unique<projst>();
            projectile->id = id;
            world.projectiles.push_back(std::move(projectile));
            auto activity = std::make_unique<activity_entryst>(true);
            activity->id = id;
            for (int32_t event_id : {0, 1, 2}) {
                auto event = std::make_unique<general_ref_test_eventst>();
                event->event_id = event_id;
                event->activity_id = id;
                activity->events.push_back(std::move(event));
            }
            world.activities.insert(std::move(activity));
        }
    }

    // Which lookups give a record, as a bit per lookup.
    static int found_mask(const general_refst &ref) {
        return (ref.get_item() ? 1 : 0) | (ref.get_unit() ? 2 : 0) | (ref.get_projectile() ? 4 : 0) |
               (ref.get_building() ? 8 : 0) | (ref.get_entity() ? 16 : 0) | (ref.get_artifact() ? 32 : 0) |
               (ref.get_nemesis() ? 64 : 0) | (ref.get_activity_event() ? 128 : 0);
    }
    static int expected_mask(int32_t code) {
        if (code == 4 || code == 10 || code == 11)
            return 1;
        if (code == 9 || (code >= 13 && code <= 29) || (code >= 57 && code <= 59))
            return 2;
        if (code == 12)
            return 4;
        if (code >= 30 && code <= 41)
            return 8;
        if (code >= 42 && code <= 45)
            return 16;
        if (code == 0 || code == 1)
            return 32;
        if (code == 2 || code == 3)
            return 64;
        if (code == 61)
            return 128;
        return 0;
    }
};

TEST_F(GeneralRefLookups, EachClassReachesItsOwnKindOfRecord) {
    for (int32_t code = 0; code < general_ref_type_count; ++code) {
        auto ref = general_ref_create_by_type(code);
        ref->set_id(target_id);
        if (auto *event = dynamic_cast<general_ref_activity_eventst *>(ref.get())) {
            event->activity_id = target_id;
            event->event_id = 1;
        }
        EXPECT_EQ(found_mask(*ref), expected_mask(code)) << code;
    }
}

TEST_F(GeneralRefLookups, FindTheRecordWithTheId) {
    general_ref_unit_patientst patient;
    patient.id = target_id;
    ASSERT_NE(patient.get_unit(), nullptr);
    EXPECT_EQ(patient.get_unit()->id, target_id);
    general_ref_contained_in_itemst container;
    container.id = 11;
    EXPECT_EQ(container.get_item()->id, 11);
    general_ref_building_destinationst destination;
    destination.id = 2;
    EXPECT_EQ(destination.get_building()->id, 2);
    general_ref_activity_eventst event;
    event.activity_id = 11;
    event.event_id = 2;
    ASSERT_NE(event.get_activity_event(), nullptr);
    EXPECT_EQ(event.get_activity_event()->activity_id, 11);
    EXPECT_EQ(event.get_activity_event()->event_id, 2);
    event.event_id = 3;
    EXPECT_EQ(event.get_activity_event(), nullptr);
}

TEST_F(GeneralRefLookups, NoneForMinusOneOrAMissingId) {
    for (int32_t id : {-1, 5}) {
        for (int32_t code = 0; code < general_ref_type_count; ++code) {
            auto ref = general_ref_create_by_type(code);
            ref->set_id(id);
            EXPECT_EQ(found_mask(*ref), 0) << code << " id " << id;
        }
    }
}

TEST_F(GeneralRefLookups, DeletedTargetGivesNullAndTheReferenceStays) {
    general_ref_listst refs;
    refs.push_back(std::make_unique<general_ref_unit_patientst>());
    refs.back()->set_id(target_id);
    refs.push_back(std::make_unique<general_ref_is_artifactst>());
    refs.back()->set_id(target_id);
    ASSERT_NE(refs[0]->get_unit(), nullptr);
    ASSERT_NE(refs[1]->get_artifact(), nullptr);
    ASSERT_TRUE(world.units.erase_id(target_id));
    ASSERT_TRUE(world.artifacts.erase_id(target_id));
    EXPECT_EQ(refs[0]->get_unit(), nullptr);
    EXPECT_EQ(refs[1]->get_artifact(), nullptr);
    EXPECT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0]->get_id(), target_id);
}

// ---------------------------------------------------------------- damaged saves

struct general_ref_test_damage_case {
    const char *name;
    std::string content;
    size_t kept; // references appended before the damage
};

TEST(GeneralRefDamage, ListsThatCannotBeReadReachTheDamageHandler) {
    const std::vector<general_ref_test_damage_case> cases = {
        {"code past the table", save_bytes::words({1, 68, 5}), 0},
        {"negative code", save_bytes::words({2, 13, 5, -1, 5}), 1},
        {"negative count", save_bytes::words({-1}), 0},
        {"huge count", save_bytes::words({INT_MAX, 13, 5}), 0},
        {"cut payload", save_bytes::words({1, 56, 1, 2}), 0},
        {"cut type code", save_bytes::words({2, 56, 1, 2, 3, 4, 5}) + std::string(2, '\0'), 1},
        {"cut count", std::string(3, '\0'), 0},
        {"cut short payload", save_bytes::words({1, 50}) + std::string(1, '\0'), 0},
    };
    for (const auto &c : cases) {
        for (bool compressed : {true, false}) {
            save_bytes::DamageCounter damage;
            general_ref_listst refs;
            bool ok = true;
            save_bytes::read_content(
                c.content, [&](compressed_filest &f) { ok = general_refs_read(f, refs, current_save_version); },
                compressed);
            EXPECT_FALSE(ok) << c.name;
            EXPECT_EQ(save_bytes::DamageCounter::reports(), 1) << c.name;
            EXPECT_EQ(refs.size(), c.kept) << c.name;
            for (const auto &ref : refs)
                EXPECT_NE(ref, nullptr) << c.name;
        }
    }
}

TEST(GeneralRefDamage, ReaderByTypeConsumesOnlyTheCode) {
    save_bytes::read_content(save_bytes::words({68, 13}), [&](compressed_filest &f) {
        EXPECT_EQ(general_ref_read_by_type(f), nullptr);
        auto next = general_ref_read_by_type(f);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->get_type(), 13);
    });
}

TEST(GeneralRefOptional, RoundTripsAndRejectsABadCode) {
    general_ref_locationst where;
    where.set_location(1, 2, 3);
    std::string bytes = save_bytes::content_of([&](compressed_filest &f) {
        EXPECT_TRUE(general_ref_write_optional(f, &where));
        EXPECT_TRUE(general_ref_write_optional(f, nullptr));
    });
    EXPECT_EQ(bytes, std::string(1, '\x01') + save_bytes::words({46, 1, 2, 3}) + std::string(1, '\0'));
    save_bytes::read_content(bytes, [&](compressed_filest &f) {
        std::unique_ptr<general_refst> first, second = general_ref_create_by_type(0);
        EXPECT_TRUE(general_ref_read_optional(f, first, current_save_version));
        EXPECT_TRUE(general_ref_read_optional(f, second, current_save_version));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(general_ref_test_payload(*first), save_bytes::words({1, 2, 3}));
        EXPECT_EQ(second, nullptr);
    });

    save_bytes::DamageCounter damage;
    save_bytes::read_content(std::string(1, '\x01') + save_bytes::words({99, 0}), [&](compressed_filest &f) {
        std::unique_ptr<general_refst> ref;
        EXPECT_FALSE(general_ref_read_optional(f, ref, current_save_version));
        EXPECT_EQ(ref, nullptr);
    });
    EXPECT_EQ(save_bytes::DamageCounter::reports(), 1);
}

} // namespace
