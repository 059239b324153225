#include "raws/vocabulary/path_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(PathNames, GoalAndStationNamesReplaceTheText) {
    struct casest {
        void (*write)(int16_t, std::string &);
        int16_t value;
        const char *want;
    };
    const casest cases[] = {
        {path_goal_name, 0, "Come to Job Building"},
        {path_goal_name, 3, "Conflict Defense"},
        {path_goal_name, 4, "Adventure Move"},
        {path_goal_name, 9, "Owner"},
        {path_goal_name, 96, "Sparring Site"},
        {path_goal_name, 97, "Nonsense"},
        {path_goal_name, 98, "Seek Artifact"},
        {path_goal_name, 130, "Chase Opponent"},
        {path_goal_name, 151, "Chase Opponent (Same Square)"},
        {path_goal_name, 162, "Undead Hunt"},
        {path_goal_name, 168, "Return Colony To Install"},
        {path_goal_name, 169, "Nonsense"},
        {path_goal_name, 170, "Seek Blood Suck Victim"},
        {path_goal_name, 176, "Site Walk"},
        {path_goal_name, 181, "Charge Attack"},
        {path_goal_name, 188, "Prayer"},
        {path_goal_name, 203, "Grab Toy"},
        {path_goal_name, 204, "Nonsense"},
        {path_goal_name, -1, "None"},
        {path_goal_name, -2, "Nonsense"},
        {path_goal_name, -32768, "Nonsense"},
        {path_goal_name, 32767, "Nonsense"},
        {unit_station_name, 0, "Nonsense"},
        {unit_station_name, 1, "Dungeon Commander"},
        {unit_station_name, 3, "Undead Hunt"},
        {unit_station_name, 15, "Owner"},
        {unit_station_name, 41, "Wait Order"},
        {unit_station_name, 42, "Nonsense"},
        {unit_station_name, -1, "None"},
        {unit_station_name, -2, "Nonsense"},
    };
    for (const casest &c : cases) {
        std::string text = "previous text";
        c.write(c.value, text);
        EXPECT_EQ(text, c.want) << c.value;
    }
}
