#include "world/reference_text_services.h"

#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "core/string_helpers.h"
#include "history/historical_figure.h"
#include "items/item.h"
#include "raws/creatures/creature_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_source.h"
#include "raws/vocabulary/work_words.h"
#include "world/region.h"
#include "world/world.h"

namespace {

// The secret source's name and its two recording text sets, read from the
// loaded interactions; null for anything but a secret source.
const interaction_secret_textsst *reference_services_secret_from_raws(int32_t interaction, int32_t source) {
    const auto &interactions = world.raws.interactions;
    if (interaction < 0 || static_cast<size_t>(interaction) >= interactions.size() || source < 0)
        return nullptr;
    const auto &sources = interactions[static_cast<size_t>(interaction)]->sources;
    if (static_cast<size_t>(source) >= sources.size() ||
        sources[static_cast<size_t>(source)]->get_type() != interaction_source_type_secret)
        return nullptr;
    const auto &secret = static_cast<const interaction_source_secretst &>(*sources[static_cast<size_t>(source)]);
    static thread_local interaction_secret_textsst texts;
    texts.name = secret.name;
    texts.template_set = secret.recording_text_id_1;
    texts.name_set = secret.recording_text_id_2;
    return &texts;
}

} // namespace

const interaction_secret_textsst *(*interaction_secret_source_texts)(int32_t, int32_t) =
    reference_services_secret_from_raws;

void legends_creature_name(std::string &out, int32_t race, bool plural, int32_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= world.raws.creatures.all.size()) {
        out = plural ? "creatures" : "creature";
        return;
    }
    creature_caste_name(static_cast<int16_t>(race), out, plural, static_cast<int16_t>(caste));
}

void site_type_name(const world_sitest &site, std::string &out) {
    const bool large = (site.flag_byte & 0x8) != 0;
    switch (site.type) {
    case 0:
    case 3:
        out = "mountain halls";
        break;
    case 1:
        out = large ? "fortress" : "pits";
        break;
    case 2:
        out = "cave";
        break;
    case 4:
        out = "forest retreat";
        break;
    case 5:
        out = large ? "town" : "hamlet";
        break;
    case 6:
        out = "important location";
        break;
    case 7:
        out = "lair";
        break;
    case 8:
        out = "fortress";
        break;
    case 9:
        out = "camp";
        break;
    case 10:
        out = "monument";
        break;
    default:
        out = "site";
        break;
    }
}

void history_event_noun_phrase(const history_eventst &, std::string &out) {
    out.clear();
}

int32_t history_event_outcome(const history_eventst &) {
    return -1;
}

const language_namest *histfig_visible_name(const historical_figurest &figure) {
    return &figure.name;
}
