#include "raws/vocabulary/path_names.h"

#include <array>
#include <cstddef>

namespace {

// Path goals 0-203; null where a value has no name.
constexpr std::array<const char *, 204> path_goal_names = {
    "Come to Job Building",              // 0
    "Valid Pond Dump Unit",              // 1
    "Valid Pond Dump",                   // 2
    "Conflict Defense",                  // 3
    "Adventure Move",                    // 4
    "Marauder Mill",                     // 5
    "Wilderness Curious Steal Target",   // 6
    "Wilderness Roamer",                 // 7
    "Thief Target",                      // 8
    "Owner",                             // 9
    "Check Chest",                       // 10
    "Sleep Bed",                         // 11
    "Sleep Barracks",                    // 12
    "Sleep Ground",                      // 13
    "Leave Wall",                        // 14
    "Flee Terrain",                      // 15
    "Tax Room",                          // 16
    "Guard Taxes",                       // 17
    "Ransack Taxes",                     // 18
    "Get Empty Sand Bag",                // 19
    "Sand Zone",                         // 20
    "Grab Cage",                         // 21
    "Uncage Animal",                     // 22
    "Capture Small Pet",                 // 23
    "Grab Cage Unit",                    // 24
    "Go to Cage",                        // 25
    "Grab Animal Trap",                  // 26
    "Cage Vermin",                       // 27
    "Grab Unfill Bucket",                // 28
    "Seek Fill Bucket",                  // 29
    "Seek Patient for Carry",            // 30
    "Seek Patient for Diagnosis",        // 31
    "Seek Patient for Immobilize Break", // 32
    "Seek Patient for Crutch",           // 33
    "Seek Patient for Suturing",         // 34
    "Seek Surgery Site",                 // 35
    "Carry Patient to Bed",              // 36
    "Seek Give Water Bucket",            // 37
    "Seek Job Item",                     // 38
    "Seek Unit For Item Drop",           // 39
    "Seek Unit For Job",                 // 40
    "Seek Splint",                       // 41
    "Seek Crutch",                       // 42
    "Seek Suture Thread",                // 43
    "Seek Dressing Cloth",               // 44
    "Go to Give Water Target",           // 45
    "Seek Food for Target",              // 46
    "Seek Target for Food",              // 47
    "Seek Animal for Slaughter",         // 48
    "Seek Slaughter Building",           // 49
    "Seek Animal for Chain",             // 50
    "Seek Chain for Animal",             // 51
    "Seek Cage for Unchain",             // 52
    "Seek Animal for Unchain",           // 53
    "Grab Food for Taming",              // 54
    "Seek Animal for Taming",            // 55
    "Seek Drink Item",                   // 56
    "Seek Food Item",                    // 57
    "Seek Eating Chair",                 // 58
    "Seek Eating Chair 2",               // 59
    "Seek Bad Mood Building",            // 60
    "Set Glass Mood Building",           // 61
    "Set Mood Building",                 // 62
    "Seek Fell Victim",                  // 63
    "Clean Building Site",               // 64
    "Reset Priority Goal",               // 65
    "Main Job Building",                 // 66
    "Drop Off Job Items",                // 67
    "Grab Job Resources",                // 68
    "Work at Building",                  // 69
    "Grab Uniform",                      // 70
    "Grab Clothing",                     // 71
    "Grab Weapon",                       // 72
    "Grab Ammunition",                   // 73
    "Grab Shield",                       // 74
    "Grab Armor",                        // 75
    "Grab Helm",                         // 76
    "Grab Boots",                        // 77
    "Grab Gloves",                       // 78
    "Grab Pants",                        // 79
    "Grab Quiver",                       // 80
    "Grab Backpack",                     // 81
    "Grab Waterskin",                    // 82
    "Start Hunt",                        // 83
    "Start Fish",                        // 84
    "Clean",                             // 85
    "Hunt Vermin",                       // 86
    "Patrol",                            // 87
    "Squad Station",                     // 88
    "Seek Infant",                       // 89
    "Shop Specific",                     // 90
    "Mill in Shop",                      // 91
    "Go to Shop",                        // 92
    "Seek Training Ammunition",          // 93
    "Archery Training Site",             // 94
    "Sparring Partner",                  // 95
    "Sparring Site",                     // 96
    nullptr,                             // 97
    "Seek Artifact",                     // 98
    "Grab Ammunition for Building",      // 99
    "Seek Building for Ammunition",      // 100
    "Seek Item for Storage",             // 101
    "Store Item",                        // 102
    "Grab Kill",                         // 103
    "Drop Kill at Butcher",              // 104
    "Drop Kill out Front",               // 105
    "Go to Beating Target",              // 106
    "Seek Kidnap Victim",                // 107
    "Seek Hunting Target",               // 108
    "Seek Target Mechanism",             // 109
    "Seek Target for Mechanism",         // 110
    "Seek Mechanism for Trigger",        // 111
    "Seek Trigger for Mechanism",        // 112
    "Seek Trap for Vermin Catch",        // 113
    "Seek Vermin for Catching",          // 114
    "Seek Vermin Catch Location",        // 115
    "Wander Vermin Catch Location",      // 116
    "Seek Vermin for Hunting",           // 117
    "Seek Vermin Hunting Spot",          // 118
    "Wander Vermin Hunting Spot",        // 119
    "Seek Fish Trap",                    // 120
    "Seek Fish Catch Location",          // 121
    "Seek Well for Water",               // 122
    "Seek Drink Area for Water",         // 123
    "Upgrade Squad Equipment",           // 124
    "Prepare Equipment Manifests",       // 125
    "Wander Depot",                      // 126
    "Seek Update Office",                // 127
    "Seek Manage Office",                // 128
    "Assigned Building Job",             // 129
    "Chase Opponent",                    // 130
    "Flee from Opponent",                // 131
    "Attack Building",                   // 132
    "Start Bed Carry",                   // 133
    "Grab Goblet",                       // 134
    "Start Medical Aid",                 // 135
    "Seek Station Flood",                // 136
    "Seek Station",                      // 137
    "Start Water Job Well",              // 138
    "Start Water Job Drink Area",        // 139
    "Start Eat Job",                     // 140
    "Scheduled Meal",                    // 141
    "Scheduled Sleep Bed",               // 142
    "Scheduled Sleep Ground",            // 143
    "Rest",                              // 144
    "Remove Construction",               // 145
    "Chop",                              // 146
    "Detail",                            // 147
    "Gather Plant",                      // 148
    "Dig",                               // 149
    "Mischief",                          // 150
    "Chase Opponent (Same Square)",      // 151
    "Rest (Recovered)",                  // 152
    "Rest (Reset)",                      // 153
    "Combat Training",                   // 154
    "Skill Demonstration",               // 155
    "Individual Skill Drill",            // 156
    "Seek Building For Item Drop",       // 157
    "Seek Building For Job",             // 158
    "Grab Milk Unit",                    // 159
    "Go to Milk Station",                // 160
    "Seek Patient for Dress Wound",      // 161
    "Undead Hunt",                       // 162
    "Grab Shear Unit",                   // 163
    "Go to Shear Station",               // 164
    "Lay Egg/Nest Box",                  // 165
    "Clay Zone",                         // 166
    "Colony to Install",                 // 167
    "Return Colony To Install",          // 168
    nullptr,                             // 169
    "Seek Blood Suck Victim",            // 170
    "Seek Sheriff",                      // 171
    "Grab Execution Weapon",             // 172
    "Train Animal",                      // 173
    "Guard Path",                        // 174
    "Harass",                            // 175
    "Site Walk",                         // 176
    "Site Walk to Building",             // 177
    "Reunion",                           // 178
    "Army Walk",                         // 179
    "Chase Opponent Flood",              // 180
    "Charge Attack",                     // 181
    "Flee from Opponent (Climb)",        // 182
    "Seek Ladder to Climb",              // 183
    "Seek Ladder to Move",               // 184
    "Place Ladder",                      // 185
    "Seek Animal for Gelding",           // 186
    "Seek Gelding Building",             // 187
    "Prayer",                            // 188
    "Socialize",                         // 189
    "Performance",                       // 190
    "Research",                          // 191
    "Ponder Topic",                      // 192
    "Fill Service Order",                // 193
    "Get Written Content",               // 194
    "Go to Reading Place",               // 195
    "Get Writing Materials",             // 196
    "Go to Writing Place",               // 197
    "Worship",                           // 198
    "Grab Instrument",                   // 199
    "Play",                              // 200
    "Make Believe",                      // 201
    "Play with Toy",                     // 202
    "Grab Toy",                          // 203
};
// Station kinds 0-41; 0 has no name.
constexpr std::array<const char *, 42> path_station_names = {
    nullptr,                           // 0
    "Dungeon Commander",               // 1
    "Insane Mood",                     // 2
    "Undead Hunt",                     // 3
    "Sieger Patrol",                   // 4
    "Maraud Target",                   // 5
    "Sieger Basepoint",                // 6
    "Sieger Mill",                     // 7
    "Ambush Patrol",                   // 8
    "Marauder Mill",                   // 9
    "Wilderness Curious Wander",       // 10
    "Wilderness Curious Steal Target", // 11
    "Wilderness Roamer",               // 12
    "Pattern Patrol",                  // 13
    "Inactive Marauder",               // 14
    "Owner",                           // 15
    "Commander",                       // 16
    "Chained Animal",                  // 17
    "Meeting Location",                // 18
    "Meeting Location Building",       // 19
    "Depot",                           // 20
    "Vermin Hunting",                  // 21
    "Seek Commander",                  // 22
    "Return to Base",                  // 23
    "Mill Anywhere",                   // 24
    "Wagon",                           // 25
    "Mill Building",                   // 26
    "Head for Edge",                   // 27
    "Milling Flood",                   // 28
    "Milling Burrow",                  // 29
    "Squad Move",                      // 30
    "Squad Kill List",                 // 31
    "Squad Patrol",                    // 32
    "Squad Defend Burrow",             // 33
    "Squad Defend Burrow From Target", // 34
    "Lair Hunter",                     // 35
    "Graze",                           // 36
    "Guard",                           // 37
    "Alarm",                           // 38
    "Move to Site",                    // 39
    "Claim Site",                      // 40
    "Wait Order",                      // 41
};

template <size_t N> void path_write_name(const std::array<const char *, N> &names, int16_t value, std::string &out) {
    if (value == -1) {
        out = "None";
        return;
    }
    const char *name = value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : nullptr;
    out = name != nullptr ? name : "Nonsense";
}

} // namespace

void path_goal_name(int16_t path_goal, std::string &out) {
    path_write_name(path_goal_names, path_goal, out);
}

void unit_station_name(int16_t station, std::string &out) {
    path_write_name(path_station_names, station, out);
}
