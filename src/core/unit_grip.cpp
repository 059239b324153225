#include "core/unit_grip.h"

#include <memory>

#include "items/item.h"
#include "units/unit.h"
#include "units/unit_records.h"

namespace {
constexpr int32_t grip_action_attack = 1;
// Words of an attack action's data: hold kind, weapon item id, attacking part.
constexpr size_t grip_attack_hold_kind = 1;
constexpr size_t grip_attack_weapon = 8;
constexpr size_t grip_attack_part = 10;
constexpr int16_t grip_inventory_in_hand = 1;

unit_gripst &grip_add_entry(unitst &unit, const unitst &other, int32_t own_part, int32_t other_part,
                            itemst *own_item, itemst *other_item, int16_t kind, uint8_t side) {
    auto entry = std::make_unique<unit_gripst>();
    entry->other_unit_id = other.id;
    entry->own_part = own_part;
    entry->other_part = other_part;
    entry->own_item_id = own_item ? own_item->id : -1;
    entry->other_item_id = other_item ? other_item->id : -1;
    entry->kind = kind;
    entry->side = side;
    unit_gripst &kept = *entry;
    unit.grips.push_back(std::move(entry));
    for (itemst *item : {own_item, other_item})
        if (item != nullptr)
            item->specific_refs.push_back({unit_grip_item_link, &unit, &kept});
    return kept;
}

bool grip_holds_in_hand(const unitst &unit, int32_t item_id, int32_t part) {
    for (const auto &entry : unit.inventory)
        if (entry && entry->item && entry->item->id == item_id && entry->mode == grip_inventory_in_hand &&
            entry->body_part == part)
            return true;
    return false;
}

int32_t grip_word(const unit_actionst &action, size_t at) {
    return at < action.data.size() ? action.data[at] : -1;
}

// A grab spoils the strikes the held unit prepared with the held part.
void grip_spoil_attacks(unitst &held, int32_t held_part) {
    bool spoiled = false;
    for (const auto &action : held.actions) {
        if (!action || action->type != grip_action_attack || grip_word(*action, grip_attack_hold_kind) != -1)
            continue;
        const int32_t weapon = grip_word(*action, grip_attack_weapon);
        const bool uses_part = weapon == -1 ? grip_word(*action, grip_attack_part) == held_part
                                            : grip_holds_in_hand(held, weapon, held_part);
        if (uses_part) {
            action->type = -1;
            spoiled = true;
        }
    }
    std::vector<int32_t> &texts = combat_report_buffer_standin();
    if (spoiled && texts.size() < unit_grip_text_limit)
        texts.push_back(unit_grip_text_attacks_spoiled);
}

struct grip_sharest {
    const unit_contaminantst *from;
    int32_t amount;
};

// What each coating of the part above 1 gives: a quarter and one more.
std::vector<grip_sharest> grip_shares(const unitst &unit, int32_t part) {
    std::vector<grip_sharest> shares;
    for (const auto &coat : unit.contaminants)
        if (coat && coat->body_part == part && coat->size > 1)
            shares.push_back({coat.get(), coat->size / 4 + 1});
    return shares;
}

void grip_give(unitst &from, const std::vector<grip_sharest> &shares, unitst &to, int32_t to_part) {
    for (const grip_sharest &share : shares) {
        for (auto &coat : from.contaminants)
            if (coat.get() == share.from)
                coat->size -= share.amount;
        to.add_contaminant(share.from->mat_type, share.from->mat_index, share.from->mat_state,
                           share.from->temperature, share.amount, static_cast<int16_t>(to_part), -1);
        to.contaminants.back()->flags = share.from->flags;
        to.contaminants.back()->unit_flags = share.from->unit_flags;
    }
}
} // namespace

std::vector<int32_t> &combat_report_buffer_standin() {
    static std::vector<int32_t> buffer;
    return buffer;
}

void unit_make_grip(unitst *holder, int16_t holder_part, itemst *holder_item, unitst *held, int16_t held_part,
                    itemst *held_item, int16_t kind) {
    if (holder == nullptr || held == nullptr)
        return;
    grip_add_entry(*holder, *held, holder_part, held_part, holder_item, held_item, kind, unit_grip_side_holder);
    grip_add_entry(*held, *holder, held_part, holder_part, held_item, holder_item, kind, unit_grip_side_held);
    if (kind == unit_grip_kind_grab)
        grip_spoil_attacks(*held, held_part);
    if (holder_part != -1 && held_part != -1) {
        // Both sides' shares are taken before either gives, so a coating never comes back.
        const std::vector<grip_sharest> from_holder = grip_shares(*holder, holder_part);
        const std::vector<grip_sharest> from_held = grip_shares(*held, held_part);
        grip_give(*holder, from_holder, *held, held_part);
        grip_give(*held, from_held, *holder, holder_part);
    }
    // Stand-in: the item code's grip notices (the item learns the unit and part
    // it grips, and the item it grips) join here when items keep them.
}
