/*
 * Hands argument lists to parseCommandLine and reads back one result holding both the filled
 * options and an error text, which is empty when the arguments were accepted.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using app::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    const auto r =
        parseCommandLine({"--screenshot", "a.png", "--size", "1920x1080", "--after", "1.5", "--seed", "9",
                          "--language", "6", "--mobile", "--data-dir", "/tmp/x", "--assets", "as"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.screenshot, "a.png");
    // The one argument 1920x1080 is split at the x into width and height.
    EXPECT_EQ(r.options.width, 1920);
    EXPECT_EQ(r.options.height, 1080);
    EXPECT_DOUBLE_EQ(r.options.after, 1.5);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_EQ(r.options.language, 6);
    EXPECT_TRUE(r.options.mobile);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.assetsDir, "as");
    // A play script implies headless although --headless is not among the arguments.
    EXPECT_TRUE(parseCommandLine({"--play", "s.play"}).options.headless);
}

TEST(CommandLine, BadInputGivesOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        // Only a fragment that must occur somewhere in the message, so the wording around it may
        // change. The values 10x10 and 7 are well formed but out of range, and must be refused
        // like unreadable ones.
        const char* error;
    } cases[] = {
        {{"--size", "big"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "--size wants WIDTHxHEIGHT"},
        {{"--language", "7"}, "--language wants 0 to 6"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--after", "soon"}, "--after wants a number of seconds"},
        {{"--play"}, "--play needs a value"},
        {{"--fly"}, "unknown option '--fly'"},
        {{"--play", "a", "--screenshot", "b"}, "do not go together"},
        {{"--keep-saves", "k"}, "give --play FILE"},
        {{"--frame-log", "f", "--headless"}, "--frame-log times a window"},
        {{"--sweep-saves", "k", "--play", "a"}, "--sweep-saves does not go with --play"},
    };
    for (const auto& c : cases) {
        const auto r = parseCommandLine(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}
