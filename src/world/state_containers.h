#pragma once
// The small container records the adventure and colony states are built
// from. The kinds of records they own belong to the screens that fill them,
// so the owning containers take the record type as a parameter. Every clear
// deletes from the last record to the first, taking each out of its vector
// before deleting it; destroy is clear and then frees the storage, so a clear
// followed by a destroy never touches a record twice.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace state_containers_detail {
template <class T> void delete_from_back(std::vector<std::unique_ptr<T>> &records) {
    while (!records.empty()) {
        std::unique_ptr<T> record = std::move(records.back());
        records.pop_back();
        record.reset();
    }
}
template <class V> void free_storage(V &v) {
    V().swap(v);
}
} // namespace state_containers_detail

// Owned records of two kinds, plain fields, owned plain records and owned strings.
template <class A, class B, class P> struct colony_lists_groupst {
    std::vector<std::unique_ptr<A>> first;
    std::vector<std::unique_ptr<B>> second;
    int16_t value16 = 0;
    int32_t value32 = 0;
    std::array<int32_t, 6> fields{};
    std::vector<std::unique_ptr<P>> plain;
    std::vector<std::unique_ptr<std::string>> strings;

    void clear() {
        state_containers_detail::delete_from_back(first);
        state_containers_detail::delete_from_back(second);
        state_containers_detail::delete_from_back(plain);
        value16 = 0;
        value32 = 0;
        fields.fill(0);
    }
    void destroy() {
        clear();
        state_containers_detail::delete_from_back(strings);
        state_containers_detail::free_storage(strings);
        state_containers_detail::free_storage(plain);
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
    }
};

// Owned records, one borrowed pointer into them and two further vectors.
template <class T> struct colony_record_listst {
    std::vector<std::unique_ptr<T>> records;
    T *selected = nullptr;
    std::vector<int32_t> first;
    std::vector<int32_t> second;

    void clear() {
        selected = nullptr; // points into the records
        state_containers_detail::delete_from_back(records);
    }
    void destroy() {
        clear();
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
        state_containers_detail::free_storage(records);
    }
};

// Owned records numbered by the list's own counter (apart from the world's
// next ids): after a clear the numbers start again at 0.
template <class T> struct colony_counted_listst {
    std::vector<std::unique_ptr<T>> records;
    int32_t next_id = 0;

    void clear() {
        state_containers_detail::delete_from_back(records);
        next_id = 0;
    }
    void destroy() {
        clear();
        state_containers_detail::free_storage(records);
    }
};

// The same for plain records.
template <class T> struct colony_plain_listst {
    std::vector<std::unique_ptr<T>> records;
    int32_t next_id = 0;

    void clear() {
        state_containers_detail::delete_from_back(records);
        next_id = 0;
    }
    void destroy() {
        clear();
        state_containers_detail::free_storage(records);
    }
};

// Owned records with two words that a clear sets back to 1 and 0.
template <class T> struct colony_flagged_listst {
    std::vector<std::unique_ptr<T>> records;
    int32_t first_word = 1;
    int32_t second_word = 0;
    std::string text;
    std::array<std::vector<int32_t>, 6> lists;

    void clear() {
        state_containers_detail::delete_from_back(records);
        first_word = 1;
        second_word = 0;
    }
    void destroy() {
        clear();
        state_containers_detail::free_storage(text);
        for (size_t i = lists.size(); i-- > 0;)
            state_containers_detail::free_storage(lists[i]);
        state_containers_detail::free_storage(records);
    }
};

// A record of a table set: it owns one vector.
struct colony_table_recordst {
    std::vector<int32_t> values;
};

// Three tables of 112 lists, two lists and owned records each holding a list.
struct colony_table_setst {
    static constexpr int32_t table_size = 112;
    std::array<std::array<std::vector<int32_t>, table_size>, 3> tables;
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    std::vector<std::unique_ptr<colony_table_recordst>> records;

    void clear() {
        for (auto &table : tables)
            for (auto &v : table)
                v.clear();
        first.clear();
        second.clear();
        state_containers_detail::delete_from_back(records);
    }
    void destroy() {
        clear();
        state_containers_detail::free_storage(records);
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
        for (auto &table : tables)
            for (auto &v : table)
                state_containers_detail::free_storage(v);
    }
};

template <class T> struct owned_plain_vectorst {
    std::vector<std::unique_ptr<T>> records;

    void clear() { state_containers_detail::delete_from_back(records); }
    void destroy() {
        clear();
        state_containers_detail::free_storage(records);
    }
};

// ---- interface groups: their lists are emptied by the list menus' own
// routines; destroying only frees them.

struct interface_list_groupst {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    std::string text;
    std::vector<std::unique_ptr<std::string>> strings;

    void destroy() {
        state_containers_detail::delete_from_back(strings);
        state_containers_detail::free_storage(strings);
        state_containers_detail::free_storage(text);
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
    }
};

struct interface_entry_listst {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    int32_t count = 0;

    void destroy() {
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
    }
};

// A growable set of bits: the words and the number of bits in use.
struct state_bit_vectorst {
    std::vector<uint32_t> words;
    int32_t bit_count = 0;
};

struct interface_table_groupst {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    std::vector<std::unique_ptr<std::string>> strings;
    std::vector<int32_t> fourth;
    std::vector<int32_t> fifth;
    std::vector<int32_t> sixth;
    state_bit_vectorst bits;
    std::array<uint8_t, 16> bytes{};
    std::vector<int32_t> last;

    void destroy() {
        state_containers_detail::delete_from_back(strings);
        state_containers_detail::free_storage(last);
        state_containers_detail::free_storage(bits.words);
        bits.bit_count = 0;
        state_containers_detail::free_storage(sixth);
        state_containers_detail::free_storage(fifth);
        state_containers_detail::free_storage(fourth);
        state_containers_detail::free_storage(strings);
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
    }
};

struct interface_vector_pairst {
    std::vector<int32_t> first;
    std::vector<int32_t> second;

    void destroy() {
        state_containers_detail::free_storage(second);
        state_containers_detail::free_storage(first);
    }
};

struct interface_detail_groupst {
    std::vector<int32_t> values32;
    std::vector<int16_t> values16;
    std::string first_text;
    std::string second_text;
    std::vector<int32_t> rest;

    void destroy() {
        state_containers_detail::free_storage(rest);
        state_containers_detail::free_storage(second_text);
        state_containers_detail::free_storage(first_text);
        state_containers_detail::free_storage(values16);
        state_containers_detail::free_storage(values32);
    }
};
