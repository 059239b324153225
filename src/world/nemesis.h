#pragma once
// Nemesis records: the link between an important historical figure and the
// unit that stands for it whenever the figure is on a local map, with where
// that unit is stored while the figure is away (its unit chunk and slot).
//
// The world's nemesis list owns the records. The unit belongs to the world's
// unit list alone; the record only points at it, and unit_delete clears that
// pointer when the unit goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"
#include "units/units_fwd.h"

struct world_sitest;
struct building_civzonest;
struct unit_creation_specst;

inline constexpr int32_t nemesis_flag_byte_count = 4;
inline constexpr int32_t unit_chunk_slot_count = 100;

struct nemesisst {
    int32_t id = -1;
    int32_t unit_id = -1;
    int32_t chunk_id = -1;
    int16_t chunk_slot = -1;               // 0-99 while chunk_id is set
    historical_figurest *figure = nullptr; // borrowed
    unitst *unit = nullptr;                // borrowed from the world's unit list while in memory
    int32_t leader_nemesis_id = -1;        // the record this figure follows
    std::vector<int32_t> companion_ids;    // records that follow this one
    int16_t aux_value = -1;
    int32_t second_linked_nemesis_id = -1;
    int32_t aux_id = -1;
    flagarrayst flags; // 4 bytes, kept for other subsystems

    // Unless loading, takes the next nemesis id. Filing it in the world's
    // list is nemesis_new's step (the list owns the records).
    explicit nemesisst(bool loading = false);

    // Deletes the unit through the world's unit list, takes this id out of
    // every record's links (unless the whole list is being cleared), then
    // takes the record out of the world's list, which deletes it; nothing may
    // use the record afterwards. A record the world does not hold stays with its owner.
    void destroy();

    // The body: everything but the id, which the allocation step writes.
    bool write_save(compressed_filest &file) const;
    // Unit and figure are looked up by id in the world's lists (null when gone).
    bool read_save(compressed_filest &file);

    // Whether the figure may be brought onto the map now.
    bool can_appear() const;
    // "Title/Profession" of the figure for log lines; entity_id -1 for any entity.
    void get_log_description(std::string &out, int32_t entity_id) const;
    // sum plus a tenth of this figure's opinion of the other's figure.
    int32_t add_opinion_of(const nemesisst &other, int32_t sum) const;

    // ---- the unit on and off the map (figure_unit.cpp)
    void create_unit_from_figure(bool equip);
    void create_unit(const unit_creation_specst &creation, bool equip);
    void equip_unit(int16_t x, int16_t y, int16_t z);
    void leave_map_in_army();
    void leave_world_whereabouts();

    // ---- settling at a site (settle_at_site.cpp)
    // Assigns the unit to the site's zones that match the figure's links,
    // reports one of them at random through zone (when given), and in
    // adventure mode gives the unit a daily schedule. shift_toggle (when
    // given) alternates the shifts of law-enforcement units.
    void settle_at_site(world_sitest *site, building_civzonest **zone, uint8_t *shift_toggle);
};

// A new record with the next id, filed in the world's list, which owns it.
nemesisst *nemesis_new();
// Loading: a record with this id, filed in the world's list and appended to
// the list's load vector (all.save), whose order the body reader follows.
// Null when the id is taken.
nemesisst *nemesis_load_allocate(int32_t id);
// Deletes the record with this id, if any.
void nemesis_delete_by_id(int32_t id);

// The nemesis record of the figure with this id, searched in list; null for
// id -1, an empty figure list, or a figure without a record.
// Callers pass the world's list (world.nemesis.all).
nemesisst *find_nemesis_of_figure(const std::vector<std::unique_ptr<nemesisst>> &list, int32_t figure_id);
