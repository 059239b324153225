#pragma once
// Raising corpses and body parts as units: animating a body as a walking
// dead creature, and bringing a historical figure back to life.

#include <cstdint>
#include <functional>

struct item_body_componentst;
struct unitst;
struct interaction_effectst;
struct interaction_instancest;
struct population_recordst;

// Race and caste are valid and the caste's body judges the part words
// complete enough to walk (no words: fit).
bool corpse_fit_for_animation(const item_body_componentst &body);
// Race and caste are valid and the root part (the first word) is neither
// missing nor mangled; a body without words is fit.
bool corpse_fit_for_resurrection(const item_body_componentst &body);

// The body becomes a unit at the item's place: the unit it came from when
// that is stored dead, else a new one. The effect (when given) is applied
// with the instance. The new unit is in the world's active units.
unitst *corpse_animate(item_body_componentst &body, unitst *animator, interaction_effectst *effect,
                       interaction_instancest *instance);
// The body's figure lives again as a unit at the item's place; null (and
// nothing changed) for a figure that is alive, a ghost, or whose unit lives.
unitst *corpse_resurrect(item_body_componentst &body, interaction_effectst *effect, interaction_instancest *instance);

// Stand-in: the history event code (the body-abused event of kind 5 and the
// figure-revived event, dated now, at the site or else the world region of
// the position), the adventure conflict register and the encounter notes
// replace these hooks; empty hooks do nothing.
struct corpse_raise_hooksst {
    std::function<void(int32_t abuser_figure_id, int32_t body_figure_id, int16_t x, int16_t y, int16_t z,
                       int32_t site_id, int32_t interaction_id, int32_t source_id)>
        record_body_abused;
    std::function<void(int32_t figure_id, int16_t x, int16_t y, int16_t z, int32_t site_id)> record_figure_revived;
    std::function<void(unitst &unit)> register_unit_conflict;
    std::function<void(population_recordst &record)> mark_seen;
};
extern corpse_raise_hooksst corpse_raise_hooks;

// The abuse kind animation records.
inline constexpr int32_t corpse_abuse_animated = 5;
