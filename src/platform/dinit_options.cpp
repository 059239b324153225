#include "platform/dinit_options.h"

#include "core/logs.h"
#include "raws/vocabulary/tiletype_display.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

dinit_optionsst dinit_options;

namespace {

// The tile display copies the display characters of the game's instance.
void dinit_display_written(const dinit_optionsst &o) {
    if (&o == &dinit_options)
        tiletype_display_options_changed();
}

template <size_t N> bool flag_is_set(const uint8_t (&bytes)[N], int32_t n) {
    return n >= 0 && static_cast<size_t>(n / 8) < N && (bytes[n / 8] & (1u << (n % 8))) != 0;
}

template <size_t N> void flag_set(uint8_t (&bytes)[N], int32_t n) {
    if (n >= 0 && static_cast<size_t>(n / 8) < N)
        bytes[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}

// Decimal integer; text that is not a number gives 0. Saturates instead of
// overflowing.
int32_t dinit_read_number(const std::string &text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

const char *const track_direction_names[DINIT_TRACK_DIRECTION_COUNT] = {
    "N", "S", "E", "W", "NS", "NE", "NW", "SE", "SW", "EW", "NSE", "NSW", "NEW", "SEW", "NSEW"};

const uint8_t default_track_tiles[DINIT_TRACK_DIRECTION_COUNT] = {208, 210, 198, 181, 186, 200, 188, 201,
                                                                  187, 205, 204, 185, 202, 203, 206};

const char *const tree_base_names[43] = {
    "ROOT_SLOPING",   "ROOTS",          "TRUNK_PILLAR",   "TRUNK_SLOPING",  "TRUNK_N",    "TRUNK_S",
    "TRUNK_E",        "TRUNK_W",        "TRUNK_NW",       "TRUNK_NE",       "TRUNK_SW",   "TRUNK_SE",
    "TRUNK_BRANCH_N", "TRUNK_BRANCH_S", "TRUNK_BRANCH_E", "TRUNK_BRANCH_W", "BRANCH_NS",  "BRANCH_EW",
    "BRANCH_NW",      "BRANCH_NE",      "BRANCH_SW",      "BRANCH_SE",      "BRANCH_NSE", "BRANCH_NSW",
    "BRANCH_NEW",     "BRANCH_SEW",     "BRANCH_NSEW",    "BRANCHES",       "TWIGS",      "CAP_RAMP",
    "CAP_PILLAR",     "CAP_WALL_N",     "CAP_WALL_S",     "CAP_WALL_E",     "CAP_WALL_W", "CAP_WALL_NW",
    "CAP_WALL_NE",    "CAP_WALL_SW",    "CAP_WALL_SE",    "CAP_FLOOR1",     "CAP_FLOOR2", "CAP_FLOOR3",
    "CAP_FLOOR4"};

const char *const tree_trunk_join_names[8] = {"TRUNK_NSE", "TRUNK_NSW", "TRUNK_NEW",  "TRUNK_SEW",
                                              "TRUNK_NS",  "TRUNK_EW",  "TRUNK_NSEW", "TRUNK_INTERIOR"};

// "TREE_" keys in index order.
const std::vector<std::string> &tree_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char *n : tree_base_names)
            k.push_back(std::string("TREE_") + n);
        for (const char *n : tree_base_names)
            k.push_back(std::string("TREE_") + n + "_DEAD");
        for (const char *n : tree_trunk_join_names)
            k.push_back(std::string("TREE_") + n);
        for (const char *n : tree_trunk_join_names)
            k.push_back(std::string("TREE_") + n + "_DEAD");
        k.push_back("TREE_SMOOTH_BRANCHES");
        k.push_back("TREE_SMOOTH_BRANCHES_DEAD");
        return k;
    }();
    return keys;
}

// Key and the values after it: "[KEY:a:b]" gives KEY, {a, b}. Reading stops at "]".
bool dinit_split_line(std::string line, std::string &key, std::vector<std::string> &values) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back(); // a file saved with CR LF line ends
    if (line.size() < 2 || line[0] != '[')
        return false;
    values.clear();
    size_t end = line.find_first_of(":]", 1);
    if (end == std::string::npos)
        end = line.size();
    key = line.substr(1, end - 1);
    while (end < line.size() && line[end] == ':') {
        size_t start = end + 1;
        end = line.find_first_of(":]", start);
        if (end == std::string::npos)
            end = line.size();
        values.push_back(line.substr(start, end - start));
    }
    return true;
}

const std::string &value_at(const std::vector<std::string> &values, size_t i) {
    static const std::string empty;
    return i < values.size() ? values[i] : empty;
}

// Colours index the palette (and a 0/1 brightness): a colour past 7 would
// reach past its 16 entries, and a brightness of 254 or 255 marks a TrueType tile.
void read_colour_triple(const std::vector<std::string> &values, size_t first, int16_t (&colour)[3]) {
    colour[0] = static_cast<int16_t>(std::clamp(dinit_read_number(value_at(values, first)), 0, 7));
    colour[1] = static_cast<int16_t>(std::clamp(dinit_read_number(value_at(values, first + 1)), 0, 7));
    colour[2] = static_cast<int16_t>(std::clamp(dinit_read_number(value_at(values, first + 2)), 0, 1));
}

int16_t clamp16(int32_t v, int32_t lo, int32_t hi) {
    return static_cast<int16_t>(std::clamp(v, lo, hi));
}

int32_t ceil_div(int32_t v, int32_t d) {
    return (v + d - 1) / d;
}

bool read_nickname_mode(const std::string &word, int32_t &mode) {
    if (word == "REPLACE_FIRST")
        mode = DINIT_NICKNAME_REPLACE_FIRST;
    else if (word == "CENTRALIZE")
        mode = DINIT_NICKNAME_CENTRALIZE;
    else if (word == "REPLACE_ALL")
        mode = DINIT_NICKNAME_REPLACE_ALL;
    else
        return false;
    return true;
}

// TRACK_x and TRACK_RAMP_x: the character, inverted when the value ends in "I".
bool apply_track_key(dinit_optionsst &o, const std::string &key, const std::string &value) {
    static const std::string ramp_prefix = "TRACK_RAMP_", track_prefix = "TRACK_";
    uint8_t *tiles = nullptr, *invert = nullptr;
    std::string direction;
    if (key.compare(0, ramp_prefix.size(), ramp_prefix) == 0) {
        tiles = o.track_ramp_tiles;
        invert = o.track_ramp_tile_invert;
        direction = key.substr(ramp_prefix.size());
    } else if (key.compare(0, track_prefix.size(), track_prefix) == 0) {
        tiles = o.track_tiles;
        invert = o.track_tile_invert;
        direction = key.substr(track_prefix.size());
    } else {
        return false;
    }
    for (int32_t d = 0; d < DINIT_TRACK_DIRECTION_COUNT; ++d) {
        if (direction != track_direction_names[d])
            continue;
        invert[d] = 0;
        if (!value.empty()) {
            dinit_parse_tile_char(value, tiles[d]);
            if (value.back() == 'I')
                invert[d] = 1;
        }
        return true;
    }
    return false;
}

} // namespace

dinit_optionsst::dinit_optionsst() {
    dinit_set_defaults(*this);
    dinit_limits_init(*this);
}

dinit_optionsst &dinit_optionsst::operator=(const dinit_optionsst &other) {
    dinit_option_valuesst::operator=(other);
    dinit_display_written(*this);
    return *this;
}

bool dinit_optionsst::has_display_flag(int32_t flag) const {
    return flag_is_set(display_flags, flag);
}
bool dinit_optionsst::has_game_flag(int32_t flag) const {
    return flag_is_set(game_flags, flag);
}
bool dinit_optionsst::has_adventure_flag(int32_t flag) const {
    return flag_is_set(adventure_flags, flag);
}
bool dinit_optionsst::has_limit_flag(int32_t flag) const {
    return flag_is_set(limit_flags, flag);
}

void dinit_set_defaults(dinit_optionsst &o) {
    o.display_flags[0] = 0;
    std::fill(std::begin(o.nickname_mode), std::end(o.nickname_mode), DINIT_NICKNAME_REPLACE_FIRST);
    o.sky_tile = 178;
    o.sky_colour[0] = 3;
    o.sky_colour[1] = 0;
    o.sky_colour[2] = 0;
    o.chasm_tile = 250;
    o.chasm_colour[0] = 0;
    o.chasm_colour[1] = 0;
    o.chasm_colour[2] = 1;
    o.pillar_tile = 79;
    for (int32_t d = 0; d < DINIT_TRACK_DIRECTION_COUNT; ++d) {
        o.track_tiles[d] = default_track_tiles[d];
        o.track_tile_invert[d] = 1;
        o.track_ramp_tiles[d] = 30;
        o.track_ramp_tile_invert[d] = 1;
    }
    o.show_embark_tunnel = 0;
    dinit_display_written(o);
}

void dinit_limits_init(dinit_optionsst &o) {
    o.limit_flags[0] = 0;
    o.population_cap = 200;
    o.strict_population_cap = 220;
    o.baby_cap = 100;
    o.child_cap = 1000;
    o.visitor_cap = 100;
    o.specific_seed_cap = 200;
    o.fortress_seed_cap = 3000;
    o.invasion_soldier_caps[0] = 10;
    o.invasion_soldier_caps[1] = 40;
    o.invasion_soldier_caps[2] = 120;
    o.invasion_monster_caps[0] = 0;
    o.invasion_monster_caps[1] = 5;
    o.invasion_monster_caps[2] = 40;
    o.path_costs[0] = 1;
    o.path_costs[1] = 2;
    o.path_costs[2] = 5;
    o.path_costs[3] = 25;
    o.embark_rect_width = 6;
    o.embark_rect_height = 6;
    o.store_dist_item_decrease = 1000;
    o.store_dist_seed_combine = 1000;
    o.store_dist_bucket_combine = 1000;
    o.store_dist_barrel_combine = 1000;
    o.store_dist_bin_combine = 1000;
    o.set_labor_lists = 1;
    o.labor_lists_by_skill = 0;
    o.graze_coefficient = 100;
}

void dinit_parse_tile_char(const std::string &value, uint8_t &c) {
    if (value.empty())
        return;
    if (value.size() >= 2 && value[0] == '\'')
        c = static_cast<uint8_t>(value[1]);
    else
        c = static_cast<uint8_t>(dinit_read_number(value)); // a lone letter reads as 0
}

int32_t dinit_tree_tile_index(const std::string &key) {
    const auto &keys = tree_keys();
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int32_t>(it - keys.begin());
}

void dinit_apply_line(dinit_optionsst &o, const std::string &line) {
    std::string key;
    std::vector<std::string> values;
    if (!dinit_split_line(line, key, values) || key.empty())
        return;
    const std::string &v = value_at(values, 0);
    const bool yes = v == "YES";
    int32_t tree;

    if (key == "SHOW_ALL_HISTORY_IN_HOLDLING_MODE") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE);
    } else if (key == "SHOW_EMBARK_TUNNEL") {
        if (v == "ALWAYS")
            o.show_embark_tunnel = 2;
        else if (v == "FINDER")
            o.show_embark_tunnel = 1;
        else if (v == "NO")
            o.show_embark_tunnel = 0;
    } else if (key == "SHOW_FLOW_AMOUNTS") {
        if (yes)
            flag_set(o.display_flags, DINIT_DISPLAY_FLAG_SHOW_FLOW_AMOUNTS);
    } else if (key == "SHOW_IMP_QUALITY") {
        if (yes)
            flag_set(o.display_flags, DINIT_DISPLAY_FLAG_SHOW_IMP_QUALITY);
    } else if (key == "ENGRAVINGS_START_OBSCURED") {
        if (yes)
            flag_set(o.display_flags, DINIT_DISPLAY_FLAG_ENGRAVINGS_START_OBSCURED);
    } else if (key == "AUTOSAVE_PAUSE") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_AUTOSAVE_PAUSE);
    } else if (key == "POST_PREPARE_EMBARK_CONFIRMATION") {
        if (v == "ALWAYS")
            o.post_prepare_embark_confirmation = 0;
        else if (v == "IF_POINTS_REMAIN")
            o.post_prepare_embark_confirmation = 1;
        else if (v == "NO")
            o.post_prepare_embark_confirmation = 2;
    } else if (key == "EMBARK_WARNING_ALWAYS") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_EMBARK_WARNING_ALWAYS);
    } else if (key == "INITIAL_SAVE") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_INITIAL_SAVE);
    } else if (key == "AUTOSAVE") {
        if (v == "SEASONAL")
            flag_set(o.game_flags, DINIT_GAME_FLAG_AUTOSAVE_SEASONAL);
        else if (v == "YEARLY")
            flag_set(o.game_flags, DINIT_GAME_FLAG_AUTOSAVE_YEARLY);
    } else if (key == "AUTOBACKUP") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_AUTOBACKUP);
    } else if (key == "PATH_COST") {
        // A cost below 1 would let the path search go round for free; a
        // missing value leaves its cost as it was.
        for (size_t i = 0; i < 4 && i < values.size(); ++i)
            o.path_costs[i] = std::max(dinit_read_number(values[i]), 1);
    } else if (key == "WALKING_SPREADS_SPATTER_HLD") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_HLD);
    } else if (key == "WALKING_SPREADS_SPATTER_ADV") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_ADV);
    } else if (key == "TEMPERATURE") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_TEMPERATURE);
    } else if (key == "CAVEINS") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_CAVEINS);
    } else if (key == "ARTIFACTS") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_ARTIFACTS);
    } else if (key == "ECONOMY") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_ECONOMY);
    } else if (key == "ZERO_RENT") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_ZERO_RENT);
    } else if (key == "TESTING_ARENA") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_TESTING_ARENA);
    } else if (key == "EMBARK_RECTANGLE") {
        o.embark_rect_width = clamp16(dinit_read_number(v), 2, 16);
        o.embark_rect_height = clamp16(dinit_read_number(value_at(values, 1)), 2, 16);
    } else if (key == "PAUSE_ON_LOAD") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_PAUSE_ON_LOAD);
    } else if (key == "LOG_MAP_REJECTS") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_LOG_MAP_REJECTS);
    } else if (key == "INVADERS") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_INVADERS);
    } else if (key == "WEATHER") {
        if (yes)
            flag_set(o.game_flags, DINIT_GAME_FLAG_WEATHER);
    } else if (key == "VARIED_GROUND_TILES") {
        if (yes)
            flag_set(o.display_flags, DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES);
    } else if (key == "NICKNAME_HOLDLING") {
        int32_t mode;
        if (read_nickname_mode(v, mode)) {
            o.nickname_mode[0] = mode;
            o.nickname_mode[3] = mode;
            o.nickname_mode[8] = mode;
        }
    } else if (key == "NICKNAME_ADVENTURE") {
        read_nickname_mode(v, o.nickname_mode[1]);
    } else if (key == "NICKNAME_LEGENDS") {
        read_nickname_mode(v, o.nickname_mode[2]);
    } else if (key == "SKY") {
        dinit_parse_tile_char(v, o.sky_tile);
        read_colour_triple(values, 1, o.sky_colour);
        dinit_display_written(o);
    } else if (key == "CHASM") {
        dinit_parse_tile_char(v, o.chasm_tile);
        read_colour_triple(values, 1, o.chasm_colour);
    } else if (key == "PILLAR_TILE") {
        dinit_parse_tile_char(v, o.pillar_tile);
        dinit_display_written(o);
    } else if ((tree = dinit_tree_tile_index(key)) >= 0) {
        o.tree_tiles[tree] = 0;
        dinit_parse_tile_char(v, o.tree_tiles[tree]);
        dinit_display_written(o);
    } else if (apply_track_key(o, key, v)) {
        dinit_display_written(o);
    } else if (key == "WOUND_COLOR_NONE" || key == "WOUND_COLOR_MINOR" || key == "WOUND_COLOR_INHIBITED" ||
               key == "WOUND_COLOR_FUNCTION_LOSS" || key == "WOUND_COLOR_BROKEN" || key == "WOUND_COLOR_MISSING") {
        static const char *const states[DINIT_WOUND_STATE_COUNT] = {
            "WOUND_COLOR_NONE",          "WOUND_COLOR_MINOR",  "WOUND_COLOR_INHIBITED",
            "WOUND_COLOR_FUNCTION_LOSS", "WOUND_COLOR_BROKEN", "WOUND_COLOR_MISSING"};
        for (int32_t s = 0; s < DINIT_WOUND_STATE_COUNT; ++s)
            if (key == states[s])
                read_colour_triple(values, 0, o.wound_colours[s]);
    } else if (key == "IDLERS") {
        if (v == "TOP")
            o.idlers = 0;
        else if (v == "BOTTOM")
            o.idlers = 1;
        else if (v == "OFF")
            o.idlers = -1;
    } else if (key == "MORE") {
        if (yes)
            flag_set(o.adventure_flags, DINIT_ADVENTURE_FLAG_MORE);
    } else if (key == "ADVENTURER_TRAPS") {
        if (yes)
            flag_set(o.adventure_flags, DINIT_ADVENTURE_FLAG_ADVENTURER_TRAPS);
    } else if (key == "ADVENTURER_ALWAYS_CENTER") {
        if (yes)
            flag_set(o.adventure_flags, DINIT_ADVENTURE_FLAG_ADVENTURER_ALWAYS_CENTER);
    } else if (key == "GRAZE_COEFFICIENT") {
        int32_t n = dinit_read_number(v);
        o.graze_coefficient = n <= 0 ? 1 : std::min(n, 1000000);
    } else if (key == "ADVENTURER_Z_VIEWS") {
        if (v == "OFF")
            o.adventurer_z_view_mode = 0;
        else if (v == "UNHIDDEN")
            o.adventurer_z_view_mode = 1;
        else if (v == "CREATURE")
            o.adventurer_z_view_mode = 2;
        else if (v == "ON")
            o.adventurer_z_view_mode = 3;
        // Only 3, 5, 7 and 9 are sizes; others are brought to one of them.
        int32_t n = dinit_read_number(value_at(values, 1));
        if (n <= 4)
            n = 3;
        else if (n == 6)
            n = 5;
        else if (n == 8)
            n = 7;
        else if (n > 9)
            n = 9;
        o.adventurer_z_view_size = static_cast<int16_t>(n);
    } else if (key == "DISPLAY_LENGTH") {
        o.display_length = std::clamp(dinit_read_number(v), 0, 23);
    } else if (key == "COFFIN_NO_PETS_DEFAULT") {
        if (yes)
            flag_set(o.limit_flags, DINIT_LIMIT_FLAG_COFFIN_NO_PETS_DEFAULT);
    } else if (key == "SET_LABOR_LISTS") {
        if (v == "SKILL" || v == "SKILLS")
            o.labor_lists_by_skill = 1;
        else if (v == "NO")
            o.set_labor_lists = 0;
    } else if (key == "STORE_DIST_ITEM_DECREASE") {
        o.store_dist_item_decrease = clamp16(dinit_read_number(v), 2, 1000);
    } else if (key == "STORE_DIST_SEED_COMBINE") {
        o.store_dist_seed_combine = clamp16(dinit_read_number(v), 2, 1000);
    } else if (key == "STORE_DIST_BUCKET_COMBINE") {
        o.store_dist_bucket_combine = clamp16(dinit_read_number(v), 2, 1000);
    } else if (key == "STORE_DIST_BARREL_COMBINE") {
        o.store_dist_barrel_combine = clamp16(dinit_read_number(v), 2, 1000);
    } else if (key == "STORE_DIST_BIN_COMBINE") {
        o.store_dist_bin_combine = clamp16(dinit_read_number(v), 2, 1000);
    } else if (key == "SPECIFIC_SEED_CAP") {
        o.specific_seed_cap = std::clamp(dinit_read_number(v), 0, 10000);
    } else if (key == "FORTRESS_SEED_CAP") {
        o.fortress_seed_cap = std::clamp(dinit_read_number(v), 0, 30000);
    } else if (key == "BABY_CHILD_CAP") {
        o.baby_cap = std::clamp(dinit_read_number(v), 0, 1000);
        o.child_cap = std::clamp(dinit_read_number(value_at(values, 1)), 0, 1000);
    } else if (key == "INVASION_SOLDIER_CAP") {
        int32_t n = std::clamp(dinit_read_number(v), 1, 5000);
        o.invasion_soldier_caps[0] = ceil_div(n, 12);
        o.invasion_soldier_caps[1] = ceil_div(n, 3);
        o.invasion_soldier_caps[2] = n;
    } else if (key == "INVASION_MONSTER_CAP") {
        int32_t n = std::clamp(dinit_read_number(v), 1, 5000);
        o.invasion_monster_caps[0] = 0;
        o.invasion_monster_caps[1] = ceil_div(n, 4);
        o.invasion_monster_caps[2] = n;
    } else if (key == "VISITOR_CAP") {
        o.visitor_cap = std::clamp(dinit_read_number(v), 0, 5000);
    } else if (key == "POPULATION_CAP") {
        o.population_cap = std::clamp(dinit_read_number(v), 0, 5000);
    } else if (key == "STRICT_POPULATION_CAP") {
        o.strict_population_cap = std::clamp(dinit_read_number(v), 0, 5000);
    } else {
        errorlog_string("Unrecognized Init Option: " + key);
    }
}

bool dinit_read_file(dinit_optionsst &options, const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
        dinit_apply_line(options, line);
    return true;
}

void dinit_read() {
    dinit_read_file(dinit_options, "data/init/d_init.txt");
}
