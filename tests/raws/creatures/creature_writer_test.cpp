#include "raws/creatures/creature_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"

namespace {

creature_rawst &creature_writer_test_add(creature_raw_listst &list, const std::string &id, bool generated,
                                         std::vector<std::string> raws) {
    creature_rawst &creature = test_add_creature(list, id);
    if (generated)
        flagarray_set(creature.flags, creature_flag_generated);
    creature.raws = std::move(raws);
    return creature;
}

} // namespace

TEST(CreatureWriter, NoGeneratedCreatureLeavesTheLayersAlone) {
    creature_raw_listst list;
    creature_writer_test_add(list, "TOAD", false, {"[NAME:toad:toads:toad]"});
    std::vector<raw_layert> layers{{"kept"}};
    creature_raws_write_layer(list, layers);
    EXPECT_EQ(layers, (std::vector<raw_layert>{{"kept"}}));
}

TEST(CreatureWriter, GeneratedCreaturesInRaceOrderWithTheirTokensUnchanged) {
    creature_raw_listst list;
    creature_writer_test_add(list, "FIRST", true, {"[GENERATED]", "[FREQUENCY:5]", "[CASTE:FEMALE]"});
    creature_writer_test_add(list, "PLAIN", false, {"[FREQUENCY:50]"});
    creature_writer_test_add(list, "EMPTY", true, {});
    std::vector<raw_layert> layers;
    creature_raws_write_layer(list, layers);
    const std::vector<raw_layert> expected = {
        {"creature_layer", "[OBJECT:CREATURE]", "[CREATURE:FIRST]", "[GENERATED]", "[FREQUENCY:5]",
         "[CASTE:FEMALE]"},
        {"creature_layer", "[OBJECT:CREATURE]", "[CREATURE:EMPTY]"},
    };
    EXPECT_EQ(layers, expected);
}
