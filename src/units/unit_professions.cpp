// Professions from skills, occupations and military state; the profession
// queries of job pay and work assignment; a noble's work mandates.

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "colony/colony_state.h"
#include "colony/mandate.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/random.h"
#include "core/social_services_standin.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "jobs/job.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "units/unit_professions.h"
#include "world/figure_services_standin.h"
#include "world/occupation.h"
#include "world/world.h"

namespace {

struct unit_professions_weaponst {
    int16_t skill;
    int16_t plain;
};
constexpr unit_professions_weaponst unit_professions_weapons[] = {
    {38, 83}, {39, 85}, {41, 87}, {42, 75}, {43, 77}, {44, 79}, {50, 89},
    {51, 95}, {52, 91}, {53, 93}, {101, 81}, {102, 81}, {103, 81}, {104, 81},
};

struct unit_professions_skillst {
    int16_t skill;
    int16_t profession;
    int16_t group; // general profession of the group; -1 for a skill alone
};
constexpr unit_professions_skillst unit_professions_skills[] = {
    {0, 0, -1},
    {1, 4, 1}, {2, 2, 1}, {49, 3, 1},
    {3, 6, 5}, {4, 7, 5},
    {5, 10, 8}, {6, 9, 8}, {8, 13, 8}, {11, 12, 8}, {57, 11, 8},
    {7, 37, 35}, {9, 38, 35}, {24, 36, 35},
    {10, 45, 39}, {12, 46, 39}, {14, 50, 39}, {17, 44, 39}, {18, 43, 39}, {19, 40, 39}, {20, 41, 39},
    {21, 42, 39}, {22, 48, 39}, {23, 49, 39}, {65, 54, 39}, {66, 53, 39}, {67, 51, 39}, {68, 52, 39},
    {69, 47, 39}, {109, 55, 39}, {110, 56, 39}, {113, 57, 39}, {114, 58, 39}, {117, 111, 39},
    {13, 28, 23}, {16, 29, 23}, {26, 34, 23}, {32, 24, 23}, {33, 25, 23}, {35, 30, 23}, {36, 26, 23},
    {37, 27, 23}, {111, 31, 23}, {112, 32, 23}, {115, 33, 23}, {133, 126, 23}, {134, 127, 23},
    {25, 15, 14}, {27, 16, 14}, {28, 17, 14}, {29, 18, 14}, {34, 19, 14},
    {30, 21, 20}, {31, 22, 20},
    {47, 61, 59}, {48, 62, 59}, {55, 60, 59}, {70, 63, 59},
    {58, 67, -1},
    {60, 70, 69}, {61, 73, 69}, {62, 71, 69}, {63, 72, 69},
    {75, 66, -1}, {76, 65, -1}, {77, 64, -1},
};

const unit_professions_skillst *unit_professions_find_skill(int16_t skill) {
    for (const auto &s : unit_professions_skills)
        if (s.skill == skill)
            return &s;
    return nullptr;
}

constexpr int16_t unit_professions_poetry = 92;
constexpr int16_t unit_professions_dance = 118;
constexpr int16_t unit_professions_make_music = 119;
constexpr int16_t unit_professions_sing = 120;
constexpr int16_t unit_professions_keyboard = 121;
constexpr int16_t unit_professions_percussion = 124;

constexpr int16_t unit_professions_critical_thinking = 125;
constexpr int16_t unit_professions_logic = 126;
constexpr int16_t unit_professions_mathematics = 127;
constexpr int16_t unit_professions_astronomy = 128;
constexpr int16_t unit_professions_chemistry = 129;
constexpr int16_t unit_professions_geography = 130;
constexpr int16_t unit_professions_optics = 131;
constexpr int16_t unit_professions_fluid = 132;
constexpr int16_t unit_professions_situational = 89;
constexpr int16_t unit_professions_diagnose = 60;
constexpr int16_t unit_professions_surgery = 61;
constexpr int16_t unit_professions_set_bone = 62;
constexpr int16_t unit_professions_mechanics = 55;

struct unit_professions_fieldst {
    std::initializer_list<int> masks; // 1-based
    std::initializer_list<int16_t> skills;
    int16_t profession;
};

int16_t unit_professions_performer(const unit_mindst &mind) {
    const unit_skillst *kept = nullptr;
    for (const auto &s : mind.skills) {
        const bool performing = s->id == unit_professions_poetry ||
                                (s->id >= unit_professions_dance && s->id <= unit_professions_percussion);
        if (performing && (!kept || s->rating > kept->rating))
            kept = s.get();
    }
    if (!kept)
        return profession_performer;
    const int32_t h = kept->rating / 2;
    auto above = [&](int16_t skill) { return mind.skill_rating(skill) > h; };
    if (kept->id != unit_professions_poetry && above(unit_professions_poetry))
        return profession_performer;
    if (kept->id != unit_professions_dance && above(unit_professions_dance))
        return profession_performer;
    if (kept->id == unit_professions_poetry || kept->id == unit_professions_dance) {
        if (above(unit_professions_make_music))
            return profession_performer;
        for (int16_t s = unit_professions_keyboard; s <= unit_professions_percussion; ++s)
            if (above(s))
                return profession_performer;
    }
    if (kept->id == unit_professions_poetry)
        return profession_poet;
    if (kept->id == unit_professions_dance)
        return profession_dancer;
    return profession_bard;
}

int16_t unit_professions_scholar(const unitst &unit, const unit_mindst &mind) {
    const historical_figurest *figure = unit.get_histfig();
    const histfig_knowledge_infost *knowledge =
        figure && figure->info ? figure->info->knowledge.get() : nullptr;
    if (!knowledge)
        return profession_scholar;
    const unit_professions_fieldst fields[] = {
        {{1, 2}, {unit_professions_critical_thinking, unit_professions_logic}, profession_philosopher},
        {{3, 4}, {unit_professions_mathematics, unit_professions_logic}, profession_mathematician},
        {{5}, {unit_professions_critical_thinking}, profession_historian},
        {{6}, {unit_professions_astronomy}, profession_astronomer},
        {{7}, {unit_professions_critical_thinking, unit_professions_situational}, profession_naturalist},
        {{8}, {unit_professions_chemistry}, profession_chemist},
        {{9}, {unit_professions_geography}, profession_geographer},
        {{10, 11, 12}, {unit_professions_diagnose, unit_professions_surgery, unit_professions_set_bone}, 69},
        {{13, 14}, {unit_professions_mechanics, unit_professions_optics, unit_professions_fluid}, 59},
    };
    int16_t grade2 = -1, grade1 = -1;
    int32_t grade2_count = 0, grade1_count = 0;
    for (const auto &f : fields) {
        int32_t count = 0;
        for (int m : f.masks)
            count += std::popcount(knowledge->topic_masks[static_cast<size_t>(m - 1)]);
        int32_t best = 0;
        for (int16_t s : f.skills)
            best = std::max(best, mind.skill_rating(s));
        if ((count >= 10 && best >= 8) || (count >= 5 && best >= 12)) {
            if (grade2_count++ == 0)
                grade2 = f.profession;
        } else if (count > 0) {
            if (grade1_count++ == 0)
                grade1 = f.profession;
        }
    }
    if (grade2_count > 1)
        return profession_sage;
    if (grade2_count == 1)
        return grade2;
    if (grade1_count == 1)
        return grade1;
    return profession_scholar;
}

bool unit_professions_kept_by_visitor(int16_t p) {
    return p == 59 || p == 69 || p == 101 || (p >= 106 && p <= 110) || (p >= 112 && p <= 125) || p == 128;
}

// "<name> has become a <title>." under the announcement type, when it is enabled.
void unit_professions_announce(unitst &unit, int32_t type) {
    if (!announcement_type_enabled(announcement_flags, type))
        return;
    std::string text;
    unit_announcement_name(unit, text);
    std::string title;
    unit_role_title(unit, title);
    text += " has become a ";
    text += title;
    text += ".";
    announcement_paramsst params;
    params.type = static_cast<int16_t>(type);
    params.color = 7;
    params.pos_x = unit.pos_x;
    params.pos_y = unit.pos_y;
    params.pos_z = unit.pos_z;
    params.unit1 = &unit;
    add_announcement(world.announcements, text, params);
}

constexpr int16_t unit_professions_kept_job_types[] = {15, 17, 18, 21, 25, 47, 52, 208};

} // namespace

int16_t unitst::get_soldier_profession() const {
    if (!current_mind)
        return profession_recruit;
    const unit_skillst *kept = nullptr;
    int16_t plain = profession_recruit;
    for (const auto &s : current_mind->skills)
        for (const auto &w : unit_professions_weapons)
            if (w.skill == s->id && s->rating > 0 && (!kept || s->rating > kept->rating)) {
                kept = s.get();
                plain = w.plain;
            }
    if (!kept)
        return profession_recruit;
    return static_cast<int16_t>(kept->rating > 10 ? plain + 1 : plain);
}

int16_t unitst::get_civilian_profession() const {
    if (!current_mind)
        return profession_standard;
    if (!occupations.empty() && occupations.front()) {
        switch (occupations.front()->occupation_type) {
        case 0: return profession_tavern_keeper;
        case 1: return unit_professions_performer(*current_mind);
        case 2: return unit_professions_scholar(*this, *current_mind);
        case 3: return profession_mercenary;
        case 4: return profession_monster_slayer;
        case 5: return profession_scribe;
        default: break;
        }
    }
    if ((visitor_info || (flags3 & unit_flag3_visitor_record)) && unit_professions_kept_by_visitor(profession))
        return profession;
    const unit_skillst *kept = nullptr;
    const unit_professions_skillst *kept_row = nullptr;
    for (const auto &s : current_mind->skills) {
        const unit_professions_skillst *row = unit_professions_find_skill(s->id);
        if (row && (!kept || s->rating > kept->rating)) {
            kept = s.get();
            kept_row = row;
        }
    }
    if (!kept)
        return profession_standard;
    if (kept_row->group == -1)
        return kept_row->profession;
    const int32_t h = kept->rating / 2;
    for (const auto &s : current_mind->skills) {
        const unit_professions_skillst *row = unit_professions_find_skill(s->id);
        if (row && row != kept_row && row->group == kept_row->group && s->rating > h)
            return kept_row->group;
    }
    return kept_row->profession;
}

void unitst::become_soldier() {
    const int16_t old = profession;
    if (job && std::find(std::begin(unit_professions_kept_job_types), std::end(unit_professions_kept_job_types),
                         job->job_type) == std::end(unit_professions_kept_job_types))
        unit_cancel_job(*this);
    waypoints_x.clear();
    waypoints_y.clear();
    profession = get_soldier_profession();
    if (profession != old)
        unit_professions_announce(*this, static_cast<int16_t>(announcement_type::CITIZEN_BECOMES_SOLDIER));
}

void unitst::become_civilian() {
    const int16_t old = profession;
    profession = get_civilian_profession();
    if (profession != old)
        unit_professions_announce(*this, static_cast<int16_t>(announcement_type::CITIZEN_BECOMES_NONSOLDIER));
}

int32_t unitst::get_profession_group() const {
    if (!is_citizen())
        return -1;
    const int16_t p = profession;
    if (p == 0)
        return 0;
    if (p >= 1 && p <= 4)
        return 1;
    if (p >= 5 && p <= 7)
        return 2;
    if (p >= 14 && p <= 19)
        return 3;
    if (p >= 20 && p <= 22)
        return 4;
    if ((p >= 23 && p <= 34) || (p >= 59 && p <= 63) || p == 126 || p == 127)
        return 5;
    return -1;
}

bool unitst::can_be_given_work() const {
    if (reanimation)
        return false;
    const caste_rawst *raw = get_caste_raw(world.raws.creatures, static_cast<int16_t>(race), caste);
    bool learns = raw && flagarray_is_set(raw->flags, caste_flag_can_learn);
    constexpr uint32_t can_learn_bit = 0x2000000;
    if (syndrome_added_flags & can_learn_bit)
        learns = true;
    if (syndrome_removed_flags & can_learn_bit)
        learns = false;
    if (!learns)
        return false;
    const int16_t p = profession;
    return (p >= 0 && p <= 73) || (p >= 75 && p <= 97) || p == profession_standard || (p >= 111 && p <= 128);
}

int32_t unitst::issue_work_mandate(const unit_mandate_wishst &wish) {
    if (wish.kind != 0)
        return 0;
    mandatest *mandate = mandate_new(2);
    mandate->noble = this;
    mandate->item_type = wish.type;
    mandate->time_limit = 10080;
    const int16_t amount = static_cast<int16_t>(random_next() % 2147483647u / 195225787u + 10);
    mandate->amount_total = amount;
    mandate->amount_left = amount;
    mandate->flags |= 0x1;
    colony_add_mandate(*mandate);
    if (announcement_type_enabled(announcement_flags, static_cast<int16_t>(announcement_type::NEW_WORK_MANDATE))) {
        std::string text;
        unit_visible_name(*this, text);
        text += " has mandated that certain jobs be completed.";
        announcement_paramsst params;
        params.type = static_cast<int16_t>(announcement_type::NEW_WORK_MANDATE);
        params.color = 6;
        params.pos_x = pos_x;
        params.pos_y = pos_y;
        params.pos_z = pos_z;
        params.unit1 = this;
        add_announcement(world.announcements, text, params);
    }
    return 1;
}

// Stand-in: the unit code's classification (mood, craze, invaders, guests,
// residents) replaces this shorter test.
bool unitst::is_citizen() const {
    return (flags1 & unit_flag1_dead) == 0 && (flags1 & unit_flag1_visitor) == 0 &&
           (flags3 & unit_flag3_visitor_record) == 0 && (flags3 & unit_flag3_ghost) == 0 && civ_id != -1 &&
           civ_id == colony_state.civ_id;
}

void unit_cancel_job(unitst &unit) { unit.job = nullptr; }

void unit_visible_name(const unitst &unit, std::string &out) {
    out.clear();
    const historical_figurest *figure = unit.get_histfig();
    const language_namest &name = figure ? figure->name : unit.name;
    if (name.has_name)
        out = name.first_name;
}

void unit_role_title(const unitst &unit, std::string &out) {
    profession_title_text(out, static_cast<int16_t>(unit.race), unit.caste, unit.profession, 0, -1);
}
