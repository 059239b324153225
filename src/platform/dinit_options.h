#pragma once
// Game options of data/init/d_init.txt: saves and backups, which simulation
// features run, display characters and colours, caps and limits.

#include <cstdint>
#include <string>

// Bits of dinit_optionsst::display_flags.
enum dinit_display_flag : int32_t {
    DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES = 0,
    DINIT_DISPLAY_FLAG_ENGRAVINGS_START_OBSCURED = 1,
    DINIT_DISPLAY_FLAG_SHOW_IMP_QUALITY = 2,
    DINIT_DISPLAY_FLAG_SHOW_FLOW_AMOUNTS = 3,
};

// Bits of dinit_optionsst::game_flags: bit n in byte n / 8.
enum dinit_game_flag : int32_t {
    DINIT_GAME_FLAG_TEMPERATURE = 0,
    DINIT_GAME_FLAG_WEATHER = 1,
    DINIT_GAME_FLAG_ECONOMY = 2,
    DINIT_GAME_FLAG_ZERO_RENT = 3,
    DINIT_GAME_FLAG_AUTOSAVE_SEASONAL = 4,
    DINIT_GAME_FLAG_AUTOSAVE_YEARLY = 5,
    DINIT_GAME_FLAG_AUTOSAVE_PAUSE = 6,
    DINIT_GAME_FLAG_AUTOBACKUP = 7,
    DINIT_GAME_FLAG_INITIAL_SAVE = 8,
    DINIT_GAME_FLAG_INVADERS = 9,
    DINIT_GAME_FLAG_CAVEINS = 10,
    DINIT_GAME_FLAG_ARTIFACTS = 11,
    DINIT_GAME_FLAG_LOG_MAP_REJECTS = 12,
    DINIT_GAME_FLAG_PAUSE_ON_LOAD = 13,
    DINIT_GAME_FLAG_EMBARK_WARNING_ALWAYS = 14,
    DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE = 15,
    DINIT_GAME_FLAG_TESTING_ARENA = 16,
    DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_HLD = 17,
    DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_ADV = 18,
};

enum dinit_adventure_flag : int32_t {
    DINIT_ADVENTURE_FLAG_MORE = 0,
    DINIT_ADVENTURE_FLAG_ADVENTURER_TRAPS = 1,
    DINIT_ADVENTURE_FLAG_ADVENTURER_ALWAYS_CENTER = 2,
};

enum dinit_limit_flag : int32_t {
    DINIT_LIMIT_FLAG_COFFIN_NO_PETS_DEFAULT = 0,
};

// Values of nickname_mode.
enum : int32_t {
    DINIT_NICKNAME_REPLACE_FIRST = 0,
    DINIT_NICKNAME_CENTRALIZE = 1,
    DINIT_NICKNAME_REPLACE_ALL = 2,
};

// Track directions: the index into track_tiles and track_ramp_tiles.
enum dinit_track_direction : int32_t {
    DINIT_TRACK_N,
    DINIT_TRACK_S,
    DINIT_TRACK_E,
    DINIT_TRACK_W,
    DINIT_TRACK_NS,
    DINIT_TRACK_NE,
    DINIT_TRACK_NW,
    DINIT_TRACK_SE,
    DINIT_TRACK_SW,
    DINIT_TRACK_EW,
    DINIT_TRACK_NSE,
    DINIT_TRACK_NSW,
    DINIT_TRACK_NEW,
    DINIT_TRACK_SEW,
    DINIT_TRACK_NSEW,
    DINIT_TRACK_DIRECTION_COUNT
};

// Wound states: the index into wound_colours.
enum dinit_wound_state : int32_t {
    DINIT_WOUND_NONE,
    DINIT_WOUND_MINOR,
    DINIT_WOUND_INHIBITED,
    DINIT_WOUND_FUNCTION_LOSS,
    DINIT_WOUND_BROKEN,
    DINIT_WOUND_MISSING,
    DINIT_WOUND_STATE_COUNT
};

constexpr int32_t DINIT_TREE_TILE_COUNT = 104;
constexpr int32_t DINIT_NICKNAME_MODE_COUNT = 9;

// The option values. dinit_optionsst adds their start values and keeps the
// tile display in step with the game's instance.
struct dinit_option_valuesst {
    // The display part and the caps-and-limits part get their start values from
    // dinit_set_defaults and dinit_limits_init, which dinit_optionsst's constructor calls.

    // display (dinit_set_defaults)
    uint8_t display_flags[1] = {0};
    int32_t nickname_mode[DINIT_NICKNAME_MODE_COUNT] = {}; // by game kind: 0 colony, 1 adventure, 2 legends
    uint8_t sky_tile = 0;
    int16_t sky_colour[3] = {}; // foreground, background, brightness
    uint8_t chasm_tile = 0;
    int16_t chasm_colour[3] = {};
    uint8_t pillar_tile = 0;
    uint8_t track_tiles[DINIT_TRACK_DIRECTION_COUNT] = {};
    uint8_t track_tile_invert[DINIT_TRACK_DIRECTION_COUNT] = {}; // drawn black on the track colour
    uint8_t track_ramp_tiles[DINIT_TRACK_DIRECTION_COUNT] = {};
    uint8_t track_ramp_tile_invert[DINIT_TRACK_DIRECTION_COUNT] = {};
    int16_t show_embark_tunnel = 0; // 0 no, 1 finder, 2 always

    // Characters of tree parts; 0 until the file sets them.
    uint8_t tree_tiles[DINIT_TREE_TILE_COUNT] = {};
    int16_t wound_colours[DINIT_WOUND_STATE_COUNT][3] = {}; // foreground, background, brightness
    int16_t idlers = 0;                                     // 0 top, 1 bottom, -1 off
    uint8_t adventure_flags[1] = {0};
    int32_t display_length = 6;
    int32_t adventurer_z_view_mode = 1; // 0 off, 1 unhidden, 2 creature, 3 on
    int16_t adventurer_z_view_size = 5; // 3, 5, 7 or 9

    // caps and limits (dinit_limits_init)
    uint8_t limit_flags[1] = {0};
    int32_t population_cap = 0;
    int32_t strict_population_cap = 0;
    int32_t baby_cap = 0;
    int32_t child_cap = 0;
    int32_t visitor_cap = 0;
    int32_t specific_seed_cap = 0;
    int32_t fortress_seed_cap = 0;
    int32_t invasion_soldier_caps[3] = {}; // by invasion stage: first, second, later
    int32_t invasion_monster_caps[3] = {};
    int32_t path_costs[4] = {};
    int16_t embark_rect_width = 0;
    int16_t embark_rect_height = 0;
    int16_t store_dist_item_decrease = 0;
    int16_t store_dist_seed_combine = 0;
    int16_t store_dist_bucket_combine = 0;
    int16_t store_dist_barrel_combine = 0;
    int16_t store_dist_bin_combine = 0;
    int16_t set_labor_lists = 0;
    int16_t labor_lists_by_skill = 0;
    int32_t graze_coefficient = 0;

    uint8_t game_flags[3] = {0, 0, 0};
    int32_t post_prepare_embark_confirmation = 1; // 0 always, 1 if points remain, 2 never
};

// The tile display keeps its own table of the sky, pillar, tree and track
// characters of dinit_options (tiletype_display.h): the writers below and
// assignment to dinit_options rewrite it. Code that writes those fields of
// dinit_options directly must call tiletype_display_options_changed after.
struct dinit_optionsst : dinit_option_valuesst {
    dinit_optionsst();
    dinit_optionsst(const dinit_optionsst &) = default;
    dinit_optionsst &operator=(const dinit_optionsst &other);

    bool has_display_flag(int32_t flag) const;
    bool has_game_flag(int32_t flag) const;
    bool has_adventure_flag(int32_t flag) const;
    bool has_limit_flag(int32_t flag) const;
};

// The one instance.
extern dinit_optionsst dinit_options;

void dinit_set_defaults(dinit_optionsst &options = dinit_options);
void dinit_limits_init(dinit_optionsst &options = dinit_options);

// Display character value: empty leaves c unchanged; one character is read as
// a number; an apostrophe and more gives the character after the apostrophe;
// anything else is read as a number.
void dinit_parse_tile_char(const std::string &value, uint8_t &c);

// Applies one line; unknown keys go to the error log.
void dinit_apply_line(dinit_optionsst &options, const std::string &line);
// false (nothing changed, nothing reported) when the file cannot be opened.
bool dinit_read_file(dinit_optionsst &options, const std::string &path);
// Reads data/init/d_init.txt into dinit_options.
void dinit_read();

// The tree_tiles index of a TREE_ key, or -1.
int32_t dinit_tree_tile_index(const std::string &key);
