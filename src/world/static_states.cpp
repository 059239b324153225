#include "world/static_states.h"

adventure_statest adventure_state;
colony_interface_statest colony_interface_state;

namespace {
template <class V> void static_states_free(V &v) {
    V().swap(v);
}
template <class V, size_t N> void static_states_free_each(std::array<V, N> &vectors) {
    for (size_t i = N; i-- > 0;)
        static_states_free(vectors[i]);
}
void static_states_free_bits(state_bit_vectorst &bits) {
    static_states_free(bits.words);
    bits.bit_count = 0;
}
} // namespace

void adventure_state_blockst::destroy() {
    static_states_free_each(tail_lists);
    static_states_free_bits(bits_b);
    static_states_free_bits(bits_a);
    static_states_free(after_text);
    static_states_free(text);
    static_states_free_each(lists16);
    static_states_free_each(lists32);
    static_states_free(first);
}

void adventure_id_listsst::destroy() {
    static_states_free_each(more_lists);
    static_states_free_each(lists);
}

void adventure_state_tailst::destroy() {
    record.values.clear();
    static_states_free(record.values);
    static_states_free(text);
    static_states_free(list);
}

void adventure_statest::destroy() {
    // Stand-in: the adventure, conversation and save code add their clear
    // routines here as they come to own records in this state.
    static_states_free(last_text);
    static_states_free(last_list);
    tail.destroy();
    id_lists.destroy();
    word_record_count = 0;
    listed.values.clear();
    static_states_free(listed.values);
    static_states_free(late_text);
    static_states_free(list_e);
    static_states_free_bits(bits);
    static_states_free(list_d);
    static_states_free_each(lists_c);
    static_states_free(middle_text);
    static_states_free_each(middle_lists);
    static_states_free(middle_list);
    block.destroy();
    static_states_free_each(lists_b);
    static_states_free_each(lists_a);
    static_states_free(first_text);
}

void colony_interface_statest::construct_first_stage() {
    side_menu_mode = 0;
    limit = 4000;
    value = 0;
    // The list menus' own clear routine runs once here; with nothing listed
    // yet it leaves the group empty.
    list_group.first.clear();
    list_group.second.clear();
    entry_list.count = 0;
    flag_a = 0;
    borrowed = nullptr;
    borrowed_word = 0;
    two_lists.word = 0;
    flagged_list_byte = 0;
    end_bytes = {1, 1, 1, 0};
}

void colony_interface_statest::destroy() {
    static_states_free_each(lists_c);
    static_states_free_each(lists_b);
    static_states_free_each(lists_a);
    static_states_free(flagged_list);
    detail_group.destroy();
    static_states_free(two_lists.second);
    static_states_free(two_lists.first);
    table_group.destroy();
    borrowed = nullptr;
    entry_list.destroy();
    list_group.destroy();
}
