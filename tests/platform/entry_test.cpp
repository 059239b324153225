#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/entry.h"

namespace {

std::string rebuild(std::vector<std::string> args) {
    args.insert(args.begin(), "kravmor");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    return rebuild_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, ArgumentsAreQuotedUnlessTheyAreOptions) {
    EXPECT_EQ(rebuild({}), "");
    std::string line = rebuild({"-gen", "7", "RANDOM"});
    EXPECT_EQ(line, "-gen \"7\" \"RANDOM\" ");
    EXPECT_EQ(line.size(), 18u);
    EXPECT_EQ(rebuild({"", "a"}), "\"a\" ");
    EXPECT_EQ(rebuild({"say \"hi\""}), "\"say \"hi\"\" ");
}

uint32_t refused_below = 0;
bool begin_period(uint32_t period) {
    return period >= refused_below;
}

TEST(TimerPeriod, TheFirstAcceptedPeriodIsKept) {
    refused_below = 1;
    EXPECT_EQ(timer_period_acquire(begin_period), 1u);
    refused_below = 2;
    EXPECT_EQ(timer_period_acquire(begin_period), 2u);
}

} // namespace
