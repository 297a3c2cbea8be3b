/*
 * Carries a menu from opening to closing. activate asks the room for a choice and stores it, and
 * the slots, buttons and name tag are then built from that stored copy. A press arrives through a
 * handler connected by name and either steers the boss-fight room or requests a spoken line, after
 * which the menu closes. Slots and name tag last from one menu to the next, while buttons are made
 * at each opening and freed at closing. Closing also clears the connection flags, without which
 * the next buttons would not be connected.
 */
#include "game/interaction/topic_menu/topic_menu.h"

#include <algorithm>

#include "engine/canvas/label.h"
#include "engine/canvas/nine_patch.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_button.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_loader.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_layout.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Node2D;
using engine::Vec2;

namespace {

constexpr const char* kSlotGroup = "dialogSlot";
constexpr const char* kButtonGroup = "buttonTouch";
constexpr double kButtonSide = 200;  // a button made in code when its scene is missing

std::string slotPath(int i) {
    return "BG4/Position" + std::to_string(i) + "/DialogSlot";
}
std::string buttonName(int i) {
    return "ButtonTouch" + std::to_string(i);
}
std::string pressHandler(int i) {
    return "_on_ButtonTouch" + std::to_string(i) + "_pressed";
}

// A slot may have no player, since ensureChildren makes none; it then simply appears without
// movement.
void playIfThere(Node& slot, const std::string& animation) {
    if (auto* anim = slot.getNodeAs<engine::AnimationPlayer>("anim"); anim && anim->hasAnimation(animation))
        anim->play(animation);
}

}  // namespace

const ClassInfo& TopicMenu::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<TopicMenu, Node2D>("TopicMenu", [](ClassInfo& c) {
        c.field("_currentBG", &TopicMenu::_currentBG);
        c.field("passON", &TopicMenu::passON);
        c.field("_numberButtons", &TopicMenu::_numberButtons);
        c.field("_dialogPosNR", &TopicMenu::_dialogPosNR);
        c.field("_localPosition", &TopicMenu::_localPosition);
        // The setter discards its value, so the rows can be read by name but not changed that way.
        c.property(
            "dialogNR",
            +[](const TopicMenu& m) {
                engine::VariantList rows;
                for (long long r : m.dialogNR) rows.emplace_back(r);
                return engine::Variant(rows);
            },
            +[](TopicMenu&, engine::Variant) {});
        // Worked out from the slots' players at each read; a write is ignored here too.
        c.property(
            "_animDone", +[](const TopicMenu& m) { return engine::Variant(m.buttonsCameIn()); },
            +[](TopicMenu&, engine::Variant) {});
        c.bind("makeHidden", &TopicMenu::makeHidden);
        c.bind("makeHiddenNoTouch", &TopicMenu::makeHiddenNoTouch);
        // These five names must match what pressHandler builds, because addButton connects by that
        // string.
        c.bind("_on_ButtonTouch1_pressed", &TopicMenu::_on_ButtonTouch1_pressed);
        c.bind("_on_ButtonTouch2_pressed", &TopicMenu::_on_ButtonTouch2_pressed);
        c.bind("_on_ButtonTouch3_pressed", &TopicMenu::_on_ButtonTouch3_pressed);
        c.bind("_on_ButtonTouch4_pressed", &TopicMenu::_on_ButtonTouch4_pressed);
        c.bind("_on_ButtonTouch5_pressed", &TopicMenu::_on_ButtonTouch5_pressed);
    });
    return info;
}

TopicMenu::TopicMenu(std::string name) : Node2D(std::move(name)), near_(*this) {}
TopicMenu::~TopicMenu() = default;

// Replaces the table only: a tag already on show keeps its text until the next opening runs
// sizeNameTag.
void TopicMenu::receiveTexts(const LanguageTables& tables) {
    const auto& names = tables.interfaceTexts().topicMenuNames;
    translationsArray.assign(names.begin(), names.end());
}

void TopicMenu::ready() {
    ensureChildren();
    // Texts received before this point are kept; otherwise the names of a default-made
    // LanguageTables stand in.
    if (translationsArray.empty()) receiveTexts(LanguageTables{});
    makeHiddenNoTouch();
}

// Each part is looked up before it is made, so the scene's own nodes are kept and a second call
// adds nothing.
void TopicMenu::ensureChildren() {
    Node* bg4 = findChild("BG4");
    if (!bg4) bg4 = &addChild<Node2D>("BG4");
    for (int i = 1; i <= TopicMenuChoice::kMaxButtons; ++i) {
        const std::string position = "Position" + std::to_string(i);
        Node* place = bg4->findChild(position);
        if (!place) place = &bg4->addChild<Node2D>(position);
        Node* slot = place->findChild("DialogSlot");
        if (!slot) slot = &place->addChild<Node2D>("DialogSlot");
        // makeHidden finds the slots through this group, so a scene's slot that lacks it is added.
        if (!slot->isInGroup(kSlotGroup)) slot->addToGroup(kSlotGroup);
        if (!slot->findChild("Symbol")) slot->addChild<engine::Sprite>("Symbol");
    }
    Node* tag = findChild("NamePos");
    if (!tag) tag = &addChild<Node2D>("NamePos");
    if (!tag->findChild("Backdrop")) tag->addChild<engine::NinePatch>("Backdrop");
    if (!tag->findChild("Label")) tag->addChild<engine::Label>("Label");
}

Node2D* TopicMenu::slot(int i) const {
    return getNodeAs<Node2D>(slotPath(i));
}

// Looks for an intro still playing instead of counting finished ones, so a slot without a player
// counts as in, and a menu with no buttons gives true.
bool TopicMenu::buttonsCameIn() const {
    for (int i = 1; i <= _numberButtons; ++i) {
        const Node2D* s = slot(i);
        const auto* anim = s ? s->getNodeAs<engine::AnimationPlayer>("anim") : nullptr;
        if (anim && anim->isPlaying() && anim->currentAnimation() == "introAnimation") return false;
    }
    return true;
}

// A button queued for deletion can still be a child of its slot, so it is treated as gone already.
Node* TopicMenu::button(int i) const {
    const Node2D* s = slot(i);
    Node* b = s ? s->findChild(buttonName(i)) : nullptr;
    return b && !b->isQueuedForDeletion() ? b : nullptr;
}

// --- opening ---------------------------------------------------------------------------------------

void TopicMenu::activate(RoomScript& room, long long code) {
    // These three record the request even when the room then offers nothing; layOut later finds
    // the marker through bgObj_.
    bgObj_ = engine::NodeRef<RoomScript>(&room);
    _currentBG = room.name();
    passON = code;

    const std::optional<TopicMenuChoice> offered = room.topicMenu(code);
    if (!offered) {
        engine::logWarning("topic menu: " + room.name() + " offers no topics for " + std::to_string(code) +
                           " now; the step ends without a menu");
        // No menu will open to end the step, so its lock has to be released here.
        near_.lock().hideStop();
        return;
    }
    // Buttons still standing from a menu that was not closed go before the new ones come.
    if (isVisible()) makeHidden();
    // Replaced only after the old buttons are gone: makeHidden clears `connected`, and a flag left
    // set would make addButton skip the new button's signal.
    choice_ = *offered;
    openedInBossFight_ = !choice_.gargoyle.empty();
    // The first such room stays recorded through later menus; another takes its place only once
    // that one is gone.
    if (openedInBossFight_ && !bossNode_) bossNode_ = engine::NodeRef<RoomScript>(&room);

    // Slots 1 and 2 show the hero's own pictures unless the menu names others.
    const bool boss = openedInBossFight_;
    // The defaults are written into the stored choice, so layOut and readers of choice() see the
    // pictures in use.
    for (int i = 1; i <= 2; ++i) {
        std::string& picture = choice_.pictures[static_cast<std::size_t>(i - 1)];
        if (picture.empty())
            picture = boss ? (i == 1 ? "bat_icon.png" : "vimble_icon.png")
                           : (i == 1 ? "dialog1.png" : "dialog2.png");
    }
    _dialogPosNR = choice_.placement;
    _numberButtons = choice_.buttons;
    dialogNR = choice_.rows;

    layOut();
    if (Node* bg4 = findChild("BG4")) bg4->show();
    sizeNameTag();
    show();
    near_.walker().unlockable = true;  // a tap beside the buttons closes the menu
}

void TopicMenu::layOut() {
    RoomScript* room = bgObj_.get();
    // Placement 1 has no number in its path: 1 looks for positions/DialogPos, 2 for
    // positions/DialogPos2.
    const std::string marker =
        _dialogPosNR == 1 ? "positions/DialogPos" : "positions/DialogPos" + std::to_string(_dialogPosNR);
    const auto* at = room ? room->getNodeAs<Node2D>(marker) : nullptr;
    if (at) {
        setGlobalPosition(at->globalPosition());
        if (auto* tag = getNodeAs<Node2D>("NamePos")) {
            // The tag takes the nametag marker's offset from its parent as its own offset from the
            // menu; without that marker it sits at the menu's origin.
            const auto* nameAt = at->getNodeAs<Node2D>("DialogNametag");
            tag->setPosition(nameAt ? nameAt->position() : Vec2{});
        }
    } else {
        engine::logWarning("topic menu: " + _currentBG + " has no marker " + marker +
                           "; the menu stays where it was");
    }

    // The count must not exceed 5, since no places come back beyond that and the loop takes one
    // per button. Three buttons stand at x −230, 0 and 230, two at −115 and 115.
    const std::vector<Vec2> places = topicButtonPlaces(_numberButtons);
    for (int i = 1; i <= TopicMenuChoice::kMaxButtons; ++i) {
        Node2D* s = slot(i);
        if (!s) continue;
        auto* symbol = s->getNodeAs<engine::Sprite>("Symbol");
        if (i > _numberButtons) {
            // Clears what a larger menu left behind: after four buttons, a menu of two hides slots
            // 3 and 4 and drops their pictures.
            s->hide();
            if (symbol) symbol->setTexture("");
            continue;
        }
        const std::string& picture = choice_.pictures[static_cast<std::size_t>(i - 1)];
        // Slots 3 to 5 have no default picture, so an empty name leaves the texture the slot had.
        if (symbol && !picture.empty()) symbol->setTexture(kPictureFolder + picture);
        s->setPosition(places[static_cast<std::size_t>(i - 1)]);
        addButton(i, *s);
        s->show();
        playIfThere(*s, "introAnimation");
    }
}

void TopicMenu::addButton(int i, Node2D& slot) {
    std::unique_ptr<Node> made;
    // With no root or no loader the plain button is used without a warning; only a failed load is
    // logged.
    if (const engine::SceneLoader* scenes = near_.hasRoot() ? near_.root().sceneLoader() : nullptr) {
        engine::SceneLoadResult scene = scenes->load("Scenes/" + buttonName(i) + ".json");
        if (scene)
            made = std::move(scene.root);
        else
            engine::logWarning("topic menu: " + scene.error + "; a plain button stands in");
    }
    if (!made) {
        auto plain = std::make_unique<engine::TextureButton>();
        // Half a side back on both axes: the square runs from −100 to 100 and is centred on the
        // slot.
        plain->setPosition({-kButtonSide / 2, -kButtonSide / 2});
        plain->setSize({kButtonSide, kButtonSide});
        made = std::move(plain);
    }
    // Set whatever the scene calls its root, because button() searches by this name and makeHidden
    // by the group below.
    made->setName(buttonName(i));
    if (!made->isInGroup(kButtonGroup)) made->addToGroup(kButtonGroup);
    // The slot owns the button from here on; `made` has been moved from, so the rest works through
    // the reference.
    Node& b = slot.addChild(std::move(made));
    const auto index = static_cast<std::size_t>(i - 1);
    if (!connected[index]) {
        b.connect("pressed", *this, pressHandler(i));
        connected[index] = true;
    }
}

void TopicMenu::sizeNameTag() {
    const std::size_t label = static_cast<std::size_t>(choice_.nameLabel);
    // An index past the table gives an empty text, for which nameTagWidth returns nothing and the
    // backdrop keeps its size.
    const std::string text = label < translationsArray.size() ? translationsArray[label] : std::string();
    auto* name = getNodeAs<engine::Label>("NamePos/Label");
    if (name) name->setText(text);
    auto* backdrop = getNodeAs<engine::NinePatch>("NamePos/Backdrop");
    std::optional<double> width = nameTagWidth(engine::codePointCount(text));
    if (!backdrop || !width) return;
    // The width by the count of letters fits most names; a name of wide letters (German, Polish) is
    // measured as the font draws it, so that its words stay inside the frame's edges.
    if (name) {
        const double drawn = name->layout().width + 2.0 * name->outlineSize();
        // The larger width wins: 15 letters give 700, but drawn 660 wide between margins of 30
        // they need 720.
        width = std::max(*width, drawn + backdrop->marginLeft() + backdrop->marginRight());
    }
    backdrop->setSize({*width, backdrop->size().y});
    // Keeps the backdrop centred on the tag: a width of 850 starts at x −425. Its height and y
    // stay as they were.
    backdrop->setPosition({-*width / 2, backdrop->position().y});
}

// --- a press ---------------------------------------------------------------------------------------

void TopicMenu::requestLine(long long row) {
    Hero& hero = near_.hero();
    const auto* talkpos = hero.getNodeAs<Node2D>("talkpos");
    // A hero without a talkpos node still gets his line, with his own position as the text point.
    const Vec2 textPoint = talkpos ? talkpos->globalPosition() : hero.globalPosition();
    SpeechFrame& speech = near_.speech();
    // Must be set before displayDialog, which takes the line to show from this field.
    speech.row = row;
    speech.displayDialog(hero.position(), textPoint);
}

void TopicMenu::pressButton(int i) {
    // Closing hides the menu, so a second press on a button still waiting to be freed ends here.
    if (i < 1 || i > _numberButtons || !isVisible()) return;
    const auto index = static_cast<std::size_t>(i - 1);
    const long long row = dialogNR[index];
    const bool fightRuns = rootState(*this, "bossPuzzleStart").toInt() != 0;
    // Only buttons 1 and 2 steer the fight; 3 to 5 speak their rows even while it runs.
    if (i <= 2 && fightRuns) {
        // The fight's approach to a gargoyle: no dialogue, the room takes over (if it is still there).
        if (RoomScript* boss = bossNode_.get()) {
            if (i == 1)
                boss->Touch1(choice_.gargoyle);
            else
                boss->Touch2(choice_.gargoyle);
        }
    } else {
        // The flags are set before the line is requested, so whatever the request sets off at once
        // finds them in place.
        for (const std::string& name : choice_.flagsOnPress[index])
            if (near_.hasRoot()) near_.state().set(name, 1);
        requestLine(row);
    }
    // An accepted press closes the menu even when the boss room is gone and nothing else happened.
    makeHidden();
}

// --- closing ---------------------------------------------------------------------------------------

void TopicMenu::makeHidden() {
    // Groups belong to the tree; outside one, only the flags and the visibility are reset.
    if (tree()) {
        // A group can hold nodes from anywhere in the tree, so the ancestor test keeps this to the
        // menu's own buttons.
        for (Node* b : tree()->groupMembers(kButtonGroup))
            if (isAncestorOf(*b) && !b->isQueuedForDeletion()) {
                b->setName(b->name() + "_leaving");  // the next menu's button takes the name at once
                // Queued, not deleted at once, since this may run inside the button's own pressed
                // signal.
                b->queueFree();
            }
        for (Node* s : tree()->groupMembers(kSlotGroup))
            if (isAncestorOf(*s)) playIfThere(*s, "idle");
    }
    connected.fill(false);
    hide();
}

void TopicMenu::makeHiddenNoTouch() {
    // Only while the boss-fight room that opened the menu is still the room being played.
    RoomScript* boss = bossNode_.get();
    // pressButton calls makeHidden directly, so a choice made does not send the room back to the
    // sky.
    if (openedInBossFight_ && boss && currentRoomScript(*this) == boss) boss->returnToSky();
    makeHidden();
}

}  // namespace game
