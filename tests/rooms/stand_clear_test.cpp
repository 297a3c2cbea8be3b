// Where the hero walks to for a hotspot, he never stands on another character or right in front of
// one: his feet stay outside the ground a character covers (the width of its picture, from a little
// behind its feet to a little in front of them).

#include "room_kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/shell/state/room_names.h"
#include "shown_pictures.h"

namespace {

class StandClear : public roomkit::RoomKit {
  protected:
    StandClear() : RoomKit({1920, 1080}, false) {}

    // Enters every room the hero walks in, in turn, and hands it over.
    template <class Visit>
    void forEachRoomWithAFloor(Visit visit) {
        for (const std::string_view name : game::roomArray) {
            const std::string roomName(name);
            if (roomName == "Nav50") continue;
            SCOPED_TRACE(roomName);
            game::RoomFrame& room = enter(roomName);
            if (room.heroWalksOnFloor()) visit(roomName, room);
        }
    }
};

// Stand points known to put the hero in front of a character, still to be moved; remove an entry as
// its room's stand point moves.
const std::vector<std::string> kKnownInFront = {};

TEST_F(StandClear, TheHeroNeverStandsOnOrInFrontOfACharacter) {
    // A character's ground: its picture's width less a tenth at each side, from this far behind its feet
    // to this far in front of them.
    constexpr double kBehind = 60.0, kInFront = 160.0;
    forEachRoomWithAFloor([&](const std::string& roomName, game::RoomFrame& room) {
        struct Ground {
            std::string who;
            engine::Rect area;
        };
        std::vector<Ground> characters;
        std::vector<const game::HotspotBase*> spots;
        room.forEachChild([&](const engine::Node& child) {
            const auto* spot = child.getNodeAs<game::HotspotBase>(".");
            if (!spot || !spot->isVisible()) return;
            spots.push_back(spot);
            if (!roomkit::isCharacter(*spot)) return;
            // The ground is the figure's where the character has one, else the whole character's.
            const auto* figure = spot->getNodeAs<engine::Node2D>("figure");
            if (!figure) figure = spot->getNodeAs<engine::Node2D>("sprite/figure");
            if (!figure) figure = spot;
            if (!figure->isVisibleInTree()) return;
            const engine::Rect box = roomkit::shownPicturesBox(
                *figure, [](const engine::Sprite& p) { return p.globalTransform(); });
            const double inset = box.size.x / 10.0;
            characters.push_back({spot->name(),
                                  {{box.position.x + inset, box.end().y - kBehind},
                                   {box.size.x - 2.0 * inset, kBehind + kInFront}}});
        });
        for (const game::HotspotBase* spot : spots) {
            if (!spot->getNode("movepos")) continue;
            const bool known = std::find(kKnownInFront.begin(), kKnownInFront.end(),
                                         roomName + " " + spot->name()) != kKnownInFront.end();
            const engine::Vec2 feet = spot->globalPosition() + spot->standPoint();
            for (const Ground& character : characters) {
                const engine::Rect& g = character.area;
                const bool on = feet.x > g.position.x && feet.x < g.end().x && feet.y > g.position.y &&
                                feet.y < g.end().y;
                EXPECT_FALSE(on && !known) << "for " << spot->name() << " the hero stands at (" << feet.x
                                           << ", " << feet.y << "), on or in front of " << character.who;
            }
        }
    });
}

// Nor, standing there, does he hide a face: drawn in front of a character, his pictures cover at most a
// little of its head.
TEST_F(StandClear, TheHeroHidesNoFaceWhereHeStands) {
    constexpr double kMostCovered = 0.25;  // of a head's box
    forEachRoomWithAFloor([&](const std::string&, game::RoomFrame& room) {
        struct Face {
            std::string who;
            engine::Rect box;
            int z;
        };
        std::vector<Face> faces;
        std::vector<const game::HotspotBase*> spots;
        room.forEachChild([&](const engine::Node& child) {
            const auto* spot = child.getNodeAs<game::HotspotBase>(".");
            if (!spot || !spot->isVisible()) return;
            if (spot->getNode("movepos")) spots.push_back(spot);
            if (!roomkit::isCharacter(*spot)) return;
            auto find = [&](auto&& self, const engine::Node& n) -> void {
                const auto* drawn = n.getNodeAs<engine::Node2D>(".");
                if (drawn && !drawn->isVisible()) return;
                if (n.name() == "head" && drawn) {
                    faces.push_back({spot->name(),
                                     roomkit::shownPicturesBox(
                                         *drawn, [](const engine::Sprite& p) { return p.globalTransform(); }),
                                     spot->zIndex()});
                    return;
                }
                n.forEachChild([&](const engine::Node& c) { self(self, c); });
            };
            find(find, *spot);
        });
        for (const game::HotspotBase* spot : spots) {
            hero().setGlobalPosition(spot->globalPosition() + spot->standPoint());
            hero().calculateScale();
            clock().run(0.05);
            const engine::Rect body = roomkit::shownPicturesBox(
                hero(), [](const engine::Sprite& p) { return p.globalTransform(); });
            for (const Face& face : faces) {
                if (hero().zIndex() < face.z) continue;  // drawn behind the character
                const double w =
                    std::min(body.end().x, face.box.end().x) - std::max(body.position.x, face.box.position.x);
                const double h =
                    std::min(body.end().y, face.box.end().y) - std::max(body.position.y, face.box.position.y);
                const double covered = w > 0 && h > 0 ? w * h / (face.box.size.x * face.box.size.y) : 0.0;
                EXPECT_LE(covered, kMostCovered) << "for " << spot->name() << " the hero covers "
                                                 << int(covered * 100) << "% of " << face.who << "'s head";
            }
        }
    });
}

}  // namespace
