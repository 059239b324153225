#include "core/language_name_text.h"

#include <array>
#include <vector>

#include "core/game_kind.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "platform/dinit_options.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "world/world.h"

namespace {

// The d_init table has an entry for kinds 0-8 only; any other kind shows
// the nickname in place of the first name, as the defaults do.
int32_t name_text_nickname_mode() {
    if (game_kind < 0 || game_kind >= DINIT_NICKNAME_MODE_COUNT)
        return DINIT_NICKNAME_REPLACE_FIRST;
    return dinit_options.nickname_mode[game_kind];
}

constexpr int32_t name_text_replace_first = 0, name_text_centralize = 1, name_text_replace_all = 2;

// First name and nickname, as both texts begin. False when the text is complete.
bool name_text_begin(const language_namest &name, std::string &text, bool &written, bool capitalise_first) {
    const int32_t mode = name_text_nickname_mode();
    const std::string quoted = "`" + name.nickname + "'";
    text.clear();
    written = false;
    const bool has_nickname = !name.nickname.empty();
    if (has_nickname && (mode == name_text_replace_first || mode == name_text_replace_all)) {
        text = quoted;
        written = true;
    } else {
        std::string first = name.first_name;
        if (capitalise_first)
            capitalize_string_words(first);
        text += first;
        written = !name.first_name.empty();
    }
    if (has_nickname && mode == name_text_centralize) {
        if (written)
            text += ' ';
        text += quoted;
        written = true;
    }
    return !(has_nickname && mode == name_text_replace_all);
}

bool name_text_slot_set(const language_namest &name, size_t slot) {
    return name.words[slot] != -1;
}

std::string name_text_form(const language_namest &name, size_t slot) {
    std::string text;
    word_append_form(name.words[slot], text, name.parts_of_speech[slot]);
    return text;
}

std::string name_text_native(const language_namest &name, size_t slot) {
    const language_raw_groupst &language = world.raws.language;
    const int32_t word = name.words[slot];
    if (name.language < 0 || static_cast<size_t>(name.language) >= language.translations.size() || word < 0 ||
        static_cast<size_t>(word) >= language.words.size())
        return {};
    return language.translations[static_cast<size_t>(name.language)]->word_text(word);
}

// Indices of the first 20 translations not made by world generation, one at
// random; 0 when there is none.
int32_t name_text_choose_language() {
    std::vector<int32_t> candidates;
    const auto &translations = world.raws.language.translations;
    for (size_t i = 0; i < translations.size() && i < 20; ++i)
        if (!(translations[i]->flags & LANGUAGE_ENTRY_GENERATED))
            candidates.push_back(static_cast<int32_t>(i));
    if (candidates.empty())
        return 0;
    return candidates[random_below(static_cast<uint32_t>(candidates.size()))];
}

// One generation run: the two selectors and the name being filled.
struct name_text_generatorst {
    language_namest &name;
    const word_selectorst &front;
    const word_selectorst &rear;

    void pick(const word_selectorst &selector, word_selector_slot from, size_t slot) {
        int32_t word = -1;
        int16_t part = 0;
        word_selector_pick(selector, static_cast<int32_t>(from), word, part);
        name.words[slot] = word;
        name.parts_of_speech[slot] = part;
    }
    static bool coin() { return random_below(2) == 1; }
    static bool one_in(uint32_t n) { return random_below(n) == 0; }

    void compound_random_sides() {
        if (!coin()) {
            pick(front, word_selector_slot::front_compound, 0);
            pick(rear, word_selector_slot::rear_compound, 1);
        } else {
            pick(rear, word_selector_slot::front_compound, 0);
            pick(front, word_selector_slot::rear_compound, 1);
        }
    }
    void compound_fixed_sides() {
        pick(rear, word_selector_slot::front_compound, 0);
        pick(front, word_selector_slot::rear_compound, 1);
    }
    // Without a translation for the name's language the word is still drawn,
    // but no first name is written.
    void first_name() {
        int32_t word = -1;
        int16_t part = 0;
        word_selector_pick(front, static_cast<int32_t>(word_selector_slot::the_noun), word, part);
        if (word >= 0 && static_cast<size_t>(word) < world.raws.language.words.size()) {
            language_namest only_word;
            only_word.language = name.language;
            only_word.words[0] = word;
            name.first_name = name_text_native(only_word, 0);
        }
    }
    // 0: an "of" noun, 1: adjectives, 2: both (rarely).
    static uint32_t epithet_kind() {
        uint32_t k = random_below(3);
        if (!one_in(50))
            k = random_below(2);
        return k;
    }
    void epithet_mixed_sides() {
        const bool front_noun = coin();
        pick(front_noun ? front : rear, word_selector_slot::the_noun, 5);
        const word_selectorst &other = front_noun ? rear : front;
        const uint32_t k = epithet_kind();
        if (k == 0) {
            pick(other, word_selector_slot::of_noun, 6);
        } else if (k == 1) {
            pick(other, word_selector_slot::adjective, 2);
            if (one_in(100))
                pick(rear, word_selector_slot::adjective, 3);
        } else {
            pick(other, word_selector_slot::of_noun, 6);
            const bool front_adjective = coin();
            pick(front_adjective ? front : rear, word_selector_slot::adjective, 2);
            if (one_in(100))
                pick(rear, word_selector_slot::adjective, 3);
        }
        if (one_in(100)) {
            const bool front_prefix = coin();
            pick(front_prefix ? front : rear, word_selector_slot::the_compound, 4);
        }
    }
    void epithet_front_noun(const word_selectorst &noun) {
        pick(noun, word_selector_slot::the_noun, 5);
        const uint32_t k = epithet_kind();
        if (k == 0) {
            pick(rear, word_selector_slot::of_noun, 6);
        } else {
            if (k == 2)
                pick(rear, word_selector_slot::of_noun, 6);
            pick(rear, word_selector_slot::adjective, 2);
            if (one_in(100))
                pick(rear, word_selector_slot::adjective, 3);
        }
        if (one_in(100))
            pick(rear, word_selector_slot::the_compound, 4);
    }

    void draw(int16_t type) {
        switch (type) {
        case 0:
        case 40:
            first_name();
            compound_random_sides();
            break;
        case 9:
        case 4:
        case 37:
        case 41:
            compound_random_sides();
            break;
        case 10:
            first_name();
            break;
        case 1:
        case 13:
        case 20: {
            const uint32_t j = random_below(3);
            if (j <= 1)
                compound_random_sides();
            if (j >= 1)
                epithet_mixed_sides();
            break;
        }
        case 3: {
            epithet_mixed_sides();
            const int32_t noun = name.words[5];
            const auto &words = world.raws.language.words;
            if (name.parts_of_speech[5] == 0 && noun >= 0 && static_cast<size_t>(noun) < words.size() &&
                !words[static_cast<size_t>(noun)]->form(part_of_speech::noun_plural).empty())
                name.parts_of_speech[5] = 1;
            break;
        }
        case 7: {
            const uint32_t j = random_below(3);
            if (j == 0) {
                compound_fixed_sides();
            } else if (j == 1) {
                compound_fixed_sides();
                const bool front_noun = coin();
                epithet_front_noun(front_noun ? front : rear);
            } else {
                epithet_front_noun(front);
            }
            break;
        }
        case 8:
        case 11:
            epithet_mixed_sides();
            break;
        default:
            if (type >= 0 && type <= 47)
                epithet_front_noun(front);
            break;
        }
    }

    int8_t adj_dist(size_t slot) const {
        const int32_t word = name.words[slot];
        const auto &words = world.raws.language.words;
        if (word < 0 || static_cast<size_t>(word) >= words.size())
            return 0;
        return words[static_cast<size_t>(word)]->adj_dist;
    }
    // The adjective with the larger distance stands first.
    void order_adjectives() {
        if (name_text_slot_set(name, 2) && name_text_slot_set(name, 3) && adj_dist(2) < adj_dist(3)) {
            std::swap(name.words[2], name.words[3]);
            std::swap(name.parts_of_speech[2], name.parts_of_speech[3]);
        }
    }
    bool breaks_word_rules() const {
        if (name.parts_of_speech[5] == 1 && name.parts_of_speech[6] == 1)
            return true;
        for (size_t a = 0; a < name.words.size(); ++a)
            for (size_t b = a + 1; b < name.words.size(); ++b)
                if (name.words[a] != -1 && name.words[a] == name.words[b])
                    return true;
        return false;
    }
};

} // namespace

void language_name_translated_string(const language_namest &name, std::string &out, int32_t capitalise,
                                     bool first_part_only) {
    if (!name.has_name)
        return;
    std::string text;
    bool written = false;
    if (!name_text_begin(name, text, written, capitalise != 0)) {
        out = text;
        return;
    }
    if ((name_text_slot_set(name, 0) || name_text_slot_set(name, 1)) && !(written && first_part_only)) {
        std::string joined = name_text_form(name, 0) + name_text_form(name, 1);
        if (!joined.empty()) {
            if (written)
                text += ' ';
            if (capitalise)
                capitalize_string_words(joined);
            text += joined;
            written = true;
        }
    }
    if (name_text_slot_set(name, 5) && !(written && first_part_only)) {
        bool article = false;
        for (size_t slot = 2; slot <= 5; ++slot) {
            std::string word = name_text_form(name, slot);
            if (word.empty())
                continue;
            if (written)
                text += ' ';
            if (!article) {
                text += text.empty() && capitalise == 1 ? "The " : "the ";
                article = true;
            }
            if (capitalise)
                capitalize_string_words(word);
            text += word;
            // The prefix is joined to the noun by a hyphen, not a blank.
            if (slot == 4) {
                text += '-';
                written = false;
            } else {
                written = true;
            }
        }
    }
    if (name_text_slot_set(name, 6) && !(written && first_part_only)) {
        std::string word = name_text_form(name, 6);
        if (!word.empty()) {
            if (written)
                text += ' ';
            text += text.empty() ? "Of " : "of ";
            if (capitalise)
                capitalize_string_words(word);
            text += word;
        }
    }
    out = text;
}

void language_name_native_string(const language_namest &name, std::string &out) {
    if (!name.has_name)
        return;
    std::string text;
    bool written = false;
    if (!name_text_begin(name, text, written, true)) {
        out = text;
        return;
    }
    auto add_part = [&](std::string part) {
        if (part.empty())
            return;
        if (written)
            text += ' ';
        capitalize_string_words(part);
        text += part;
        written = true;
    };
    if (name_text_slot_set(name, 0) || name_text_slot_set(name, 1))
        add_part(name_text_native(name, 0) + name_text_native(name, 1));
    if (name_text_slot_set(name, 5))
        add_part(name_text_native(name, 2) + name_text_native(name, 3) + name_text_native(name, 4) +
                 name_text_native(name, 5));
    if (name_text_slot_set(name, 6))
        add_part(name_text_native(name, 6));
    out = text;
}

bool language_name_generate(language_namest &name, int32_t language, int16_t type, const word_selectorst &front,
                            const word_selectorst &rear) {
    // Chosen at most once per call, however many attempts there are.
    bool language_chosen = false;
    int32_t chosen_language = -1;
    auto choose_language = [&] {
        if (!language_chosen) {
            chosen_language = name_text_choose_language();
            language_chosen = true;
        }
        return chosen_language;
    };
    name_text_generatorst generator{name, front, rear};
    bool broken = true;
    for (int32_t attempt = 0; attempt < 100 && broken; ++attempt) {
        if (!((type == 8 || type == 9) && name.has_name)) {
            name.clear();
            name.type = type;
            name.language = language == -1 ? choose_language() : language;
        }
        name.has_name = true;
        if (name.language == -1)
            name.language = choose_language();
        generator.draw(type);
        generator.order_adjectives();
        broken = generator.breaks_word_rules();
    }
    return broken;
}

void language_name_generate_by_pattern(language_namest &name, int32_t language, int16_t type, int32_t row) {
    const language_raw_groupst &tables = world.raws.language;
    if (row < 0 || row >= WORD_SELECTOR_ROW_COUNT || static_cast<size_t>(row) >= tables.primary_word_selectors.size() ||
        static_cast<size_t>(row) >= tables.secondary_word_selectors.size())
        return;
    language_name_generate(name, language, type, *tables.primary_word_selectors[static_cast<size_t>(row)],
                           *tables.secondary_word_selectors[static_cast<size_t>(row)]);
}
