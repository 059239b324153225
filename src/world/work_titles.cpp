#include "world/work_titles.h"

#include <array>

#include "core/random.h"
#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "raws/language/language_raws.h"
#include "raws/loader/raw_finalizers.h"
#include "world/world.h"

namespace {

constexpr std::array<const char *, 7> title_pronouns{"He", "She", "I", "You", "We", "They", "It"};
constexpr std::array<const char *, 5> title_adverbs{"Only", "Suddenly", "Surely", "Then", "Slowly"};
constexpr std::array<const char *, 14> title_subjects{"Time",    "It",        "The Day",    "The Night", "The Wind",
                                                      "The Sea", "The Sands", "The Wise",   "The Dirt",  "The Fool",
                                                      "Nothing", "Nobody",    "The Future", "The Past"};
constexpr std::array<const char *, 7> title_verbs{"Will Tell", "Foretell", "Can Say", "Know", "Mourn", "Weep", "Laugh"};
constexpr std::array<const char *, 4> title_endings{"In The End", "Afterward", "In The Beginning", "There"};

// Replaces every occurrence of token, one at a time from the front; make()
// gives each occurrence its own text. The search goes on behind the inserted
// text, so a replacement holding the token cannot loop.
template <class Make> void title_replace_each(std::string &text, const std::string &token, Make make) {
    size_t pos = 0;
    while ((pos = text.find(token, pos)) != std::string::npos) {
        const std::string insert = make();
        text.replace(pos, token.size(), insert);
        pos += insert.size();
    }
}

std::string title_age_word() {
    if (world_history_age_names.empty())
        return "the Age";
    std::string out;
    world_age_full_name(static_cast<int32_t>(random_below(static_cast<uint32_t>(world_history_age_names.size()))), out);
    return out;
}

std::string title_adjective_word() {
    std::string word = "large";
    const auto &words = world.raws.language.words;
    if (!words.empty()) {
        for (int i = 0; i < 100; ++i) {
            const auto &def = *words[random_below(static_cast<uint32_t>(words.size()))];
            const std::string &adjective = def.form(part_of_speech::adjective);
            if (!adjective.empty()) {
                word = adjective;
                break;
            }
        }
    }
    capitalize_string_words(word);
    return word;
}

std::string title_noun_word() {
    std::string word = "rock";
    const auto &words = world.raws.language.words;
    if (!words.empty()) {
        for (int i = 0; i < 100; ++i) {
            const auto &def = *words[random_below(static_cast<uint32_t>(words.size()))];
            const std::string &singular = def.form(part_of_speech::noun_singular);
            const std::string &plural = def.form(part_of_speech::noun_plural);
            if (!singular.empty()) {
                word = (random_below(2) == 1 || plural.empty()) ? singular : plural;
                break;
            }
            if (!plural.empty()) {
                word = plural;
                break;
            }
        }
    }
    capitalize_string_words(word);
    return word;
}

std::string title_phrase() {
    std::string phrase;
    if (random_below(3) == 0) {
        phrase += title_adverbs[random_below(5)];
        phrase += " ";
    }
    const uint32_t subject = random_below(14);
    phrase += title_subjects[subject];
    phrase += " ";
    const uint32_t verb = random_below(7);
    phrase += title_verbs[verb];
    const bool plural = subject == 6 || subject == 7;
    if (!plural && verb != 0 && verb != 2)
        phrase += "s";
    if (random_below(3) == 0) {
        phrase += " ";
        phrase += title_endings[random_below(4)];
    }
    return phrase;
}

void title_remove_all(std::string &text, const std::string &what) {
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos)
        text.erase(pos, what.size());
}

} // namespace

std::vector<std::string> world_history_age_names;

void world_age_full_name(int32_t age, std::string &out) {
    out.clear();
    if (age >= 0 && static_cast<size_t>(age) < world_history_age_names.size())
        out = world_history_age_names[static_cast<size_t>(age)];
}

void speech_file_pick_line(int32_t file_id, text_info_element_list &out) {
    out.clear();
    for (const auto &file : platform_host.text_files) {
        if (file->id == file_id) {
            text_file_pick_line(*file, out);
            return;
        }
    }
}

std::string text_set_first_element(int32_t file_id) {
    text_info_element_list elements;
    speech_file_pick_line(file_id, elements);
    return elements.empty() ? std::string() : elements.front()->get_string();
}

void written_title_generate(std::string &out, int32_t written_form, const std::string &name,
                            const std::string &no_article_name) {
    if (written_form == written_form_letter)
        return;
    int32_t set = -1;
    switch (written_form) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 20:
        set = book_text_object_ids[1];
        break;
    case 0:
    case 1:
    case 2:
    case 10:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
        set = book_text_object_ids[0];
        break;
    default:
        break;
    }
    if (set != -1)
        out += text_set_first_element(set);
    art_phrase_generate(out, name, no_article_name);
}

void art_phrase_generate(std::string &text, const std::string &name, const std::string &no_article_name) {
    title_replace_each(text, "[NAME]", [&] { return name; });
    title_replace_each(text, "[NO_ART_NAME]", [&] { return no_article_name; });
    title_replace_each(text, "[ANY_PRONOUN]", [] { return std::string(title_pronouns[random_below(7)]); });
    title_replace_each(text, "[ANY_AGE]", title_age_word);
    title_replace_each(text, "[ADJ]", title_adjective_word);
    title_replace_each(text, "[NOUN]", title_noun_word);
    title_replace_each(text, "[PHRASE]", title_phrase);
    capitalize_string_first_letter(text);
}

void remove_title_articles(std::string &text) {
    if (text.starts_with("the "))
        title_remove_all(text, "the ");
    if (text.starts_with("The "))
        title_remove_all(text, "The ");
}
