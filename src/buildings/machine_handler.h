#pragma once
// The world's machines: the power networks that machine parts join.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class compressed_filest;
struct buildingst;

// One member of a network as its storage shows it: the member's building and
// the members it touches, as indices into the same network's components.
struct machine_componentst {
    int32_t building_id = -1;
    std::span<const int32_t> connections;
};

// The members of a network in joining order, each edge kept at both ends.
// Flat, so that a walk over a network reads arrays only: member i is
// building_ids()[i] and its edges are edges()[first_edges()[i]] up to
// edges()[first_edges()[i + 1]], in the order they were added (the saved order).
class machine_component_listst {
public:
    size_t size() const { return building_ids_.size(); }
    bool empty() const { return building_ids_.empty(); }
    machine_componentst operator[](size_t i) const { return {building_ids_[i], connections(i)}; }
    std::span<const int32_t> connections(size_t i) const {
        return {edges_.data() + first_edge_[i], edges_.data() + first_edge_[i + 1]};
    }
    const std::vector<int32_t> &building_ids() const { return building_ids_; }
    const std::vector<int32_t> &first_edges() const { return first_edge_; }
    const std::vector<int32_t> &edges() const { return edges_; }

    // Appends a member without edges; returns its index.
    int32_t add(int32_t building_id);
    // Appends `to` to the edges of member `from` (one end of an edge); an
    // unknown `from` changes nothing.
    void add_connection(int32_t from, int32_t to);
    // Both ends: `b` among a's edges, then `a` among b's.
    void link(int32_t a, int32_t b) {
        add_connection(a, b);
        add_connection(b, a);
    }
    // Appends every member of other, its edges moved up by the members already here.
    void append_shifted(const machine_component_listst &other);
    void clear();

private:
    friend struct machinest; // splitting and loading rewrite the arrays in place
    std::vector<int32_t> building_ids_;
    std::vector<int32_t> first_edge_{0}; // size() + 1 entries
    std::vector<int32_t> edges_;
};

namespace machine_flag {
inline constexpr int32_t powered = 0x1;
inline constexpr int32_t jammed = 0x2;  // a member is frozen
inline constexpr int32_t recheck = 0x4; // look again whether a member is frozen
} // namespace machine_flag

// A power network: members and the power they give and take.
struct machinest {
    // Takes the next machine id unless loading. Entering the world's list is
    // the creator's step (machine_handlerst::add_machine).
    explicit machinest(bool loading = false);
    virtual ~machinest() = default;
    machinest(const machinest &) = delete;
    machinest &operator=(const machinest &) = delete;

    virtual int32_t get_type() const { return -1; }
    virtual void shift_position(int32_t dx, int32_t dy, int32_t dz);
    virtual bool write_save(compressed_filest &file) const;
    // Counts beyond what the file can still hold are refused before anything
    // is allocated; false on a short or damaged record.
    virtual bool read_save(compressed_filest &file);

    int32_t x = -30000, y = -30000, z = -30000; // centre of the first member
    int32_t id = -1;

    machine_component_listst components; // in joining order
    int32_t produced = 0;
    int32_t consumed = 0;
    int8_t phase = 0;        // animation phase 0-5
    int16_t phase_ticks = 0; // 0-19
    int32_t flags = 0;       // machine_flag

    // Adds the building as a member; returns its index.
    int32_t add_component(buildingst &building);
    // Moves every member of other into this network; other stays empty.
    void absorb(machinest &other);
    // Takes the member out and splits what is left into connected networks
    // (new ones join the world's list). When nothing is left the network is
    // deleted from the world's list: the caller must not use it afterwards.
    void split_network(int32_t building_id);
    void update_tick();
};

struct machine_standardst : machinest {
    using machinest::machinest;
    int32_t get_type() const override { return 0; }
};

struct machine_handlerst {
    machine_handlerst() = default;
    virtual ~machine_handlerst();
    machine_handlerst(const machine_handlerst &) = delete;
    machine_handlerst &operator=(const machine_handlerst &) = delete;

    std::vector<std::unique_ptr<machinest>> all; // owning, sorted by id
    std::vector<machinest *> save;               // borrowed; filled only while saving and loading

    // Joins a machine part to every network it touches (merging them), or
    // makes a new network for it. Null and buildings without machine
    // information change nothing. Candidates come from the world's machine-part list.
    virtual void attach_building(buildingst *building);

    // Takes ownership. Returns the machine, or null when it is null, has no id
    // yet or its id is taken; a refused machine stays with the caller.
    template <class T> T *add_machine(std::unique_ptr<T> &&machine) {
        if (!accepts(machine.get()))
            return nullptr;
        T *raw = machine.get();
        adopt(std::unique_ptr<machinest>(machine.release()));
        return raw;
    }
    // Whether add_machine would take it.
    bool accepts(const machinest *machine) const;
    // The machine with this id; null for -1 or an empty list.
    machinest *find(int32_t id) const;
    // Takes the machine out of both lists and deletes it; a machine that is
    // not in the list is left alone.
    void delete_machine(machinest *machine);

    // Deletes every machine from the last to the first and empties the save list.
    void clear();
    // Clear, then free the storage of the save list and the machine list.
    void destroy();

private:
    void adopt(std::unique_ptr<machinest> &&machine);
};

// The world's machine with this id; null for -1 or none.
machinest *machine_find_by_id(int32_t id);
// Deletes every machine whose position lies outside the loaded map or on a
// missing block.
void machines_remove_outside_map();

// Points through which a building offers power: four parallel lists.
struct machine_point_list {
    std::vector<int16_t> x, y, z;
    std::vector<uint8_t> dirs;
    void add(int32_t px, int32_t py, int32_t pz, uint8_t mask);
    void clear();
    size_t size() const { return x.size(); }
};

namespace machine_dir {
inline constexpr uint8_t north = 0x1; // y - 1
inline constexpr uint8_t south = 0x2; // y + 1
inline constexpr uint8_t east = 0x4;  // x + 1
inline constexpr uint8_t west = 0x8;  // x - 1
inline constexpr uint8_t up = 0x10;   // z + 1
inline constexpr uint8_t down = 0x20; // z - 1
} // namespace machine_dir

// The points through which this building offers power.
void building_collect_machine_points(machine_point_list &points, const buildingst &building);

// True when a tile of the building's rectangle is ice (for a power source,
// also the tile below one).
bool building_is_frozen(const buildingst &building);
