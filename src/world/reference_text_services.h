#pragma once
// Services the reference texts call that belong to other areas. Most are
// stand-ins (each says what replaces it).

#include <cstdint>
#include <string>

#include "items/item_name.h"

struct itemst;
struct world_sitest;
struct history_eventst;
struct historical_figurest;
struct language_namest;


// Stand-in: the legends text code replaces this; the creature name of the
// race and caste, "creature" for a race out of range.
void legends_creature_name(std::string &out, int32_t race, bool plural, int32_t caste);

// Stand-in: the site code replaces this with its type words.
void site_type_name(const world_sitest &site, std::string &out);

// Stand-in: the history event classes replace these with their noun phrase
// and (for the end of an insurrection) their outcome; empty and -1 until then.
void history_event_noun_phrase(const history_eventst &event, std::string &out);
int32_t history_event_outcome(const history_eventst &event);

// Stand-in: the figure's identities replace this; the figure's own name.
const language_namest *histfig_visible_name(const historical_figurest &figure);

// The texts of a secret interaction source: its IS_NAME and the two text
// sets of its MUNDANE_RECORDING_POSSIBLE (-1 when not registered).
struct interaction_secret_textsst {
    std::string name;
    int32_t template_set = -1;
    int32_t name_set = -1;
};
// Answers for a valid interaction index and a source index of that
// interaction that is a secret source, null otherwise; reads the loaded
// interactions, and tests may install their own.
extern const interaction_secret_textsst *(*interaction_secret_source_texts)(int32_t interaction, int32_t source);
