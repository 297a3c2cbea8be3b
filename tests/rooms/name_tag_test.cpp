// The topic menu's name tag holds its words inside its frame in every language, measured as the font
// draws them: the longest names (German, Polish) are wider than their count of letters makes them.

#include "room_kit.h"

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/nine_patch.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/text/translations.h"

namespace {

class NameTag : public roomkit::RoomKit {
  protected:
    NameTag() : RoomKit({1920, 1080}, false) {}
};

TEST_F(NameTag, EveryNameStandsInsideItsFrameInEveryLanguage) {
    struct Menu {
        const char* room;
        const char* from;
        long long code;
    };
    // Franco, the count, the doorkeeper and Andrew: the names of people the hero talks to.
    const std::vector<Menu> menus = {{"Nav_CastleBedroom", "Nav_Tutorial", 4002},
                                     {"Nav_CastleBedroom", "Nav_Tutorial", 4012},
                                     {"Nav_CityPub", "Nav_CityShop", 4007},
                                     {"Nav_CitySecret", "Nav_CityPub", 4002}};
    state().BG_CastleBedroom_GameStartCutscene = 1;
    state().BG_CastleBedroom_start = 1;
    state().BG_CityPub_start = 1;
    state().BG_CitySecret_start = 1;
    auto* menu = root().getNodeAs<game::TopicMenu>("nav/dialogInterface");
    ASSERT_NE(menu, nullptr);
    for (int language = 0; language < game::kLanguageCount; ++language) {
        game::applyLanguageChoice(root(), language);
        clock().run(0.1);
        for (const Menu& m : menus) {
            SCOPED_TRACE(std::string(m.room) + " " + std::to_string(m.code) + ", language " +
                         std::to_string(language));
            game::RoomFrame& room = enter(m.room, m.from);
            ASSERT_TRUE(skipThrough(30.0));
            menu->activate(room, m.code);
            clock().run(0.5);
            const auto* label = menu->getNodeAs<engine::Label>("NamePos/Label");
            const auto* frame = menu->getNodeAs<engine::NinePatch>("NamePos/Backdrop");
            ASSERT_TRUE(label && frame);
            ASSERT_FALSE(label->text().empty());
            // The words as drawn, centred in the label's box, with their outline.
            const double drawn = label->layout().width + 2.0 * label->outlineSize();
            const double wordsLeft = label->position().x + (label->size().x - drawn) / 2.0;
            const double inner = frame->position().x + frame->marginLeft();
            const double innerEnd = frame->position().x + frame->size().x - frame->marginRight();
            EXPECT_GE(wordsLeft, inner - 0.5)
                << "\"" << label->text() << "\" runs over the frame's left edge";
            EXPECT_LE(wordsLeft + drawn, innerEnd + 0.5)
                << "\"" << label->text() << "\" runs over the frame's right edge";
            menu->makeHiddenNoTouch();
            clock().run(0.5);
        }
    }
}

}  // namespace
