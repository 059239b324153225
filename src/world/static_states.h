#pragma once
// The adventure state and the colony interface state: single static objects
// that live for the whole run. Only their shapes and start values are fixed
// here; the adventure and colony screens name and use the members as they
// take them over (positional names until then). Between games their contents
// are emptied by those screens' reset routines, never by destruction.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/state_containers.h"

struct adventure_state_blockst {
    std::vector<int32_t> first;
    std::array<std::vector<int32_t>, 8> lists32;
    std::array<std::vector<int16_t>, 4> lists16;
    std::string text;
    std::vector<int32_t> after_text;
    state_bit_vectorst bits_a;
    state_bit_vectorst bits_b;
    std::array<std::vector<int32_t>, 9> tail_lists;

    // Frees every vector and the string, the last first.
    void destroy();
};

struct adventure_id_listsst {
    std::array<std::vector<int32_t>, 3> lists;
    int32_t value = 0;
    std::array<std::vector<int32_t>, 2> more_lists;

    void destroy();
};

// A record holding one list, emptied by its owner's routine.
struct adventure_listed_recordst {
    std::vector<int32_t> values;
};

struct adventure_state_tailst {
    int32_t value = 0;
    std::vector<int32_t> list;
    std::string text;
    adventure_listed_recordst record;

    // Empties the inner record, then frees the vectors and the string.
    void destroy();
};

// One of the hundred seven-word records; -1 in the first word marks it unused.
struct adventure_word_recordst {
    std::array<int32_t, 7> words{-1, 0, 0, 0, 0, 0, 0};
};

inline constexpr int32_t adventure_word_record_count = 100;

struct adventure_statest {
    adventure_statest() = default;
    ~adventure_statest() { destroy(); }
    adventure_statest(const adventure_statest &) = delete;
    adventure_statest &operator=(const adventure_statest &) = delete;

    int16_t mode = 0; // the adventure screen state
    std::string first_text;
    int32_t first_index = -1;
    int32_t first_value = 0;
    std::array<int32_t, 4> first_words{};

    std::array<std::vector<int32_t>, 4> lists_a;
    std::array<std::vector<int32_t>, 3> lists_b;

    int32_t block_value = 0;
    adventure_state_blockst block;

    std::array<int32_t, 2> middle_words{};
    std::vector<int32_t> middle_list;
    uint8_t middle_byte = 0;
    int16_t middle_value16 = 0;
    std::array<int16_t, 3> middle_indices{-1, -1, -1};
    std::array<std::vector<int32_t>, 5> middle_lists;
    std::string middle_text;

    std::array<std::vector<int32_t>, 7> lists_c;
    int32_t count_eight = 8;
    int16_t value16_c = 0;
    uint8_t byte_c = 1;
    int16_t value16_d = 0;
    std::vector<int32_t> list_d;
    state_bit_vectorst bits;
    std::vector<int32_t> list_e;
    int32_t value_e = 0;
    std::array<int32_t, 2> indices_e{-1, -1};

    std::string late_text;
    adventure_listed_recordst listed;

    std::array<adventure_word_recordst, adventure_word_record_count> word_records;
    int32_t word_record_count = 0;

    adventure_id_listsst id_lists;
    adventure_state_tailst tail;
    std::vector<int32_t> last_list;
    std::string last_text;

    // Program exit: the adventure code's clear routines first (none yet own
    // records here), then every member from the last to the first.
    void destroy();
};

struct colony_interface_two_listsst {
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    int32_t word = 0;
};

struct colony_interface_statest {
    colony_interface_statest() { construct_first_stage(); }
    ~colony_interface_statest() { destroy(); }
    colony_interface_statest(const colony_interface_statest &) = delete;
    colony_interface_statest &operator=(const colony_interface_statest &) = delete;

    int16_t side_menu_mode = 0;
    int32_t limit = 4000;
    int32_t value = 0;
    interface_list_groupst list_group;
    interface_entry_listst entry_list;
    uint8_t flag_a = 0;
    const void *borrowed = nullptr; // Stand-in: typed when the colony screen takes it over
    int32_t borrowed_word = 0;
    interface_table_groupst table_group;
    colony_interface_two_listsst two_lists;
    interface_detail_groupst detail_group;
    std::vector<int32_t> flagged_list;
    uint8_t flagged_list_byte = 0;
    std::array<std::vector<int32_t>, 3> lists_a;
    std::array<std::vector<int32_t>, 2> lists_b;
    std::array<std::vector<int32_t>, 2> lists_c;
    std::array<uint8_t, 4> end_bytes{1, 1, 1, 0};

    // The start values of the first construction stage; the colony screen
    // builds the rest.
    void construct_first_stage();
    // Frees every member from the last to the first.
    void destroy();
};

extern adventure_statest adventure_state;
extern colony_interface_statest colony_interface_state;
