#include <gtest/gtest.h>

#include "core/item_type_noun.h"
#include "support/noun_world.h"

namespace {

class ItemTypeNoun : public NounWorld {
protected:
    void TearDown() override {
        item_noun_find_item_state = saved_lookup;
        NounWorld::TearDown();
    }
    const item_noun_statest *(*saved_lookup)(int32_t) = item_noun_find_item_state;

    static std::string noun(int16_t type, int16_t mat_type, int32_t mat_index, int32_t count, int32_t flags = 0,
                            int32_t category = 0, int16_t subtype = -1, bool artifact = false, int32_t flags2 = 0,
                            int32_t item_id = -1) {
        std::string out = "old";
        item_type_noun(out, type, subtype, mat_type, mat_index, count, flags, false, artifact, -1, item_id, true,
                       category, flags2);
        return out;
    }
};

constexpr int16_t oak = 419, creature = 19;

TEST_F(ItemTypeNoun, PhrasesByTypeMaterialAndCount) {
    struct Case {
        int16_t type, mat_type;
        int32_t mat_index, count, flags, category;
        const char *want;
    } cases[] = {
        {9, oak, 0, 1, 0, 0, "oak chair"}, // a chair of plant material is a chair
        {9, oak, 0, 0, 0, 0, "oak chairs"},
        {9, oak, 0, -1, 0, 0, "oak chairs"},
        {9, oak, 0, 5, 0, 0, "oak chairs [5]"},
        {9, 0, 0, 1, 0, 0, "iron throne"}, // of anything else a throne
        {9, -1, -1, 2, 0, 0, "thrones [2]"},
        {4, 0, 1, 1, 0, 0, "granite boulder"}, // boulders: the stone name, never "s"
        {4, 0, 1, 3, 0, 0, "granite boulder [3]"},
        {4, -1, -1, 1, 0, 0, "stones"},
        {4, 0, 0, -1, 0, 0, "iron"},
        {21, 0, 0, 1, 0, 0, "iron sarcophagus"},
        {21, 0, 0, 2, 0, 0, "iron sarcophagi [2]"},
        {21, oak, 0, 2, 0, 0, "oak caskets [2]"},
        {21, 0, 1, 1, 0, 0, "granite coffin"},
        {30, -1, -1, 1, 0, 0, "boxes and bag"},
        {30, -1, -1, 4, 0, 0, "boxes and bags [4]"},
        {30, 0, 2, 2, 0, 0, "crystal boxes [2]"},
        {30, 0, 1, 1, 0, 0, "granite coffer"},
        {30, 0, 0, 1, 0, 0, "iron chest"},
        {30, -1, -1, 1, 0, 0x10, "leather bag"},
        {47, creature, 0, -1, 0, 0, "cow flesh chop"}, // not "chops" for the plural without count
        {47, creature, 0, 2, 0, 0, "cow flesh chops [2]"},
        {47, -1, -1, 1, 0x104, 0, "rotten preserved meat"},
        {25, -1, -1, 1, 0, 0, "armor"},
        {25, -1, -1, 3, 0, 0, "suits of armor [3]"},
        {25, -1, -1, -1, 0, 0, "armor"},
        {91, -1, -1, 1, 0, 0, "item"},
        {91, 0, 0, 2, 0, 0, "iron items [2]"},
        {-1, -1, -1, -1, 0, 0, "items"},
        {52, 0, 0, 1, 0, 0, "iron "}, // seeds of no plant: the adjective alone
        {52, oak, 0, 2, 0, 0, "oak seeds [2]"},
        {0, 0, 0, 1, 0, 0, "iron bars"},
        {0, 0, -1, 1, 0, 0, "metal bars"},
        {0, 7, 1, 1, 0, 0, "charcoal"},
        {0, 7, 0, 1, 0, 0, "coke"},
        {0, -1, -1, 3, 0, 0, "bars [3]"},
        {3, 0, 3, 1, 0, 0, "rough rubies"},
        {1, 0, 3, 2, 0, 0, "rubies [2]"},
        {1, 0, -1, 1, 0, 0, "gems"},
        {5, oak, 0, 1, 0, 0, "oak logs"},
        {5, oak, 0, 1, 0x20, 0, "oak"},
        {5, -1, -1, 1, 0, 0, "logs"},
        {6, 0, 2, 1, 0, 0, "crystal portal"},
        {16, 0, 2, 2, 0, 0, "crystal terrariums [2]"},
        {10, -1, -1, 1, 0, 0x4, "cloth rope"},
        {11, 0, 2, 1, 0, 0, "crystal vial"},
        {12, oak, 0, 1, 0, 0, "oak cup"},
        {12, 0, 1, 1, 0, 0, "granite mug"},
        {12, 0, 0, 1, 0, 0, "iron goblet"},
        {45, -1, -1, 2, 0, 0x200, "teeth [2]"},
        {45, -1, -1, 1, 0x100, 0x20, "rotten bone"},
        {45, -1, -1, 2, 0, 0, "body parts [2]"},
        {46, 0, 0, 1, 0x100, 0, "Rotten cow Chunk"},
        {46, 0, 0, 2, 0, 0, "cow Chunks [2]"},
        {48, 0, 0, 1, 0, 0, "cow, \x0c"}, // race and caste in the material fields
        {49, -1, -1, 1, 0, 0, "raw fish"},
        {50, 0, -1, 2, 0, 0, "live cows [2]"},
        {51, -1, -1, 1, 0, 0, "small tame animal"},
        {53, oak, 0, 2, 0x100, 0, "withered oaks [2]"},
        {55, -1, -1, 1, 0, 0, "leaf"},
        {55, -1, -1, 2, 0, 0, "leaves [2]"},
        {56, 0, 0, 1, 0, 0, "iron strands"},
        {56, -1, -1, 2, 0x200, 0x8, "silk webs [2]"},
        {58, 0, 0, 2, 0, 0, "totems [2]"},
        {68, -1, -1, 2, 0, 0, "drinks [2]"},
        {68, 0, 0, 1, 0, 0, "molten iron"},
        {69, -1, -1, 2, 0, 0, "powder [2]"},
        {71, -1, -1, 2, 0, 0, "prepared meals [2]"},
        {75, 0, 1, 1, 0, 0, "small granite rock"},
        {82, 0, 0, 2, 0, 0, "iron crutches [2]"},
        {90, oak, 0, 1, 0, 0, "oak branch"},
        {84, -1, -1, 1, 0, 0, "limb/body cast"},
        {84, 0, 0, 1, 0, 0, "iron limb/body cast"},
        {86, 0, 1, 1, 0, 0, "granite slab"},
        {88, oak, 0, 1, 0, 0, "oak-bound codex"},
        {88, -1, -1, 2, 0, 0, "codices [2]"},
        {89, oak, 0, 3, 0, 0, "oak sheet [3]"},
        {43, -1, -1, 2, 0, 0, "large gems [2]"},
        {43, 0, 0, 1, 0, 0, "large iron"},
        {76, 0, 2, 1, 0, 0, "crystal tube"},
        {66, 0, 0, 2, 0, 0, "iron mechanisms [2]"},
        {27, -1, -1, 2, 0, 0, "shields/bucklers [2]"},
        {19, 0, 0, 1, 0, 0, "iron animal trap"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(noun(c.type, c.mat_type, c.mat_index, c.count, c.flags, c.category), c.want)
            << "type " << c.type << " count " << c.count;
}

TEST_F(ItemTypeNoun, GemsGrownAndAppend) {
    EXPECT_EQ(noun(43, 0, 3, 1, 0, 0, -1, true), "perfect ruby");
    EXPECT_EQ(noun(43, 0, 3, 2), "large rubies [2]");
    EXPECT_EQ(noun(9, oak, 0, 1, 0, 0, -1, false, 0x4), "grown oak chair");

    std::string out = "a ";
    item_type_noun(out, 9, -1, oak, 0, 1, 0, true, false, -1, -1, false, 0, 0);
    EXPECT_EQ(out, "a oak chair");
    item_type_noun(out, 9, -1, oak, 0, 1, 0, false, false, -1, -1, false, 0, 0);
    EXPECT_EQ(out, "oak chair");
}

TEST_F(ItemTypeNoun, DefinitionsGiveTheirWords) {
    itemdef_read_raws({"item_test", "[OBJECT:ITEM]", "[ITEM_WEAPON:SWORD][NAME:short sword:short swords][ADJECTIVE:fine]",
                       "[ITEM_ARMOR:MAIL][NAME:mail shirt:mail shirts][PREPLURAL:heaps of][CHAIN_METAL_TEXT]",
                       "[MATERIAL_PLACEHOLDER:plain]"},
                      false);

    EXPECT_EQ(noun(24, 0, 0, 1, 0, 0, 0), "fine iron short sword");
    EXPECT_EQ(noun(24, 0, 0, 2, 0, 0, 0), "fine iron short swords [2]");
    EXPECT_EQ(noun(24, 0, 0, 1, 0, 0, 1), "iron weapon"); // no such subtype
    EXPECT_EQ(noun(25, 0, 0, 3, 0, 0, 0), "heaps of iron chain mail shirts [3]");
    EXPECT_EQ(noun(25, -1, -1, 1, 0, 0, 0), "plain mail shirt");
}

const item_noun_statest *noun_test_item_state(int32_t id) {
    static item_noun_statest liquid;
    liquid.contaminants = {{13, -1, 0}, {0, 0, 0}, {0, 1, 1}, {0, 2, 0}, {18, -1, 0}};
    static item_noun_statest glove;
    glove.handedness = 2;
    static item_noun_statest cast;
    cast.cast_texts = {"leg", "Odren's"};
    static item_noun_statest sign;
    sign.inscription = 26;
    switch (id) {
    case 1:
        return &liquid;
    case 2:
        return &glove;
    case 3:
        return &cast;
    case 4:
        return &sign;
    default:
        return nullptr;
    }
}

TEST_F(ItemTypeNoun, TheItemsOwnStateJoinsThePhrase) {
    item_noun_find_item_state = noun_test_item_state;
    EXPECT_EQ(noun(72, 0, 0, 1, 0, 0, -1, false, 0, 1),
              "vomitous stagnant molten iron laced with iron, molten granite and crystal");
    EXPECT_EQ(noun(74, 0, 0, 1, 0, 0, -1, false, 0, 1),
              "vomitous dirty iron laced with iron, molten granite and crystal");
    EXPECT_EQ(noun(29, 0, 0, 1, 0, 0, -1, false, 0, 2), "iron left handwear");
    EXPECT_EQ(noun(84, 0, 0, 2, 0, 0, -1, false, 0, 3), "Odren's leg casts [2]");
    EXPECT_EQ(noun(84, 0, 0, 1, 0, 0, -1, false, 0, 9), "limb/body cast"); // an id that finds no item
    EXPECT_EQ(noun(86, 0, 1, 1, 0, 0, -1, false, 0, 4), "granite tavern sign");
}

} // namespace
