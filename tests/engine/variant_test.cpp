/*
 * Pins down how Variant is built, compared, printed, narrowed and copied. The pointer rules are
 * checked at compile time, so breaking one stops the build instead of failing a test.
 */
#include "engine/core/variant.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/node.h"

// A pointer would silently become `true`; only text pointers make a Variant (of their text).
static_assert(!std::is_constructible_v<engine::Variant, engine::Node*>);
static_assert(!std::is_constructible_v<engine::Variant, const int*>);
static_assert(std::is_constructible_v<engine::Variant, const char*>);

using engine::Variant;

TEST(Variant, NumbersCompareByValueAcrossStorage) {
    EXPECT_EQ(Variant(3), Variant(3.0));
    EXPECT_NE(Variant(3), Variant(3.5));
    // A bool stays a kind of its own, although C++ would turn true into 1.
    EXPECT_NE(Variant(1), Variant(true));
    EXPECT_NE(Variant("3"), Variant(3));
}

TEST(Variant, WholeNumbersPrintWithoutDecimalPart) {
    EXPECT_EQ(Variant(1.0).toString(), "1");
    EXPECT_EQ(Variant(-80.0).toString(), "-80");
    EXPECT_EQ(Variant(0.5).toString(), "0.5");
    EXPECT_EQ(Variant(0.1).toString(), "0.1");
}

TEST(Variant, HostileRealsDoNotOverflowIntegers) {
    // Out of range for an int, so the caller's fallback comes back; 3.9 fits and loses its
    // fraction.
    EXPECT_EQ(Variant(1e308).toInt(-1), -1);
    EXPECT_EQ(Variant(3.9).toInt(), 3);
}

TEST(Variant, ListsAndMapsCopyDeeply) {
    Variant a(engine::VariantList{1, 2});
    Variant b = a;
    b.list().push_back(3);
    EXPECT_EQ(a.toList().size(), 2u);
    EXPECT_EQ(b.toList().size(), 3u);
    Variant m;
    // Asking an empty Variant for its map turns it into one.
    m.map()["k"] = "v";
    EXPECT_EQ(m.toMap().at("k"), Variant("v"));
    EXPECT_TRUE(Variant(5).toList().empty());
}
