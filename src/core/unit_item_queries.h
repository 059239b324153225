#pragma once
// Small questions several subsystems share: miasma on a square, hidden webs,
// ambush predators, siblings, the colony's first sighting of a race, and the
// race and size from whose point of view item sizes are judged.

#include <array>
#include <cstdint>
#include <vector>

struct unitst;

// A web a hidden spinner waits behind: its squares, the spinner's race and
// caste, and the spinners.
struct hidden_webst {
    std::vector<int16_t> tiles_x;
    std::vector<int16_t> tiles_y;
    int16_t z = -30000;
    int16_t race = 0;
    int16_t caste = 0;
    std::array<int16_t, 4> trailing{768, 768, -1, -1}; // saved after the caste
    std::vector<int32_t> unit_ids;

    bool covers_square(int16_t x, int16_t y, int16_t z) const;
    // Spins a web of the caste's web material on each of its squares that
    // takes one, and brings the hidden spinners out of ambush.
    void spring();
};

// False only for a valid caste with AMBUSHPREDATOR.
bool caste_not_ambush_predator(int16_t race, int16_t caste);
// Marks every active unit's likes of the race's materials and of the race
// itself, once, the first time the colony sees the race.
void note_creature_race_seen(int16_t race);
// Adventure mode: the adventurer's race and current size; colony mode: the
// colony's race and its creature's size; otherwise -1 and 7000.
void viewer_race_and_size(int16_t &race, int32_t &size);

// A flow on the map (miasma, smoke, ocean wave ...).
// Stand-in: the world tick's flow record and its lists replace this record,
// flow_create_at and the one list below (the flows of each block and the
// world's list of flows without a block).
struct flowst {
    int16_t type = 0; // 0 miasma, 11 ocean wave
    int16_t density = 0;
    int16_t x = -30000, y = -30000, z = -30000;
    uint32_t flags = 0; // 0x1000000: passed over
    int16_t mat_type = -1; // material dust (type 3)
    int32_t mat_index = -1;
    int32_t guide_id = -1; // an item cloud's flow guide (type 13)
    // Item placement reads the mist kind (1 steam) and the finished bit (flags 0x1).
    int16_t kind = 0;
};
extern std::vector<flowst *> map_flows;
flowst *flow_create_at(int16_t x, int16_t y, int16_t z, int16_t type, int16_t density);
// Deletes every flow of the list above.
void map_flows_clear();

// Stand-in: the colony's race and its per-race seen marks, until the colony
// records keep them.
extern int16_t colony_race;
extern std::vector<uint8_t> colony_seen_races;
