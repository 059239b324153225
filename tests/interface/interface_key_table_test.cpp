#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/fixed_key_names.h"

#include <gtest/gtest.h>

namespace {

class InterfaceKeyTable : public ::testing::Test {
protected:
    void SetUp() override { interface_key_table_init(); }
};

TEST_F(InterfaceKeyTable, TokenLookupIsExact) {
    interface_key key = interface_key::NONE;
    EXPECT_TRUE(interface_key_from_token("SELECT", key));
    EXPECT_EQ(key, interface_key::SELECT);
    EXPECT_FALSE(interface_key_from_token("select", key));
    EXPECT_FALSE(interface_key_from_token("SELECT ", key));
    EXPECT_TRUE(interface_key_from_token("KEYBINDING_COMPLETE", key));
    EXPECT_EQ(static_cast<int32_t>(key), 1544);
}

TEST_F(InterfaceKeyTable, TokensAndNamesOrNone) {
    EXPECT_EQ(interface_key_token_or_none(0), "NONE");
    EXPECT_EQ(interface_key_token_or_none(1545), "NO BINDING");
    EXPECT_EQ(interface_key_token_or_none(-1), "NO BINDING");
    EXPECT_EQ(interface_key_name_or_none(1544), "Complete Binding");
    EXPECT_EQ(interface_key_name_or_none(-1), "NO BINDING");
    EXPECT_EQ(interface_key_name_or_none(9), "Main menu");
    EXPECT_EQ(interface_key_name_or_none(65), "Command repeat prefix-key");
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::OPTION20)), "Option 20");
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::CUSTOM_SHIFT_C)), "Custom: Shift + C");
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::STRING_A000)), "String: Backspace");
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::STRING_A008)), "String: Character 008");
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::STRING_A255)), "String: Character 255");
}

TEST_F(InterfaceKeyTable, EveryKeyHasTokenAndNameThreeNamesShared) {
    EXPECT_EQ(interface_key_tokens.forward.size(), 1545u);
    EXPECT_EQ(interface_key_tokens.reverse.size(), 1545u);
    EXPECT_EQ(interface_key_names.forward.size(), 1545u);
    EXPECT_EQ(interface_key_names.reverse.size(), 1542u);
    EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(interface_key::HOTKEY_BUILDING_FURNACE_KILN_LAVA)),
              interface_key_name_or_none(static_cast<int32_t>(interface_key::HOTKEY_BUILDING_FURNACE_KILN)));
    EXPECT_EQ(sdl_key_names.forward.size(), 135u);
    EXPECT_EQ(sdl_key_names.reverse.size(), 135u);
    EXPECT_EQ(sdl_key_code_from_name("ESC"), 27);
    EXPECT_EQ(sdl_key_code_from_name("a"), 97);
    EXPECT_EQ(sdl_key_code_from_name("A"), -1);
    EXPECT_EQ(sdl_key_code_from_name("Numpad 9"), 265);
    EXPECT_EQ(sdl_key_code_from_name("F15"), 296);
    EXPECT_EQ(sdl_key_name_or_empty(322), "Undo");
}

TEST_F(InterfaceKeyTable, TwoWayMapKeepsFirstInsertion) {
    two_way_mapst map;
    two_way_map_insert(map, 1, "one");
    two_way_map_insert(map, 1, "uno");
    two_way_map_insert(map, 2, "one");
    EXPECT_EQ(map.forward.at(1), "one");
    EXPECT_EQ(map.forward.at(2), "one");
    EXPECT_EQ(map.reverse.at("one"), 1);
    EXPECT_EQ(map.reverse.count("uno"), 1u);
}

TEST_F(InterfaceKeyTable, StringKeysOfCharacters) {
    struct {
        int32_t c;
        int32_t key;
    } cases[] = {{0, 1289}, {48, 1337}, {126, 1415}, {127, 0}, {128, 1416}, {255, 1543}, {256, 0}, {-1, 0}};
    for (const auto &tc : cases) {
        EXPECT_EQ(static_cast<int32_t>(interface_key_for_char(tc.c)), tc.key) << tc.c;
        if (tc.key != 0) {
            EXPECT_EQ(interface_key_char_code(static_cast<interface_key>(tc.key)), tc.c);
        }
    }
    EXPECT_EQ(interface_key_char_code(interface_key::SELECT), -1);
    EXPECT_EQ(interface_key_char_code(interface_key::KEYBINDING_COMPLETE), -1);
}

TEST_F(InterfaceKeyTable, GroupsCoverEveryKeyButCompleteOnce) {
    std::vector<int> seen(1545, 0);
    for (const auto &g : interface_key_groups)
        for (int32_t k = static_cast<int32_t>(g.first); k <= static_cast<int32_t>(g.last); ++k)
            ++seen[k];
    for (int32_t k = 0; k < 1544; ++k)
        EXPECT_EQ(seen[k], 1) << k;
    EXPECT_EQ(seen[1544], 0);
    EXPECT_EQ(interface_key_groups[3].name, "Holdling mode");
    EXPECT_EQ(static_cast<int32_t>(interface_key_groups[3].first), 986);
    EXPECT_EQ(static_cast<int32_t>(interface_key_groups[10].last), 1543);
}

// Every fixed display name is in the table, on its own key and nowhere else
// (apart from the three names two furnace keys share).
TEST_F(InterfaceKeyTable, EveryFixedDisplayNameIsExact) {
    const std::vector<fixed_key_namest> names = fixed_key_names();
    EXPECT_EQ(names.size(), 130u + 40u + 104u + 254u);
    for (const auto &fixed : names) {
        interface_key key = interface_key::NONE;
        ASSERT_TRUE(interface_key_from_token(fixed.token, key)) << fixed.token;
        EXPECT_EQ(interface_key_name_or_none(static_cast<int32_t>(key)), fixed.name) << fixed.token;
        int32_t holders = 0;
        for (const auto &[code, name] : interface_key_names.forward)
            holders += name == fixed.name;
        EXPECT_EQ(holders, fixed.name.rfind("Hotkey: Building, Furn, ", 0) == 0 ? 2 : 1) << fixed.name;
    }
}

} // namespace
