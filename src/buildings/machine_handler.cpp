#include "buildings/machine_handler.h"

#include <algorithm>
#include <utility>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_machine.h"
#include "buildings/building_parts.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/sorted_vector.h"
#include "map/tile_lookups.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

buildingst *machine_member_building(int32_t building_id) {
    return world.buildings ? world.buildings->find(building_id) : nullptr;
}

// The last component, other than skip, whose building is this one; -1 none.
int32_t machine_last_component_of(const machinest &m, int32_t building_id, int32_t skip) {
    const std::vector<int32_t> &ids = m.components.building_ids();
    for (int32_t i = static_cast<int32_t>(ids.size()) - 1; i >= 0; --i)
        if (i != skip && ids[static_cast<size_t>(i)] == building_id)
            return i;
    return -1;
}

// Finds the buildings of members met in index order, trying first the
// building after the last one found: members that joined one after another
// were mostly built one after another, so their ids follow.
struct machine_member_lookupst {
    size_t next = 0;

    buildingst *find(int32_t building_id) {
        if (!world.buildings || building_id == -1)
            return nullptr;
        const auto &all = world.buildings->all_buildings;
        if (next < all.size() && all[next]->id == building_id)
            return all[next++].get();
        const int32_t i = sorted_index_of(all, building_id);
        if (i < 0)
            return nullptr;
        next = static_cast<size_t>(i) + 1;
        return all[static_cast<size_t>(i)].get();
    }
};

void machine_place_at_member(machinest &m, const buildingst &b) {
    m.x = b.centre_x;
    m.y = b.centre_y;
    m.z = b.z;
}

} // namespace

machinest::machinest(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::machine);
}

void machinest::shift_position(int32_t dx, int32_t dy, int32_t dz) {
    x += dx;
    y += dy;
    z += dz;
}

int32_t machine_component_listst::add(int32_t building_id) {
    building_ids_.push_back(building_id);
    first_edge_.push_back(first_edge_.back());
    return static_cast<int32_t>(building_ids_.size()) - 1;
}

void machine_component_listst::add_connection(int32_t from, int32_t to) {
    if (from < 0 || static_cast<size_t>(from) >= building_ids_.size())
        return;
    // Later members' edges move up by one: members gain edges when parts are
    // placed, far less often than networks are walked.
    const auto at = static_cast<size_t>(from) + 1;
    edges_.insert(edges_.begin() + first_edge_[at], to);
    for (size_t k = at; k < first_edge_.size(); ++k)
        ++first_edge_[k];
}

void machine_component_listst::append_shifted(const machine_component_listst &other) {
    if (&other == this)
        return;
    const auto offset = static_cast<int32_t>(building_ids_.size());
    const int32_t base = first_edge_.back();
    building_ids_.insert(building_ids_.end(), other.building_ids_.begin(), other.building_ids_.end());
    for (size_t k = 1; k < other.first_edge_.size(); ++k)
        first_edge_.push_back(base + other.first_edge_[k]);
    edges_.reserve(edges_.size() + other.edges_.size());
    for (int32_t t : other.edges_)
        edges_.push_back(t + offset);
}

void machine_component_listst::clear() {
    building_ids_.clear();
    first_edge_.assign(1, 0);
    edges_.clear();
}

int32_t machinest::add_component(buildingst &building) {
    if (machine_info *info = building.get_machine_info())
        info->machine_id = id;
    const int32_t index = components.add(building.id);
    auto [given, taken] = building.get_power_info();
    produced += given;
    consumed += taken;
    return index;
}

void machinest::absorb(machinest &other) {
    if (&other == this)
        return;
    for (int32_t member : other.components.building_ids()) {
        if (buildingst *b = machine_member_building(member)) {
            if (machine_info *info = b->get_machine_info())
                info->machine_id = id;
            auto [given, taken] = b->get_power_info();
            produced += given;
            consumed += taken;
        }
    }
    components.append_shifted(other.components);
    other.components.clear();
}

void machinest::split_network(int32_t building_id) {
    std::vector<int32_t> &ids = components.building_ids_;
    std::vector<int32_t> &first = components.first_edge_;
    std::vector<int32_t> &edges = components.edges_;
    const auto old_count = static_cast<int32_t>(ids.size());
    // 1. The member leaves; its entries go when the members close up (step 6).
    const int32_t r = machine_last_component_of(*this, building_id, -1);
    if (r >= 0) {
        if (buildingst *b = machine_member_building(building_id)) {
            auto [given, taken] = b->get_power_info();
            produced -= given;
            consumed -= taken;
            if (machine_info *info = b->get_machine_info())
                info->machine_id = -1;
        }
    }
    const int32_t count = r >= 0 ? old_count - 1 : old_count;
    // 2. Nothing left: the network ends.
    if (count == 0) {
        world.machines->delete_machine(this);
        return;
    }
    // 3. A new first member gives the position.
    if (r == 0)
        if (buildingst *b = machine_member_building(ids[1]))
            machine_place_at_member(*this, *b);
    // 4. Label the connected pieces over the members as they stand, breadth
    // first from the first member that stays, then from the first member still
    // unlabelled; each member enters the queue once. The leaving member is
    // marked gone, so edges to it are passed over; edges out of bounds are
    // counted here (logged after, keeping the walk free of calls) and dropped
    // when the members close up.
    const auto bound = static_cast<uint32_t>(old_count);
    const int32_t *const edge = edges.data();
    const int32_t *const first_edge = first.data();
    const auto scratch = std::make_unique_for_overwrite<int32_t[]>(3 * static_cast<size_t>(old_count));
    int32_t *const label = scratch.get();
    int32_t *const queue = label + old_count;
    int32_t *const new_index = queue + old_count;
    std::fill(label, label + old_count, 0);
    if (r >= 0)
        label[r] = -1;
    const int32_t start = r == 0 ? 1 : 0;
    int32_t head = 0, tail = 0;
    queue[tail++] = start;
    int32_t current = 1;
    label[start] = 1;
    int32_t unlabelled_from = start + 1; // every member before it is labelled or gone
    int32_t out_of_bounds = 0;
    int32_t first_size = -1; // members of the first piece
    while (true) {
        while (head < tail) {
            const int32_t node = queue[head++];
            for (int32_t e = first_edge[node], end = first_edge[node + 1]; e < end; ++e) {
                const int32_t t = edge[e];
                if (static_cast<uint32_t>(t) >= bound) {
                    ++out_of_bounds;
                    continue;
                }
                if (label[t] == 0) {
                    label[t] = current;
                    queue[tail++] = t;
                }
            }
        }
        if (first_size < 0)
            first_size = tail;
        if (tail == count)
            break;
        for (; out_of_bounds > 0; --out_of_bounds)
            errorlog("Machine node out of bounds on split");
        while (unlabelled_from < old_count && label[unlabelled_from] != 0)
            ++unlabelled_from;
        if (unlabelled_from >= old_count) {
            errorlog("Failed to find machine node frontier on split");
            break;
        }
        ++current;
        label[unlabelled_from] = current;
        queue[tail++] = unlabelled_from;
    }
    for (; out_of_bounds > 0; --out_of_bounds)
        errorlog("Machine node out of bounds on split");
    // 5. Every piece beyond the first becomes a network of its own, made in
    // piece order; a member's new index is its place among its piece's members.
    struct piecest {
        machinest *machine = nullptr;
        int32_t size = 0;
        int32_t edges = 0;   // before those between pieces are dropped
        int32_t *ids = nullptr; // where the next member and its edges go
        int32_t *first = nullptr;
        int32_t *edge = nullptr;
    };
    // When the first piece is the leading run of members, its members keep
    // their indices, and its edges point inside it, at the leaving member or out of bounds.
    bool first_leads = r < 0 || r >= first_size;
    if (first_leads) {
        int32_t other = 0;
        for (int32_t i = 0; i < first_size; ++i)
            other |= label[i] ^ 1;
        first_leads = other == 0;
    }
    std::vector<piecest> pieces(static_cast<size_t>(current) + 1);
    if (first_leads)
        pieces[1].size = first_size;
    for (int32_t i = first_leads ? first_size : 0; i < old_count; ++i) {
        if (const int32_t l = label[i]; l > 0) {
            piecest &piece = pieces[static_cast<size_t>(l)];
            new_index[i] = piece.size++;
            piece.edges += first_edge[i + 1] - first_edge[i];
        }
    }
    for (int32_t l = 2; l <= current; ++l) {
        piecest &piece = pieces[static_cast<size_t>(l)];
        piece.machine = world.machines->add_machine(std::make_unique<machine_standardst>());
        if (piece.machine != nullptr) {
            machine_component_listst &to = piece.machine->components;
            to.building_ids_.resize(static_cast<size_t>(piece.size));
            to.first_edge_.resize(static_cast<size_t>(piece.size) + 1);
            to.edges_.resize(static_cast<size_t>(piece.edges));
            piece.ids = to.building_ids_.data();
            piece.first = to.first_edge_.data() + 1;
            piece.edge = to.edges_.data();
        }
    }
    // 6. Members move to their networks in index order, keeping only edges
    // inside their own piece; the first piece closes up in place (nothing is
    // written past what was read), the leaving member and unreached members are dropped.
    int32_t kept = 0, out = 0, begin = 0;
    if (first_leads) {
        // Members before the first edge that goes are left as they are.
        const auto inside = static_cast<uint32_t>(first_size);
        const int32_t piece_edges = first_edge[first_size];
        int32_t e0 = 0;
        while (e0 < piece_edges && static_cast<uint32_t>(edge[e0]) < inside)
            ++e0;
        kept = e0 == piece_edges
                   ? first_size
                   : static_cast<int32_t>(std::upper_bound(first_edge, first_edge + first_size + 1, e0) - first_edge) - 1;
        out = begin = first_edge[kept];
        for (; kept < first_size; ++kept) {
            const int32_t end = first_edge[kept + 1];
            first[static_cast<size_t>(kept)] = out;
            for (int32_t e = begin; e < end; ++e)
                if (const int32_t t = edge[e]; static_cast<uint32_t>(t) < inside)
                    edges[static_cast<size_t>(out++)] = t;
            begin = end;
        }
    }
    int32_t unreached = 0;
    for (int32_t i = kept; i < old_count; ++i) {
        const int32_t end = first_edge[i + 1];
        const int32_t l = label[i];
        if (l == 0) {
            ++unreached;
        } else if (l == 1) {
            ids[static_cast<size_t>(kept)] = ids[static_cast<size_t>(i)];
            first[static_cast<size_t>(kept++)] = out;
            for (int32_t e = begin; e < end; ++e)
                if (const int32_t t = edge[e]; static_cast<uint32_t>(t) < bound && label[t] == 1)
                    edges[static_cast<size_t>(out++)] = new_index[t];
        } else if (l > 1) {
            if (piecest &piece = pieces[static_cast<size_t>(l)]; piece.machine != nullptr) {
                *piece.ids++ = ids[static_cast<size_t>(i)];
                int32_t *to = piece.edge;
                for (int32_t e = begin; e < end; ++e)
                    if (const int32_t t = edge[e]; static_cast<uint32_t>(t) < bound && label[t] == l)
                        *to++ = new_index[t];
                *piece.first = piece.first[-1] + static_cast<int32_t>(to - piece.edge);
                ++piece.first;
                piece.edge = to;
            }
        }
        begin = end;
    }
    for (; unreached > 0; --unreached)
        errorlog("Unreachable machine node on split");
    for (int32_t l = 2; l <= current; ++l)
        if (machinest *m = pieces[static_cast<size_t>(l)].machine)
            m->components.edges_.resize(static_cast<size_t>(m->components.first_edge_.back()));
    ids.resize(static_cast<size_t>(kept));
    first[static_cast<size_t>(kept)] = out;
    first.resize(static_cast<size_t>(kept) + 1);
    edges.resize(static_cast<size_t>(out));
    // 7. The moved members' buildings take their new network: the first one
    // found gives its position, and its power moves over.
    machine_member_lookupst buildings;
    for (int32_t l = 2; l <= current; ++l) {
        machinest *m = pieces[static_cast<size_t>(l)].machine;
        if (m == nullptr)
            continue;
        bool placed = false;
        for (int32_t member : m->components.building_ids_) {
            buildingst *b = buildings.find(member);
            if (b == nullptr)
                continue;
            if (!placed) {
                machine_place_at_member(*m, *b);
                placed = true;
            }
            if (machine_info *info = b->get_machine_info())
                info->machine_id = m->id;
            auto [given, taken] = b->get_power_info();
            produced -= given;
            consumed -= taken;
            m->produced += given;
            m->consumed += taken;
        }
    }
}

void machinest::update_tick() {
    if (flags & machine_flag::recheck) {
        if (flags & machine_flag::jammed) {
            flags &= ~machine_flag::jammed;
            for (int32_t member : components.building_ids()) {
                buildingst *b = machine_member_building(member);
                machine_info *info = b ? b->get_machine_info() : nullptr;
                if (info && (info->machine_flags & 0x1)) {
                    flags |= machine_flag::jammed;
                    break;
                }
            }
        }
        flags &= ~machine_flag::recheck;
    }
    if (produced >= consumed && produced > 0 && !(flags & machine_flag::jammed))
        flags |= machine_flag::powered;
    else
        flags &= ~machine_flag::powered;
    if (flags & machine_flag::powered) {
        if (++phase_ticks >= 20) {
            phase = static_cast<int8_t>((phase + 1) % 6);
            phase_ticks = 0;
        }
    }
}

bool machinest::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(id) && file.write_int32(x) && file.write_int32(y) && file.write_int32(z) &&
              file.write_int32(static_cast<int32_t>(components.size()));
    for (size_t i = 0; ok && i < components.size(); ++i) {
        const std::span<const int32_t> conns = components.connections(i);
        ok = file.write_int32(components.building_ids()[i]) && file.write_int32(static_cast<int32_t>(conns.size()));
        for (size_t k = 0; ok && k < conns.size(); ++k)
            ok = file.write_int32(conns[k]);
    }
    return ok && file.write_int32(produced) && file.write_int32(consumed) && file.write_int8(phase) &&
           file.write_int16(phase_ticks) && file.write_int32(flags);
}

bool machinest::read_save(compressed_filest &file) {
    int32_t n = 0;
    if (!(file.read_int32(id) && file.read_int32(x) && file.read_int32(y) && file.read_int32(z) && file.read_int32(n)))
        return false;
    // A component takes at least its id and its connection count.
    if (n < 0 || n > file.remaining_bound() / 8)
        return file.report_damage();
    components.clear();
    std::vector<int32_t> &ids = components.building_ids_;
    std::vector<int32_t> &first = components.first_edge_;
    std::vector<int32_t> &edges = components.edges_;
    ids.reserve(static_cast<size_t>(n));
    first.reserve(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        int32_t member = -1, links = 0;
        if (!file.read_int32(member) || !file.read_int32(links))
            return false;
        if (links < 0 || links > file.remaining_bound() / 4)
            return file.report_damage();
        // A member is kept only when all its edges were read.
        const size_t from = edges.size();
        edges.resize(from + static_cast<size_t>(links));
        for (size_t k = from; k < edges.size(); ++k)
            if (!file.read_int32(edges[k])) {
                edges.resize(from);
                return false;
            }
        ids.push_back(member);
        first.push_back(static_cast<int32_t>(edges.size()));
    }
    return file.read_int32(produced) && file.read_int32(consumed) && file.read_int8(phase) &&
           file.read_int16(phase_ticks) && file.read_int32(flags);
}

machine_handlerst::~machine_handlerst() {
    destroy();
}

void machine_handlerst::attach_building(buildingst *building) {
    if (building == nullptr || building->get_machine_info() == nullptr)
        return;
    // Every workshop keeps the record, but only the millstone joins networks.
    if (building->get_type() == building_type::workshop && building->get_subtype() != workshop_type_millstone)
        return;
    machine_point_list points;
    // A disengaged gear assembly offers nothing.
    const auto *gear = building->get_type() == building_type::gear_assembly
                           ? static_cast<const building_gear_assemblyst *>(building)
                           : nullptr;
    if (gear == nullptr || (gear->gear_flags & 0x1) == 0)
        building_collect_machine_points(points, *building);
    machinest *joined = nullptr;
    int32_t mine = -1;
    if (world.buildings && !points.x.empty()) {
        const auto &parts = world.buildings->lists[building_list::machine_parts];
        // Walking by index: a merge never changes the building lists.
        for (size_t k = parts.size(); k-- > 0;) {
            buildingst *candidate = parts[k];
            if (candidate == nullptr || candidate == building || !candidate->connects_to_machine(points))
                continue;
            machine_info *info = candidate->get_machine_info();
            machinest *m = info && info->machine_id != -1 ? find(info->machine_id) : nullptr;
            if (m == nullptr)
                continue;
            if (joined == nullptr) {
                mine = m->add_component(*building);
                joined = m;
            } else if (m != joined) {
                joined->absorb(*m);
                delete_machine(m);
            }
            int32_t theirs = machine_last_component_of(*joined, candidate->id, mine);
            if (theirs >= 0)
                joined->components.link(mine, theirs);
        }
    }
    if (joined == nullptr) {
        machinest *m = add_machine(std::make_unique<machine_standardst>());
        if (m == nullptr)
            return;
        machine_place_at_member(*m, *building);
        m->add_component(*building);
    }
}

bool machine_handlerst::accepts(const machinest *machine) const {
    return machine != nullptr && machine->id >= 0 && find(machine->id) == nullptr;
}

void machine_handlerst::adopt(std::unique_ptr<machinest> &&machine) {
    sorted_insert(all, std::move(machine));
}

machinest *machine_handlerst::find(int32_t id) const {
    return sorted_find_checked(all, id);
}

void machine_handlerst::delete_machine(machinest *machine) {
    if (machine == nullptr)
        return;
    int32_t index = sorted_index_of(all, machine->id);
    if (index < 0 || all[static_cast<size_t>(index)].get() != machine)
        return;
    std::unique_ptr<machinest> owned = std::move(all[static_cast<size_t>(index)]);
    all.erase(all.begin() + index);
    std::erase(save, machine); // never a dangling entry in the save list
    owned.reset();
}

void machine_handlerst::clear() {
    save.clear();
    // Out of the list before it is deleted, so a destructor never sees itself listed.
    while (!all.empty()) {
        std::unique_ptr<machinest> machine = std::move(all.back());
        all.pop_back();
        machine.reset();
    }
}

void machine_handlerst::destroy() {
    clear();
    std::vector<machinest *>().swap(save);
    std::vector<std::unique_ptr<machinest>>().swap(all);
}

machinest *machine_find_by_id(int32_t id) {
    return world.machines ? world.machines->find(id) : nullptr;
}

void machines_remove_outside_map() {
    if (!world.machines)
        return;
    auto &all = world.machines->all;
    for (size_t k = all.size(); k-- > 0;) {
        machinest *m = all[k].get();
        const bool inside = m->x >= 0 && m->y >= 0 && m->z >= 0 && m->x < loaded_map.map_size[0] &&
                            m->y < loaded_map.map_size[1] && m->z < loaded_map.map_size[2] &&
                            map_block_at_tile(m->x, m->y, m->z) != nullptr;
        if (!inside)
            world.machines->delete_machine(m);
    }
}
