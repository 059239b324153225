#include "raws/language/word_selector.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/language_name_text.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_lookups.h"
#include "world/world.h"

namespace {

// The symbol tokens of one row: primary and secondary (empty: all words) and
// excluded from both.
struct word_selector_row_defst {
    std::vector<const char *> primary, secondary, excluded;
};

using word_selector_row_table = std::array<word_selector_row_defst, WORD_SELECTOR_ROW_COUNT>;

word_selector_row_table word_selector_make_rows() {
    const std::vector<const char *> six = {"DOMESTIC", "EVIL", "HOLY", "UGLY", "SUBORDINATE", "NEGATIVE"};
    const std::vector<const char *> six_but_domestic = {"EVIL", "HOLY", "UGLY", "SUBORDINATE", "NEGATIVE"};
    const char *const landscapes[] = {"NAME_SWAMP", "NAME_DESERT",  "NAME_FOREST", "NAME_MOUNTAINS", "NAME_LAKE",
                                      "NAME_OCEAN", "NAME_GLACIER", "NAME_TUNDRA", "NAME_GRASSLAND", "NAME_HILLS"};
    word_selector_row_table rows;
    rows[WORD_SELECTOR_FIGURE] = {{}, {}, {"DOMESTIC", "UGLY", "SUBORDINATE", "EVIL"}};
    rows[WORD_SELECTOR_ARTIFACT] = rows[WORD_SELECTOR_FIGURE];
    rows[WORD_SELECTOR_ARTIFACT_DARK] = {{"EVIL", "DEATH"}, {}, {"DOMESTIC"}};
    for (int32_t i = 0; i < 10; ++i) {
        rows[WORD_SELECTOR_SWAMP + i] = {{landscapes[i]}, {}, six};
        rows[WORD_SELECTOR_SWAMP_EVIL + i] = {
            {landscapes[i]}, {"EVIL", "DEATH", "UGLY", "NEGATIVE"}, {"DOMESTIC", "HOLY", "GOOD"}};
        rows[WORD_SELECTOR_SWAMP_GOOD + i] = {
            {landscapes[i]},
            {"FLOWERY", "PEACE", "GOOD"},
            {"DOMESTIC", "EVIL", "VIOLENT", "NEGATIVE", "SUBORDINATE", "UGLY", "DEATH"}};
    }
    std::vector<const char *> six_and_death = six;
    six_and_death.push_back("DEATH");
    rows[WORD_SELECTOR_REGION] = {{"NAME_REGION"}, {"MYTHIC"}, six_and_death};
    rows[WORD_SELECTOR_CAVE] = {{"NAME_CAVE"}, {}, {"DOMESTIC"}};
    rows[WORD_SELECTOR_ART] = {};
    rows[WORD_SELECTOR_PEAK] = {{"NAME_PEAK"}, {}, {}};
    rows[WORD_SELECTOR_RIVER] = {};
    rows[WORD_SELECTOR_VOLCANO] = {{"NAME_VOLCANO"}, {}, {}};
    rows[WORD_SELECTOR_ISLAND_SMALL] = {{"NAME_ISLAND_SMALL"}, {}, six};
    rows[WORD_SELECTOR_ISLAND] = {{"NAME_ISLAND"}, {}, six};
    rows[WORD_SELECTOR_CONTINENT] = {{"NAME_CONTINENT"}, {}, six};
    rows[WORD_SELECTOR_RELIGION] = {{"NAME_COMMON_RELIGION"}, {}, {}};
    rows[WORD_SELECTOR_TEMPLE] = {{"NAME_BUILDING_TEMPLE"}, {}, {}};
    rows[WORD_SELECTOR_KEEP] = {{"NAME_BUILDING_KEEP"}, {}, six};
    rows[WORD_SELECTOR_PLAIN] = {{}, {}, six};
    rows[WORD_SELECTOR_ARTIFICE] = {{"ARTIFICE"}, {}, six_but_domestic};
    rows[WORD_SELECTOR_VIOLENT] = {{"VIOLENT"}, {}, six};
    rows[WORD_SELECTOR_PROTECT] = {{"PROTECT"}, {}, six};
    rows[WORD_SELECTOR_DOMESTIC] = {{"DOMESTIC"}, {}, six_but_domestic};
    rows[WORD_SELECTOR_FOOD] = {{"FOOD"}, {}, six_but_domestic};
    rows[WORD_SELECTOR_WAR] = {{"NAME_WAR"}, {"VIOLENT"}, {}};
    rows[WORD_SELECTOR_BATTLE] = {{"NAME_BATTLE"}, {"VIOLENT"}, {}};
    rows[WORD_SELECTOR_SIEGE] = {{"NAME_SIEGE"}, {"VIOLENT"}, {}};
    rows[WORD_SELECTOR_ROAD] = {{"NAME_ROAD"}, {}, six};
    rows[WORD_SELECTOR_WALL] = {{"NAME_WALL"}, {}, six};
    rows[WORD_SELECTOR_BRIDGE] = {{"NAME_BRIDGE"}, {}, six};
    rows[WORD_SELECTOR_TUNNEL] = {{"NAME_TUNNEL"}, {}, six};
    rows[WORD_SELECTOR_TOMB] = {{"NAME_BUILDING_TOMB"}, {}, six};
    rows[WORD_SELECTOR_PROTECT_SECOND] = rows[WORD_SELECTOR_PROTECT];
    rows[WORD_SELECTOR_LIBRARY] = {{"NAME_BUILDING_LIBRARY"}, {}, {}};
    rows[WORD_SELECTOR_FESTIVAL] = {{"NAME_FESTIVAL"}, {}, {}};
    return rows;
}

const word_selector_row_table &word_selector_rows() {
    static const word_selector_row_table rows = word_selector_make_rows();
    return rows;
}

// Symbol indices of the tokens in table order; -1 for a token no symbol has.
std::vector<int32_t> word_selector_symbol_indices(const std::vector<const char *> &tokens) {
    std::vector<int32_t> indices;
    indices.reserve(tokens.size());
    for (const char *token : tokens)
        indices.push_back(raw_list_index_second(world.raws.language, token));
    return indices;
}

bool word_selector_valid_symbol(int32_t symbol) {
    return symbol >= 0 && static_cast<size_t>(symbol) < world.raws.language.symbols.size();
}

// The words of the valid symbols, each once, in order; every word when none.
std::vector<int32_t> word_selector_gather(const std::vector<int32_t> &symbols) {
    const language_raw_groupst &language = world.raws.language;
    std::vector<int32_t> list;
    std::unordered_set<int32_t> held;
    for (int32_t symbol : symbols) {
        if (!word_selector_valid_symbol(symbol))
            continue;
        for (int32_t word : language.symbols[static_cast<size_t>(symbol)]->words)
            if (held.insert(word).second)
                list.push_back(word);
    }
    if (list.empty()) {
        list.resize(language.words.size());
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = static_cast<int32_t>(i);
    }
    return list;
}

// Calls place(slot, form) for each place the word takes in a selector, in
// the order the selector lists them.
template <class F> void word_selector_places(const word_defst &word, F &&place) {
    using slot = word_selector_slot;
    using pos = part_of_speech;
    const int32_t f = word.flags;
    if (f & WORD_FRONT_COMPOUND_NOUN_SING)
        place(slot::front_compound, pos::noun_singular);
    if (f & WORD_FRONT_COMPOUND_NOUN_PLUR)
        place(slot::front_compound, pos::noun_plural);
    if (f & WORD_FRONT_COMPOUND_ADJ)
        place(slot::front_compound, pos::adjective);
    if (f & WORD_FRONT_COMPOUND_PREFIX)
        place(slot::front_compound, pos::prefix);
    if (f & WORD_REAR_COMPOUND_NOUN_SING)
        place(slot::rear_compound, pos::noun_singular);
    if (f & WORD_REAR_COMPOUND_NOUN_PLUR)
        place(slot::rear_compound, pos::noun_plural);
    if (f & WORD_REAR_COMPOUND_ADJ)
        place(slot::rear_compound, pos::adjective);
    if (f & WORD_THE_NOUN_SING)
        place(slot::the_noun, pos::noun_singular);
    if (f & WORD_THE_NOUN_PLUR)
        place(slot::the_noun, pos::noun_plural);
    if (!word.form(pos::adjective).empty())
        place(slot::adjective, pos::adjective);
    if (f & WORD_THE_COMPOUND_NOUN_SING)
        place(slot::the_compound, pos::noun_singular);
    if (f & WORD_THE_COMPOUND_NOUN_PLUR)
        place(slot::the_compound, pos::noun_plural);
    if (f & WORD_THE_COMPOUND_ADJ)
        place(slot::the_compound, pos::adjective);
    if (f & WORD_THE_COMPOUND_PREFIX)
        place(slot::the_compound, pos::prefix);
    if (f & WORD_OF_NOUN_SING)
        place(slot::of_noun, pos::noun_singular);
    if (f & WORD_OF_NOUN_PLUR)
        place(slot::of_noun, pos::noun_plural);
    if (f & WORD_STANDARD_VERB) {
        place(slot::front_compound, pos::verb_form_1);
        place(slot::front_compound, pos::verb_form_4);
        place(slot::rear_compound, pos::verb_form_1);
        place(slot::rear_compound, pos::verb_form_2);
        place(slot::rear_compound, pos::verb_form_3);
        place(slot::rear_compound, pos::verb_form_4);
    }
    if (!word.form(pos::verb_form_5).empty())
        place(slot::of_noun, pos::verb_form_5);
}

// Every word's places in a selector, worked out once for the 124 fills of
// the language stage, so that they read one compact table instead of every
// word record each time.
struct word_selector_place_tablest {
    std::vector<uint32_t> first; // per word, its first entry; one more at the end
    std::vector<uint8_t> slots, forms;

    explicit word_selector_place_tablest(const std::vector<std::unique_ptr<word_defst>> &words) {
        first.reserve(words.size() + 1);
        for (const auto &word : words) {
            first.push_back(static_cast<uint32_t>(slots.size()));
            word_selector_places(*word, [&](word_selector_slot s, part_of_speech part) {
                slots.push_back(static_cast<uint8_t>(s));
                forms.push_back(static_cast<uint8_t>(part));
            });
        }
        first.push_back(static_cast<uint32_t>(slots.size()));
    }
    template <class F> void places(int32_t w, F &&place) const {
        for (uint32_t e = first[static_cast<size_t>(w)]; e < first[static_cast<size_t>(w) + 1]; ++e)
            place(static_cast<word_selector_slot>(slots[e]), static_cast<part_of_speech>(forms[e]));
    }
};

// Fills the selector from the listed words; places(w, f) calls f(slot, form)
// for each place of word w. Counted first, so each list is allocated once.
template <class P>
void word_selector_fill_with(word_selectorst &selector, const std::vector<int32_t> &word_list, size_t word_count,
                             P &&places) {
    auto listed = [&](int32_t w) { return w >= 0 && static_cast<size_t>(w) < word_count; };
    std::array<size_t, WORD_SELECTOR_SLOT_COUNT> counts{};
    for (int32_t w : word_list)
        if (listed(w))
            places(w, [&](word_selector_slot s, part_of_speech) { ++counts[static_cast<size_t>(s)]; });
    for (size_t s = 0; s < counts.size(); ++s) {
        selector.words[s].clear();
        selector.forms[s].clear();
        selector.words[s].reserve(counts[s]);
        selector.forms[s].reserve(counts[s]);
    }
    for (int32_t w : word_list) {
        if (!listed(w))
            continue;
        places(w, [&](word_selector_slot s, part_of_speech part) {
            selector.words[static_cast<size_t>(s)].push_back(w);
            selector.forms[static_cast<size_t>(s)].push_back(static_cast<int32_t>(part));
        });
    }
}

void word_selector_fill_from_table(word_selectorst &selector, const std::vector<int32_t> &word_list,
                                   const word_selector_place_tablest &table) {
    word_selector_fill_with(selector, word_list, table.first.size() - 1,
                            [&](int32_t w, auto &&place) { table.places(w, place); });
}

// The word lists of one row: the gathered words less the excluded symbols' words.
void word_selector_row_lists(std::vector<int32_t> &primary_list, std::vector<int32_t> &secondary_list,
                             const std::vector<int32_t> &primary_symbols, const std::vector<int32_t> &secondary_symbols,
                             const std::vector<int32_t> &excluded_symbols) {
    primary_list = word_selector_gather(primary_symbols);
    secondary_list = word_selector_gather(secondary_symbols);
    for (int32_t symbol : excluded_symbols) {
        if (!word_selector_valid_symbol(symbol))
            continue;
        const std::vector<int32_t> &words = world.raws.language.symbols[static_cast<size_t>(symbol)]->words;
        word_list_remove_symbol_words(primary_list, words);
        word_list_remove_symbol_words(secondary_list, words);
    }
}

// Appends the runs of a-z in text that the list does not hold yet.
void word_selector_collect_runs(const std::string &text, std::vector<std::string> &words) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < 'a' || text[i] > 'z') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] >= 'a' && text[end] <= 'z')
            ++end;
        vector_string_index_or_add(words, text.substr(i, end - i));
        i = end;
    }
}

} // namespace

void word_selectorst::fill(const std::vector<int32_t> &word_list) {
    const auto &all = world.raws.language.words;
    word_selector_fill_with(*this, word_list, all.size(), [&](int32_t w, auto &&place) {
        word_selector_places(*all[static_cast<size_t>(w)], place);
    });
}

void language_init_word_selectors(int32_t flag, int32_t symbol_first, int32_t symbol_end, int32_t translation_first,
                                  int32_t translation_end) {
    language_raw_groupst &language = world.raws.language;
    // One token index for the whole run keeps the stage linear in the words.
    std::optional<word_token_indexst> word_index;
    auto index = [&]() -> const word_token_indexst & {
        if (!word_index)
            word_index.emplace(language.words);
        return *word_index;
    };
    if (symbol_first != -1) {
        for (int64_t i = std::max(symbol_first, 0); i < symbol_end && i < int64_t(language.symbols.size()); ++i)
            language.symbols[static_cast<size_t>(i)]->finalize(index());
    }
    if (translation_first != -1) {
        for (int64_t i = std::max(translation_first, 0);
             i < translation_end && i < int64_t(language.translations.size()); ++i)
            language.translations[static_cast<size_t>(i)]->finalize(index());
    }
    if (flag != 0 || symbol_first != 0 || translation_first != 0)
        return;

    for (auto *table : {&language.primary_word_selectors, &language.secondary_word_selectors}) {
        table->resize(WORD_SELECTOR_ROW_COUNT);
        for (auto &row : *table)
            if (!row)
                row = std::make_unique<word_selectorst>();
    }
    const word_selector_row_table &rows = word_selector_rows();
    const word_selector_place_tablest places(language.words);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<int32_t> primary_list, secondary_list;
        word_selector_row_lists(primary_list, secondary_list, word_selector_symbol_indices(rows[i].primary),
                                word_selector_symbol_indices(rows[i].secondary),
                                word_selector_symbol_indices(rows[i].excluded));
        word_selector_fill_from_table(*language.primary_word_selectors[i], primary_list, places);
        word_selector_fill_from_table(*language.secondary_word_selectors[i], secondary_list, places);
    }
}

void language_finish_stage() {
    const language_raw_groupst &language = world.raws.language;
    language_init_word_selectors(0, 0, static_cast<int32_t>(language.symbols.size()), 0,
                                 static_cast<int32_t>(language.translations.size()));
}

void word_selector_build(word_selectorst &primary, word_selectorst &secondary,
                         const std::vector<int32_t> &primary_symbols, const std::vector<int32_t> &secondary_symbols,
                         const std::vector<int32_t> &excluded_symbols) {
    std::vector<int32_t> primary_list, secondary_list;
    word_selector_row_lists(primary_list, secondary_list, primary_symbols, secondary_symbols, excluded_symbols);
    primary.fill(primary_list);
    secondary.fill(secondary_list);
}

void word_list_remove_symbol_words(std::vector<int32_t> &word_list, const std::vector<int32_t> &symbol_words) {
    if (word_list.empty() || symbol_words.empty())
        return;
    // Removing one occurrence from the back per entry is the same as removing,
    // for each word, as many of its last occurrences as the symbol lists it,
    // which one backward pass does.
    std::unordered_map<int32_t, int32_t> pending;
    for (int32_t word : symbol_words)
        ++pending[word];
    std::vector<bool> drop(word_list.size());
    for (size_t i = word_list.size(); i-- > 0;) {
        auto it = pending.find(word_list[i]);
        if (it != pending.end() && it->second > 0) {
            drop[i] = true;
            --it->second;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < word_list.size(); ++i)
        if (!drop[i])
            word_list[kept++] = word_list[i];
    word_list.resize(kept);
}

void word_selector_pick(const word_selectorst &selector, int32_t slot, int32_t &word, int16_t &part) {
    if (slot >= 0 && slot < WORD_SELECTOR_SLOT_COUNT) {
        const std::vector<int32_t> &words = selector.words[static_cast<size_t>(slot)];
        const std::vector<int32_t> &forms = selector.forms[static_cast<size_t>(slot)];
        if (!words.empty()) {
            size_t i = random_below(static_cast<uint32_t>(words.size()));
            word = words[i];
            part = static_cast<int16_t>(i < forms.size() ? forms[i] : 0);
            return;
        }
    }
    const size_t word_count = world.raws.language.words.size();
    uint32_t any_word = random_below(static_cast<uint32_t>(word_count));
    uint32_t any_part = random_below(PART_OF_SPEECH_COUNT);
    // With no words at all there is no word to give.
    word = word_count == 0 ? -1 : static_cast<int32_t>(any_word);
    part = static_cast<int16_t>(any_part);
    errorlog("Impoverished Word Selector");
}

void language_name_collect_words(const language_namest &name, std::vector<std::string> &words) {
    if (!name.has_name)
        return;
    std::string native, translated;
    language_name_native_string(name, native);
    language_name_translated_string(name, translated, 0, false);
    fold_string_to_plain_lower(native);
    fold_string_to_plain_lower(translated);
    word_selector_collect_runs(native, words);
    word_selector_collect_runs(translated, words);
}
