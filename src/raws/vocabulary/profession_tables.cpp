#include "raws/vocabulary/profession_tables.h"

namespace {

struct profession_table_rowst {
    int8_t labor_count;
    int8_t labors[20];
    int8_t primary_count;
    int16_t primary[16];
    int8_t secondary_count;
    int16_t secondary[6];
};

// Indexed by profession; labors and skills in the order they are set and appended.
// clang-format off
constexpr profession_table_rowst profession_table_rows[profession_table_count] = {
    {1, {0}, 1, {0}, 0, {}}, // MINER
    {3, {10, 11, 59}, 3, {2, 1, 49}, 0, {}}, // WOODWORKER
    {1, {11}, 1, {2}, 0, {}}, // CARPENTER
    {1, {59}, 1, {49}, 0, {}}, // BOWYER
    {1, {10}, 1, {1}, 0, {}}, // WOODCUTTER
    {2, {12, 13}, 2, {4, 3}, 0, {}}, // STONEWORKER
    {2, {12, 13}, 1, {3}, 0, {}}, // ENGRAVER
    {2, {12, 13}, 1, {4}, 0, {}}, // MASON
    {5, {15, 16, 44, 25, 26}, 5, {5, 6, 57, 8, 11}, 2, {44, 105}}, // RANGER
    {1, {16}, 1, {6}, 0, {}}, // ANIMAL_CARETAKER
    {1, {15}, 1, {5}, 0, {}}, // ANIMAL_TRAINER
    {1, {44}, 1, {57}, 2, {44, 105}}, // HUNTER
    {1, {25}, 1, {11}, 0, {}}, // TRAPPER
    {1, {26}, 1, {8}, 0, {}}, // ANIMAL_DISSECTOR
    {5, {45, 46, 47, 48, 49}, 5, {27, 28, 29, 34, 25}, 0, {}}, // METALSMITH
    {1, {45}, 1, {25}, 0, {}}, // FURNACE_OPERATOR
    {1, {46}, 1, {27}, 0, {}}, // WEAPONSMITH
    {1, {47}, 1, {28}, 0, {}}, // ARMORER
    {1, {48}, 1, {29}, 0, {}}, // BLACKSMITH
    {1, {49}, 1, {34}, 0, {}}, // METALCRAFTER
    {2, {50, 51}, 2, {30, 31}, 0, {}}, // JEWELER
    {1, {50}, 1, {30}, 0, {}}, // GEM_CUTTER
    {1, {51}, 1, {31}, 0, {}}, // GEM_SETTER
    {13, {52, 53, 54, 55, 27, 32, 33, 56, 68, 69, 72, 81, 82}, 12, {37, 35, 13, 33, 32, 111, 115, 112, 36, 16, 133, 134}, 0, {}}, // CRAFTSMAN
    {1, {52}, 1, {32}, 0, {}}, // WOODCRAFTER
    {1, {53}, 1, {33}, 0, {}}, // STONECRAFTER
    {1, {27}, 1, {36}, 0, {}}, // LEATHERWORKER
    {1, {54}, 1, {37}, 0, {}}, // BONE_CARVER
    {1, {32}, 1, {13}, 0, {}}, // WEAVER
    {1, {33}, 1, {16}, 0, {}}, // CLOTHIER
    {1, {55}, 1, {35}, 0, {}}, // GLASSMAKER
    {1, {68}, 1, {111}, 0, {}}, // POTTER
    {1, {69}, 1, {112}, 0, {}}, // GLAZER
    {1, {72}, 1, {115}, 0, {}}, // WAX_WORKER
    {1, {56}, 1, {26}, 0, {}}, // STRAND_EXTRACTOR
    {3, {41, 42, 43}, 3, {24, 7, 9}, 0, {}}, // FISHERY_WORKER
    {1, {41}, 1, {24}, 0, {}}, // FISHERMAN
    {1, {43}, 1, {7}, 0, {}}, // FISH_DISSECTOR
    {1, {42}, 1, {9}, 0, {}}, // FISH_CLEANER
    {20, {39, 40, 24, 34, 35, 36, 37, 28, 29, 62, 63, 78, 66, 67, 38, 61, 31, 64, 70, 71}, 16, {22, 10, 20, 117, 109, 110, 19, 12, 69, 23, 14, 18, 21, 17, 113, 114}, 0, {}}, // FARMER
    {1, {36}, 1, {19}, 0, {}}, // CHEESE_MAKER
    {1, {37}, 1, {20}, 0, {}}, // MILKER
    {1, {38}, 1, {21}, 0, {}}, // COOK
    {1, {35}, 1, {18}, 0, {}}, // THRESHER
    {1, {34}, 1, {17}, 0, {}}, // MILLER
    {1, {24}, 1, {10}, 0, {}}, // BUTCHER
    {1, {28}, 1, {12}, 0, {}}, // TANNER
    {1, {63}, 1, {69}, 0, {}}, // DYER
    {1, {39}, 1, {22}, 0, {}}, // PLANTER
    {1, {40}, 1, {23}, 0, {}}, // HERBALIST
    {1, {29}, 1, {14}, 0, {}}, // BREWER
    {1, {31}, 1, {67}, 0, {}}, // SOAP_MAKER
    {1, {61}, 1, {68}, 0, {}}, // POTASH_MAKER
    {1, {62}, 1, {66}, 0, {}}, // LYE_MAKER
    {1, {64}, 1, {65}, 0, {}}, // WOOD_BURNER
    {1, {66}, 1, {109}, 0, {}}, // SHEARER
    {1, {67}, 1, {110}, 0, {}}, // SPINNER
    {1, {70}, 1, {113}, 0, {}}, // PRESSER
    {1, {71}, 1, {114}, 0, {}}, // BEEKEEPER
    {4, {60, 57, 58, 65}, 7, {55, 70, 47, 48, 131, 132, 86}, 3, {90, 91, 93}}, // ENGINEER
    {1, {60}, 1, {55}, 0, {}}, // MECHANIC
    {1, {57}, 1, {47}, 0, {}}, // SIEGE_ENGINEER
    {1, {58}, 1, {48}, 0, {}}, // SIEGE_OPERATOR
    {1, {65}, 1, {70}, 0, {}}, // PUMP_OPERATOR
    {0, {}, 1, {77}, 0, {}}, // CLERK
    {0, {}, 1, {76}, 0, {}}, // ADMINISTRATOR
    {0, {}, 1, {75}, 0, {}}, // TRADER
    {1, {14}, 1, {58}, 0, {}}, // ARCHITECT
    {1, {30}, 1, {15}, 0, {}}, // ALCHEMIST
    {5, {17, 18, 19, 20, 21}, 4, {60, 61, 62, 63}, 4, {59, 90, 91, 93}}, // DOCTOR
    {2, {17, 21}, 1, {60}, 1, {59}}, // DIAGNOSER
    {2, {19, 21}, 1, {62}, 1, {59}}, // BONE_SETTER
    {2, {20, 21}, 1, {63}, 1, {59}}, // SUTURER
    {2, {18, 21}, 1, {61}, 1, {59}}, // SURGEON
    {0, {}, 1, {75}, 0, {}}, // MERCHANT
    {0, {}, 1, {42}, 6, {105, 45, 46, 88, 116, 89}}, // HAMMERMAN
    {0, {}, 1, {42}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_HAMMERMAN
    {0, {}, 1, {43}, 6, {105, 45, 46, 88, 116, 89}}, // SPEARMAN
    {0, {}, 1, {43}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_SPEARMAN
    {0, {}, 1, {44}, 5, {105, 46, 88, 116, 89}}, // CROSSBOWMAN
    {0, {}, 1, {44}, 5, {105, 46, 88, 116, 89}}, // MASTER_CROSSBOWMAN
    {0, {}, 4, {101, 103, 104, 102}, 4, {105, 88, 116, 89}}, // WRESTLER
    {0, {}, 4, {101, 102, 103, 104}, 4, {105, 88, 116, 89}}, // MASTER_WRESTLER
    {0, {}, 1, {38}, 6, {105, 45, 46, 88, 116, 89}}, // AXEMAN
    {0, {}, 1, {38}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_AXEMAN
    {0, {}, 1, {39}, 6, {105, 45, 46, 88, 116, 89}}, // SWORDSMAN
    {0, {}, 1, {39}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_SWORDSMAN
    {0, {}, 1, {41}, 6, {105, 45, 46, 88, 116, 89}}, // MACEMAN
    {0, {}, 1, {41}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_MACEMAN
    {0, {}, 1, {50}, 5, {105, 46, 88, 116, 89}}, // PIKEMAN
    {0, {}, 1, {50}, 5, {46, 105, 88, 116, 89}}, // MASTER_PIKEMAN
    {0, {}, 1, {52}, 5, {46, 105, 88, 116, 89}}, // BOWMAN
    {0, {}, 1, {52}, 5, {105, 46, 88, 116, 89}}, // MASTER_BOWMAN
    {0, {}, 1, {53}, 5, {46, 105, 88, 116, 89}}, // BLOWGUNMAN
    {0, {}, 1, {53}, 5, {105, 46, 88, 116, 89}}, // MASTER_BLOWGUNMAN
    {0, {}, 1, {51}, 6, {105, 45, 46, 88, 116, 89}}, // LASHER
    {0, {}, 1, {51}, 6, {105, 45, 46, 88, 116, 89}}, // MASTER_LASHER
    {0, {}, 0, {}, 0, {}}, // RECRUIT
    {0, {}, 0, {}, 0, {}}, // TRAINED_HUNTER
    {0, {}, 0, {}, 0, {}}, // TRAINED_WAR
    {0, {}, 3, {40, 116, 57}, 0, {}}, // MASTER_THIEF
    {0, {}, 3, {40, 116, 57}, 0, {}}, // THIEF
    {0, {}, 0, {}, 0, {}}, // STANDARD
    {0, {}, 0, {}, 0, {}}, // CHILD
    {0, {}, 0, {}, 0, {}}, // BABY
    {0, {}, 0, {}, 0, {}}, // DRUNK
    {0, {}, 0, {}, 0, {}}, // MONSTER_SLAYER
    {0, {}, 0, {}, 0, {}}, // SCOUT
    {0, {}, 0, {}, 0, {}}, // BEAST_HUNTER
    {0, {}, 0, {}, 0, {}}, // SNATCHER
    {0, {}, 0, {}, 0, {}}, // MERCENARY
    {1, {78}, 1, {117}, 0, {}}, // GELDER
    {0, {}, 4, {118, 120, 92, 94}, 0, {}}, // PERFORMER
    {0, {}, 3, {90, 92, 94}, 0, {}}, // POET
    {0, {}, 7, {119, 120, 94, 121, 122, 123, 124}, 0, {}}, // BARD
    {0, {}, 1, {118}, 0, {}}, // DANCER
    {0, {}, 2, {125, 86}, 5, {90, 91, 93, 76, 77}}, // SAGE
    {0, {}, 2, {125, 86}, 5, {90, 91, 93, 76, 77}}, // SCHOLAR
    {0, {}, 3, {125, 126, 86}, 3, {90, 91, 93}}, // PHILOSOPHER
    {0, {}, 3, {126, 127, 86}, 0, {}}, // MATHEMATICIAN
    {0, {}, 5, {125, 86, 90, 91, 93}, 2, {76, 77}}, // HISTORIAN
    {0, {}, 2, {128, 86}, 5, {90, 91, 93, 76, 77}}, // ASTRONOMER
    {0, {}, 2, {89, 86}, 6, {85, 90, 91, 93, 76, 77}}, // NATURALIST
    {0, {}, 2, {129, 86}, 5, {90, 91, 93, 76, 77}}, // CHEMIST
    {0, {}, 2, {130, 86}, 5, {90, 91, 93, 76, 77}}, // GEOGRAPHER
    {0, {}, 1, {90}, 0, {}}, // SCRIBE
    {1, {81}, 1, {133}, 0, {}}, // PAPERMAKER
    {1, {82}, 1, {134}, 0, {}}, // BOOKBINDER
    {0, {}, 0, {}, 0, {}}, // TAVERN_KEEPER
};
// clang-format on

} // namespace

void profession_labors(int16_t profession, uint8_t (&labors)[profession_labor_flag_count]) {
    if (profession < 0 || profession >= profession_table_count)
        return;
    const profession_table_rowst &row = profession_table_rows[profession];
    for (int32_t i = 0; i < row.labor_count; ++i)
        labors[row.labors[i]] = 1;
}

void profession_skill_lists(int16_t profession, std::vector<int16_t> &primary, std::vector<int16_t> &secondary) {
    if (profession < 0 || profession >= profession_table_count)
        return;
    const profession_table_rowst &row = profession_table_rows[profession];
    primary.insert(primary.end(), row.primary, row.primary + row.primary_count);
    secondary.insert(secondary.end(), row.secondary, row.secondary + row.secondary_count);
}

void profession_skill_tables_fill(profession_skill_tablest &tables) {
    for (int16_t profession = 0; profession < profession_table_count; ++profession) {
        tables.primary[profession].clear();
        tables.secondary[profession].clear();
        profession_skill_lists(profession, tables.primary[profession], tables.secondary[profession]);
    }
}
