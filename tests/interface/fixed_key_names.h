#pragma once
// Display names that are fixed for their keys: the general keys every screen
// handles, the runs of option, custom and string keys, and one name for each
// prefix range of the key table. The key table and the generator's table
// (tools/interface_keys/keys.tsv) must both carry every one of them exactly.

#include <cstdio>
#include <string>
#include <vector>

struct fixed_key_namest {
    std::string token;
    std::string name;
};

inline std::vector<fixed_key_namest> fixed_key_names() {
    std::vector<fixed_key_namest> names = {
        {"NONE", "None"},
        {"SELECT", "Select"},
        {"SEC_SELECT", "Secondary Select"},
        {"DESELECT", "Deselect"},
        {"SELECT_ALL", "Select all"},
        {"DESELECT_ALL", "Deselect All"},
        {"LEAVESCREEN", "Leave screen"},
        {"LEAVESCREEN_ALL", "Leave all screens"},
        {"CLOSE_MEGA_ANNOUNCEMENT", "Close mega announcement"},
        {"OPTIONS", "Main menu"},
        {"OPTION_EXPORT", "Options, Export Local Image"},
        {"HELP", "Help"},
        {"TOGGLE_FULLSCREEN", "Toggle Fullscreen"},
        {"MOVIES", "Movies"},
        {"ZOOM_IN", "Zoom In"},
        {"ZOOM_OUT", "Zoom Out"},
        {"ZOOM_TOGGLE", "Toggle Zoom"},
        {"ZOOM_RESET", "Reset Zoom"},
        {"MOVIE_RECORD", "Movie: Record"},
        {"MOVIE_PLAY", "Movie: Play"},
        {"MOVIE_SAVE", "Movie: Save"},
        {"MOVIE_LOAD", "Movie: Load"},
        {"TOGGLE_TTF", "Toggle Truetype rendering"},
        {"FPS_UP", "Increase FPS limit"},
        {"FPS_DOWN", "Decrease FPS limit"},
        {"CHANGETAB", "Change tab or highlight selection"},
        {"SEC_CHANGETAB", "Change tab or highlight selection, secondary"},
        {"STANDARDSCROLL_UP", "Move selector up"},
        {"STANDARDSCROLL_DOWN", "Move selector down"},
        {"STANDARDSCROLL_LEFT", "Move selector left"},
        {"STANDARDSCROLL_RIGHT", "Move selector right"},
        {"STANDARDSCROLL_PAGEUP", "Page selector up"},
        {"STANDARDSCROLL_PAGEDOWN", "Page selector down"},
        {"SECONDSCROLL_UP", "Move secondary selector up"},
        {"SECONDSCROLL_DOWN", "Move secondary selector down"},
        {"SECONDSCROLL_PAGEUP", "Page secondary selector up"},
        {"SECONDSCROLL_PAGEDOWN", "Page secondary selector down"},
        {"CURSOR_UP", "Move view/cursor up"},
        {"CURSOR_DOWN", "Move view/cursor down"},
        {"CURSOR_LEFT", "Move view/cursor left"},
        {"CURSOR_RIGHT", "Move view/cursor right"},
        {"CURSOR_UPLEFT", "Move view/cursor up and left"},
        {"CURSOR_UPRIGHT", "Move view/cursor up and right"},
        {"CURSOR_DOWNLEFT", "Move view/cursor down and left"},
        {"CURSOR_DOWNRIGHT", "Move view/cursor down and right"},
        {"CURSOR_UP_FAST", "Move view/cursor up, fast"},
        {"CURSOR_DOWN_FAST", "Move view/cursor down, fast"},
        {"CURSOR_LEFT_FAST", "Move view/cursor left, fast"},
        {"CURSOR_RIGHT_FAST", "Move view/cursor right, fast"},
        {"CURSOR_UPLEFT_FAST", "Move view/cursor up and left, fast"},
        {"CURSOR_UPRIGHT_FAST", "Move view/cursor up and right, fast"},
        {"CURSOR_DOWNLEFT_FAST", "Move view/cursor down and left, fast"},
        {"CURSOR_DOWNRIGHT_FAST", "Move view/cursor down and right, fast"},
        {"CURSOR_UP_Z", "Move view/cursor up (z)"},
        {"CURSOR_DOWN_Z", "Move view/cursor down (z)"},
        {"CURSOR_UP_Z_AUX", "Move view/cursor up (z), aux"},
        {"CURSOR_DOWN_Z_AUX", "Move view/cursor down (z), aux"},
        {"MENU_CONFIRM", "Menu Confirm"},
        {"SAVE_BINDINGS", "Save Bindings"},
        {"LOAD_BINDINGS", "Load Bindings"},
        {"MACRO_BREAK", "Macro, Break"},
        {"RECORD_MACRO", "Macro, Record"},
        {"PLAY_MACRO", "Macro, Play"},
        {"SAVE_MACRO", "Macro, Save"},
        {"LOAD_MACRO", "Macro, Load"},
        {"PREFIX", "Command repeat prefix-key"},
        // One name for each prefix range, and the three names that two keys share.
        {"WORLD_PARAM_SET", "World Param: Enter Advanced Parameters"},
        {"WORLD_GEN_CONTINUE", "World Generation: Continue"},
        {"WORLDGEN_EXPORT_MAP", "World Gen: Export Map"},
        {"LEGENDS_TOGGLE_CIVSITE", "Legends: Civ/Site"},
        {"A_MOVE_SW_UP", "Adventure: move southwest/up"},
        {"SETUP_NAME_FORT", "Setup game: Name Fort"},
        {"CHOOSE_NAME_RANDOM", "Choose name: Random"},
        {"SETUPGAME_SAVE_PROFILE_GO", "Setup, Save Profile, Go"},
        {"BUILDJOB_COFFIN_BURIAL", "Buildjob: Coffin, Gen. Burial"},
        {"HOTKEY_BUILDING_CHAIR", "Hotkey: Building, Chair"},
        {"BUILDING_TRIGGER_ENABLE_MAGMA", "Building, Trigger, Enabler Magma"},
        {"DESTROYBUILDING", "Destroy Building"},
        {"SUSPENDBUILDING", "Suspend Building"},
        {"BUILDINGLIST_ZOOM_T", "Building List: Zoom T"},
        {"RECENTER_ON_LEVER", "Recenter on Lever"},
        {"ASSIGN_LOCATION", "Assign Location"},
        {"LOCATION_INN_TAVERN", "Location: Inn/Tavern"},
        {"HOTKEY_GLASS_DOOR", "Hotkey: Glass Portal"},
        {"HOTKEY_SMITH_METAL", "Hotkey: Forge, Metal Clothing"},
        {"BUILDJOB_STOCKPILE_LINK_ANYWHERE", "Buildjob: Stockpile, Link/Anywhere"},
        {"STOCKPILE_GRAVEYARD", "Stockpile, Corpse"},
        {"STOCKPILE_SETTINGS_FORBID_SUB", "Stockpile Settings: Forbit Sub"},
        {"CIVZONE_POND_WATER", "Main: Activity Zone: Pond, Water"},
        {"STORES_MELT", "Stores, Melt"},
        {"ANIMAL_WAR_TRAINING", "Animals, War Training"},
        {"KITCHEN_BREW", "Kitchen, Brew"},
        {"ORDERS_AUTO_KILN", "Orders: Auto-Kiln"},
        {"D_ONESTEP", "Main: One-Step"},
        {"D_HOTKEY16", "Main: Hot Key 16"},
        {"D_HOTKEY_ZOOM", "Hot Keys: Zoom"},
        {"D_DEPOT", "Depot Access"},
        {"D_BITEM_DUMP", "Building Items: Dump"},
        {"D_LOOK_ARENA_ADV_MODE", "Hld Look: Arena Adv Mode"},
        {"ARENA_CREATURE_UNDEAD", "Arena Creature: Undead"},
        {"ARENA_CONFLICT_STATE_1", "Arena Conflict State 1"},
        {"ARENA_CONFLICT_STATE_2", "Arena Conflict State 2"},
        {"ARENA_MORALE", "Arena Morale"},
        {"ARENA_WEATHER", "Arena Weather"},
        {"ARENA_WEATHER_CLEAR_SPATTER", "Arena Weather: Clear Spatter"},
        {"ARENA_TREE_AGE", "Arena Tree: Age"},
        {"ASSIGNTRADE_EXCLUDE_PROHIBITED", "Assign Trade: Exclude Prohibited"},
        {"NOBLELIST_VIEW_CANDIDATE", "Noble List: View Candidate"},
        {"TRADE_SEIZE", "Trade, Seize"},
        {"MILITARY_WEAPON", "Military, Weapon"},
        {"ANNOUNCE_ZOOM", "Announcements, Zoom"},
        {"UNITJOB_ZOOM_BUILD", "Unitjob, Zoom Building"},
        {"MANAGER_WAGES", "Manager, Wages"},
        {"WORK_ORDER_CONDITION_ITEM_INEQUALITY", "Work Order, Conditions, Item Inequality"},
        {"DESIGNATE_STAIR_UPDOWN", "Designate, UD Stair"},
        {"ITEM_DESCRIPTION", "View item: Description"},
        {"UNITVIEW_RELATIONSHIPS_ZOOM", "Unit View, Relationships, Zoom"},
        {"UNITVIEW_PRF_NAME_SELECTED_SQUAD", "Unitview, Prefs, Name Selected Squad"},
        {"CUSTOMIZE_UNIT_PROFNAME", "Customize Unit, Profession"},
        {"IMAGE_CREATOR_DONE", "Image Creator: Done"},
        {"D_MILITARY_AMMUNITION_RAISE_AMOUNT_LOTS", "Main: Military, Ammunition, Raise Amount Lots"},
        {"D_SQUAD_SCH_MS_NAME", "Squad Schedule: Name Grid Cell"},
        {"HOTKEY_BUILDING_FURNACE_SMELTER", "Hotkey: Building, Furn, Smelter"},
        {"HOTKEY_BUILDING_FURNACE_SMELTER_LAVA", "Hotkey: Building, Furn, Smelter"},
        {"HOTKEY_BUILDING_FURNACE_GLASS", "Hotkey: Building, Furn, Glass"},
        {"HOTKEY_BUILDING_FURNACE_GLASS_LAVA", "Hotkey: Building, Furn, Glass"},
        {"HOTKEY_BUILDING_FURNACE_KILN", "Hotkey: Building, Furn, Kiln"},
        {"HOTKEY_BUILDING_FURNACE_KILN_LAVA", "Hotkey: Building, Furn, Kiln"},
        {"STRING_A000", "String: Backspace"},
        {"KEYBINDING_COMPLETE", "Complete Binding"},
    };
    for (int n = 1; n <= 20; ++n) {
        names.push_back({"OPTION" + std::to_string(n), "Option " + std::to_string(n)});
        names.push_back({"SEC_OPTION" + std::to_string(n), "Secondary Option " + std::to_string(n)});
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string letter(1, c);
        names.push_back({"CUSTOM_" + letter, "Custom: " + letter});
        names.push_back({"CUSTOM_SHIFT_" + letter, "Custom: Shift + " + letter});
        names.push_back({"CUSTOM_CTRL_" + letter, "Custom: Ctrl + " + letter});
        names.push_back({"CUSTOM_ALT_" + letter, "Custom: Alt + " + letter});
    }
    for (int c = 1; c <= 255; ++c) {
        if (c == 127)
            continue;
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", c);
        names.push_back({std::string("STRING_A") + digits, std::string("String: Character ") + digits});
    }
    return names;
}
