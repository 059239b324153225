#include "items/item_possession.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/announcements.h"
#include "core/language_name_text.h"
#include "core/random.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_event_records_standin.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "map/liquid_services.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/world.h"
#include "world/world_lookups.h"

item_possession_hooksst item_possession_hooks;

namespace {

constexpr int32_t possession_ref_unit_holder = 18;
constexpr int16_t possession_mode_stuck = 6;
constexpr int16_t possession_type_shared = static_cast<int16_t>(announcement_type::RESOLVE_SHARED_ITEMS);
constexpr int16_t possession_type_defaced = static_cast<int16_t>(announcement_type::ARTWORK_DEFACED);

// The body part the item is stuck in on the unit; -1 when it is not stuck.
int32_t possession_stuck_part(const unitst &unit, const itemst &item) {
    for (const auto &entry : unit.inventory)
        if (entry && entry->item == &item && entry->mode == possession_mode_stuck)
            return entry->body_part;
    return -1;
}

void possession_remove(unitst &unit, itemst &item) {
    if (item_possession_hooks.remove_inventory_item) {
        item_possession_hooks.remove_inventory_item(unit, item);
        return;
    }
    auto &inv = unit.inventory;
    inv.erase(std::remove_if(inv.begin(), inv.end(), [&](const auto &e) { return e && e->item == &item; }), inv.end());
}

void possession_unit_words(const unitst &unit, std::string &out) {
    out.clear();
    if (item_possession_hooks.name_phrase)
        item_possession_hooks.name_phrase(unit, out);
    else
        unit.get_name_phrase(out);
}

void possession_record_loss(const itemst &item, historical_figurest &maker, int32_t creation_event) {
    history_event_masterpiece_lostst *event = history_event_masterpiece_lostst::create();
    if (event == nullptr)
        return;
    event->creation_event = creation_event;
    if (item_possession_hooks.site_at)
        event->site_id = item_possession_hooks.site_at(item.x, item.y, item.z);
    event->year = calendar_year;
    event->seconds = calendar_year_tick;
    event->apply_relations();
    historical_figure_infost &info = maker.ensure_info();
    if (!info.masterpieces)
        info.masterpieces = std::make_unique<histfig_masterpiece_infost>();
    info.masterpieces->lost_masterpiece_events.push_back(creation_event);
}

// One masterful part: the loss recorded when it has an event and a living
// maker figure, and the maker's unit added to the list once.
void possession_masterful_part(const itemst &item, int32_t maker_id, int32_t creation_event,
                               std::vector<unitst *> &makers) {
    historical_figurest *maker = find_histfig_by_id(maker_id);
    if (creation_event != -1 && maker != nullptr)
        possession_record_loss(item, *maker, creation_event);
    unitst *unit = maker_id != -1 ? find_unit_of_histfig(maker_id) : nullptr;
    if (unit != nullptr && std::find(makers.begin(), makers.end(), unit) == makers.end())
        makers.push_back(unit);
}

int32_t possession_improvement_event(const itemimprovementst &improvement) {
    return improvement.masterpiece_event;
}

} // namespace

history_event_masterpiece_lostst *history_event_masterpiece_lostst::create() {
    auto event = std::make_unique<history_event_masterpiece_lostst>();
    event->id = take_next_id(id_kind::history_event);
    history_event_masterpiece_lostst *raw = event.get();
    if (world.history_events.insert(std::move(event)) < 0)
        return nullptr;
    return raw;
}

void itemst::resolve_possession_struggle(bool gained, bool announce, bool report) {
    std::vector<unitst *> best, holders;
    int32_t best_score = -1;
    bool player_involved = false;
    unitst *player = (game_mode == 1 && !world.active_units.empty()) ? world.active_units.front() : nullptr;
    for (size_t i = general_refs.size(); i-- > 0;) {
        const auto &ref = general_refs[i];
        if (!ref || ref->get_type() != possession_ref_unit_holder)
            continue;
        unitst *unit = ref->get_unit();
        if (unit == nullptr)
            continue;
        int32_t score = 0;
        if (possession_stuck_part(*unit, *this) == -1)
            score = item_possession_hooks.struggle_roll ? item_possession_hooks.struggle_roll(*unit) : 0;
        if (score > best_score) {
            best.clear();
            best_score = score;
            best.push_back(unit);
        } else if (score == best_score) {
            best.push_back(unit);
        }
        holders.push_back(unit);
        if (unit == player)
            player_involved = true;
    }
    if (best.empty())
        return;
    unitst *keeper = best.size() >= 2 ? best[random_below(static_cast<uint32_t>(best.size()))] : best.front();

    const unitst *stuck_unit = player_involved ? player : keeper;
    const int32_t stuck_part = possession_stuck_part(*stuck_unit, *this);

    unitst *loser = nullptr;
    for (unitst *unit : holders) {
        if (unit == keeper)
            continue;
        possession_remove(*unit, *this);
        loser = unit;
    }

    if (!(announce && (player_involved || report)))
        return;
    if (!announcement_type_enabled(announcement_flags, possession_type_shared))
        return;
    std::string item_words, part_words, text;
    item_display_name(*this, item_words, 0, -1);
    if (stuck_part != -1)
        stuck_unit->get_body_part_name(stuck_part, part_words);
    if (player_involved && keeper == player) {
        if (gained)
            text = "You gain possession of the " + item_words;
        else if (stuck_part != -1)
            text = "The " + item_words + " remains stuck in your " + part_words;
        else
            text = "You maintain possession of the " + item_words;
    } else if (player_involved) {
        if (stuck_part != -1)
            text = "The " + item_words + " is torn from your " + part_words;
        else
            text = "You've lost possession of the " + item_words;
    } else {
        std::string keeper_words;
        possession_unit_words(*keeper, keeper_words);
        if (gained)
            text = keeper_words + " gains possession of the " + item_words;
        else if (stuck_part != -1)
            text = "The " + item_words + " remains stuck in " + keeper_words + "'s " + part_words;
        else
            text = keeper_words + " maintains possession of the " + item_words;
    }
    text += ".";
    announcement_paramsst params;
    announcement_params_init(params);
    params.type = possession_type_shared;
    params.color = 5;
    params.bright = true;
    params.pos_x = keeper->pos_x;
    params.pos_y = keeper->pos_y;
    params.pos_z = keeper->pos_z;
    params.duration = 0;
    params.unit1 = keeper;
    params.unit2 = loser;
    add_announcement(world.announcements, text, params);
}

void itemst::announce_loss() {
    std::vector<unitst *> makers;
    if (const auto *food = dynamic_cast<const item_foodst *>(this)) {
        if (food->quality == 5)
            possession_masterful_part(*this, food->maker, food->masterpiece_event, makers);
        for (const food_ingredientst &ing : food->ingredients)
            if (ing.quality == 5)
                possession_masterful_part(*this, ing.maker, ing.extra, makers); // extra: its masterpiece event
    } else if (const item_constructedst *c = as_constructed()) {
        if (c->quality == 5)
            possession_masterful_part(*this, c->maker, c->masterpiece_event, makers);
        for (const auto &imp : c->improvements)
            if (imp && imp->quality == 5)
                possession_masterful_part(*this, imp->maker, possession_improvement_event(*imp), makers);
    } else {
        return;
    }
    for (unitst *unit : makers) {
        if (announcement_type_enabled(announcement_flags, possession_type_defaced)) {
            std::string name;
            language_name_native_string(unit->name, name);
            announcement_paramsst params;
            announcement_params_init(params);
            params.type = possession_type_defaced;
            params.color = 4;
            params.bright = false;
            params.pos_x = x;
            params.pos_y = y;
            params.pos_z = z;
            params.duration = 2000;
            add_announcement(world.announcements, "A masterwork of " + name + " has been lost!", params);
        }
        const bool feels = item_possession_hooks.can_feel_loss ? item_possession_hooks.can_feel_loss(*unit)
                                                               : unit->current_mind != nullptr;
        if (feels && item_possession_hooks.add_loss_thought)
            item_possession_hooks.add_loss_thought(*unit);
    }
}
