#pragma once
// A unit deciding to get food or drink, finding the food it will eat, and
// looking after and adopting pets. The decisions fill a goal candidate; a
// candidate replaces the current goal only with a higher priority.

#include <cstdint>

struct itemst;
struct unitst;

// Stand-in: the behaviour code's goal candidate record replaces this one with
// the same fields.
struct unit_goal_candidate {
    int32_t kind = -1;
    int32_t priority = 0;
    int32_t target_unit_id = -1;
    itemst *item = nullptr;
    itemst *item2 = nullptr;
    int16_t x = -30000;
    int16_t y = -30000;
    int16_t z = -30000;
    int32_t id = -1;
    int16_t mode = -1;
    int8_t side = -1;
};

// Goal kinds and modes used here.
inline constexpr int32_t unit_goal_hunt_vermin = 21;
inline constexpr int32_t unit_goal_eat = 22;
inline constexpr int32_t unit_goal_drink_water = 23;
inline constexpr int32_t unit_goal_drink_well = 24;
inline constexpr int32_t unit_goal_drink_store = 25;
inline constexpr int32_t unit_goal_drink_carried = 26;
inline constexpr int32_t unit_goal_pet_vermin = 37;
inline constexpr int32_t unit_goal_pet_thirsty = 38;
inline constexpr int32_t unit_goal_pet_hungry = 39;
inline constexpr int32_t unit_goal_pet_chained = 40;
inline constexpr int32_t unit_goal_pet_caged = 41;

// Whether the unit's mind can learn (the caste's CAN_LEARN, which syndromes override).
bool unit_can_learn(const unitst &unit);

void unit_consider_getting_food(unitst &unit, unit_goal_candidate &goal, bool &decided, bool for_other,
                                int32_t priority);
void unit_consider_getting_drink(unitst &unit, unit_goal_candidate &goal, bool &decided, bool for_other,
                                 int32_t search_mode, int32_t priority);
// The best food by distance and likes, and the cheapest; null when none.
void unit_find_food(unitst &unit, unitst *eater, itemst *&best, itemst *&cheapest, bool flag);
// 0 edible, 1 not, 2 too hot for the caste, 3 too cold.
int32_t unit_can_eat_item(const unitst &unit, const itemst &item);


// The most pets the unit may keep: 4, and more with a high position
// (precedence 30001: none).
int32_t unit_pet_limit(int32_t position_precedence);
int32_t unit_pet_count(const unitst &unit);
void unit_consider_pet_care(unitst &unit, unit_goal_candidate &goal);
void unit_try_adopt_pet(unitst &unit);

// Stand-ins of services the unit code and the colony give later.
// The colony's economy option.
extern bool colony_economy_on;
// The unit's best position precedence in the colony's groups; 30001 when none.
extern int32_t (*unit_best_position_precedence_hook)(const unitst &unit);
// Whether the unit likes a creature race (a creature preference of its mind).
bool unit_likes_race(const unitst &unit, int32_t race);
// A usable well and a water tile; neither is found until the unit code gives them.
bool unit_find_well(const unitst &unit, int32_t &well_id, int8_t &side);
bool unit_find_water_tile(const unitst &unit, int32_t level, int16_t &x, int16_t &y, int16_t &z);
