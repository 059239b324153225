#include "history/entity.h"

#include <algorithm>

#include "world/next_ids.h"

namespace {
// entity id, state, ref id, two vector counts, value.
constexpr int64_t diplomacy_state_min_bytes = 4 + 2 + 4 + 4 + 4 + 4;
} // namespace

bool entity_diplomacy_state_write(const entity_diplomacy_statest &state, compressed_filest &file) {
    return file.write_int32(state.entity_id) && file.write_int16(state.state) && file.write_int32(state.ref_id) &&
           file_write_vector_int32(file, state.ids_a) && file_write_vector_int32(file, state.ids_b) &&
           file.write_int32(state.value);
}

bool entity_diplomacy_state_read(entity_diplomacy_statest &state, compressed_filest &file) {
    return file.read_int32(state.entity_id) && file.read_int16(state.state) && file.read_int32(state.ref_id) &&
           file_read_vector_int32(file, state.ids_a) && file_read_vector_int32(file, state.ids_b) &&
           file.read_int32(state.value);
}

bool entity_diplomacy_list_write(const std::vector<std::unique_ptr<entity_diplomacy_statest>> &list,
                                 compressed_filest &file) {
    return file_write_owned_list(file, list, [](compressed_filest &f, const entity_diplomacy_statest &s) {
        return entity_diplomacy_state_write(s, f);
    });
}

bool entity_diplomacy_list_read(std::vector<std::unique_ptr<entity_diplomacy_statest>> &list, compressed_filest &file) {
    return file_read_owned_list(
        file, list, diplomacy_state_min_bytes, [] { return std::make_unique<entity_diplomacy_statest>(); },
        [](compressed_filest &f, entity_diplomacy_statest &s) { return entity_diplomacy_state_read(s, f); });
}

int32_t entityst::value_multiplier(int32_t number) const {
    const auto it = std::lower_bound(value_multipliers.begin(), value_multipliers.end(), number,
                                     [](const std::pair<int32_t, int32_t> &e, int32_t n) { return e.first < n; });
    return it != value_multipliers.end() && it->first == number ? it->second : 256;
}

entityst::entityst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::entity);
}

std::unique_ptr<entityst> historical_entityst_new() { return std::make_unique<entityst>(false); }

#include "core/sorted_vector.h"
#include "world/world.h"

entityst *entity_holding_id(int32_t id) {
    for (const auto &e : world.entities)
        if (sorted_vector_index_of_int(e->held_ids, id) >= 0)
            return e.get();
    return nullptr;
}

entityst *find_parent_civ(entityst *entity) {
    return entity != nullptr && entity->type == 0 ? entity : nullptr;
}
