#include "platform/command_line_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/entry.h"

namespace {

command_line_optionsst command_line_parse(const std::string &line) {
    command_line_optionsst options;
    command_line_parse(options, line);
    return options;
}

// The command line as the program entry rebuilds it from the arguments.
std::string rebuilt(std::vector<std::string> args) {
    args.insert(args.begin(), "kravmor");
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    return rebuild_command_line(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLineParse, GenOptionValues) {
    struct parse_case {
        std::vector<std::string> args;
        int32_t world;
        bool seed_given;
        uint32_t seed;
        bool title_given;
        std::string title;
    };
    const parse_case cases[] = {
        {{}, -1, false, 0, false, ""},
        {{"-gen", "7"}, 7, false, 0, false, ""},
        {{"-gen", "7", "RANDOM", "NONE"}, 7, false, 0, false, ""},
        {{"-gen", "3", "12345"}, 3, true, 12345, false, ""},
        {{"-gen", "3", "0x10", "NONE"}, 3, true, 16, false, ""},
        {{"-gen", "3", "010", "Small Island"}, 3, true, 8, true, "Small Island"},
        {{"-gen", "12", "RANDOM", "Long", "extra"}, 12, false, 0, true, "Long"},
        {{"--gen", "5"}, 5, false, 0, false, ""},
        {{"-GEN", "5"}, -1, false, 0, false, ""},
        {{"-other", "5", "-gen", "6"}, 6, false, 0, false, ""},
        {{"-gen", "many"}, 0, false, 0, false, ""},
        {{"-gen"}, -1, false, 0, false, ""},
        {{"-gen", "", "9"}, 9, false, 0, false, ""}, // an empty argument is left out
    };
    for (const parse_case &c : cases) {
        const std::string line = rebuilt(c.args);
        SCOPED_TRACE(line);
        command_line_optionsst options = command_line_parse(line);
        EXPECT_EQ(options.command_line, line);
        EXPECT_EQ(options.world_number, c.world);
        EXPECT_EQ(options.seed_given, c.seed_given);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.parameter_set_title_given, c.title_given);
        EXPECT_EQ(options.parameter_set_title, c.title);
    }
}

TEST(CommandLineParse, OptionTextsAreTheRunsBetweenDashes) {
    command_line_optionsst options = command_line_parse(rebuilt({"-gen", "7", "RANDOM", "NONE"}));
    EXPECT_EQ(options.option_texts, std::vector<std::string>{"gen \"7\" \"RANDOM\" \"NONE\" "});
    // Leading, doubled and trailing dashes make nothing.
    EXPECT_EQ(command_line_parse("--a--b-").option_texts, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(command_line_parse("---").option_texts.empty());
}

TEST(CommandLineParse, DashInsideAQuotedTitleCutsIt) {
    command_line_optionsst options = command_line_parse(rebuilt({"-gen", "2", "RANDOM", "Big-World"}));
    EXPECT_EQ(options.world_number, 2);
    EXPECT_TRUE(options.parameter_set_title_given);
    EXPECT_EQ(options.parameter_set_title, "Big");
    ASSERT_EQ(options.option_texts.size(), 2u);
    EXPECT_EQ(options.option_texts[1], "World\" ");
}

TEST(CommandLineParse, UnquotedValuesAndClosingQuoteMissing) {
    command_line_optionsst options = command_line_parse("-gen 4 0x1F Small");
    EXPECT_EQ(options.world_number, 4);
    EXPECT_EQ(options.seed, 31u);
    EXPECT_EQ(options.parameter_set_title, "Small");
    options = command_line_parse("-gen \"8\" \"RANDOM\" \"Open end");
    EXPECT_EQ(options.world_number, 8);
    EXPECT_EQ(options.parameter_set_title, "Open end");
    // A world number beyond int32 stops at its end instead of wrapping.
    EXPECT_EQ(command_line_parse("-gen 99999999999").world_number, INT32_MAX);
}
