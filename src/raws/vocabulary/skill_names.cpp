#include "raws/vocabulary/skill_names.h"

#include <cstddef>

#include "raws/raw_reference_lookups.h"

namespace {

struct skill_name_rowst {
    const char *name;
    const char *practitioner;
    int16_t profession; // whose own creature words replace the practitioner; -1 none
    int8_t physical[3];
    int8_t mental[3];
};

// Indexed by skill number.
// clang-format off
constexpr skill_name_rowst skill_name_rows[skill_count] = {
    {"Mining", "Miner", 0, {0, 2, 3}, {10, 8, 2}},
    {"Wood Cutting", "Wood Cutter", 4, {0, 1, 3}, {10, 8, 2}},
    {"Carpentry", "Carpenter", 2, {0, 1, -1}, {10, 8, 3}},
    {"Engraving", "Engraver", 6, {1, -1, -1}, {10, 8, 3}},
    {"Masonry", "Mason", 7, {0, 1, 3}, {10, 8, 3}},
    {"Animal Training", "Animal Trainer", 10, {1, 2, 3}, {11, 5, 4}},
    {"Animal Caretaking", "Animal Caretaker", 9, {1, -1, -1}, {0, 6, 11}},
    {"Fish Dissection", "Fish Dissector", 37, {1, -1, -1}, {10, -1, -1}},
    {"Animal Dissection", "Animal Dissector", 13, {1, -1, -1}, {10, -1, -1}},
    {"Fish Cleaning", "Fish Cleaner", 38, {1, 3, -1}, {10, -1, -1}},
    {"Butchery", "Butcher", 45, {0, 1, 3}, {10, -1, -1}},
    {"Trapping", "Trapper", 12, {1, -1, -1}, {0, 3, 8}},
    {"Tanning", "Tanner", 46, {1, -1, -1}, {10, -1, -1}},
    {"Weaving", "Weaver", 28, {1, -1, -1}, {10, 8, 3}},
    {"Brewing", "Brewer", 50, {0, 1, -1}, {10, -1, -1}},
    {"Alchemy", "Alchemist", 68, {1, -1, -1}, {0, 3, 4}},
    {"Clothes Making", "Clothier", 29, {1, -1, -1}, {10, 8, 3}},
    {"Milling", "Miller", 44, {0, 1, 3}, {10, -1, -1}},
    {"Threshing", "Thresher", 43, {1, 0, 3}, {10, -1, -1}},
    {"Cheese Making", "Cheese Maker", 40, {1, 0, 3}, {10, 0, 3}},
    {"Milking", "Milker", 41, {0, 1, 3}, {10, -1, -1}},
    {"Cooking", "Cook", 42, {1, -1, -1}, {10, 0, 3}},
    {"Growing", "Grower", 48, {0, 1, 3}, {10, -1, -1}},
    {"Herbalism", "Herbalist", 49, {1, -1, -1}, {10, 6, -1}},
    {"Fishing", "Fisherman", 36, {1, 0, -1}, {1, 5, 10}},
    {"Furnace Operation", "Furnace Operator", 15, {0, 2, 3}, {10, 0, -1}},
    {"Strand Extraction", "Strand Extractor", 34, {1, 0, 3}, {10, 0, -1}},
    {"Weaponsmithing", "Weaponsmith", 16, {0, 1, 3}, {10, 8, 3}},
    {"Armorsmithing", "Armorsmith", 17, {0, 1, 3}, {10, 8, 3}},
    {"Metalsmithing", "Metalsmith", 18, {0, 1, 3}, {10, 8, 3}},
    {"Gem Cutting", "Gem Cutter", 21, {1, -1, -1}, {10, 8, 0}},
    {"Gem Setting", "Gem Setter", 22, {1, -1, -1}, {10, 8, 3}},
    {"Wood Crafting", "Wood Crafter", 24, {1, -1, -1}, {10, 8, 3}},
    {"Stone Crafting", "Stone Crafter", 25, {1, -1, -1}, {10, 8, 3}},
    {"Metal Crafting", "Metal Crafter", 19, {0, 1, 3}, {10, 8, 3}},
    {"Glassmaking", "Glassmaker", 30, {0, 1, 3}, {10, 8, 3}},
    {"Leatherworking", "Leatherworker", 26, {0, 1, 3}, {10, 8, 3}},
    {"Bone Carving", "Bone Carver", 27, {1, -1, -1}, {10, 8, 3}},
    {"Axe", "Axeman", 83, {0, 1, 2}, {10, 2, 8}},
    {"Sword", "Swordsman", 85, {0, 1, 2}, {10, 2, 8}},
    {"Knife", "Knife User", -1, {1, 0, 2}, {10, 2, 8}},
    {"Mace", "Maceman", 87, {0, 1, 2}, {10, 2, 8}},
    {"Hammer", "Hammerman", 75, {0, 1, 2}, {10, 2, 8}},
    {"Spear", "Spearman", 77, {0, 1, 2}, {10, 2, 8}},
    {"Crossbow", "Crossbowman", 79, {1, -1, -1}, {8, 10, 1}},
    {"Shield", "Shield User", -1, {0, 1, 2}, {10, 2, 8}},
    {"Armor", "Armor User", -1, {0, 2, 3}, {10, 2, -1}},
    {"Siege Engineering", "Siege Engineer", 61, {0, 1, 3}, {0, 3, 8}},
    {"Siege Operation", "Siege Operator", 62, {0, 2, 3}, {8, 0, 1}},
    {"Bowmaking", "Bowyer", 3, {1, -1, -1}, {10, 8, 3}},
    {"Pike", "Pikeman", 89, {0, 1, 2}, {10, 2, 8}},
    {"Lash", "Lasher", 95, {1, 0, 2}, {10, 2, 8}},
    {"Bow", "Bowman", 91, {1, -1, -1}, {8, 10, 1}},
    {"Blowgun", "Blowgunner", 93, {1, -1, -1}, {8, 10, 1}},
    {"Throwing", "Thrower", -1, {0, 1, 2}, {8, 10, 2}},
    {"Machinery", "Mechanic", 60, {1, 0, 3}, {0, 3, 8}},
    {"Nature", "Druid", -1, {3, 1, 2}, {11, 2, 1}},
    {"Ambush", "Ambusher", 11, {1, -1, -1}, {8, 10, 1}},
    {"Building Design", "Building Designer", 67, {-1, -1, -1}, {0, 3, 8}},
    {"Wound Dressing", "Wound Dresser", -1, {1, -1, -1}, {10, 8, 11}},
    {"Diagnostics", "Diagnostician", 70, {-1, -1, -1}, {0, 6, 4}},
    {"Surgery", "Surgeon", 73, {1, -1, -1}, {10, 8, 1}},
    {"Bone Setting", "Bone Doctor", 71, {1, 0, -1}, {10, 8, 1}},
    {"Suturing", "Suturer", 72, {1, -1, -1}, {10, 8, 1}},
    {"Crutch-walking", "Crutch-walker", -1, {1, 3, -1}, {10, 8, 2}},
    {"Wood Burning", "Wood Burner", 54, {0, 2, 3}, {10, -1, -1}},
    {"Lye Making", "Lye Maker", 53, {0, 2, 3}, {10, -1, -1}},
    {"Soap Making", "Soaper", 51, {0, 2, 3}, {10, -1, -1}},
    {"Potash Making", "Potash Maker", 52, {0, 2, 3}, {10, -1, -1}},
    {"Dyeing", "Dyer", 47, {0, 1, 3}, {10, -1, -1}},
    {"Pump Operation", "Pump Operator", 63, {0, 2, 3}, {10, 2, -1}},
    {"Swimming", "Swimmer", -1, {0, 1, 3}, {10, 8, 2}},
    {"Persuasion", "Persuader", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Negotiation", "Negotiator", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Judging Intent", "Judge of Intent", -1, {-1, -1, -1}, {11, 12, 4}},
    {"Appraisal", "Appraiser", 66, {-1, -1, -1}, {0, 6, 4}},
    {"Organization", "Organizer", 65, {-1, -1, -1}, {0, 12, 3}},
    {"Record Keeping", "Record Keeper", 64, {-1, -1, -1}, {0, 6, 1}},
    {"Lying", "Liar", -1, {-1, -1, -1}, {7, 12, 3}},
    {"Intimidation", "Intimidator", -1, {0, 1, -1}, {7, 10, -1}},
    {"Conversation", "Conversationalist", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Comedy", "Comedian", -1, {1, -1, -1}, {7, 3, 10}},
    {"Flattery", "Flatterer", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Consoling", "Consoler", -1, {-1, -1, -1}, {11, 7, 12}},
    {"Pacification", "Pacifier", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Tracking", "Tracker", -1, {-1, -1, -1}, {0, 4, 8}},
    {"Studying", "Student", -1, {-1, -1, -1}, {6, 0, 1}},
    {"Concentration", "Concentration", -1, {-1, -1, -1}, {1, 5, 2}},
    {"Discipline", "Discipline", -1, {-1, -1, -1}, {2, 1, -1}},
    {"Observation", "Observer", -1, {-1, -1, -1}, {8, 1, 4}},
    {"Writing", "Wordsmith", -1, {-1, -1, -1}, {7, 3, 4}},
    {"Prose", "Writer", -1, {-1, -1, -1}, {7, 3, 4}},
    {"Poetry", "Poet", -1, {-1, -1, -1}, {7, 3, 4}},
    {"Reading", "Reader", -1, {-1, -1, -1}, {7, 1, 6}},
    {"Speaking", "Speaker", -1, {-1, -1, -1}, {7, 12, 11}},
    {"Coordination", "Coordination", -1, {1, -1, -1}, {10, 8, -1}},
    {"Balance", "Balance", -1, {1, 0, -1}, {10, -1, -1}},
    {"Leadership", "Leader", -1, {-1, -1, -1}, {11, 12, 7}},
    {"Teaching", "Teacher", -1, {-1, -1, -1}, {11, 12, 7}},
    {"Fighting", "Fighter", -1, {1, 0, 2}, {10, 8, 2}},
    {"Archery", "Archer", -1, {1, -1, -1}, {8, 10, 1}},
    {"Wrestling", "Wrestler", 81, {0, 1, 3}, {10, 8, 2}},
    {"Biting", "Biter", -1, {0, 2, 3}, {10, 8, 2}},
    {"Striking", "Striker", -1, {0, 1, 2}, {10, 8, 2}},
    {"Kicking", "Kicker", -1, {0, 1, 2}, {10, 8, 2}},
    {"Dodging", "Dodger", -1, {1, 2, 3}, {10, 8, 2}},
    {"Misc. Object", "Misc. Object User", -1, {0, 1, 2}, {10, 8, 2}},
    {"Knapping", "Knapper", -1, {1, 0, -1}, {8, 0, 10}},
    {"Military Tactics", "Military Tactics", -1, {-1, -1, -1}, {0, 3, 4}},
    {"Shearing", "Shearer", 55, {1, 0, 3}, {10, 8, -1}},
    {"Spinning", "Spinner", 56, {1, 0, 3}, {10, 8, -1}},
    {"Pottery", "Potter", 31, {1, -1, -1}, {10, 8, 3}},
    {"Glazing", "Glazer", 32, {1, -1, -1}, {10, 8, 3}},
    {"Pressing", "Presser", 57, {0, 1, 3}, {10, -1, -1}},
    {"Beekeeping", "Beekeeper", 58, {1, 0, 3}, {0, 8, 10}},
    {"Wax Working", "Wax Worker", 33, {1, -1, -1}, {10, 8, 3}},
    {"Climbing", "Climber", -1, {3, 0, 1}, {10, 8, 2}},
    {"Gelding", "Gelder", 111, {0, 1, 3}, {10, -1, -1}},
    {"Dance", "Dancer", -1, {1, 3, 0}, {10, 8, 9}},
    {"Music", "Musician", -1, {-1, -1, -1}, {9, 3, 1}},
    {"Singing", "Singer", -1, {-1, -1, -1}, {9, 3, 1}},
    {"Keyboard Instrument", "Keyboardist", -1, {1, -1, -1}, {9, 3, 1}},
    {"Stringed Instrument", "Stringed Instrumentalist", -1, {1, -1, -1}, {9, 3, 1}},
    {"Wind Instrument", "Wind Instrumentalist", -1, {1, 3, -1}, {9, 3, 1}},
    {"Percussion Instrument", "Percussionist", -1, {1, 3, 0}, {9, 3, 1}},
    {"Critical Thinking", "Critical Thinker", -1, {-1, -1, -1}, {0, -1, -1}},
    {"Logic", "Logician", -1, {-1, -1, -1}, {0, -1, -1}},
    {"Mathematics", "Mathematician", -1, {-1, -1, -1}, {0, 8, 6}},
    {"Astronomy", "Astronomer", -1, {-1, -1, -1}, {0, 8, 6}},
    {"Chemistry", "Chemist", -1, {-1, -1, -1}, {0, 1, 6}},
    {"Geography", "Geographer", -1, {-1, -1, -1}, {8, 0, 6}},
    {"Optics Engineer", "Optics Engineer", -1, {-1, -1, -1}, {8, 0, 1}},
    {"Fluid Engineer", "Fluid Engineer", -1, {-1, -1, -1}, {8, 0, 1}},
    {"Papermaking", "Papermaker", 126, {0, 1, -1}, {10, 8, -1}},
    {"Bookbinding", "Bookbinder", 127, {1, -1, -1}, {8, 10, -1}},
};

constexpr const char *skill_name_level_names[] = {
    "Dabbling", "Novice", "Adequate", "Competent", "Skilled", "Proficient", "Talented", "Adept",
    "Expert", "Professional", "Accomplished", "Great", "Master", "High Master", "Grand Master",
};

// The 22 skills of one series of combat training slots.
constexpr int16_t skill_name_training_series[22] = {
    99, 100, 101, 102, 103, 104, 105, 106, 50, 51, 52, 53, 38, 39, 40, 41, 42, 43, 44, 45, 46, 54,
};

constexpr int16_t skill_name_social_skills[] = {72, 73, 74, 78, 79, 80, 81, 82, 83, 84};
constexpr int16_t skill_name_trade_skills[] = {72, 73, 74, 75, 78, 79, 80, 81, 82, 83, 84};
// clang-format on

const skill_name_rowst *skill_name_row(int16_t skill) {
    if (skill < 0 || skill >= skill_count)
        return nullptr;
    return &skill_name_rows[skill];
}

} // namespace

void skill_name(std::string &out, int16_t skill) {
    out.clear();
    if (const skill_name_rowst *row = skill_name_row(skill))
        out += row->name;
}

void skill_level_name(std::string &out, int32_t level) {
    out.clear();
    constexpr int32_t named = static_cast<int32_t>(std::size(skill_name_level_names));
    out += level >= 0 && level < named ? skill_name_level_names[level] : "Legendary";
}

void skill_practitioner_name(const creature_raw_listst &list, std::string &out, int16_t skill, int16_t race,
                             int16_t caste) {
    const int16_t profession = skill_to_profession(skill);
    if (profession != -1 && caste_has_profession_name(list, race, caste, profession)) {
        caste_get_profession_name(list, out, race, caste, profession, false, true);
        return;
    }
    out.clear();
    if (const skill_name_rowst *row = skill_name_row(skill))
        out += row->practitioner;
}

int16_t skill_to_profession(int16_t skill) {
    const skill_name_rowst *row = skill_name_row(skill);
    return row != nullptr ? row->profession : static_cast<int16_t>(-1);
}

void skill_governing_attributes(int16_t skill, int32_t &physical1, int32_t &physical2, int32_t &physical3,
                                int32_t &mental1, int32_t &mental2, int32_t &mental3) {
    const skill_name_rowst *row = skill_name_row(skill);
    physical1 = row != nullptr ? row->physical[0] : -1;
    physical2 = row != nullptr ? row->physical[1] : -1;
    physical3 = row != nullptr ? row->physical[2] : -1;
    mental1 = row != nullptr ? row->mental[0] : -1;
    mental2 = row != nullptr ? row->mental[1] : -1;
    mental3 = row != nullptr ? row->mental[2] : -1;
}

void responsibility_skills(int16_t responsibility, uint8_t (&skill_flags)[skill_count]) {
    switch (responsibility) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 10:
    case 15:
        for (int16_t skill : skill_name_social_skills)
            skill_flags[skill] = 1;
        break;
    case 4:
        skill_flags[76] = 1;
        break;
    case 5:
        for (int16_t skill : skill_name_trade_skills)
            skill_flags[skill] = 1;
        break;
    case 6:
        skill_flags[77] = 1;
        break;
    case 14:
        skill_flags[5] = 1;
        break;
    case 24:
        skill_flags[60] = 1;
        break;
    default:
        break;
    }
}

int16_t combat_training_slot_skill(int16_t slot) {
    if (slot >= 0 && slot < 44)
        return skill_name_training_series[slot % 22];
    if (slot == 44 || slot == 45)
        return 99;
    if (slot == 46)
        return 100;
    return -1;
}
