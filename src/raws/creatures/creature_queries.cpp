#include "raws/creatures/creature_queries.h"

#include "raws/creatures/body.h"
#include "raws/vocabulary/biome_tokens.h"

#include "adventure/conversation_subject.h"
#include "adventure/time_of_day.h"
#include "core/sorted_vector.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "platform/platform_os.h"
#include "platform/screen_stack.h"
#include "platform/screen_state.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {
constexpr int32_t caste_queries_ticks_per_season = 100800;
constexpr int32_t caste_queries_late_season_step = 9072; // the last 1,007 steps of a season

const creature_rawst *caste_queries_creature(const creature_raw_listst &list, int16_t race) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size())
        return nullptr;
    return list.all[static_cast<size_t>(race)].get();
}

const caste_rawst *caste_queries_caste(const creature_rawst *creature, int16_t caste) {
    if (!creature || caste < 0 || static_cast<size_t>(caste) >= creature->caste.size())
        return nullptr;
    return creature->caste[static_cast<size_t>(caste)].get();
}

bool caste_queries_has(const caste_rawst *caste, int32_t flag) {
    return caste && flagarray_is_set(caste->flags, flag);
}

// Stand-in: the shared name helpers' creature_caste_name (caste -1) replaces
// this; until then the creature's own singular or plural name.
std::string caste_queries_creature_name(const creature_rawst &creature, bool plural) {
    return creature.name[plural ? 1 : 0];
}

void caste_queries_write_colors(int32_t fg, int32_t bg, int32_t bright) {
    screen_state.fg = static_cast<uint8_t>(fg);
    screen_state.bg = static_cast<uint8_t>(bg);
    screen_state.bright = static_cast<uint8_t>(fg == bg ? 1 : bright);
}

const char *const caste_queries_multiple_birth_words[] = {
    "twins",     "triplets",  "quadruplets", "quintuplets",  "sextuplets",   "septuplets",        "octuplets",
    "nonuplets", "decaplets", "undecaplets", "duodecaplets", "tredecaplets", "quattuordecaplets", "quindecaplets"};

void caste_queries_material(const caste_rawst *caste, const material_refst &mat, int16_t mat_state, int16_t &type,
                            int32_t &index, int16_t &state) {
    if (!caste || mat.type == -1) {
        type = -1;
        return;
    }
    type = mat.type;
    index = mat.index;
    state = mat_state;
}
} // namespace

bool creature_has_biome(const creature_raw_listst &list, int16_t race, int32_t biome) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    const int32_t flag = biome_type_to_creature_flag(biome);
    return creature && flag <= creature_flag_last && flagarray_is_set(creature->flags, flag);
}

bool creature_only_subterranean(const creature_raw_listst &list, int16_t race) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return false;
    bool subterranean = false;
    for (int32_t flag = creature_flag_first_biome; flag <= creature_flag_last_biome; ++flag) {
        if (!flagarray_is_set(creature->flags, flag))
            continue;
        if (flag >= creature_flag_first_subterranean_biome && flag < creature_flag_first_subterranean_biome + 3)
            subterranean = true;
        else
            return false;
    }
    return subterranean;
}

bool creature_population_persists(const creature_raw_listst &list, int16_t race) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return false;
    if (flagarray_is_set(creature->flags, creature_flag_has_both_sexes))
        return true;
    for (size_t c = 0; c < creature->caste.size(); ++c)
        if (caste_roll_max_age(list, race, static_cast<int16_t>(c)) != -1)
            return false;
    return true;
}

void creature_collect_speech_ids(const creature_raw_listst &list, int16_t race, int16_t caste, uint8_t sex,
                                 std::vector<const int32_t *> &out) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return;
    const size_t n = std::min(creature->speech_file_ids.size(), creature->speech_file_sex.size());
    for (size_t i = 0; i < n; ++i)
        if (creature->speech_file_sex[i] == 255 || creature->speech_file_sex[i] == sex)
            out.push_back(&creature->speech_file_ids[i]);
    if (const caste_rawst *c = caste_queries_caste(creature, caste))
        for (const int32_t &id : c->speech_file_ids)
            out.push_back(&id);
}

void caste_birth_noun(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste, int32_t count,
                      bool plain_words_only) {
    out.clear();
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!plain_words_only) {
        const caste_rawst *c = caste != -1 ? caste_queries_caste(creature, caste) : nullptr;
        const size_t number = count == 1 ? 0 : 1;
        const std::string prefix = count == 1 ? "a " : "";
        if (c) {
            const std::string *name = nullptr;
            if (caste_queries_has(c, caste_flag_baby))
                name = &c->baby_name[number];
            else if (caste_queries_has(c, caste_flag_child))
                name = &c->child_name[number];
            if (name && !name->empty())
                out = prefix + *name;
        }
        if (out.empty() && creature) {
            if (!creature->general_baby_name[number].empty())
                out = prefix + creature->general_baby_name[number];
            else if (!creature->general_child_name[number].empty())
                out = prefix + creature->general_child_name[number];
        }
    }
    if (!out.empty())
        return;
    if (count == 1) {
        const uint8_t sex = caste_get_sex(list, race, caste);
        out = sex == 0 ? "a girl" : sex == 1 ? "a boy" : "a child";
    } else if (count >= 2 && count <= 15) {
        out = caste_queries_multiple_birth_words[count - 2];
    } else {
        out = "many babies";
    }
}

void replace_numbered_name(const creature_raw_listst &list, int16_t race, std::string &line, int32_t position,
                           const conversation_subjectst *subject) {
    std::string token;
    int32_t at = position;
    if (!token_line_next_token(line, token, true, at, position))
        return;
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature) {
        text_replace_token(token, line, ']', "creature", 0);
        return;
    }
    if (token != "NUMBERED_NAME")
        return;
    std::string text;
    if (subject && (subject->flags & conversation_subject_zombie))
        text += "zombie ";
    if (subject && (subject->flags & conversation_subject_ghostly))
        text += "ghostly ";
    text += caste_queries_creature_name(*creature, !subject || subject->count != 1);
    text_replace_token(token, line, ']', text, 0);
}

int32_t material_type_to_creature(const creature_raw_listst &list, int16_t type, int32_t index) {
    (void)list;
    if (type >= 19 && type <= 218)
        return index;
    if (type >= 219 && type <= 418) {
        const historical_figurest *figure = sorted_find_checked(world.historical_figures, index);
        return figure ? figure->race : -1;
    }
    return -1;
}

materialst *creature_material_from_reference(const creature_raw_listst &list, int16_t type, int32_t index,
                                             int32_t *local_index) {
    const int32_t race = material_type_to_creature(list, type, index);
    if (race < 0 || race > INT16_MAX)
        return nullptr;
    const creature_rawst *creature = caste_queries_creature(list, static_cast<int16_t>(race));
    const int32_t local = type - (type >= 219 ? 219 : 19);
    if (!creature || static_cast<size_t>(local) >= creature->materials.size())
        return nullptr;
    if (local_index)
        *local_index = local;
    return creature->materials[static_cast<size_t>(local)].get();
}

uint8_t caste_get_display_tile(const creature_raw_listst &list, int16_t race, int16_t caste, bool alternate,
                               bool soldier) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return '?';
    const caste_rawst *c = caste_queries_caste(creature, caste);
    uint8_t tile = 0, alt = 0;
    if (soldier) {
        const bool own = caste_queries_has(c, caste_flag_caste_soldier_tile);
        tile = own ? c->soldier_tile : creature->creature_soldier_tile;
        alt = alternate ? (own ? c->soldier_alt_tile : creature->soldier_alttile) : tile;
    }
    if (tile == 0) {
        const bool own = caste_queries_has(c, caste_flag_caste_tile);
        tile = own ? c->caste_tile : creature->creature_tile;
        alt = alternate ? (own ? c->alt_tile : creature->alttile) : tile;
    }
    if (alt != 0 && platform_tick_count() % 666 < 333)
        return alt;
    return tile;
}

uint8_t caste_get_glow_tile(const creature_raw_listst &list, int16_t race, int16_t caste) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return '?';
    const caste_rawst *c = caste_queries_caste(creature, caste);
    return caste_queries_has(c, caste_flag_caste_glowtile) ? c->glow_tile : creature->glowtile;
}

void caste_set_display_color(const creature_raw_listst &list, int16_t race, int16_t caste, uint8_t default_background) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature) {
        caste_queries_write_colors(4, 4, 1);
        return;
    }
    const caste_rawst *c = caste_queries_caste(creature, caste);
    int32_t fg = creature->color[0], bg = creature->color[1], bright = creature->color[2];
    if (caste_queries_has(c, caste_flag_caste_color)) {
        fg = c->misc[0];
        bg = c->misc[1];
        bright = c->misc[2];
    }
    if (bg == 0)
        bg = default_background;
    caste_queries_write_colors(fg, bg, bright);
}

uint8_t caste_set_remains_color(const creature_raw_listst &list, int16_t race, int16_t caste,
                                uint8_t default_background) {
    const caste_rawst *c = caste_queries_caste(caste_queries_creature(list, race), caste);
    int32_t fg = 5, bg = 0, bright = 0;
    if (c) {
        fg = c->misc[14];
        bg = c->misc[15];
        bright = c->misc[16];
    }
    if (bg == 0)
        bg = default_background;
    caste_queries_write_colors(fg, bg, bright);
    return screen_state.bright;
}

void caste_set_glow_color(const creature_raw_listst &list, int16_t race, int16_t caste) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature) {
        caste_queries_write_colors(4, 4, 1);
        return;
    }
    const caste_rawst *c = caste_queries_caste(creature, caste);
    if (caste_queries_has(c, caste_flag_caste_glowcolor))
        caste_queries_write_colors(c->misc[18], c->misc[19], c->misc[20]);
    else
        caste_queries_write_colors(creature->glowcolor[0], creature->glowcolor[1], creature->glowcolor[2]);
}

void creature_collect_castes(const creature_raw_listst &list, int16_t race, std::vector<int16_t> &out, int32_t world_x,
                             bool skip_dormant, int32_t required_flag, int32_t forbidden_flag) {
    const creature_rawst *creature = caste_queries_creature(list, race);
    if (!creature)
        return;
    for (size_t i = creature->caste.size(); i-- > 0;) {
        const caste_rawst &c = *creature->caste[i];
        if (skip_dormant && caste_is_dormant_now(c, world_x))
            continue;
        if (required_flag >= 0 && !flagarray_is_set(c.flags, required_flag))
            continue;
        if (forbidden_flag >= 0 && flagarray_is_set(c.flags, forbidden_flag))
            continue;
        out.push_back(static_cast<int16_t>(i));
    }
}

bool caste_is_dormant_now(const caste_rawst &caste, int32_t world_x) {
    const int32_t season = calendar_year_tick / caste_queries_ticks_per_season;
    const bool late = (calendar_year_tick % caste_queries_ticks_per_season) / 10 > caste_queries_late_season_step;
    auto away = [&](int32_t flag, int32_t own_season) {
        const int32_t before = (own_season + 3) % 4;
        return flagarray_is_set(caste.flags, flag) && (season == own_season || (season == before && late));
    };
    if (away(caste_flag_no_spring, 0) || away(caste_flag_no_summer, 1) || away(caste_flag_no_autumn, 2) ||
        away(caste_flag_no_winter, 3))
        return true;
    if (game_mode != 1)
        return false;
    auto has = [&](int32_t flag) { return flagarray_is_set(caste.flags, flag); };
    if (has(caste_flag_all_active))
        return false;
    const int32_t hour = time_of_day_at_world_x(world_x);
    if (hour < 430 || hour > 2205)
        return !has(caste_flag_nocturnal);
    if (hour < 600)
        return !has(caste_flag_crepuscular) && !has(caste_flag_matutinal);
    if (hour > 2000)
        return !has(caste_flag_crepuscular) && !has(caste_flag_vespertine);
    return !has(caste_flag_diurnal);
}

void caste_get_blood_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &type,
                              int32_t &index, int16_t &state) {
    const caste_rawst *c = caste_queries_caste(caste_queries_creature(list, race), caste);
    caste_queries_material(c, c ? c->blood_mat : material_refst{}, c ? c->blood_state : -1, type, index, state);
}

void caste_get_pus_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &type, int32_t &index,
                            int16_t &state) {
    const caste_rawst *c = caste_queries_caste(caste_queries_creature(list, race), caste);
    caste_queries_material(c, c ? c->pus_mat : material_refst{}, c ? c->pus_state : -1, type, index, state);
}

bool caste_condition_applies(const caste_rawst &caste, int16_t code) {
    auto has = [&](int32_t flag) { return flagarray_is_set(caste.flags, flag); };
    switch (code) {
    case 31: {
        const auto &parts = caste.body_info.body_parts;
        if (parts.empty())
            return true;
        constexpr int32_t body_part_flag_head = 0;
        if (parts[0] && flagarray_is_set(parts[0]->flags, body_part_flag_head))
            return false;
        return caste_body_has_flagged_part_below(caste.body_info, 0, body_part_flag_head, -1);
    }
    case 32:
        return !has(caste_flag_no_eat) || !has(caste_flag_no_drink);
    case 33:
        return !has(caste_flag_nobreathe);
    case 34:
        return !has(caste_flag_nobreathe) && !has(caste_flag_breathes_water);
    case 35:
        return !has(caste_flag_fireimmune) && !has(caste_flag_fireimmune_super) &&
               caste_temperature_check(caste, 11000) != 0;
    case 36:
        return !has(caste_flag_nomeat);
    case 38:
        return has(caste_flag_aquatic) && !has(caste_flag_nobreathe);
    default:
        return true;
    }
}

int compare_by_second_int_desc(const void *a, const void *b) {
    const int32_t first = (*static_cast<const int32_t *const *>(a))[1];
    const int32_t second = (*static_cast<const int32_t *const *>(b))[1];
    if (first > second)
        return -1;
    return first == second ? 0 : 1;
}
