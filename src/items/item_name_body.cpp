// The names of corpses and body parts: whose they were, what creature, and
// what is left of the body.

#include "core/creature_names.h"
#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "items/item_body_pieces.h"
#include "items/item_name.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr int32_t body_name_part_missing = 0x2;
constexpr int32_t body_name_part_mangled = 1 << 21;
constexpr int32_t body_name_layer_gone = 0x1;
constexpr int32_t body_name_flag_small = 13;
constexpr int32_t body_name_flag_rotting_tissue = 1 << 11;

const creature_rawst *body_name_creature(int16_t race) {
    if (race < 0 || static_cast<size_t>(race) >= world.raws.creatures.all.size())
        return nullptr;
    return world.raws.creatures.all[static_cast<size_t>(race)].get();
}

// The body the name reads: the unit's own when the body is the unit's,
// otherwise the caste's.
const caste_bodyst *body_name_body_info(const item_body_componentst &body) {
    if (body.uses_unit_body) {
        const unitst *u = body.unit_id != -1 ? world.units.find(body.unit_id) : nullptr;
        return u ? u->body_plan : nullptr;
    }
    const creature_rawst *c = body_name_creature(body.race);
    if (c == nullptr || body.caste < 0 || static_cast<size_t>(body.caste) >= c->caste.size())
        return nullptr;
    return &c->caste[static_cast<size_t>(body.caste)]->body_info;
}

int32_t body_name_word_at(const std::vector<int32_t> &words, size_t i) {
    return i < words.size() ? words[i] : 0;
}

void body_name_generic_words(std::string &out, const item_body_componentst &body, bool missing, bool root,
                             bool layer_gone) {
    if ((body.body_flags & body_name_flag_rotting_tissue) == 0 && layer_gone) {
        if (missing || !root)
            out += "partial ";
        out += "skeleton";
    } else if (!root) {
        out += "partial remains";
    } else {
        if (missing)
            out += "mutilated ";
        out += "corpse";
    }
}

void body_name_owner_words(const item_body_componentst &body, std::string &out, bool generic) {
    const historical_figurest *owner = find_histfig_by_id(body.owner_figure_id);
    std::string words;
    if (!generic) {
        const unitst *u = body.unit_id != -1 ? world.units.find(body.unit_id) : nullptr;
        if (u != nullptr) {
            if (game_mode == 1 && !world.active_units.empty() && world.active_units.front() == u) {
                out += "your ";
            } else if (u->name.has_name) {
                language_name_native_string(u->name, words);
                out += words + "'s ";
            }
            return;
        }
    }
    if (owner != nullptr && owner->name.has_name) {
        language_name_native_string(owner->name, words);
        out += words + "'s ";
    }
}

} // namespace

void body_word(const item_body_componentst &body, std::string &out) {
    const caste_bodyst *info = body_name_body_info(body);
    if (info == nullptr) {
        body_name_generic_words(out, body, false, false, false);
        return;
    }
    const creature_rawst *creature = body_name_creature(body.race);
    bool missing = false, marked = false, root = false, only_one = true, top_found = false, several_tops = false;
    bool layer_gone = false, first_layer_gone = false, same_material = true, material_found = false;
    int32_t first = -1, top = -1;
    std::string top_name;
    int16_t tissue_type = -1, tissue_state = 0;
    int32_t tissue_index = -1;
    const int32_t count = static_cast<int32_t>(info->body_parts.size());
    for (int32_t p = count - 1; p >= 0; --p) {
        const body_part_rawst *part = info->body_parts[static_cast<size_t>(p)].get();
        if (part == nullptr)
            continue;
        const int32_t status = body_name_word_at(body.part_states, static_cast<size_t>(p));
        if (status & body_name_part_missing) {
            if (!flagarray_is_set(part->flags, body_name_flag_small))
                missing = true;
            continue;
        }
        if (status & body_name_part_mangled)
            marked = true;
        if (p == 0)
            root = true;
        if (first == -1)
            first = p;
        else
            only_one = false;
        if (!root && !several_tops) {
            int32_t reached = p;
            // A parent chain never loops in a finished body, but a damaged one
            // must not hang the name; count steps.
            for (int32_t steps = 0; steps < count; ++steps) {
                const int32_t up = info->body_parts[static_cast<size_t>(reached)]->con_part_id;
                if (up < 0 || up >= count || !info->body_parts[static_cast<size_t>(up)] ||
                    (body_name_word_at(body.part_states, static_cast<size_t>(up)) & body_name_part_missing))
                    break;
                reached = up;
            }
            const body_part_rawst *top_part = info->body_parts[static_cast<size_t>(reached)].get();
            top_name = top_part->names_singular.empty() ? std::string() : top_part->names_singular.front();
            if (reached == 0) {
                root = true;
            } else {
                if (top_found && top != reached)
                    several_tops = true;
                top_found = true;
                top = reached;
            }
        }
        if (creature == nullptr)
            continue;
        for (size_t l = part->layers.size(); l-- > 0;) {
            const body_part_layer_rawst *layer = part->layers[l].get();
            if (layer == nullptr)
                continue;
            const size_t global = layer->global_index >= 0 ? static_cast<size_t>(layer->global_index) : l;
            if (body_name_word_at(body.layer_states, global) & body_name_layer_gone) {
                layer_gone = true;
                if (p == first)
                    first_layer_gone = true;
                continue;
            }
            if (!same_material || layer->tissue_id < 0 ||
                static_cast<size_t>(layer->tissue_id) >= creature->tissues.size())
                continue;
            const tissue_rawst &tissue = *creature->tissues[static_cast<size_t>(layer->tissue_id)];
            if (!material_found) {
                material_found = true;
                tissue_type = tissue.mat_type;
                tissue_index = tissue.mat_index;
                tissue_state = tissue.tissue_mat_state;
            } else if (tissue.mat_type != tissue_type || tissue.mat_index != tissue_index) {
                same_material = false;
            }
        }
    }
    if (marked && item_name_hooks.body_recognizable && !item_name_hooks.body_recognizable(*info, body.part_states))
        out += "mangled ";
    if (same_material && material_found) {
        if (only_one && first != -1 && !first_layer_gone) {
            const body_part_rawst &part = *info->body_parts[static_cast<size_t>(first)];
            if (!part.names_singular.empty())
                out += part.names_singular.front();
            return;
        }
        if (!root && !several_tops)
            out += top_name + " ";
        const materialst *m = world.get_material(tissue_type, tissue_index);
        if (m != nullptr && tissue_state >= 0 && tissue_state < material_state_count)
            out += m->state_name[static_cast<size_t>(tissue_state)];
        else
            out += "material";
        return;
    }
    if (top_found && !several_tops) {
        out += top_name;
        return;
    }
    body_name_generic_words(out, body, missing, root, layer_gone);
}

void item_body_name(const item_body_componentst &body, std::string &out, bool generic) {
    const size_t owner_start = out.size();
    body_name_owner_words(body, out, generic);
    const bool owner_written = out.size() != owner_start;
    if (body.flags & item_flag_rotten)
        out += "rotten ";
    if (!owner_written) {
        std::string words;
        const unitst *u = (!generic && body.unit_id != -1) ? world.units.find(body.unit_id) : nullptr;
        // Stand-in: the unit's special identity title is read from its special state until identities exist.
        const bool titled = u != nullptr && u->special_state != nullptr && !u->special_state->name.empty();
        if (u != nullptr && !titled) {
            if (item_name_hooks.unit_name_phrase)
                item_name_hooks.unit_name_phrase(*u, words);
            else
                u->get_name_phrase(words);
        } else if (item_name_hooks.creature_title) {
            item_name_hooks.creature_title(words, body.race, body.caste);
        } else {
            creature_caste_name(body.race, words, false, body.caste);
        }
        out += words + " ";
    }
    body_word(body, out);
    if (generic || (body.body_flags & 1) || (body.body_flags & (1 << 12)))
        return;
    int32_t n = 1;
    for (size_t i = 0; i < body.yields.size(); ++i)
        if (i != 10)
            n = std::max(n, body.yields[i]);
    if (n > 1)
        out += " [" + std::to_string(n) + "]";
}
