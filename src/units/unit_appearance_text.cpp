#include <algorithm>
#include <string>
#include <vector>

#include "core/material_words.h"
#include "core/string_helpers.h"
#include "history/entity.h"
#include "raws/creatures/appearance_description.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "units/unit_appearance.h"
#include "units/unit_appearance_standins.h"
#include "units/unit_build.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

using apptext_amt = appearance_modifier_type;

constexpr int32_t apptext_part_missing = 0x2;
constexpr int32_t apptext_layer_missing = 0x1;

// Words by degree -3, -2, -1, 1, 2, 3; null for none.
using apptext_degree_words = std::array<const char *, 6>;

struct apptext_part_wordsst {
    apptext_degree_words first;     // n = 0 and n = 1 (n = 1 only for the predicate types)
    apptext_degree_words third;     // n = 2
    apptext_degree_words predicate; // n = 0 of LARGE_IRIS and HANGING_LOBES; all null otherwise
};

constexpr apptext_degree_words apptext_none{};

// Indexed by modifier type 0-21; the cheek, chin and voice types write no word.
constexpr apptext_part_wordsst apptext_part_words[] = {
    {{"very short", "short", "somewhat short", "somewhat tall", "tall", "extremely tall"},
     {"short", "short", "short", "tall", "tall", "tall"},
     apptext_none},
    {{"extremely narrow", "narrow", "somewhat narrow", "somewhat broad", "broad", "extraordinarily broad"},
     {"narrow", "narrow", "narrow", "broad", "broad", "broad"},
     apptext_none},
    {{"extremely short", "short", "somewhat short", "somewhat long", "quite long", "extremely long"},
     {"short", "short", "short", "long", "long", "long"},
     apptext_none},
    {{"very wide-set", "wide-set", "slightly wide-set", "slightly close-set", "close-set", "incredibly close-set"},
     {"wide-set", "wide-set", "wide-set", "close-set", "close-set", "close-set"},
     apptext_none},
    {{"bulging", "protruding", "slightly protruding", "slightly sunken", "sunken", "deeply sunken"},
     {"bulging", "protruding", "protruding", "sunken", "sunken", "sunken"},
     apptext_none},
    {{"extremely low", "low", "slightly low", "somewhat high", "high", "incredibly high"},
     {"low", "low", "low", "high", "high", "high"},
     apptext_none},
    {{"very thin-irised", "thin-irised", "slightly thin-irised", "slightly large-irised", "large-irised",
      "very large-irised"},
     {"thin-irised", "thin-irised", nullptr, nullptr, "large-irised", "large-irised"},
     {"have very thin irises", "have thin irises", "have slightly thin irises", "have slightly large irises",
      "have large irises", "have very large irises"}},
    {{"very smooth", "smooth", "slightly smooth", "slightly wrinkled", "wrinkled", "extremely wrinkled"},
     {"smooth", "smooth", "smooth", "wrinkled", "wrinkled", "wrinkled"},
     apptext_none},
    {{"incredibly straight", "straight", "straight", "wavy", "wavy", "curly"},
     {"straight", "straight", "straight", "wavy", "wavy", "curly"},
     apptext_none},
    {{"incredibly concave", "concave", "somewhat concave", "slightly convex", "convex", "very convex"},
     {"concave", "concave", "concave", "convex", "convex", "convex"},
     apptext_none},
    {{"extremely sparse", "quite sparse", "slightly sparse", "slightly dense", "quite dense", "extremely dense"},
     {"sparse", "sparse", "sparse", "dense", "dense", "dense"},
     apptext_none},
    {{"very thin", "thin", "somewhat thin", "slightly thick", "thick", "very thick"},
     {"thin", "thin", "thin", "thick", "thick", "thick"},
     apptext_none},
    {{"sharply hooked", "hooked", "slightly hooked", "slightly upturned", "upturned", "incredibly upturned"},
     {"hooked", "hooked", "hooked", "upturned", "upturned", "upturned"},
     apptext_none},
    {{"very flattened", "flattened", "slightly flattened", "somewhat splayed out", "splayed out", "very splayed out"},
     {"flattened", "flattened", "flattened", "splayed out", "splayed out", "splayed out"},
     apptext_none},
    {{"fuse-lobed", "nearly fuse-lobed", "small-lobed", "free-lobed", "hanging-lobed", "great-lobed"},
     {"fuse-lobed", "fuse-lobed", "small-lobed", "free-lobed", "free-lobed", "great-lobed"},
     {"are fuse-lobed", "have nearly fused lobes", "have small lobes", "are free-lobed", "have large hanging lobes",
      "have great swinging lobes"}},
    {{"tangled", "crowded", nullptr, nullptr, "gapped", "widely-spaced"},
     {"tangled", "crowded", nullptr, nullptr, "gapped", "widely-spaced"},
     apptext_none},
    {apptext_none, apptext_none, apptext_none},
    {apptext_none, apptext_none, apptext_none},
    {apptext_none, apptext_none, apptext_none},
    {apptext_none, apptext_none, apptext_none},
    {{"slit", "narrow", "somewhat narrow", "slightly rounded", "round", "very round"},
     {"slit", "narrow", "narrow", "round", "round", "round"},
     apptext_none},
    {{"crinkly", "dry", nullptr, nullptr, "somewhat greasy", "greasy"},
     {"crinkly", "dry", nullptr, nullptr, "greasy", "greasy"},
     apptext_none},
};

// High and low words of the body sentence, by type 0-23.
constexpr std::array<const char *, 2> apptext_body_words[] = {
    {"tall", "short"},
    {"broad", "narrow"},
    {"long", "short"},
    {"close-set", "wide-set"},
    {"sunken", "protruding"},
    {"high", "low"},
    {"large-irised", "small-irised"},
    {"wrinkled", "smooth"},
    {"curly", "straight"},
    {"convex", "concave"},
    {"dense", "sparse"},
    {"thick", "thin"},
    {"upturned", "hooked"},
    {"splayed out", "flattened"},
    {"great-lobed", "fuse-lobed"},
    {"gapped", "crowded"},
    {"high-cheekboned", "low-cheekboned"},
    {"broad-chinned", "narrow-chinned"},
    {"jutting-chinned", "recess-chinned"},
    {"square-chinned", "round-chinned"},
    {"round", "narrow"},
    {"greasy", "dry"},
    {"deep-voiced", "high-voiced"},
    {"raspy-voiced", "clear-voiced"},
};

int32_t apptext_degree_slot(int32_t degree) {
    return degree < 0 ? degree + 3 : degree + 2;
}

// The description writer for one context.
class apptext_writert {
public:
    apptext_writert(const unit_appearance_contextst &c, std::string &t)
        : ctx(c), text(t), caste(*c.caste_raw), body(*c.body_plan), creature(*c.creature_raw) {
        const char *pair[2] = {"it", "its"};
        if (c.sex == 0)
            pair[0] = "she", pair[1] = "her";
        else if (c.sex == 1)
            pair[0] = "he", pair[1] = "his";
        subject_lower = pair[0];
        subject = pair[0];
        capitalize_string_first_letter(subject);
        owner = pair[1];
        capitalize_string_first_letter(owner);
    }

    void run();

private:
    const unit_appearance_contextst &ctx;
    std::string &text;
    const caste_rawst &caste;
    const caste_bodyst &body;
    const creature_rawst &creature;
    std::string subject, subject_lower, owner;

    const body_part_rawst *part_at(int32_t p) const {
        return p >= 0 && static_cast<size_t>(p) < body.body_parts.size() ? body.body_parts[static_cast<size_t>(p)].get()
                                                                         : nullptr;
    }
    const body_part_layer_rawst *layer_at(int32_t p, int32_t l) const {
        const body_part_rawst *part = part_at(p);
        if (part == nullptr || l < 0 || static_cast<size_t>(l) >= part->layers.size())
            return nullptr;
        return part->layers[static_cast<size_t>(l)].get();
    }
    bool plural_part(int32_t p) const {
        const body_part_rawst *part = part_at(p);
        return part != nullptr && part->number > 1;
    }
    const char *is_are(int32_t p) const { return plural_part(p) ? " are" : " is"; }
    bool part_missing(int32_t p) const {
        return part_at(p) == nullptr || (p < static_cast<int32_t>(ctx.part_status.size()) &&
                                         (ctx.part_status[static_cast<size_t>(p)] & apptext_part_missing) != 0);
    }
    bool layer_missing(int32_t p, int32_t l) const {
        const body_part_layer_rawst *layer = layer_at(p, l);
        if (layer == nullptr)
            return true;
        const int32_t g = layer->global_index;
        return g >= 0 && static_cast<size_t>(g) < ctx.layer_status.size() &&
               (ctx.layer_status[static_cast<size_t>(g)] & apptext_layer_missing) != 0;
    }
    bool part_hidden(int32_t p) const {
        return p >= 0 && static_cast<size_t>(p) < ctx.hidden_parts.size() && ctx.hidden_parts[static_cast<size_t>(p)];
    }
    std::string part_name(int32_t p) const {
        std::string name;
        ctx.body_part_name(p, name);
        return name;
    }
    std::string layer_name(int32_t p, int32_t l) const {
        std::string name = part_name(p) + "'s ";
        const body_part_layer_rawst *layer = layer_at(p, l);
        if (layer != nullptr && layer->tissue_id >= 0 &&
            static_cast<size_t>(layer->tissue_id) < creature.tissues.size())
            name += creature.tissues[static_cast<size_t>(layer->tissue_id)]->tissue_name_singular;
        else if (layer != nullptr)
            name += layer->layer_name;
        return name;
    }
    int32_t bp_value(int32_t modifier) const {
        for (size_t i = 0; i < caste.bp_modifier_slots.size(); ++i)
            if (caste.bp_modifier_slots[i] == modifier)
                return i < ctx.bp_modifier_values.size() ? ctx.bp_modifier_values[i] : 100;
        return 100;
    }
    // Degree of the record's first part modifier of that type; 0 when none.
    int32_t record_degree(const appearance_descriptionst &record, apptext_amt type) const {
        for (int32_t m : record.bp_modifiers) {
            const bp_appearance_modifierst &mod = *caste.bp_appearance_modifiers[static_cast<size_t>(m)];
            if (mod.type == static_cast<int16_t>(type))
                return appearance_value_degree(mod, bp_value(m));
        }
        return 0;
    }

    struct anchorst {
        int32_t part = -1;
        int32_t layer = -1;
        const std::string *noun = nullptr;
        int16_t number = -1;
        bool visible = false;
    };
    anchorst anchor_of(const appearance_descriptionst &record) const;

    std::string blood_text() const;
    void wounds();
    void build_sentence(const appearance_descriptionst &record);
    void body_sentence(const appearance_descriptionst &record);
    void missing_parts(const appearance_descriptionst &record);
    void part_sentence(const appearance_descriptionst &record);
    std::string colour_text(const appearance_descriptionst &record) const;
    void voice_sentence(const appearance_descriptionst &record);
    void face_sentence(const appearance_descriptionst &record);
    void hair_styles(const appearance_descriptionst &record);
    void scars(const appearance_descriptionst &record);
};

apptext_writert::anchorst apptext_writert::anchor_of(const appearance_descriptionst &record) const {
    anchorst a;
    const std::vector<int16_t> *parts = nullptr, *layers = nullptr;
    if (!record.bp_modifiers.empty()) {
        const bp_appearance_modifierst &m = *caste.bp_appearance_modifiers[static_cast<size_t>(record.bp_modifiers[0])];
        parts = &m.part_ids, layers = &m.layer_ids, a.noun = &m.noun, a.number = m.noun_number;
    } else if (!record.color_modifiers.empty()) {
        const color_modifierst &m = *caste.color_modifiers[static_cast<size_t>(record.color_modifiers[0])];
        parts = &m.part_ids, layers = &m.layer_ids, a.noun = &m.noun, a.number = m.noun_number;
    }
    if (parts == nullptr || parts->empty() || layers->empty())
        return a;
    a.part = parts->front();
    a.layer = layers->front();
    a.visible = !part_hidden(a.part) && !(a.layer != -1 && layer_missing(a.part, a.layer)) && !part_missing(a.part);
    return a;
}

std::string apptext_writert::blood_text() const {
    std::string blood;
    if (ctx.blood_mat_type == -1)
        return blood;
    material_owner_prefix(blood, ctx.blood_mat_type, ctx.blood_mat_index);
    material_state_phrase(blood, ctx.blood_mat_type, ctx.blood_mat_index, ctx.blood_mat_state);
    return blood;
}

void apptext_writert::wounds() {
    if (ctx.wound_summaries.empty())
        return;
    const std::string blood = blood_text();
    text += "[C:4:0:1]";
    for (const auto &sp : ctx.wound_summaries) {
        const appearance_wound_summaryst &s = *sp;
        const int32_t p = s.part;
        const std::string who = owner + " " + part_name(p);
        const char *be = is_are(p);
        if (s.mangled)
            text += who + " is mangled beyond recognition.  ";
        if (s.spilled)
            text += who + " are spilled.  ";
        if (s.gelded)
            text += subject + " is gelded.  ";
        if (s.butchered)
            text += who + " has been partially butchered.  ";
        if (!s.mangled) {
            if (s.broken)
                text += who + be + " broken.  ";
            else if (s.fractured)
                text += who + be + " fractured.  ";
            if (s.compound_layer != -1)
                text += who + (plural_part(p) ? " have compound fractures" : " has a compound fracture") + ".  ";
            if (s.opening > 0) {
                const char *how = (s.opening_flags & 0x1)       ? "cut open"
                                  : (s.opening_flags & 0x2)     ? "smashed open"
                                  : (s.opening_flags & 0x80000) ? "broken open"
                                                                : "torn open";
                text += who + be + " " + how + ".  ";
            }
        }
        if (s.bleeding > 0) {
            const char *word = s.bleeding < 5     ? "oozing"
                               : s.bleeding < 10  ? "dripping"
                               : s.bleeding < 25  ? "running with"
                               : s.bleeding < 50  ? "spraying"
                               : s.bleeding < 100 ? "gushing"
                                                  : "gouting";
            text += who + be + " " + word + " " + blood + ".  ";
        }
        if (s.mangled)
            continue;
        if (s.dent > 0)
            text += who + be + " dented.  ";
        if (s.damage > 0) {
            static constexpr const char *damage_words[] = {"bruised", "burned", "frost-bitten", "burned", "melted",
                                                           "boiled",  "frozen", "condensed",    "rotten", "blistered"};
            // Kinds outside the table are not expected; they read as damaged.
            const char *word = s.damage_kind >= 0 && s.damage_kind < 10 ? damage_words[s.damage_kind] : "damaged";
            text += who + be + " " + word + ".  ";
        }
        if (s.swelling > 0) {
            const char *word = s.swelling < 5     ? "slightly swollen"
                               : s.swelling < 10  ? "swollen"
                               : s.swelling < 25  ? "quite swollen"
                               : s.swelling < 50  ? "very swollen"
                               : s.swelling < 100 ? "heavily swollen"
                                                  : "completely swollen";
            text += who + be + " " + word + " with " + blood + ".  ";
        }
    }
    text += "[P]";
    text += "[C:7:0:1]";
}

void apptext_writert::build_sentence(const appearance_descriptionst &record) {
    body_build_measurest h, b, l;
    for (int32_t m : record.body_modifiers) {
        const body_appearance_modifierst &mod = *caste.body_appearance_modifiers[static_cast<size_t>(m)];
        const int32_t value = static_cast<size_t>(m) < ctx.body_modifier_values.size()
                                  ? ctx.body_modifier_values[static_cast<size_t>(m)]
                                  : 100;
        const body_build_measurest measure = body_build_measure(value, mod.range[3]);
        if (mod.type == static_cast<int16_t>(apptext_amt::HEIGHT))
            h = measure;
        else if (mod.type == static_cast<int16_t>(apptext_amt::BROADNESS))
            b = measure;
        else if (mod.type == static_cast<int16_t>(apptext_amt::LENGTH))
            l = measure;
    }
    const body_build_shape shape = choose_body_shape(h, b, l);
    if (shape == body_build_shape::NONE)
        return;
    std::string phrase;
    unit_describe_build(phrase, static_cast<int32_t>(shape), ctx.muscle, ctx.fat);
    text += subject + " " + phrase + ".  ";
}

void apptext_writert::body_sentence(const appearance_descriptionst &record) {
    std::vector<std::string> words;
    for (size_t k = 0; k < record.body_modifiers.size() && words.size() < 3; ++k) {
        const int32_t m = record.body_modifiers[k];
        const body_appearance_modifierst &mod = *caste.body_appearance_modifiers[static_cast<size_t>(m)];
        if (mod.type < 0 || mod.type > 23)
            continue;
        const int32_t value = static_cast<size_t>(m) < ctx.body_modifier_values.size()
                                  ? ctx.body_modifier_values[static_cast<size_t>(m)]
                                  : 100;
        words.push_back(apptext_body_words[mod.type][value > mod.range[3] ? 0 : 1]);
    }
    if (words.empty())
        return;
    text += owner + " ";
    for (size_t k = 1; k < words.size(); ++k)
        text += words[k] + " ";
    text += "body is " + words[0] + ".  ";
}

void apptext_writert::missing_parts(const appearance_descriptionst &record) {
    if (record.lost_parts.empty())
        return;
    text += "[C:5:0:1]";
    for (size_t k = 0; k < record.lost_parts.size(); ++k) {
        const int32_t p = record.lost_parts[k];
        const int32_t l = k < record.lost_layers.size() ? record.lost_layers[k] : -1;
        text += owner + " " + (l == -1 ? part_name(p) : layer_name(p, l)) + " is gone.  ";
    }
    text += "[C:7:0:1]";
}

std::string apptext_writert::colour_text(const appearance_descriptionst &record) const {
    const int32_t age = ctx.age_days;
    int32_t main = -1, main_end = 0, incoming = -1, share = 0;
    bool have_main = false;
    for (int32_t m : record.color_modifiers) {
        const color_modifierst &mod = *caste.color_modifiers[static_cast<size_t>(m)];
        if (age < mod.start_age)
            continue;
        const int32_t choice =
            static_cast<size_t>(m) < ctx.color_choices.size() ? ctx.color_choices[static_cast<size_t>(m)] : -1;
        if (choice < 0 || static_cast<size_t>(choice) >= mod.color_ids.size())
            continue;
        const int32_t pattern = mod.color_ids[static_cast<size_t>(choice)];
        if (!have_main) {
            main = pattern, main_end = mod.end_age, have_main = true;
        } else if (age >= mod.end_age && mod.end_age > main_end) {
            main = pattern, main_end = mod.end_age;
        }
        if (age < mod.end_age) {
            incoming = pattern;
            share = static_cast<int32_t>((static_cast<int64_t>(age) - mod.start_age + 1) * 100 /
                                         (static_cast<int64_t>(mod.end_age) - mod.start_age + 1));
        }
    }
    if (incoming != -1 && share > 50) {
        std::swap(main, incoming);
        share = 100 - share;
    }
    std::string out;
    if (main == -1)
        return out;
    appearance_pattern_text(main, false, out);
    if (out.empty() || incoming == -1 || incoming == main)
        return out;
    std::string in;
    appearance_pattern_text(incoming, true, in);
    if (in.empty())
        return out;
    const char *mix = share <= 10   ? "with a touch of"
                      : share <= 20 ? "with flecks of"
                      : share <= 30 ? "with some"
                                    : "mixed with";
    out += std::string(" ") + mix + " " + in;
    return out;
}

void apptext_writert::part_sentence(const appearance_descriptionst &record) {
    const anchorst a = anchor_of(record);
    if (!a.visible)
        return;
    std::string thing;
    bool plural;
    if (a.number == -1) {
        thing = a.layer == -1 ? part_name(a.part) : layer_name(a.part, a.layer);
        plural = a.layer == -1 && plural_part(a.part);
    } else {
        thing = *a.noun;
        plural = a.number == 1;
    }
    std::vector<std::string> words;
    bool predicate = false;
    for (int32_t m : record.bp_modifiers) {
        const bp_appearance_modifierst &mod = *caste.bp_appearance_modifiers[static_cast<size_t>(m)];
        const int32_t degree = appearance_value_degree(mod, bp_value(m));
        if (degree == 0 || mod.type < 0 || mod.type > 21 || words.size() >= 3)
            continue;
        const apptext_part_wordsst &row = apptext_part_words[mod.type];
        const int32_t slot = apptext_degree_slot(degree);
        const char *word =
            words.size() == 2 ? row.third[static_cast<size_t>(slot)] : row.first[static_cast<size_t>(slot)];
        if (words.empty() && row.predicate[static_cast<size_t>(slot)] != nullptr) {
            word = row.predicate[static_cast<size_t>(slot)];
            predicate = true;
        }
        if (word != nullptr)
            words.push_back(word);
    }
    const std::string colour = record.color_modifiers.empty() ? std::string() : colour_text(record);
    if (words.empty() && colour.empty())
        return;
    text += owner + " ";
    for (size_t k = 1; k < words.size(); ++k)
        text += words[k] + " ";
    if (!words.empty() && !colour.empty())
        text += colour + " ";
    text += thing + " ";
    if (!predicate)
        text += plural ? "are " : "is ";
    text += (words.empty() ? colour : words[0]) + ".  ";
}

void apptext_writert::voice_sentence(const appearance_descriptionst &record) {
    if (!anchor_of(record).visible)
        return;
    const int32_t d = record_degree(record, apptext_amt::DEEP_VOICE);
    const int32_t r = record_degree(record, apptext_amt::RASPY_VOICE);
    const char *phrase = nullptr;
    if (r == 3 && d == 3)
        phrase = "has a deep, guttural voice";
    else if (r == 3 && d == -3)
        phrase = "has a high-pitched, grating voice";
    else if (r == -3 && d == -3)
        phrase = "has a high-pitched, clear voice";
    else if (r == -3 && d == 3)
        phrase = "has a clear, deep voice";
    else if (r >= 2 && d >= 2)
        phrase = "has a fairly deep and raspy voice";
    else if (r >= 2 && d <= -2)
        phrase = "has a high squeaky voice";
    else if (r <= -2 && d >= 2)
        phrase = "has a low, clear voice";
    else if (r <= -2 && d <= -2)
        phrase = "has a high, clear voice";
    else if (r == -3)
        phrase = "has a very clear voice";
    else if (r == -2)
        phrase = "has a clear voice";
    else if (r == 3)
        phrase = "has a grating, raspy voice";
    else if (r == 2)
        phrase = "has a scratchy voice";
    else if (d == -3)
        phrase = "has a very high-pitched voice";
    else if (d == -2)
        phrase = "has a high voice";
    else if (d == 3)
        phrase = "has a very deep voice";
    else if (d == 2)
        phrase = "has a low voice";
    if (phrase != nullptr)
        text += subject + " " + phrase + ".  ";
}

void apptext_writert::face_sentence(const appearance_descriptionst &record) {
    if (!anchor_of(record).visible)
        return;
    const int32_t c = record_degree(record, apptext_amt::HIGH_CHEEKBONES);
    const int32_t b = record_degree(record, apptext_amt::BROAD_CHIN);
    const int32_t j = record_degree(record, apptext_amt::JUTTING_CHIN);
    const int32_t s = record_degree(record, apptext_amt::SQUARE_CHIN);
    const char *cheeks = c == 3    ? "has very high cheekbones"
                         : c == 2  ? "has high cheekbones"
                         : c == -2 ? "has low cheekbones"
                         : c == -3 ? "has very low cheekbones"
                                   : nullptr;
    const char *noun = s >= 2 ? "square chin" : s <= -2 ? "round chin" : "chin";
    const char *chin_phrase = nullptr;
    if (b == 3)
        chin_phrase = j == 3 ? "has a massive" : j == -3 ? "has a deeply recessed, broad" : "has a very broad";
    else if (b == -3)
        chin_phrase = j == 3    ? "has a narrow, jutting"
                      : j == -3 ? "has a deeply recessed, narrow"
                                : "has a very narrow";
    else if (b == 2)
        chin_phrase = j == 2 ? "has a broad, prominent" : j == -2 ? "has a broad, recessed" : "has a broad";
    else if (b == -2)
        chin_phrase = j == 2 ? "has a narrow, prominent" : j == -2 ? "has a narrow, recessed" : "has a narrow";
    else if (!(b == 0 && j == 0))
        chin_phrase = j == 3    ? "has a jutting"
                      : j == 2  ? "has a prominent"
                      : j == -3 ? "has a deeply recessed"
                      : j == -2 ? "has a recessed"
                                : nullptr;
    std::string chin;
    if (chin_phrase != nullptr)
        chin = std::string(chin_phrase) + " " + noun;
    else if (s == 3)
        chin = "has a square chin";
    else if (s == 2)
        chin = "has an angular chin";
    else if (s == -3)
        chin = "has a very round chin";
    else if (s == -2)
        chin = "has a round chin";
    if (cheeks != nullptr && !chin.empty())
        text += subject + " " + cheeks + ", and " + subject_lower + " " + chin + ".  ";
    else if (cheeks != nullptr)
        text += subject + " " + cheeks + ".  ";
    else if (!chin.empty())
        text += subject + " " + chin + ".  ";
}

void apptext_writert::hair_styles(const appearance_descriptionst &record) {
    for (int32_t s : record.style_slots) {
        const auto su = static_cast<size_t>(s);
        if (su >= ctx.style_civ_ids.size() || su >= ctx.style_ids.size() || su >= ctx.style_unit_ids.size() ||
            su >= ctx.style_types.size() || su >= caste.styleable_layer_parts.size())
            continue;
        const entityst *civ = find_entity_by_id(ctx.style_civ_ids[su]);
        if (civ == nullptr || binsearch_style_by_id(ctx.style_ids[su], civ->styles) == nullptr)
            continue;
        const tissue_style_unitst *unit =
            binsearch_tissue_style_unit_by_id(ctx.style_unit_ids[su], caste.tissue_style_units);
        if (unit == nullptr)
            continue;
        const int32_t p = caste.styleable_layer_parts[su];
        const int32_t l = su < caste.styleable_layer_layers.size() ? caste.styleable_layer_layers[su] : -1;
        std::string thing;
        bool plural;
        if (unit->noun_number != -1) {
            thing = unit->noun;
            plural = unit->noun_number == 1;
        } else if (l != -1) {
            thing = layer_name(p, l);
            plural = false;
        } else {
            thing = part_name(p);
            plural = plural_part(p);
        }
        bool has_length = false;
        int32_t length = 0;
        if (su < caste.styleable_layer_length_slots.size()) {
            const int32_t inst = caste.styleable_layer_length_slots[su];
            if (inst >= 0 && static_cast<size_t>(inst) < ctx.bp_modifier_values.size()) {
                has_length = true;
                length = ctx.bp_modifier_values[static_cast<size_t>(inst)];
            }
        }
        text += owner + " ";
        if (has_length && length >= 10) {
            const char *word = length >= 300   ? "extremely long"
                               : length >= 150 ? "very long"
                               : length >= 125 ? "long"
                               : length >= 75  ? "medium-length"
                               : length >= 30  ? "short"
                                               : "very short";
            text += std::string(word) + " ";
        }
        text += thing + (plural ? " are " : " is ");
        const char *style;
        if (!has_length || length >= 10) {
            switch (ctx.style_types[su]) {
            case 0:
                style = "neatly combed";
                break;
            case 1:
                style = "braided";
                break;
            case 2:
                style = "arranged in double braids";
                break;
            case 3:
                style = "tied in a pony tail";
                break;
            default:
                style = "unkempt";
                break;
            }
        } else {
            style = length >= 5 ? "stubble" : "clean-shaven";
        }
        text += std::string(style) + ".  ";
    }
}

void apptext_writert::scars(const appearance_descriptionst &record) {
    if (record.scars.empty())
        return;
    text += "[C:7:0:0]";
    for (const auto &sp : record.scars) {
        const appearance_scarst &scar = *sp;
        text += owner + " " + part_name(scar.part) + (plural_part(scar.part) ? " bear" : " bears");
        if (scar.count >= 5)
            text += " the marks of numerous old wounds, the chief among them";
        else if (scar.count >= 2)
            text += " the marks of old wounds, including";
        text += " a ";
        const int32_t s = scar.size;
        const bool dent = (scar.flags & 0x4) == 0 && (scar.flags & 0x100008) != 0;
        if (dent) {
            text += s < 0 || s >= 90 ? "huge "
                    : s >= 75        ? "very large "
                    : s >= 60        ? "large "
                    : s >= 41        ? ""
                    : s >= 26        ? "small "
                    : s >= 11        ? "very small "
                                     : "tiny ";
            text += "dent.  ";
            continue;
        }
        text += s < 0 || s >= 90 ? "massive "
                : s >= 75        ? "very long "
                : s >= 60        ? "long "
                : s >= 41        ? ""
                : s >= 26        ? "short "
                : s >= 11        ? "very short "
                                 : "tiny ";
        if (scar.flags & 0x4)
            text += scar.curve < 50 ? "straight scar.  " : "curving scar.  ";
        else
            text += "jagged scar.  ";
    }
    text += "[C:7:0:1]";
}

void apptext_writert::run() {
    wounds();
    for (const auto &rp : ctx.descriptions) {
        const appearance_descriptionst &record = *rp;
        if (!record.body_modifiers.empty()) {
            if (record.kind == DESCRIPTION_BUILD)
                build_sentence(record);
            else
                body_sentence(record);
            continue;
        }
        missing_parts(record);
        if (!record.bp_modifiers.empty() || !record.color_modifiers.empty()) {
            if (record.kind == DESCRIPTION_PART)
                part_sentence(record);
            else if (record.kind == DESCRIPTION_VOICE)
                voice_sentence(record);
            else if (record.kind == DESCRIPTION_FACE)
                face_sentence(record);
        }
        hair_styles(record);
        scars(record);
    }
}

// The names of the pattern's colours, joined with ", " and " and ".
std::string apptext_colour_list(const std::vector<std::string> &names) {
    std::string out;
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0)
            out += k + 1 == names.size() ? " and " : ", ";
        out += names[k];
    }
    return out;
}

} // namespace

void appearance_pattern_text(int32_t pattern, bool as_incoming, std::string &out) {
    out.clear();
    const auto &descriptors = world.raws.descriptors;
    if (pattern < 0 || static_cast<size_t>(pattern) >= descriptors.patterns.size())
        return;
    const descriptor_patternst &p = *descriptors.patterns[static_cast<size_t>(pattern)];
    std::vector<std::string> names;
    for (int16_t c : p.color_ids)
        if (c >= 0 && static_cast<size_t>(c) < descriptors.colors.size())
            names.push_back(descriptors.colors[static_cast<size_t>(c)]->name);
    if (names.empty())
        return;
    // An eye pattern with fewer colours than its kind names shows its last one.
    auto nth = [&names](size_t n) { return names[std::min(n, names.size() - 1)]; };
    switch (p.pattern_type) {
    case 1: // STRIPES
        out = as_incoming ? apptext_colour_list(names) + " stripes" : "striped " + apptext_colour_list(names);
        break;
    case 2: // IRIS_EYE
        out = nth(2);
        break;
    case 3: { // SPOTS
        out = names[0];
        if (names.size() > 1)
            out += " with " + apptext_colour_list(std::vector<std::string>(names.begin() + 1, names.end())) + " spots";
        break;
    }
    case 4: // PUPIL_EYE
        out = nth(1);
        break;
    case 5: // MOTTLED
        out = "mottled " + apptext_colour_list(names);
        break;
    default: // MONOTONE
        out = names[0];
        break;
    }
}

void unit_describe_body(const unit_appearance_contextst &context, std::string &text) {
    if (context.creature_raw == nullptr || context.caste_raw == nullptr || context.body_plan == nullptr)
        return;
    apptext_writert writer(context, text);
    writer.run();
}
