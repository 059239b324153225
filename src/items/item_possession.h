#pragma once
// Who keeps an item that several units hold, and the loss of a masterwork:
// the messages, history events and thoughts both lead to.

#include <cstdint>
#include <functional>
#include <string>

struct itemst;
struct unitst;

// Stand-in: services of the unit and site code the possession and loss
// messages ask for. Empty hooks give the neutral answer said beside each.
struct item_possession_hooksst {
    // unitst::roll_skill_check (6, 31, 15, 50, 3, none, none, 9, -1, -1); empty: 0.
    std::function<int32_t(unitst &)> struggle_roll;
    // unitst::remove_inventory_item; empty: the unit's entries of the item go.
    std::function<void(unitst &, itemst &)> remove_inventory_item;
    // unitst::get_name_phrase (1, 1, 1); empty: the unit's own phrase.
    std::function<void(const unitst &, std::string &)> name_phrase;
    // The unit may feel the loss: a soul, not in the special state, not excluded
    // by its flags; empty: units with a mind.
    std::function<bool(const unitst &)> can_feel_loss;
    // personalityst::add_emotion of thought 157 at strength 100; empty: nothing.
    std::function<void(unitst &)> add_loss_thought;
    // worldst::find_site_at (preference 1, hidden sites left out); empty: -1.
    std::function<int32_t(int16_t x, int16_t y, int16_t z)> site_at;
};
extern item_possession_hooksst item_possession_hooks;

inline constexpr int32_t item_thought_masterwork_lost = 157;
