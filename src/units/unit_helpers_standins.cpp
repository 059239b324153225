// Stand-in: least forms of the unit and item services the unit helpers call.
// The body code's part flags, the cage and placement code of the units and the
// item code's put-down and loose test replace them.

#include "items/item.h"
#include "units/unit.h"
#include "units/unit_helpers.h"
#include "world/general_ref.h"
#include "world/general_ref_types.h"

namespace {
constexpr int32_t unit_helpers_standin_ref_contains_unit = 9;
constexpr int32_t unit_helpers_standin_ref_contained_in_item = 11;
constexpr uint32_t unit_helpers_standin_flag1_caged = 0x2000000;
} // namespace

void unitst::recompute_body_part_flags() {
    // Stand-in: the body code rebuilds the per-part caches from the wounds and
    // the inventory; until then they stay as they are.
}

void unitst::release_from_cage() {
    for (size_t i = general_refs.size(); i-- > 0;) {
        if (i >= general_refs.size() || general_refs[i]->get_type() != unit_helpers_standin_ref_contained_in_item)
            continue;
        if (itemst *cage = general_refs[i]->get_item()) {
            auto &refs = cage->general_refs;
            for (size_t j = refs.size(); j-- > 0;)
                if (refs[j]->get_type() == unit_helpers_standin_ref_contains_unit && refs[j]->get_id() == id)
                    refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(j));
        }
        general_refs.erase(general_refs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    flags1 &= ~unit_helpers_standin_flag1_caged;
}

void unitst::teleport_to(int16_t x, int16_t y, int16_t z) {
    // Stand-in: the unit code also moves the square occupancy and the path.
    pos_x = x;
    pos_y = y;
    pos_z = z;
    set_station(x, y, z, 3, -1);
}

void item_put_down_at(itemst &item, int16_t x, int16_t y, int16_t z) {
    item.x = x;
    item.y = y;
    item.z = z;
}

bool item_can_lie_loose(const itemst &) {
    return true;
}
