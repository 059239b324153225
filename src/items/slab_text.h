#pragma once
// The inscription of a memorial slab: a figure's name, life, death and its
// cause, office, renowned victim or prey, family and a like, joined by " / ".

#include <cstdint>
#include <functional>
#include <string>

struct itemst;
struct historical_figurest;

// Dedicates the slab to the figure and composes its text (a missing figure
// gives "In memory of..."). Nothing for an item that is not a slab.
void slab_inscription_text(itemst &slab, int32_t figure_id);

// The words of a death cause code (0-51) with its slayer and weapon
// phrases; empty for a code without words.
struct slab_death_partsst {
    std::string slayer;      // the slayer figure's name; empty when none
    std::string slayer_race; // the slayer creature's singular name; empty when none
    std::string weapon;      // W: empty when none
    std::string launcher;    // L: empty when none
};
void slab_death_cause_text(std::string &out, int16_t cause, const slab_death_partsst &parts);

// Stand-in: the figure code's renown level of a figure; empty: every figure
// has level 0.
extern std::function<int32_t(const historical_figurest &)> slab_figure_renown;
