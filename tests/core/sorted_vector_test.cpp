#include "core/sorted_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

struct Rec {
    int32_t id;
};
struct Rec16 {
    int16_t id;
};

std::vector<int32_t> ids_of(const std::vector<Rec *> &v) {
    std::vector<int32_t> out;
    for (Rec *r : v)
        out.push_back(r->id);
    return out;
}

// Odd ids 1, 3, ..., 2n-1 so that every even id falls in a gap.
struct OddRecords {
    std::vector<Rec> storage;
    std::vector<Rec *> v;
    explicit OddRecords(int n) : storage(n) {
        for (int i = 0; i < n; i++) {
            storage[i].id = 2 * i + 1;
            v.push_back(&storage[i]);
        }
    }
};

} // namespace

TEST(SortedVectorLookup, NoneAndEmptyGiveNull) {
    std::vector<Rec *> empty;
    OddRecords some(5);
    for (const std::vector<Rec *> *v : {&empty, &some.v}) {
        EXPECT_EQ(find_building_by_id_in(*v, -1), nullptr);
        EXPECT_EQ(find_item_by_id_in(*v, -1), nullptr);
        EXPECT_EQ(find_unit_by_id_in(*v, -1), nullptr);
        EXPECT_EQ(find_in_range_by_lead_id(*v, -1), nullptr);
        EXPECT_EQ(find_history_event_by_id(*v, -1), nullptr);
        EXPECT_EQ(binsearch_by_lead_id(*v, -1), nullptr);
        EXPECT_EQ(binsearch_range_by_lead_id(*v, 0, static_cast<int32_t>(v->size()) - 1, -1), nullptr);
        EXPECT_EQ(binsearch_ptr_vector_index_by_key(*v, -1), -1);
    }
    EXPECT_EQ(binsearch_unit_by_id(empty, 3), nullptr);
    EXPECT_EQ(sorted_vector_index_of_int({}, 4), -1);
    EXPECT_EQ(sorted_vector_index_of_int({}, -1), -1);
    EXPECT_EQ(sorted_vector_index_of_int({-1, 3}, -1), -1); // -1 is never looked for
    EXPECT_EQ(sorted_vector_index_of_int({-1, 3}, 3), 1);
}

TEST(SortedVectorLookup, FindsEveryPresentKeyAndNoGapInAnySize) {
    for (int n = 0; n <= 40; n++) {
        OddRecords recs(n);
        for (int k = -3; k <= 2 * n + 2; k++) {
            Rec *got = binsearch_by_lead_id(recs.v, k);
            int32_t index = binsearch_ptr_vector_index_by_key(recs.v, k);
            if (k > 0 && k % 2 == 1 && k < 2 * n) {
                ASSERT_NE(got, nullptr) << n << " " << k;
                EXPECT_EQ(got->id, k);
                EXPECT_EQ(index, (k - 1) / 2);
            } else {
                EXPECT_EQ(got, nullptr) << n << " " << k;
                EXPECT_EQ(index, -1);
            }
        }
    }
}

TEST(SortedVectorLookup, MissesOutsideTheRangeTakeFewProbes) {
    OddRecords recs(1000);
    int probes = 0;
    auto counting = [&probes](Rec *r) {
        probes++;
        return r->id;
    };
    int limit = static_cast<int>(std::log2(1000.0)) + 1;
    for (int32_t k : {-5, 0, 2000, 5000}) {
        probes = 0;
        EXPECT_EQ(sorted_index_of(recs.v, k, counting), -1);
        EXPECT_LE(probes, limit) << k;
    }
}

TEST(SortedVectorLookup, RangeSearchOnlyLooksBetweenBounds) {
    OddRecords recs(10); // ids 1..19
    EXPECT_EQ(binsearch_range_by_lead_id(recs.v, 2, 5, 7)->id, 7);
    EXPECT_EQ(binsearch_range_by_lead_id(recs.v, 2, 5, 1), nullptr);
    EXPECT_EQ(binsearch_range_by_lead_id(recs.v, 2, 5, 19), nullptr);
    // Bounds outside the vector are clamped rather than read.
    EXPECT_EQ(binsearch_range_by_lead_id(recs.v, -4, 50, 19)->id, 19);
}

TEST(SortedVectorInsert, PlacesRefusesAndAppends) {
    Rec r[6] = {{10}, {20}, {5}, {15}, {20}, {30}};
    std::vector<Rec *> v;
    EXPECT_EQ(sorted_vector_insert_unit(v, &r[0]), 0);
    EXPECT_EQ(sorted_vector_insert_unit(v, &r[1]), 1);     // appended, old count
    EXPECT_EQ(sorted_vector_insert_item(v, &r[2]), 0);     // before all
    EXPECT_EQ(sorted_vector_insert_building(v, &r[3]), 2); // between 10 and 20
    EXPECT_EQ(sorted_vector_insert_histfig(v, &r[4]), -1); // id 20 present
    EXPECT_EQ(ids_of(v), (std::vector<int32_t>{5, 10, 15, 20}));
    EXPECT_EQ(v[3], &r[1]);
    EXPECT_EQ(site_vector_insert_sorted(v, &r[5]), 4);
    Rec *none = nullptr;
    EXPECT_EQ(sorted_vector_insert_by_lead_id(v, none), -1);
    EXPECT_EQ(v.size(), 5u);
}

TEST(SortedVectorInsert, InRangeRefusesFoundAndAppendsAtEnd) {
    Rec r[4] = {{1}, {9}, {5}, {3}};
    std::vector<Rec *> v;
    sorted_vector_insert_in_range(v, &r[0], 0, -1);
    sorted_vector_insert_in_range(v, &r[1], 0, 0);
    sorted_vector_insert_in_range(v, &r[2], 0, 1);
    sorted_vector_insert_in_range(v, &r[2], 0, 2); // refused
    sorted_vector_insert_in_range(v, &r[3], 0, 2);
    EXPECT_EQ(ids_of(v), (std::vector<int32_t>{1, 3, 5, 9}));
}

TEST(SortedVectorRemove, OnlyTheGivenPointer) {
    Rec a{1}, b{2}, c{3}, impostor{2}, stranger{7};
    std::vector<Rec *> v;
    sorted_vector_remove_building(v, &a); // empty: nothing
    EXPECT_TRUE(v.empty());
    for (Rec *r : {&a, &b, &c})
        sorted_vector_add_by_lead_id(v, r);
    sorted_vector_remove_by_lead_id(v, &impostor); // same id, other record
    sorted_vector_remove_by_lead_id(v, &stranger);
    sorted_vector_remove_by_lead_id(v, static_cast<Rec *>(nullptr));
    EXPECT_EQ(v.size(), 3u);
    sorted_vector_remove_by_record_id(v, &b);
    EXPECT_EQ(ids_of(v), (std::vector<int32_t>{1, 3}));
}

TEST(SortedVectorModel, InsertsAndRemovesKeepStrictOrder) {
    std::mt19937 gen(7);
    std::vector<Rec> storage(200);
    for (int i = 0; i < 200; i++)
        storage[i].id = i - 20; // includes negative ids
    std::vector<Rec *> v;
    std::set<int32_t> model;
    for (int step = 0; step < 3000; step++) {
        Rec *r = &storage[gen() % storage.size()];
        if (gen() % 3) {
            int32_t got = sorted_vector_insert_by_record_id(v, r);
            bool fresh = model.insert(r->id).second;
            EXPECT_EQ(got, fresh ? std::distance(model.begin(), model.find(r->id)) : -1);
        } else {
            sorted_vector_remove_by_record_id(v, r);
            model.erase(r->id);
        }
        ASSERT_EQ(ids_of(v), std::vector<int32_t>(model.begin(), model.end()));
    }
}

TEST(SortedVectorOwning, RefusedRecordStaysWithCaller) {
    std::vector<std::unique_ptr<Rec>> v;
    auto a = std::make_unique<Rec>(Rec{4});
    auto b = std::make_unique<Rec>(Rec{2});
    auto dup = std::make_unique<Rec>(Rec{4});
    Rec *braw = b.get();
    EXPECT_EQ(army_vector_insert_sorted(v, std::move(a)), 0);
    EXPECT_EQ(army_vector_insert_sorted(v, std::move(b)), 0);
    EXPECT_EQ(army_vector_insert_sorted(v, std::move(dup)), -1);
    ASSERT_NE(dup, nullptr); // not consumed
    EXPECT_EQ(dup->id, 4);
    EXPECT_EQ(binsearch_by_lead_id(v, 2), braw);
    sorted_vector_remove_by_lead_id(v, dup.get()); // same id, not the owned one
    EXPECT_EQ(v.size(), 2u);
    sorted_vector_remove_by_lead_id(v, braw);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->id, 4);
}

TEST(SortedIntVector, InsertFindRemove) {
    std::vector<int32_t> v;
    EXPECT_EQ(sorted_vector_insert_int(v, 5), 0);
    EXPECT_EQ(sorted_vector_insert_int(v, 3), 0);
    EXPECT_EQ(sorted_vector_insert_int(v, 5), -1);
    EXPECT_EQ(sorted_vector_insert_int(v, -1), 0);
    EXPECT_EQ(v, (std::vector<int32_t>{-1, 3, 5}));
    sorted_vector_remove_int(v, 4);
    sorted_vector_remove_int(v, -1);
    EXPECT_EQ(v, (std::vector<int32_t>{3, 5}));

    bool found = true;
    std::vector<int32_t> w{3, 5};
    EXPECT_EQ(sorted_int_vector_find(w, 4, found), 1);
    EXPECT_FALSE(found);
    EXPECT_EQ(w, (std::vector<int32_t>{3, 4, 5}));
    std::vector<int32_t> x{3, 5};
    EXPECT_EQ(sorted_int_vector_find(x, 5, found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(x, (std::vector<int32_t>{3, 5}));
    std::vector<int32_t> empty;
    EXPECT_EQ(sorted_int_vector_find(empty, 9, found), 0);
    EXPECT_FALSE(found);
    sorted_vector_remove_int(empty, 1);
    sorted_vector_remove_int(empty, 9);
    EXPECT_TRUE(empty.empty());
}

TEST(SortedInt16Vector, InsertAndInsertAt) {
    std::vector<int16_t> v;
    EXPECT_EQ(sorted_vector_insert_int16(v, 300), 0);
    EXPECT_EQ(sorted_vector_insert_int16(v, -32768), 0);
    EXPECT_EQ(sorted_vector_insert_int16(v, 32767), 2);
    EXPECT_EQ(sorted_vector_insert_int16(v, 300), -1);
    EXPECT_EQ(v, (std::vector<int16_t>{-32768, 300, 32767}));
    vector_insert_int16_at(v, 1, 7);
    vector_insert_int16_at(v, 99, 8); // past the end: appended
    vector_insert_int16_at(v, -3, 9); // before the start: at the front
    EXPECT_EQ(v, (std::vector<int16_t>{9, -32768, 7, 300, 32767, 8}));

    Rec16 a{-5}, b{12};
    std::vector<Rec16 *> recs{&a, &b};
    EXPECT_EQ(binsearch_by_lead_int16(recs, int16_t(12)), &b);
    EXPECT_EQ(binsearch_by_lead_int16(recs, int16_t(-5)), &a);
    EXPECT_EQ(binsearch_by_lead_int16(recs, int16_t(0)), nullptr);
}
