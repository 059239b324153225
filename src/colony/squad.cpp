#include "colony/squad.h"

#include "core/sorted_vector.h"
#include "world/next_ids.h"
#include "world/world.h"

void squad_position_init(squad_positionst &position) {
    position = squad_positionst{};
}

squadst::squadst(bool loading) {
    if (loading)
        return;
    id = take_next_id(id_kind::squad);
    uniform_priority = id + 1;
}

squadst *squad_new() {
    auto squad = std::make_unique<squadst>(false);
    squadst *raw = squad.get();
    // A fresh id is above every filed one unless the counter was set back;
    // a clash keeps the filed squad and drops the new one.
    if (sorted_insert(world.squads, std::move(squad)) < 0)
        return nullptr;
    return raw;
}
