#pragma once
// Services the item history text needs from the history, legends and unit
// code. Each is a stand-in and says what replaces it.

#include <cstdint>
#include <string>

#include "history/history_event.h"
#include "history/history_event_records_standin.h"

struct historical_figurest;
struct unitst;

// Stand-in: the event classes answer their victim; -1 for anything but a
// figure-death event.
int32_t history_event_victim_figure(const history_eventst &event);

// Stand-in: the legends text code's date phrase replaces this; until then
// "the year " and the year.
void history_date_phrase(std::string &out, int32_t year, int32_t seconds);

// Stand-in: the legends text code writes figure names in its modes; until
// then the translated name (the creature name for an unnamed figure), and in
// the name-then-race mode ", " and the creature name after it.
enum class legends_name_mode : uint8_t { plain, name_then_race };
void legends_figure_name(std::string &out, const historical_figurest &figure, legends_name_mode mode);

// Stand-in: unitst::get_profession_name replaces this; until then the creature
// name of the unit's race and caste.
void unit_profession_title(const unitst &unit, std::string &out);
