#pragma once
// Occupations: a job a unit holds at a location of a site (tavern keeper,
// performer, scholar ...), with the services it has taken on.

#include <cstdint>
#include <memory>
#include <vector>

class compressed_filest;

// Save versions from which the occupation's parts are stored.
inline constexpr int32_t occupation_services_version = 1500;      // service list and counter
inline constexpr int32_t occupation_service_tail_version = 1501;  // last two values and the flags
inline constexpr int32_t occupation_service_middle_version = 1518; // fifth and sixth of values_c

inline constexpr int32_t occupation_service_kind_room = 1;
inline constexpr int32_t occupation_service_flag_closed = 1;

struct occupation_servicest {
    int32_t id = 0;
    int32_t kind = 0; // 1 room rental, 2 a second kind, other values: customer orders
    int16_t value16_a = -1;
    int16_t value16_b = -1;
    int16_t value16_c = -1;
    int32_t value_a = -1;
    int32_t customer_figure_id = -1; // the renter of a room
    int32_t customer_unit_id = -1;   // the orderer of a drink
    int32_t value_b = 0;
    int32_t room_id = -1; // the tavern's room entry
    int32_t values_c[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t flags = 0; // bit 0: closed

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

struct occupationst {
    int32_t id = -1;
    int32_t occupation_type = -1; // 0 tavern keeper, 1 performer, 2 scholar ...
    int32_t holder_hfid = -1;
    int32_t holder_unit_id = -1;
    int32_t location_id = -1; // the site's location (abstract building)
    int32_t site_id = -1;
    int32_t employer_entity_id = -1;
    std::vector<std::unique_ptr<occupation_servicest>> services;
    int32_t next_service_order_id = 0;

    // Unlinks the occupation from its unit and location, frees its services
    // and takes it out of the world's list, which deletes it; nothing may use
    // the record afterwards. A record the world does not hold stays with its owner.
    void destroy();
    // The id again, then every field; the writer always writes the newest form.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

// A new occupation of the type with the next occupation id, filed in the
// world's list, which owns it.
occupationst *occupation_new(int32_t type);
