// Taking tissue out of a corpse or body part: reactions and jobs use the
// body as a store of bone, shell, leather and the like.

#include <algorithm>

#include "buildings/building.h"
#include "core/save_helpers.h"
#include "items/item_body_pieces.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/unit_wounds.h"
#include "world/world.h"

namespace {

constexpr int32_t body_tissue_part_missing = 0x2;
constexpr int32_t body_tissue_layer_gone = 0x1;
constexpr int32_t body_tissue_totemable = 27;
constexpr int32_t body_tissue_geldable = 32;
constexpr int32_t body_tissue_connects = 0;
constexpr int16_t body_tissue_strands = 1;

// Kind bit and the material flag it asks for.
struct body_tissue_kindst {
    int32_t bit;
    int32_t material_flag;
};
constexpr std::array<body_tissue_kindst, 10> body_tissue_kinds{{
    {item_body_kind_silk, 30},
    {item_body_kind_leather, 29},
    {item_body_kind_bone, 0},
    {item_body_kind_shell, 28},
    {item_body_kind_wood, 23},
    {item_body_kind_soap, 31},
    {item_body_kind_tooth, 25},
    {item_body_kind_horn, 26},
    {item_body_kind_pearl, 27},
    {item_body_kind_yarn, 62},
}};

bool body_tissue_admitted(int32_t kinds, const tissue_rawst &tissue, const materialst &material) {
    if ((kinds & item_body_kind_plant) && tissue.mat_type >= 419 && tissue.mat_type <= 618)
        return true;
    if ((kinds & item_body_kind_strands) && tissue.tissue_shape == body_tissue_strands)
        return true;
    for (const body_tissue_kindst &k : body_tissue_kinds)
        if ((kinds & k.bit) && flagarray_is_set(material.flags, k.material_flag))
            return true;
    return false;
}

int32_t body_tissue_word(const std::vector<int32_t> &words, size_t i) {
    return i < words.size() ? words[i] : 0;
}

// Sets bits in a word of a per-part or per-layer list, growing a short list
// (a body saved before the raws grew) with clear words.
void body_tissue_mark(std::vector<int32_t> &words, size_t i, int32_t bits) {
    if (i >= words.size())
        words.resize(i + 1, 0);
    words[i] |= bits;
}

void body_tissue_make_glob(jobst &job, buildingst &building, const tissue_rawst &tissue, int32_t amount) {
    auto *glob = item_alloc<item_globst>();
    if (glob == nullptr)
        return;
    glob->set_stack_size(amount);
    glob->mat_type = tissue.mat_type;
    glob->mat_index = tissue.mat_index;
    glob->add_to_world_lists(true);
    if (auto *actual = dynamic_cast<building_actualst *>(&building))
        actual->add_contained_item(*glob);
    job_attach_item(job, *glob, 1, -1);
}

} // namespace

bool item_body_componentst::take_tissue(jobst *job, buildingst *building, int32_t wanted, bool make_items,
                                        int32_t &taken, int32_t kinds) {
    taken = 0;
    if (uses_unit_body)
        return true;
    const caste_bodyst *body = caste_get_body_info(world.raws.creatures, race, caste);
    const auto &creatures = world.raws.creatures.all;
    if (body == nullptr || race < 0 || static_cast<size_t>(race) >= creatures.size() ||
        !creatures[static_cast<size_t>(race)])
        return true;
    const creature_rawst &creature = *creatures[static_cast<size_t>(race)];

    bool all_taken = true;
    for (size_t p = body->body_parts.size(); p-- > 0;) {
        if (!body->body_parts[p])
            continue;
        const body_part_rawst &bp = *body->body_parts[p];
        if ((body_tissue_word(part_states, p) & body_tissue_part_missing) ||
            flagarray_is_set(bp.flags, body_tissue_totemable))
            continue;
        const bool geldable = flagarray_is_set(bp.flags, body_tissue_geldable);
        bool left_in_part = false;
        for (size_t l = bp.layers.size(); l-- > 0;) {
            if (!bp.layers[l])
                continue;
            const body_part_layer_rawst &layer = *bp.layers[l];
            const int32_t global = layer.global_index;
            if (global >= 0 && (body_tissue_word(layer_states, static_cast<size_t>(global)) & body_tissue_layer_gone))
                continue;
            if (layer.tissue_id < 0 || static_cast<size_t>(layer.tissue_id) >= creature.tissues.size() ||
                !creature.tissues[static_cast<size_t>(layer.tissue_id)])
                continue;
            const tissue_rawst &tissue = *creature.tissues[static_cast<size_t>(layer.tissue_id)];
            const materialst *material = world.get_material(tissue.mat_type, tissue.mat_index);
            if (material == nullptr)
                continue;
            int64_t s = 0, volume = 0;
            layer_volume(*body, p, l, s, volume);
            const bool counts =
                geldable || volume > 25 || (s > 25 && flagarray_is_set(layer.layer_flags, body_tissue_connects));
            if (!counts) {
                left_in_part = true;
                continue;
            }
            const int32_t available = layer_available(volume, global);
            bool gone = false;
            if (body_tissue_admitted(kinds, tissue, *material) && wanted > 0) {
                const int32_t t = std::min(wanted, available);
                taken += t;
                wanted -= t;
                if (t == available) {
                    if (global >= 0)
                        body_tissue_mark(layer_states, static_cast<size_t>(global), body_tissue_layer_gone);
                    gone = true;
                } else {
                    auto wound = std::make_unique<unit_woundst>();
                    wound->id = unit_value_c;
                    if (unit_value_c < INT32_MAX)
                        ++unit_value_c;
                    auto part = std::make_unique<wound_partst>();
                    part->global_layer_id = global;
                    part->body_part = static_cast<int16_t>(p);
                    part->layer = static_cast<int16_t>(l);
                    part->butchered = t;
                    wound->parts.push_back(std::move(part));
                    wounds.push_back(std::move(wound));
                }
                if (make_items && job != nullptr && building != nullptr && t > 0)
                    body_tissue_make_glob(*job, *building, tissue, t);
            }
            if (!gone) {
                all_taken = false;
                left_in_part = true;
            }
        }
        if (!left_in_part)
            body_tissue_mark(part_states, p, body_tissue_part_missing);
    }
    if (all_taken)
        return true;
    update_body();
    return false;
}
