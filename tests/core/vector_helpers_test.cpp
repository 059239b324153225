#include "core/vector_helpers.h"

#include <gtest/gtest.h>

#include "core/compressed_file.h"
#include "support/temp_dir.h"

TEST(VectorHelpers, SearchesAndUniqueAppends) {
    std::vector<int16_t> kinds{1, 2, 1};
    std::vector<int16_t> indexes{5, 6, 7};
    EXPECT_EQ(vector_index_of_int16(kinds, 1), 0);
    EXPECT_EQ(vector_index_of_int16(kinds, 3), -1);
    EXPECT_EQ(vector_find_short_pair(kinds, indexes, 1, 7), 2);
    EXPECT_EQ(vector_find_short_pair(kinds, indexes, 2, 7), -1);
    std::vector<int32_t> values{5, 6, 7};
    EXPECT_EQ(vector_find_short_int_pair(kinds, values, 2, 6), 1);

    vector_push_unique_short_pair(kinds, indexes, 1, 7);
    EXPECT_EQ(kinds.size(), 3u);
    vector_push_unique_short_pair(kinds, indexes, 2, 7);
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(indexes.size(), 4u);

    vector_push_unique_int(values, 6);
    vector_push_unique_int(values, 8);
    EXPECT_EQ(values, (std::vector<int32_t>{5, 6, 7, 8}));

    int a = 0, b = 0;
    std::vector<int *> ptrs{&a};
    vector_push_unique_ptr(ptrs, &a);
    vector_push_unique_ptr(ptrs, &b);
    EXPECT_EQ(ptrs, (std::vector<int *>{&a, &b}));
    EXPECT_EQ(vector_index_of_ptr(ptrs, &b), 1);

    std::vector<int16_t> k2;
    std::vector<int *> p2;
    vector_push_unique_short_ptr(k2, p2, int16_t(3), &a);
    vector_push_unique_short_ptr(k2, p2, int16_t(3), &a);
    vector_push_unique_short_ptr(k2, p2, int16_t(3), &b);
    EXPECT_EQ(k2.size(), 2u);
    EXPECT_EQ(p2.size(), 2u);
    EXPECT_EQ(vector_find_ptr_pair(std::vector<int *>{&a, &b}, p2, &b, &b), 1);
}

TEST(VectorHelpers, RemovalAndClearing) {
    int p = 0, q = 0;
    std::vector<int *> v{&p, &q, &p};
    vector_erase_ptr(v, &p);
    EXPECT_EQ(v, (std::vector<int *>{&q}));

    struct pair_entry {
        int *first;
        int *second;
    };
    std::vector<std::unique_ptr<pair_entry>> entries;
    entries.push_back(std::make_unique<pair_entry>(pair_entry{&p, &q}));
    entries.push_back(std::make_unique<pair_entry>(pair_entry{&q, &p}));
    entries.push_back(std::make_unique<pair_entry>(pair_entry{&p, &q}));
    vector_delete_pair_entries(entries, &p, &q);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->first, &q);

    // Deleted from the last to the first.
    static std::vector<int> order;
    struct noisy {
        explicit noisy(int n_) : n(n_) {}
        virtual ~noisy() { order.push_back(n); }
        int n;
    };
    std::vector<std::unique_ptr<noisy>> owned;
    for (int i = 0; i < 3; ++i)
        owned.push_back(std::make_unique<noisy>(i));
    order.clear();
    vector_delete_polymorphic(owned);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(owned.capacity(), 0u);

    std::vector<uint8_t> bytes{1, 2, 3};
    byte_vector_zero(bytes);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0}));
}

TEST(VectorHelpers, StringLists) {
    string_list list{"x", "y", "x"};
    EXPECT_EQ(vector_string_index_or_add(list, "x"), 2);
    EXPECT_EQ(vector_string_index_or_add(list, "z"), 3);
    EXPECT_TRUE(token_list_has_token(list, "z"));
    EXPECT_FALSE(token_list_has_token(list, "zz"));
    EXPECT_FALSE(token_list_has_token(list, ""));

    vector_insert_new_string_at(list, 4, "end");
    EXPECT_EQ(list.back(), "end");
    vector_insert_new_string_at(list, 0, "front");
    EXPECT_EQ(list.front(), "front");
    vector_push_new_cstring(list, nullptr);
    vector_push_new_cstring(list, "c");
    vector_push_new_string(list, "s");
    EXPECT_EQ(list, (string_list{"front", "x", "y", "x", "z", "end", "c", "s"}));

    string_list copy{"old"};
    vector_copy_strings(copy, list);
    EXPECT_EQ(copy, list);
    vector_delete_strings(copy);
    EXPECT_TRUE(copy.empty());
    vector_free_strings(list);
    EXPECT_EQ(list.capacity(), 0u);
}

TEST(VectorHelpers, StringListSaveFormat) {
    ScopedWorkDir dir;
    string_list list{"ab", std::string(9999, 'a'), std::string(10000, 'b'), ""};
    {
        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open("s.dat", false));
        f.compressed = false;
        ASSERT_TRUE(f.write_save_header(current_save_version));
        EXPECT_TRUE(file_write_vector_strings(list, f));
    }
    std::string file = dir.read("s.dat");
    EXPECT_EQ(file.size(), 8u + 4 + (2 + 2) + (2 + 9999) + 2 + 2);
    EXPECT_EQ(file.substr(8, 8), std::string("\x04\0\0\0\x02\0ab", 8));

    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("s.dat", true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    string_list got{"stale"};
    EXPECT_TRUE(file_read_vector_strings(got, f));
    EXPECT_EQ(got, (string_list{"ab", std::string(9999, 'a'), "", ""}));
}

TEST(VectorHelpers, StringVectorFindLastAndClear) {
    const string_list list{"a", "b", "a", "", "B"};
    const struct {
        const char *text;
        int32_t index;
    } cases[] = {{"a", 2}, {"b", 1}, {"B", 4}, {"", 3}, {"c", -1}, {"a ", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(string_vector_find_last(list, c.text), c.index) << "'" << c.text << "'";
    EXPECT_EQ(string_vector_find_last(string_list{}, "a"), -1);

    string_list cleared = list;
    string_vector_clear(cleared);
    EXPECT_TRUE(cleared.empty());
}
