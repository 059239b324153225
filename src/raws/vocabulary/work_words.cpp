#include "raws/vocabulary/work_words.h"

#include "core/logs.h"
#include "raws/vocabulary/token_table.h"

namespace {

// Tables packed several tokens to a line.
// clang-format off
constexpr vocab_tokenst work_profession_tokens[] = {
    {"MINER", 0}, {"WOODWORKER", 1}, {"CARPENTER", 2}, {"BOWYER", 3}, {"WOODCUTTER", 4}, {"STONEWORKER", 5},
    {"ENGRAVER", 6}, {"MASON", 7}, {"RANGER", 8}, {"ANIMAL_CARETAKER", 9}, {"ANIMAL_TRAINER", 10}, {"HUNTER", 11},
    {"TRAPPER", 12}, {"ANIMAL_DISSECTOR", 13}, {"METALSMITH", 14}, {"FURNACE_OPERATOR", 15}, {"WEAPONSMITH", 16},
    {"ARMORER", 17}, {"BLACKSMITH", 18}, {"METALCRAFTER", 19}, {"JEWELER", 20}, {"GEM_CUTTER", 21},
    {"GEM_SETTER", 22}, {"CRAFTSMAN", 23}, {"WOODCRAFTER", 24}, {"STONECRAFTER", 25}, {"LEATHERWORKER", 26},
    {"BONE_CARVER", 27}, {"WEAVER", 28}, {"CLOTHIER", 29}, {"GLASSMAKER", 30}, {"POTTER", 31}, {"GLAZER", 32},
    {"WAX_WORKER", 33}, {"STRAND_EXTRACTOR", 34}, {"FISHERY_WORKER", 35}, {"FISHERMAN", 36}, {"FISH_DISSECTOR", 37},
    {"FISH_CLEANER", 38}, {"FARMER", 39}, {"CHEESE_MAKER", 40}, {"MILKER", 41}, {"COOK", 42}, {"THRESHER", 43},
    {"MILLER", 44}, {"BUTCHER", 45}, {"TANNER", 46}, {"DYER", 47}, {"PLANTER", 48}, {"HERBALIST", 49}, {"BREWER", 50},
    {"SOAP_MAKER", 51}, {"POTASH_MAKER", 52}, {"LYE_MAKER", 53}, {"WOOD_BURNER", 54}, {"SHEARER", 55},
    {"SPINNER", 56}, {"PRESSER", 57}, {"BEEKEEPER", 58}, {"ENGINEER", 59}, {"MECHANIC", 60}, {"SIEGE_ENGINEER", 61},
    {"SIEGE_OPERATOR", 62}, {"PUMP_OPERATOR", 63}, {"CLERK", 64}, {"ADMINISTRATOR", 65}, {"TRADER", 66},
    {"ARCHITECT", 67}, {"ALCHEMIST", 68}, {"DOCTOR", 69}, {"DIAGNOSER", 70}, {"BONE_SETTER", 71}, {"SUTURER", 72},
    {"SURGEON", 73}, {"MERCHANT", 74}, {"HAMMERMAN", 75}, {"MASTER_HAMMERMAN", 76}, {"SPEARMAN", 77},
    {"MASTER_SPEARMAN", 78}, {"CROSSBOWMAN", 79}, {"MASTER_CROSSBOWMAN", 80}, {"WRESTLER", 81},
    {"MASTER_WRESTLER", 82}, {"AXEMAN", 83}, {"MASTER_AXEMAN", 84}, {"SWORDSMAN", 85}, {"MASTER_SWORDSMAN", 86},
    {"MACEMAN", 87}, {"MASTER_MACEMAN", 88}, {"PIKEMAN", 89}, {"MASTER_PIKEMAN", 90}, {"BOWMAN", 91},
    {"MASTER_BOWMAN", 92}, {"BLOWGUNMAN", 93}, {"MASTER_BLOWGUNMAN", 94}, {"LASHER", 95}, {"MASTER_LASHER", 96},
    {"RECRUIT", 97}, {"TRAINED_HUNTER", 98}, {"TRAINED_WAR", 99}, {"MASTER_THIEF", 100}, {"THIEF", 101},
    {"STANDARD", 102}, {"CHILD", 103}, {"BABY", 104}, {"DRUNK", 105}, {"MONSTER_SLAYER", 106}, {"SCOUT", 107},
    {"BEAST_HUNTER", 108}, {"SNATCHER", 109}, {"MERCENARY", 110}, {"GELDER", 111}, {"PERFORMER", 112}, {"POET", 113},
    {"BARD", 114}, {"DANCER", 115}, {"SAGE", 116}, {"SCHOLAR", 117}, {"PHILOSOPHER", 118}, {"MATHEMATICIAN", 119},
    {"HISTORIAN", 120}, {"ASTRONOMER", 121}, {"NATURALIST", 122}, {"CHEMIST", 123}, {"GEOGRAPHER", 124},
    {"SCRIBE", 125}, {"PAPERMAKER", 126}, {"BOOKBINDER", 127}, {"TAVERN_KEEPER", 128},
};

constexpr vocab_tokenst work_labor_tokens[] = {
    {"MINE", 0}, {"HAUL_STONE", 1}, {"HAUL_WOOD", 2}, {"HAUL_BODY", 3}, {"HAUL_FOOD", 4}, {"HAUL_REFUSE", 5},
    {"HAUL_ITEM", 6}, {"HAUL_FURNITURE", 7}, {"HAUL_ANIMALS", 8}, {"CLEAN", 9}, {"CUTWOOD", 10}, {"CARPENTER", 11},
    {"DETAIL", 12}, {"MASON", 13}, {"ARCHITECT", 14}, {"ANIMALTRAIN", 15}, {"ANIMALCARE", 16}, {"DIAGNOSE", 17},
    {"SURGERY", 18}, {"BONE_SETTING", 19}, {"SUTURING", 20}, {"DRESSING_WOUNDS", 21}, {"FEED_WATER_CIVILIANS", 22},
    {"RECOVER_WOUNDED", 23}, {"BUTCHER", 24}, {"TRAPPER", 25}, {"DISSECT_VERMIN", 26}, {"LEATHER", 27},
    {"TANNER", 28}, {"BREWER", 29}, {"ALCHEMIST", 30}, {"SOAP_MAKER", 31}, {"WEAVER", 32}, {"CLOTHESMAKER", 33},
    {"MILLER", 34}, {"PROCESS_PLANT", 35}, {"MAKE_CHEESE", 36}, {"MILK", 37}, {"COOK", 38}, {"PLANT", 39},
    {"HERBALIST", 40}, {"FISH", 41}, {"CLEAN_FISH", 42}, {"DISSECT_FISH", 43}, {"HUNT", 44}, {"SMELT", 45},
    {"FORGE_WEAPON", 46}, {"FORGE_ARMOR", 47}, {"FORGE_FURNITURE", 48}, {"METAL_CRAFT", 49}, {"CUT_GEM", 50},
    {"ENCRUST_GEM", 51}, {"WOOD_CRAFT", 52}, {"STONE_CRAFT", 53}, {"BONE_CARVE", 54}, {"GLASSMAKER", 55},
    {"EXTRACT_STRAND", 56}, {"SIEGECRAFT", 57}, {"SIEGEOPERATE", 58}, {"BOWYER", 59}, {"MECHANIC", 60},
    {"POTASH_MAKING", 61}, {"LYE_MAKING", 62}, {"DYER", 63}, {"BURN_WOOD", 64}, {"OPERATE_PUMP", 65}, {"SHEARER", 66},
    {"SPINNER", 67}, {"POTTERY", 68}, {"GLAZING", 69}, {"PRESSING", 70}, {"BEEKEEPING", 71}, {"WAX_WORKING", 72},
    {"HANDLE_VEHICLES", 73}, {"HAUL_TRADE", 74}, {"PULL_LEVER", 75}, {"REMOVE_CONSTRUCTION", 76}, {"HAUL_WATER", 77},
    {"GELD", 78}, {"BUILD_ROAD", 79}, {"BUILD_CONSTRUCTION", 80}, {"PAPERMAKING", 81}, {"BOOKBINDING", 82},
};

constexpr vocab_tokenst work_skill_tokens[] = {
    {"MINING", 0}, {"WOODCUTTING", 1}, {"CARPENTRY", 2}, {"DETAILSTONE", 3}, {"MASONRY", 4}, {"ANIMALTRAIN", 5},
    {"ANIMALCARE", 6}, {"DISSECT_FISH", 7}, {"DISSECT_VERMIN", 8}, {"PROCESSFISH", 9}, {"BUTCHER", 10},
    {"TRAPPING", 11}, {"TANNER", 12}, {"WEAVING", 13}, {"BREWING", 14}, {"ALCHEMY", 15}, {"CLOTHESMAKING", 16},
    {"MILLING", 17}, {"PROCESSPLANTS", 18}, {"CHEESEMAKING", 19}, {"MILK", 20}, {"COOK", 21}, {"PLANT", 22},
    {"HERBALISM", 23}, {"FISH", 24}, {"SMELT", 25}, {"EXTRACT_STRAND", 26}, {"FORGE_WEAPON", 27}, {"FORGE_ARMOR", 28},
    {"FORGE_FURNITURE", 29}, {"CUTGEM", 30}, {"ENCRUSTGEM", 31}, {"WOODCRAFT", 32}, {"STONECRAFT", 33},
    {"METALCRAFT", 34}, {"GLASSMAKER", 35}, {"LEATHERWORK", 36}, {"BONECARVE", 37}, {"AXE", 38}, {"SWORD", 39},
    {"DAGGER", 40}, {"MACE", 41}, {"HAMMER", 42}, {"SPEAR", 43}, {"CROSSBOW", 44}, {"SHIELD", 45}, {"ARMOR", 46},
    {"SIEGECRAFT", 47}, {"SIEGEOPERATE", 48}, {"BOWYER", 49}, {"PIKE", 50}, {"WHIP", 51}, {"BOW", 52},
    {"BLOWGUN", 53}, {"THROW", 54}, {"MECHANICS", 55}, {"MAGIC_NATURE", 56}, {"SNEAK", 57}, {"DESIGNBUILDING", 58},
    {"DRESS_WOUNDS", 59}, {"DIAGNOSE", 60}, {"SURGERY", 61}, {"SET_BONE", 62}, {"SUTURE", 63}, {"CRUTCH_WALK", 64},
    {"WOOD_BURNING", 65}, {"LYE_MAKING", 66}, {"SOAP_MAKING", 67}, {"POTASH_MAKING", 68}, {"DYER", 69},
    {"OPERATE_PUMP", 70}, {"SWIMMING", 71}, {"PERSUASION", 72}, {"NEGOTIATION", 73}, {"JUDGING_INTENT", 74},
    {"APPRAISAL", 75}, {"ORGANIZATION", 76}, {"RECORD_KEEPING", 77}, {"LYING", 78}, {"INTIMIDATION", 79},
    {"CONVERSATION", 80}, {"COMEDY", 81}, {"FLATTERY", 82}, {"CONSOLE", 83}, {"PACIFY", 84}, {"TRACKING", 85},
    {"KNOWLEDGE_ACQUISITION", 86}, {"CONCENTRATION", 87}, {"DISCIPLINE", 88}, {"SITUATIONAL_AWARENESS", 89},
    {"WRITING", 90}, {"PROSE", 91}, {"POETRY", 92}, {"READING", 93}, {"SPEAKING", 94}, {"COORDINATION", 95},
    {"BALANCE", 96}, {"LEADERSHIP", 97}, {"TEACHING", 98}, {"MELEE_COMBAT", 99}, {"RANGED_COMBAT", 100},
    {"WRESTLING", 101}, {"BITE", 102}, {"GRASP_STRIKE", 103}, {"STANCE_STRIKE", 104}, {"DODGING", 105},
    {"MISC_WEAPON", 106}, {"KNAPPING", 107}, {"MILITARY_TACTICS", 108}, {"SHEARING", 109}, {"SPINNING", 110},
    {"POTTERY", 111}, {"GLAZING", 112}, {"PRESSING", 113}, {"BEEKEEPING", 114}, {"WAX_WORKING", 115},
    {"CLIMBING", 116}, {"GELD", 117}, {"DANCE", 118}, {"MAKE_MUSIC", 119}, {"SING", 120},
    {"PLAY_KEYBOARD_INSTRUMENT", 121}, {"PLAY_STRINGED_INSTRUMENT", 122}, {"PLAY_WIND_INSTRUMENT", 123},
    {"PLAY_PERCUSSION_INSTRUMENT", 124}, {"CRITICAL_THINKING", 125}, {"LOGIC", 126}, {"MATHEMATICS", 127},
    {"ASTRONOMY", 128}, {"CHEMISTRY", 129}, {"GEOGRAPHY", 130}, {"OPTICS_ENGINEER", 131}, {"FLUID_ENGINEER", 132},
    {"PAPERMAKING", 133}, {"BOOKBINDING", 134},
};

constexpr vocab_tokenst work_item_type_tokens[] = {
    {"BAR", 0}, {"SMALLGEM", 1}, {"BLOCKS", 2}, {"ROUGH", 3}, {"STONE", 4, true}, {"BOULDER", 4}, {"WOOD", 5},
    {"DOOR", 6}, {"FLOODGATE", 7}, {"BED", 8}, {"CHAIR", 9}, {"CHAIN", 10}, {"FLASK", 11}, {"GOBLET", 12},
    {"INSTRUMENT", 13}, {"TOY", 14}, {"WINDOW", 15}, {"CAGE", 16}, {"BARREL", 17}, {"BUCKET", 18}, {"ANIMALTRAP", 19},
    {"TABLE", 20}, {"COFFIN", 21}, {"STATUE", 22}, {"CORPSE", 23}, {"WEAPON", 24}, {"ARMOR", 25}, {"SHOES", 26},
    {"SHIELD", 27}, {"HELM", 28}, {"GLOVES", 29}, {"BOX", 30}, {"BIN", 31}, {"ARMORSTAND", 32}, {"WEAPONRACK", 33},
    {"CABINET", 34}, {"FIGURINE", 35}, {"AMULET", 36}, {"SCEPTER", 37}, {"AMMO", 38}, {"CROWN", 39}, {"RING", 40},
    {"EARRING", 41}, {"BRACELET", 42}, {"GEM", 43}, {"ANVIL", 44}, {"CORPSEPIECE", 45}, {"REMAINS", 46}, {"MEAT", 47},
    {"FISH", 48}, {"FISH_RAW", 49}, {"VERMIN", 50}, {"PET", 51}, {"SEEDS", 52}, {"PLANT", 53}, {"SKIN_TANNED", 54},
    {"PLANT_GROWTH", 55}, {"THREAD", 56}, {"CLOTH", 57}, {"TOTEM", 58}, {"PANTS", 59}, {"BACKPACK", 60},
    {"QUIVER", 61}, {"CATAPULTPARTS", 62}, {"BALLISTAPARTS", 63}, {"SIEGEAMMO", 64}, {"BALLISTAARROWHEAD", 65},
    {"TRAPPARTS", 66}, {"TRAPCOMP", 67}, {"DRINK", 68}, {"POWDER_MISC", 69}, {"CHEESE", 70}, {"FOOD", 71},
    {"LIQUID_MISC", 72}, {"COIN", 73}, {"GLOB", 74}, {"ROCK", 75}, {"PIPE_SECTION", 76}, {"HATCH_COVER", 77},
    {"GRATE", 78}, {"QUERN", 79}, {"MILLSTONE", 80}, {"SPLINT", 81}, {"CRUTCH", 82}, {"TRACTION_BENCH", 83},
    {"ORTHOPEDIC_CAST", 84}, {"TOOL", 85}, {"SLAB", 86}, {"EGG", 87}, {"BOOK", 88}, {"SHEET", 89}, {"BRANCH", 90},
    {"NONE", -1, true},
};

constexpr vocab_tokenst work_material_state_tokens[] = {
    {"SOLID", 0}, {"LIQUID", 1}, {"GAS", 2}, {"POWDER", 3}, {"SOLID_POWDER", 3, true}, {"PASTE", 4},
    {"SOLID_PASTE", 4, true}, {"PRESSED", 5}, {"SOLID_PRESSED", 5, true},
};

constexpr vocab_tokenst work_specific_improvement_tokens[] = {
    {"HANDLE", 0}, {"ROLLERS", 1},
};

constexpr vocab_tokenst work_improvement_tokens[] = {
    {"ART_IMAGE", 0}, {"COVERED", 1}, {"GLAZED", 1, true}, {"RINGS_HANGING", 2}, {"BANDS", 3}, {"SPIKES", 4},
    {"SPECIFIC", 5}, {"ITEMSPECIFIC", 5, true}, {"THREAD", 6}, {"CLOTH", 7}, {"SEWN_IMAGE", 8}, {"PAGES", 9},
    {"ILLUSTRATION", 10}, {"INSTRUMENT_PIECE", 11}, {"WRITING", 12},
};

constexpr vocab_tokenst work_tool_use_tokens[] = {
    {"LIQUID_COOKING", 0}, {"LIQUID_SCOOP", 1}, {"GRIND_POWDER_RECEPTACLE", 2}, {"GRIND_POWDER_GRINDER", 3},
    {"MEAT_CARVING", 4}, {"MEAT_BONING", 5}, {"MEAT_SLICING", 6}, {"MEAT_CLEAVING", 7}, {"HOLD_MEAT_FOR_CARVING", 8},
    {"MEAL_CONTAINER", 9}, {"LIQUID_CONTAINER", 10}, {"FOOD_STORAGE", 11}, {"HIVE", 12}, {"NEST_BOX", 13},
    {"SMALL_OBJECT_STORAGE", 14}, {"TRACK_CART", 15}, {"HEAVY_OBJECT_HAULING", 16}, {"STAND_AND_WORK_ABOVE", 17},
    {"ROLL_UP_SHEET", 18}, {"PROTECT_FOLDED_SHEETS", 19}, {"CONTAIN_WRITING", 20}, {"BOOKCASE", 21},
};

constexpr vocab_tokenst work_builtin_material_tokens[] = {
    {"STONE", 0}, {"METAL", 0, true}, {"INORGANIC", 0, true}, {"AMBER", 1}, {"CORAL", 2}, {"GLASS_GREEN", 3},
    {"GLASS_CLEAR", 4}, {"GLASS_CRYSTAL", 5}, {"WATER", 6}, {"COAL", 7}, {"POTASH", 8}, {"ASH", 9}, {"PEARLASH", 10},
    {"LYE", 11}, {"MUD", 12}, {"VOMIT", 13}, {"SALT", 14}, {"FILTH_B", 15}, {"FILTH_Y", 16},
    {"UNKNOWN_SUBSTANCE", 17}, {"GRIME", 18}, {"NONE", -1, true}, {"GET_MATERIAL_FROM_REAGENT", -1, true},
};

constexpr vocab_tokenst work_one_field_material_tokens[] = {
    {"AMBER", 1}, {"CORAL", 1}, {"GLASS_GREEN", 1}, {"GLASS_CLEAR", 1}, {"GLASS_CRYSTAL", 1}, {"WATER", 1},
    {"POTASH", 1}, {"ASH", 1}, {"PEARLASH", 1}, {"LYE", 1}, {"MUD", 1}, {"VOMIT", 1}, {"SALT", 1}, {"FILTH_B", 1},
    {"FILTH_Y", 1}, {"UNKNOWN_SUBSTANCE", 1}, {"GRIME", 1}, {"ANY_HARD_STONE", 1},
};

constexpr vocab_tablest work_profession_table{work_profession_tokens, "Unit Type"};
constexpr vocab_tablest work_skill_table{work_skill_tokens, "Skill"};
constexpr vocab_tablest work_item_type_table{work_item_type_tokens, "Item"};
constexpr vocab_tablest work_material_state_table{work_material_state_tokens, "Material State"};

// clang-format on

} // namespace

int32_t profession_from_token(const std::string &token) {
    return vocab_parse(work_profession_table, token);
}

void profession_token(int16_t profession, std::string &out) {
    vocab_write_or_none(work_profession_table, profession, out);
}

int32_t token_to_labor(const std::string &token) {
    return vocab_parse({work_labor_tokens, "Labor"}, token);
}

int32_t skill_from_token(const std::string &token) {
    return vocab_parse(work_skill_table, token);
}

void skill_token(int16_t skill, std::string &out) {
    vocab_write_or_none(work_skill_table, skill, out);
}

int32_t token_to_item_type(const std::string &token, const std::string &context) {
    return vocab_parse(work_item_type_table, token, context);
}

void item_type_token(int16_t item_type, std::string &out) {
    vocab_write_or_none(work_item_type_table, item_type, out);
}

int32_t token_to_material_state(const std::string &token) {
    return vocab_parse(work_material_state_table, token);
}

void token_to_material_state_list(const std::string &token, std::vector<int16_t> &list) {
    list.clear();
    const int32_t state = vocab_find(work_material_state_table, token);
    if (state >= 0)
        list.push_back(static_cast<int16_t>(state));
    else if (token == "ALL_SOLID")
        list = {0, 3, 4, 5};
    else if (token == "ALL")
        list = {0, 3, 4, 5, 1, 2};
    if (list.empty())
        errorlog_string(vocab_unrecognized_line(work_material_state_table.kind, token));
}

int32_t token_to_specific_item_improvement(const std::string &token) {
    return vocab_parse({work_specific_improvement_tokens, "Specific Item Improvement"}, token);
}

int32_t token_to_item_improvement(const std::string &token) {
    return vocab_parse({work_improvement_tokens, "Item Improvement"}, token);
}

int32_t token_to_tool_use(const std::string &token) {
    return vocab_parse({work_tool_use_tokens, "Tool Use"}, token);
}

bool token_is_builtin_material(const std::string &token) {
    return vocab_entry({work_one_field_material_tokens}, token) != nullptr;
}

int32_t token_to_builtin_material_type(const std::string &token, const std::string &context) {
    return vocab_parse({work_builtin_material_tokens, "Material"}, token, context);
}

int32_t skill_level_total_experience(int32_t level) {
    if (level <= 0)
        return 0;
    // Callers cap levels at 3000, where nothing leaves 32 bits; beyond that the
    // products wrap as 32-bit words instead of overflowing.
    const uint32_t n = static_cast<uint32_t>(level);
    const int32_t steps = static_cast<int32_t>(n * (n - 1) * 100u) / 2;
    return static_cast<int32_t>(500u * n + static_cast<uint32_t>(steps));
}
