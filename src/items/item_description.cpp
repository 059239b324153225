#include "items/item_description.h"

#include <array>

#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "core/item_type_queries.h"
#include "core/language_name_text.h"
#include "core/material_words.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "items/coin_batch.h"
#include "items/creature_profession_names.h"
#include "items/defs/itemdef.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_name_art_image.h"
#include "items/item_value.h"
#include "items/item_writing.h"
#include "map/engraving_art.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/reference_text_services.h"
#include "world/world.h"
#include "world/world_lookups.h"

item_description_hooksst item_description_hooks;

namespace {

constexpr int32_t description_plant_flag_bundle = 4;
constexpr int16_t description_skill_reading = 93;
constexpr int16_t description_profession_craftsman = 23;
constexpr size_t description_long_art = 80;

using description_wordst = std::array<const char *, 5>;
constexpr description_wordst description_item_words{" well-crafted", " finely-crafted", " superior quality",
                                                    " exceptional", " masterful"};
constexpr description_wordst description_food_words{" well-prepared", " finely-prepared", " superiorly prepared",
                                                    " exceptional prepared", " masterfully prepared"};
constexpr description_wordst description_part_words{"well-crafted ", "finely-crafted ", "superior quality ",
                                                    "exceptionally worked ", "masterfully worked "};
constexpr description_wordst description_glaze_words{"well-prepared ", "finely-prepared ", "superior quality ",
                                                     "exceptionally prepared ", "masterfully prepared "};
constexpr description_wordst description_ingredient_words{"well-", "finely ", "superiorly ", "exceptionally ",
                                                          "masterfully "};
constexpr description_wordst description_cloth_words{"well-crafted ", "finely-crafted ", "superior quality ",
                                                     "exceptional ", "masterful "};
constexpr description_wordst description_dye_words{"well-", "finely ", "superbly ", "exceptionally ", "masterfully "};

const char *description_word(const description_wordst &words, int16_t quality) {
    return quality >= 1 && quality <= 5 ? words[static_cast<size_t>(quality - 1)] : "";
}

bool description_adventure() {
    return game_mode == 1;
}

bool description_show_all_history() {
    return description_adventure() ||
           ((dinit_options.game_flags[DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE / 8] >>
             (DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE % 8)) &
            1);
}

// The maker's visible name in its own language; nothing when unnamed.
void description_maker_name(const historical_figurest &figure, std::string &out) {
    const language_namest *visible = histfig_visible_name(figure);
    if (visible == nullptr || !visible->has_name)
        return;
    std::string words;
    language_name_native_string(*visible, words);
    out += words;
}

void description_material(std::string &out, int16_t mat_type, int32_t mat_index) {
    std::string words;
    material_phrase(words, mat_type, mat_index, false);
    out += words;
}

bool description_material_flag(int16_t mat_type, int32_t mat_index, int32_t flag) {
    const materialst *m = world.get_material(mat_type, mat_index);
    return m != nullptr && flagarray_is_set(m->flags, flag);
}

bool description_is_cloth_material(int16_t mat_type, int32_t mat_index) {
    return description_material_flag(mat_type, mat_index, material_flag_thread_plant) ||
           description_material_flag(mat_type, mat_index, material_flag_silk) ||
           description_material_flag(mat_type, mat_index, material_flag_yarn);
}

// The first active unit in adventure play; null otherwise.
const unitst *description_player() {
    return description_adventure() && !world.active_units.empty() ? world.active_units.front() : nullptr;
}

bool description_player_can_read() {
    const unitst *player = description_player();
    if (player == nullptr || player->current_mind == nullptr)
        return false;
    for (const auto &skill : player->current_mind->skills)
        if (skill && skill->id == description_skill_reading && skill->rating >= 1)
            return true;
    return false;
}

void description_separators(std::string &out, bool plain) {
    out += plain ? "  " : "[R]";
}

void description_framed_art(std::string &out, const std::string &text, bool plain) {
    if (text.size() >= description_long_art && !plain)
        out += "[R]" + text + "[R]";
    else
        out += text;
}

item_improvement_viewst description_view(const itemimprovementst &imp) {
    if (item_description_hooks.improvement_view)
        return item_description_hooks.improvement_view(imp);
    item_improvement_viewst view;
    view.type = static_cast<int16_t>(imp.get_type());
    view.mat_type = imp.mat_type;
    view.mat_index = imp.mat_index;
    view.quality = imp.quality;
    view.maker = imp.maker;
    if (const std::vector<int32_t> *written = item_improvement_written_contents(imp))
        view.written_contents = *written;
    if (const auto *covered = dynamic_cast<const itemimprovement_coveredst *>(&imp)) {
        view.cover_flags = covered->cover_flags;
        view.shape = covered->shape;
    } else if (const auto *bands = dynamic_cast<const itemimprovement_bandsst *>(&imp)) {
        view.shape = bands->shape;
    } else if (const auto *specific = dynamic_cast<const itemimprovement_itemspecificst *>(&imp)) {
        view.specific_type = specific->specific_type;
    } else if (const auto *piece = dynamic_cast<const itemimprovement_instrument_piecest *>(&imp)) {
        view.piece = piece->piece;
    }
    if (const auto *dye = dynamic_cast<const itemimprovement_dye_fieldsst *>(&imp)) {
        view.dye_mat_type = dye->dye_mat_type;
        view.dye_mat_index = dye->dye_mat_index;
        view.dyer = dye->dyer_hfid;
        view.dye_quality = dye->dye_quality;
    }
    if (const auto *sewn = dynamic_cast<const itemimprovement_sewn_imagest *>(&imp)) {
        view.cloth_maker = sewn->cloth_maker;
        view.cloth_quality = sewn->cloth_quality;
    }
    // An image not made yet has nothing to describe.
    if (const auto *image = dynamic_cast<const itemimprovement_image_fieldsst *>(&imp))
        if (image->image_chunk_id != -1 && image->image_index >= 0 && image->image_index < 500)
            view.image = art_image_at(image->image_chunk_id, image->image_index);
    return view;
}

enum class description_covert : uint8_t { encrusted, studded, decorated, glazed };

description_covert description_cover_kind(const item_improvement_viewst &v) {
    if (v.cover_flags & 1)
        return description_covert::glazed;
    if (v.mat_type != 0)
        return description_covert::decorated;
    if (description_material_flag(v.mat_type, v.mat_index, material_flag_is_metal))
        return description_covert::studded;
    if (description_material_flag(v.mat_type, v.mat_index, material_flag_silk) ||
        description_material_flag(v.mat_type, v.mat_index, material_flag_yarn))
        return description_covert::decorated;
    return description_covert::encrusted;
}

// The material words of a covering or band: its gem shape, else the material.
void description_part_material(std::string &out, const item_improvement_viewst &v, bool shaped) {
    if (shaped && v.shape != -1) {
        std::string words;
        if (gem_shape_text(words, v.mat_type, v.mat_index, v.shape, 1, 0)) {
            out += words;
            return;
        }
    }
    description_material(out, v.mat_type, v.mat_index);
}

// " by " + maker for a masterful part; unknown_artist decides the words when
// the maker is gone.
void description_part_maker(std::string &out, const item_improvement_viewst &v, bool artifact_made,
                            bool unknown_artist) {
    if (v.quality != 5 || artifact_made)
        return;
    const historical_figurest *maker = world.historical_figures.empty() ? nullptr : find_histfig_by_id(v.maker);
    if (maker != nullptr) {
        out += " by ";
        description_maker_name(*maker, out);
    } else if (unknown_artist) {
        out += " by an unknown artist";
    }
}

void description_count_separator(std::string &out, int32_t remaining) {
    if (remaining > 1)
        out += ", ";
    else if (remaining == 1)
        out += " and ";
}

void description_group_separator(std::string &out, int32_t remaining) {
    if (remaining > 1)
        out += ", ";
    else if (remaining == 1)
        out += " and ";
    else
        out += ".  ";
}

void description_ingredients(const item_foodst &food, std::string &out) {
    out += "The ingredients are ";
    for (size_t i = food.ingredients.size(); i-- > 0;) {
        const food_ingredientst &ing = food.ingredients[i];
        out += description_word(description_ingredient_words, ing.quality);
        out += ing.kind != 0 ? "cooked " : "minced ";
        item_type_noun(out, ing.item_type, ing.item_subtype, ing.mat_type, ing.mat_index, 1, 0, true, false, -1, -1,
                       true, 0, 0);
        out += i >= 2 ? ", " : i == 1 ? " and " : ".  ";
    }
}

void description_art_improvement(const item_improvement_viewst &v, bool artifact_made, bool show_all, bool plain,
                                 std::string &out) {
    if (v.image == nullptr)
        return;
    if (description_show_all_history() && item_description_hooks.mark_known)
        item_description_hooks.mark_known(*v.image);
    std::string text;
    if (item_description_hooks.describe_artwork)
        item_description_hooks.describe_artwork(*v.image, artifact_made, show_all, 19, plain, text);
    const int32_t subject =
        item_description_hooks.image_subject_kind ? item_description_hooks.image_subject_kind(*v.image) : -1;
    if (v.type == 0) {
        if (subject == 27) {
            text += "It is made from ";
            description_material(text, v.mat_type, v.mat_index);
            text += ".  ";
        }
    } else if (!description_is_cloth_material(v.mat_type, v.mat_index)) {
        if (subject == 27) {
            std::string word;
            material_word(word, v.mat_type, v.mat_index, 0, false, 0);
            text += "It is made from " + word + ".  ";
        }
    } else {
        std::string sentence;
        cloth_made_from_text(sentence, v.cloth_quality, !artifact_made, v.mat_type, v.mat_index, v.cloth_maker);
        text += sentence;
        if (v.dye_mat_type != -1) {
            thread_dye_text(sentence, v.dye_quality, v.dye_mat_type, v.dye_mat_index, v.dyer);
            text += sentence;
        }
    }
    description_framed_art(out, text, plain);
}

// The writing of an item or the pages of a book, with what the player may
// not be able to read in adventure play.
void description_written(const std::vector<int32_t> &contents, bool pages, bool plain, std::string &out) {
    description_separators(out, plain);
    if (description_adventure()) {
        if (!description_player_can_read()) {
            out += pages ? "There is writing in the book, but you cannot read."
                         : "There is writing on this item, but you cannot read.";
            return;
        }
        const bool known =
            item_description_hooks.player_knows_content && item_description_hooks.player_knows_content(contents[0]);
        if (!known) {
            out += pages ? "You have not read this book." : "There is writing on this item which you have not read.";
            return;
        }
    }
    if (pages)
        item_pages_text(contents, out);
    else
        item_writing_text(contents, out);
}

void description_improvements(const item_constructedst &item, bool artifact_made, bool show_all, bool plain,
                              std::string &out) {
    std::vector<item_improvement_viewst> views;
    for (const auto &imp : item.improvements)
        if (imp)
            views.push_back(description_view(*imp));

    std::array<int32_t, 4> cover_counts{};
    int32_t bands = 0, rings = 0, spikes = 0;
    for (const auto &v : views) {
        if (v.type == 1)
            ++cover_counts[static_cast<size_t>(description_cover_kind(v))];
        else if (v.type == 3)
            ++bands;
        else if (v.type == 2)
            ++rings;
        else if (v.type == 4)
            ++spikes;
    }

    int32_t groups = (bands > 0 ? 1 : 0);
    for (int32_t c : cover_counts)
        groups += c > 0 ? 1 : 0;
    bool opened = false;
    static constexpr std::array<const char *, 4> cover_leads{"encrusted with", "studded with", "decorated with",
                                                             "glazed with"};
    for (size_t kind = 0; kind < cover_counts.size(); ++kind) {
        int32_t remaining = cover_counts[kind];
        if (remaining == 0)
            continue;
        if (!opened)
            out += "It is ";
        opened = true;
        out += cover_leads[kind];
        out += " ";
        const bool glazed = kind == static_cast<size_t>(description_covert::glazed);
        for (const auto &v : views) {
            if (v.type != 1 || static_cast<size_t>(description_cover_kind(v)) != kind)
                continue;
            if (!artifact_made)
                out += description_word(glazed ? description_glaze_words : description_part_words, v.quality);
            description_part_material(out, v, true);
            description_part_maker(out, v, artifact_made, true);
            --remaining;
            description_count_separator(out, remaining);
        }
        --groups;
        description_group_separator(out, groups);
    }
    if (bands > 0) {
        if (!opened)
            out += "It is ";
        out += "encircled with bands of ";
        int32_t remaining = bands;
        for (const auto &v : views) {
            if (v.type != 3)
                continue;
            if (!artifact_made)
                out += description_word(description_part_words, v.quality);
            description_part_material(out, v, true);
            description_part_maker(out, v, artifact_made, false);
            --remaining;
            description_count_separator(out, remaining);
        }
        --groups;
        description_group_separator(out, groups);
    }

    std::string sentence;
    for (const auto &v : views)
        if (v.type == 7) {
            cloth_made_from_text(sentence, v.quality, !artifact_made, v.mat_type, v.mat_index, v.maker);
            out += sentence;
        }
    for (const auto &v : views)
        if (v.type == 6) {
            thread_dye_text(sentence, v.dye_quality, v.dye_mat_type, v.dye_mat_index, v.dyer);
            out += sentence;
        }
    for (const auto &v : views) {
        if (v.type != 11)
            continue;
        out += "The ";
        const itemdef_instrumentst *def = item.get_type() == item_type_instrument
                                              ? static_cast<const itemdef_instrumentst *>(item.get_itemdef())
                                              : nullptr;
        if (def != nullptr)
            for (const auto &piece : def->pieces)
                if (piece.token == v.piece)
                    out += piece.name + ((piece.flags & 2) ? " are made from " : " is made from ");
        out += description_word(description_part_words, v.quality);
        description_material(out, v.mat_type, v.mat_index);
        description_part_maker(out, v, artifact_made, false);
        out += ".  ";
    }
    for (const auto &v : views) {
        if (v.type != 5)
            continue;
        if (v.specific_type == 0)
            out += "The handle is made from ";
        else if (v.specific_type == 1)
            out += "The rollers are made from ";
        if (!artifact_made)
            out += description_word(description_part_words, v.quality);
        description_material(out, v.mat_type, v.mat_index);
        description_part_maker(out, v, artifact_made, false);
        out += ".  ";
    }
    // The two groups share one sentence: " and " after the first of two,
    // the full stop after the last.
    int32_t g2 = (rings > 0 ? 1 : 0) + (spikes > 0 ? 1 : 0);
    auto hanging = [&](int16_t type, int32_t count, const char *lead) {
        out += lead;
        int32_t remaining = count;
        for (const auto &v : views) {
            if (v.type != type)
                continue;
            if (!artifact_made)
                out += description_word(description_part_words, v.quality);
            description_material(out, v.mat_type, v.mat_index);
            description_part_maker(out, v, artifact_made, false);
            --remaining;
            description_count_separator(out, remaining);
        }
        --g2;
        description_group_separator(out, g2);
    };
    if (rings > 0)
        hanging(2, rings, "This object is adorned with hanging rings of ");
    if (spikes > 0)
        hanging(4, spikes, rings > 0 ? "menaces with spikes of " : "This object menaces with spikes of ");

    for (const auto &v : views)
        if (v.type == 0 || v.type == 8)
            description_art_improvement(v, artifact_made, show_all, plain, out);
    for (const auto &v : views) {
        if (v.type != 12 || v.written_contents.empty())
            continue;
        description_written(v.written_contents, false, plain, out);
        description_separators(out, plain);
    }
}

void description_pages(const item_constructedst &book, bool plain, std::string &out) {
    for (const auto &imp : book.improvements) {
        if (!imp || imp->get_type() != 9)
            continue;
        const item_improvement_viewst v = description_view(*imp);
        if (v.written_contents.empty()) {
            description_separators(out, plain);
            out += "The pages are blank.";
        } else {
            description_written(v.written_contents, true, plain, out);
        }
        description_separators(out, plain);
    }
}

void description_opening(itemst &item, std::string &out, bool artifact_made) {
    const int32_t n = item.get_stack_size();
    bool bundle = false;
    if (item.get_type() == item_type_plant) {
        const int32_t plant = item.get_material_index();
        bundle = plant >= 0 && static_cast<size_t>(plant) < world.raws.plants.size() &&
                 flagarray_is_set(world.raws.plants[static_cast<size_t>(plant)]->flags, description_plant_flag_bundle);
    }
    if (bundle) {
        if (n > 1)
            out += "These are " + std::to_string(n) + " bundles of";
        else
            out += "This is a bundle of";
    } else if (n == 1) {
        out += "This is";
        if (item.get_type() != item_type_boulder) {
            out += " a";
            if (item.get_quality() == 4 && !artifact_made)
                out += "n";
        }
    } else {
        out += "This is a stack of";
        if (n > 1)
            out += " " + std::to_string(n);
    }
}

} // namespace

void cloth_made_from_text(std::string &out, int16_t quality, bool show_quality, int16_t mat_type, int32_t mat_index,
                          int32_t maker) {
    out = "It is made from ";
    if (show_quality)
        out += description_word(description_cloth_words, quality);
    description_material(out, mat_type, mat_index);
    out += " cloth";
    if (show_quality && quality == 5 && !world.historical_figures.empty())
        if (const historical_figurest *figure = find_histfig_by_id(maker)) {
            out += " woven by ";
            description_maker_name(*figure, out);
        }
    out += ".  ";
}

void thread_dye_text(std::string &out, int16_t dye_quality, int16_t dye_mat_type, int32_t dye_mat_index, int32_t dyer) {
    out.clear();
    if (dye_mat_type == -1)
        return;
    std::string colour = "gray";
    if (const materialst *m = world.get_material(dye_mat_type, dye_mat_index)) {
        const auto &colours = world.raws.descriptors.colors;
        if (m->powder_dye >= 0 && static_cast<size_t>(m->powder_dye) < colours.size())
            colour = colours[static_cast<size_t>(m->powder_dye)]->name;
    }
    out = "The thread is " + colour;
    if (dye_quality > 0) {
        out += ", ";
        out += description_word(description_dye_words, dye_quality);
        out += "colored";
    }
    out += " with ";
    description_material(out, dye_mat_type, dye_mat_index);
    if (dye_quality == 5)
        if (const historical_figurest *figure = find_histfig_by_id(dyer)) {
            out += " by ";
            description_maker_name(*figure, out);
        }
    out += ".  ";
}

void item_description(itemst &item, std::string &out, bool show_all_history, bool plain) {
    const bool artifact_made = (item.flags & item_flag_made_as_artifact) != 0;
    const int16_t type = item.get_type();
    const int16_t quality = item.get_quality();
    if (!plain)
        out += "[P]";
    description_opening(item, out, artifact_made);
    if (!artifact_made)
        out += description_word(type == item_type_food ? description_food_words : description_item_words, quality);
    std::string words;
    item_display_name(item, words, 1, -1);
    out += " " + words;
    if (!artifact_made && quality == 5) {
        const historical_figurest *maker =
            world.historical_figures.empty() ? nullptr : find_histfig_by_id(item.get_maker());
        if (maker != nullptr) {
            out += " created by ";
            description_maker_name(*maker, out);
        } else {
            out += " created by an unknown artisan";
        }
    }
    out += ".  ";

    if (artifact_made) {
        std::string profession;
        const int16_t race = item.get_maker_race();
        if (!creature_raw_get_profession_name(world.raws.creatures, profession, race, description_profession_craftsman,
                                              false, false) ||
            profession.empty())
            profession = "craftsman";
        out += "All " + profession + "ship is of the highest quality.  ";
    }

    switch (type) {
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants: {
        const int16_t maker_race = item.get_maker_race();
        const int16_t reference = item_description_hooks.reference_race ? item_description_hooks.reference_race() : -1;
        if (maker_race != -1 && maker_race != reference) {
            std::string race_words;
            creature_caste_name(maker_race, race_words, true, -1);
            out += "It is sized for " + race_words + ".  ";
        }
        break;
    }
    default:
        break;
    }

    if (type == item_type_statue || type == item_type_figurine) {
        item_ensure_art_image(item);
        const auto &fields = dynamic_cast<const item_art_fieldsst &>(item);
        if (fields.art_image_chunk != -1 && fields.art_image_index >= 0 && fields.art_image_index < 500)
            if (const art_imagest *image = art_image_at(fields.art_image_chunk, fields.art_image_index)) {
                std::string text;
                if (item_description_hooks.describe_artwork)
                    item_description_hooks.describe_artwork(*image, false, show_all_history, 5, plain, text);
                description_framed_art(out, text, plain);
            }
    }

    if (const auto *food = dynamic_cast<const item_foodst *>(&item)) {
        if (!food->ingredients.empty())
            description_ingredients(*food, out);
    } else if (const item_constructedst *c = item.as_constructed()) {
        description_improvements(*c, artifact_made, show_all_history, plain, out);
        if (type == item_type_book)
            description_pages(*c, plain, out);
    }

    if (const auto *thread = dynamic_cast<const item_threadst *>(&item);
        thread != nullptr && thread->dye_mat_type != -1) {
        std::string sentence;
        thread_dye_text(sentence, thread->dye_quality, thread->dye_mat_type, thread->dye_mat_index, thread->dyer_hfid);
        out += sentence;
    }

    if (const auto *coin = dynamic_cast<const item_coinst *>(&item);
        coin != nullptr && coin->coin_batch >= 0 && static_cast<size_t>(coin->coin_batch) < world.coin_batches.size() &&
        world.coin_batches[static_cast<size_t>(coin->coin_batch)]) {
        std::string text;
        describe_coin_batch(*world.coin_batches[static_cast<size_t>(coin->coin_batch)], text, show_all_history);
        description_separators(out, plain);
        out += text;
        description_separators(out, plain);
    }

    if (const auto *slab = dynamic_cast<const item_slabst *>(&item); slab != nullptr && !slab->slab_text.empty()) {
        description_separators(out, plain);
        if (description_adventure() && !description_player_can_read())
            out += "There is writing on the slab, but you cannot read.";
        else
            out += "The slab reads \"" + slab->slab_text + "\".";
        description_separators(out, plain);
        // Stand-in: reading a slab of engraving type 25 in adventure play
        // teaches the player's figure the identities of its figure once the
        // identity records exist.
    }

    const int16_t wear = item.get_wear();
    if (wear > 0) {
        const bool cloth = item_type_uses_plain_material(type) &&
                           description_is_cloth_material(item.get_material_type(), item.get_material_index());
        static constexpr std::array<const char *, 3> cloth_words{
            "This object is showing some wear.  ", "This object is threadbare.  ", "This object is in tatters.  "};
        static constexpr std::array<const char *, 3> hard_words{
            "This object is showing some wear.  ", "This object is heavily worn.  ", "This object is mangled.  "};
        if (wear <= 3)
            out += (cloth ? cloth_words : hard_words)[static_cast<size_t>(wear - 1)];
    }

    if (const item_actualst *actual = item.as_actual(); actual != nullptr && actual->extra_records)
        for (const item_extra_recordst &rec : *actual->extra_records) {
            if (rec.record_flags & 1)
                continue;
            if (item_description_hooks.magic_description)
                item_description_hooks.magic_description(rec.kind, rec.amount, out);
            out += "  ";
        }

    const std::string *definition_text = nullptr;
    if (type == item_type_tool)
        if (const auto *def = static_cast<const itemdef_toolst *>(item.get_itemdef()))
            definition_text = &def->description;
    if (type == item_type_instrument)
        if (const auto *def = static_cast<const itemdef_instrumentst *>(item.get_itemdef()))
            definition_text = &def->description;
    if (definition_text != nullptr && !definition_text->empty()) {
        const char *sep = plain ? "  " : "[B]";
        out += sep + *definition_text + sep;
    }

    if (!plain) {
        out += "[B]";
        std::string history;
        if (item_description_hooks.history_text)
            item_description_hooks.history_text(item, history);
        if (!history.empty())
            out += history + "[B]";
        out += "&r";
    }
}
