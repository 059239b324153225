#include "items/item_history_standins.h"

#include "core/language_name_text.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "units/unit.h"
#include "world/reference_text_services.h"

int32_t history_event_victim_figure(const history_eventst &event) {
    if (event.get_type() != history_event_type_hist_figure_died)
        return -1;
    const auto *died = dynamic_cast<const history_event_hist_figure_diedst *>(&event);
    return died ? died->victim_hf : -1;
}

void history_date_phrase(std::string &out, int32_t year, int32_t) {
    out += "the year " + int_to_string(year);
}

void legends_figure_name(std::string &out, const historical_figurest &figure, legends_name_mode mode) {
    std::string creature;
    legends_creature_name(creature, figure.race, false, figure.caste);
    if (!figure.name.has_name) {
        out += creature;
        return;
    }
    std::string name;
    language_name_translated_string(figure.name, name, 1);
    out += name;
    if (mode == legends_name_mode::name_then_race)
        out += ", " + creature;
}

void unit_profession_title(const unitst &unit, std::string &out) {
    legends_creature_name(out, unit.race, false, unit.caste);
}
