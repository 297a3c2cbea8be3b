/*
 * Parses configuration text with parseDevConfig and checks the switches and room it yields, or the
 * error, which is empty on success.
 */
#include "app/dev_config.h"

#include <gtest/gtest.h>

TEST(DevConfig, ReadsSwitchesAndTheRoomChooser) {
    // The second argument is only a name for messages; the text itself comes from the first.
    const auto r =
        app::parseDevConfig(R"({"DEBUG_MODE": true, "_Save": false, "room": "Nav_CityPub"})", "dev.json");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.config.switches.at("DEBUG_MODE"), true);
    EXPECT_EQ(r.config.switches.at("_Save"), false);
    EXPECT_EQ(r.config.room, "Nav_CityPub");
}

TEST(DevConfig, BadFilesGiveOneClearLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"languageSelected": true})", "'languageSelected' is not a switch"},
        {R"({"HideArea": 1})", "'HideArea' wants true or false"},
        // A key with a line break or a terminal escape in it stays on the one line of the error.
        {R"({"a\nb\u001b[2J": true})", "'a\\nb\\u001b[2J' is not a switch"},
        {R"({"room": "../../etc/passwd"})", "\"room\" must be one of the eighteen room names"},
    };
    for (const auto& c : cases) {
        const auto r = app::parseDevConfig(c.text, "dev.json");
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " said: " << r.error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message opens with the file's name.
        EXPECT_EQ(r.error.rfind("dev.json: ", 0), 0u);
    }
    // A file that cannot be opened is reported through the same error field.
    EXPECT_NE(app::readDevConfig("/no/such/file.json").error.find("cannot be read"), std::string::npos);
}
