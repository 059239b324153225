#pragma once
// Army controllers direct armies on the world map. Each has a type 1-16 and
// one payload whose words depend on the type; this file keeps the payloads,
// their defaults and save layouts, and the placement of armies in a
// payload's army list. What the words mean is the army simulation's business.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/simulation_fwd.h"

class compressed_filest;

// Saves older than this hold no type 1 payload words.
inline constexpr int32_t army_payload_type1_version = 1437;
// Saves older than this hold no words 8 and 9 of a type 12 payload.
inline constexpr int32_t army_payload_type12_tail_version = 1531;

inline constexpr int32_t army_controller_type_count = 16;

// One army in a payload's army list: the army, its 3 x 3 square and a value.
struct army_list_entryst {
    int32_t id = -1; // the army's id; the list is kept in ascending id
    int32_t x = -1;
    int32_t y = -1;
    int32_t x2 = -1;
    int32_t y2 = -1;
    int32_t value = 0;
};

struct army_controller_payloadst {
    int32_t type = 0;
    // The plain words, numbered as saved; the slots the lists stand in are unused.
    std::vector<int32_t> words;
    std::vector<std::unique_ptr<army_list_entryst>> armies; // ascending army id
    std::vector<int32_t> list_a; // type 2 only
    std::vector<int32_t> list_b; // type 2 only
};

// True for the types whose payload keeps an army list.
bool army_payload_has_army_list(int32_t type);
// A payload of the type with its start values; null for the types without one.
std::unique_ptr<army_controller_payloadst> army_controller_payload_new(int32_t type);

bool army_controller_payload_write(const army_controller_payloadst &payload, compressed_filest &file);
// A new payload of the type, read; null (and true) for the types whose
// payload is not saved here.
bool army_controller_payload_read(int32_t type, compressed_filest &file, int32_t version,
                                  std::unique_ptr<army_controller_payloadst> &payload);

struct army_controllerst {
    int32_t id = -1;
    int32_t type = 0; // 1-16; 0 until set
    std::unique_ptr<army_controller_payloadst> payload;
    int32_t superior_id = -1; // the controller this one answers to

    // Figures leaving the map in an army: the entity the controller acts for.
    int32_t entity_id = -1;

    // Takes the next army controller id unless loading.
    explicit army_controllerst(bool loading = false);

    // Replaces the payload by a new one of the type; the same type changes nothing.
    army_controller_payloadst *set_type(int32_t new_type);
};

std::unique_ptr<army_controllerst> army_controller_new();

void army_controller_add_army(army_controllerst &controller, const armyst &army);
void army_controller_place_entry(army_controllerst &controller, army_list_entryst &entry);
// Sets bit value 1 of word 1 of the first type 4 controller up the chain.
void army_controller_flag_top(const army_controllerst &controller);
