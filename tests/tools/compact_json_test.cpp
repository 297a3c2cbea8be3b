/*
 * Fixes the canonical JSON layout as exact text, together with what parseDocument refuses and what
 * sameContent counts as equal. Valid inputs are parsed, written and compared character by
 * character, then the expected text goes through the same path to show that it reproduces itself.
 * A change to the writer's spacing, line breaks or member order therefore shows up here first.
 */
#include "tools/scene_format/compact_json.h"

#include <gtest/gtest.h>

namespace {

using scene_format::parseDocument;
using scene_format::toCanonicalText;

struct Case {
    const char* what;
    const char* input;
    const char* canonical;
};

// Each expected text ends in one newline, and raw strings keep the inputs free of C++ escapes. In
// the third case "length" moves ahead of "tracks", and "props" ahead of "animations", because
// lists of objects go last.
const Case kCases[] = {
    {"a node without lists of objects is one line, props and points inline",
     R"({"name":"Hero","type":"Sprite","props":{"position":[10,-20.5],"modulate":[1,0.85,0.6,0.55]}})",
     "{\"name\": \"Hero\", \"type\": \"Sprite\", \"props\": {\"position\": [10, -20.5], \"modulate\": [1, "
     "0.85, "
     "0.6, 0.55]}}\n"},
    {"children one per line, nested two spaces deeper",
     R"({"name":"Room","children":[{"name":"A","children":[{"name":"B"}]},{"name":"C"}]})",
     "{\"name\": \"Room\", \"children\": [\n"
     "  {\"name\": \"A\", \"children\": [\n"
     "    {\"name\": \"B\"}\n"
     "  ]},\n"
     "  {\"name\": \"C\"}\n"
     "]}\n"},
    {"the node's own members come first, its lists after them in their order",
     R"({"name":"anim","animations":[{"name":"walk","tracks":[{"path":"Legs","keys":[[0,true],[0.5,false]]}],"length":1}],"props":{"speed":2},"timers":[{"name":"t"}]})",
     "{\"name\": \"anim\", \"props\": {\"speed\": 2}, \"animations\": [\n"
     "  {\"name\": \"walk\", \"length\": 1, \"tracks\": [\n"
     "    {\"path\": \"Legs\", \"keys\": [[0, true], [0.5, false]]}\n"
     "  ]}\n"
     "], \"timers\": [\n"
     "  {\"name\": \"t\"}\n"
     "]}\n"},
    {"empty lists, lists of numbers and mixed lists stay inline",
     R"({"name":"L","children":[],"groups":["a","b"],"binds":[1,{"x":2}]})",
     "{\"name\": \"L\", \"children\": [], \"groups\": [\"a\", \"b\"], \"binds\": [1, {\"x\": 2}]}\n"},
    {"a document that is not an object", "[1,2,3]", "[1, 2, 3]\n"},
    {"text beyond ASCII is kept as it is, escapes only where JSON needs them",
     R"({"text":"Schlo\u00df \"Tür\"\n"})", "{\"text\": \"Schloß \\\"Tür\\\"\\n\"}\n"},
    {"numbers keep their kind: 949.0 stays a fraction, 1e3 reads back as 1000.0",
     R"({"p":[949.0,1e3,-0.5,3]})", "{\"p\": [949.0, 1000.0, -0.5, 3]}\n"},
};

TEST(CompactJson, WritesTheCanonicalFormAndIsStableOnIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto parsed = parseDocument(c.input);
        ASSERT_TRUE(parsed.document) << parsed.error;
        EXPECT_EQ(toCanonicalText(*parsed.document), c.canonical);

        // Second round, from the expected text itself: writing it again must change nothing, or
        // files would differ on each save.
        const auto again = parseDocument(c.canonical);
        ASSERT_TRUE(again.document) << again.error;
        // The writer may move members, so this comparison has to ignore their order.
        EXPECT_TRUE(scene_format::sameContent(*again.document, *parsed.document));
        EXPECT_EQ(toCanonicalText(*again.document), c.canonical);
    }
}

TEST(CompactJson, RefusesTextThatIsNotOneClearDocument) {
    // In turn: a text cut off in the middle, a key repeated at the top, a key repeated in a nested
    // object, and no text at all.
    const char* bad[] = {
        R"({"name": "Level", "children": [{"name": "Hero")",
        R"({"name": "Level", "type": "Node2D", "name": "Other"})",
        R"({"children": [{"props": {"x": 1, "x": 2}}]})",
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const auto parsed = parseDocument(text);
        EXPECT_FALSE(parsed.document);
        // A refusal must carry a message as well as an absent document.
        EXPECT_FALSE(parsed.error.empty());
    }
    // The same key in two sibling objects is fine.
    EXPECT_TRUE(parseDocument(R"([{"x": 1}, {"x": 2}])").document);
}

TEST(CompactJson, SameContentIgnoresMemberOrderOnly) {
    const auto a = parseDocument(R"({"name": "A", "props": {"x": 1, "y": [1, 2]}})").document;
    const auto reordered = parseDocument(R"({"props": {"y": [1, 2], "x": 1}, "name": "A"})").document;
    // Differs from the first only in the order of array elements, [2, 1] for [1, 2], and that is
    // content.
    const auto swapped = parseDocument(R"({"name": "A", "props": {"x": 1, "y": [2, 1]}})").document;
    EXPECT_TRUE(scene_format::sameContent(*a, *reordered));
    EXPECT_FALSE(scene_format::sameContent(*a, *swapped));
}

}  // namespace
