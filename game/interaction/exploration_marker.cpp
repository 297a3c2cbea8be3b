#include "game/interaction/exploration_marker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"
#include "game/interaction/line_in_view.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/text/hotspot_display_names.h"
#include "game/text/hotspot_states.h"
#include "game/text/language.h"
#include "game/text/translations.h"

namespace game {

using engine::ClassInfo;
using engine::Vec2;

namespace {

constexpr const char* kTextPath = "RichTextLabel";
constexpr const char* kLinePath = "LineSprite";
constexpr const char* kExitSymbolPath = "EntreSymbolSprite";
constexpr const char* kAnimationPath = "anim";
constexpr const char* kIdle = "Idle";
constexpr double kFontSize = 72;
// Desktop: above this height in the centre layer (near the top of the view) the label flips.
constexpr double kDesktopFlipAbove = -550;
// Mobile: above this height in the room the label flips.
constexpr double kMobileFlipAbove = 300;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// A slow breath of the label while it shows, so the eye finds it.
engine::Animation idleAnimation() {
    engine::Animation idle;
    idle.name = kIdle;
    idle.length = 1.6;
    idle.loop = true;
    engine::AnimationTrack glow;
    glow.path = ".";
    glow.property = "modulate";
    glow.interpolated = true;
    glow.keys = {{0.0, engine::Color{1, 1, 1, 1}},
                 {0.8, engine::Color{1, 0.92, 0.8, 0.88}},
                 {1.6, engine::Color{1, 1, 1, 1}}};
    idle.tracks.push_back(std::move(glow));
    return idle;
}

}  // namespace

double labelWidthFor(int length) {
    if (length <= 6) return 400;
    if (length <= 15) return 800;
    if (length <= 25) return 1200;
    return 1600;
}

const ClassInfo& ExplorationMarker::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<ExplorationMarker, engine::Node2D>("ExplorationMarker", [](ClassInfo& c) {
            c.field("sentUniqueObject", &ExplorationMarker::sentUniqueObject);
            c.field("sentPosition", &ExplorationMarker::sentPosition);
            c.field("sentOffset", &ExplorationMarker::sentOffset);
            c.field("receivedUniqueName", &ExplorationMarker::receivedUniqueName);
            c.field("displayText", &ExplorationMarker::displayText);
            c.field("collisionValue", &ExplorationMarker::collisionValue);
            c.field("leftSide", &ExplorationMarker::leftSide);
            c.field("localX_offset", &ExplorationMarker::localXOffset);
            c.bind("enterMouse", &ExplorationMarker::enterMouse);
            c.bind("exitMouse", &ExplorationMarker::exitMouse);
            c.bind("removeFromSystem", &ExplorationMarker::removeFromSystem);
            c.bind("feedbackClickSystem", &ExplorationMarker::feedbackClickSystem);
            c.bind("displayTextruta", &ExplorationMarker::displayTextruta);
            c.bind("removeTextruta", &ExplorationMarker::removeTextruta);
        });
    return info;
}

const ClassInfo& ExplorationMarkerMobile::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<ExplorationMarkerMobile, ExplorationMarker>(
        "ExplorationMarkerMobile", [](ClassInfo&) {});
    return info;
}

ExplorationMarker::ExplorationMarker(std::string name) : Node2D(std::move(name)) {
    addMissingParts();
}

// The label's parts: the line below the text, the text, the exit sign and the breathing animation.
void ExplorationMarker::addMissingParts() {
    if (!getNode(kLinePath)) {
        auto& line = addChild<engine::Sprite>(kLinePath);
        line.setTexture("Sprites/GUI/label_line.png");
    }
    if (!getNode(kTextPath)) {
        auto& text = addChild<engine::Label>(kTextPath);
        text.setFontSize(kFontSize);
        text.setColor({1.0, 0.93, 0.78, 1.0});
        text.setOutlineSize(8);
        text.setSize({800, 90});
        text.setMouseFilter(engine::MouseFilter::Ignore);
    }
    if (!getNode(kExitSymbolPath)) {
        auto& symbol = addChild<engine::Sprite>(kExitSymbolPath);
        symbol.setTexture("Sprites/GUI/exit_symbol.png");
        symbol.setScale({1.3, 1.3});
        symbol.hide();
    }
    if (!getNode(kAnimationPath)) {
        auto& anim = addChild<engine::AnimationPlayer>(kAnimationPath);
        anim.setRootPath("..");
        anim.addAnimation(idleAnimation());
    }
}

engine::Label* ExplorationMarker::textLabel() const {
    return getNodeAs<engine::Label>(kTextPath);
}
engine::Sprite* ExplorationMarker::line() const {
    return getNodeAs<engine::Sprite>(kLinePath);
}
engine::Sprite* ExplorationMarker::exitSymbol() const {
    return getNodeAs<engine::Sprite>(kExitSymbolPath);
}

void ExplorationMarker::ready() {
    setProcess(false);
    hide();
}

int ExplorationMarker::currentLanguage() const {
    // The language the language switch applied last; without it in the tree, the root's saved choice.
    const engine::Node* root = findGameRoot(*this);
    if (const auto* texts = root ? root->getNodeAs<Translations>("Translations") : nullptr)
        return texts->language();
    return languageIndexFrom(rootState(*this, "languageSelected"));
}

void ExplorationMarker::enterMouse(const std::string& key, Vec2 point, Vec2 offset) {
    sentUniqueObject = key;
    sentPosition = point;
    sentOffset = offset;

    engine::Label* text = textLabel();
    showsExit_ = isExitKey(key);
    std::string words;
    if (showsExit_) {
        receivedUniqueName = key;
    } else {
        // Worked out afresh at every entry: the state and the language may have changed since the last.
        const HotspotStateOf stateOf = hotspotStatesOf(*this);
        const int language = currentLanguage();
        receivedUniqueName = labelName(key, language, stateOf).value_or("");
        words = labelWords(key, language, stateOf).value_or("");
    }
    const bool hasText = !showsExit_ && !words.empty();
    displayText = hasText ? "[center]" + words + " [/center]" : "";
    if (text) {
        text->clear();
        if (hasText) text->setBbcode(displayText);
        const double width = labelWidthFor(static_cast<int>(engine::codePointCount(words + " ")));
        text->setSize({width, text->size().y});
        text->setPosition({-width / 2, text->position().y});
        text->setVisible(hasText);
    }
    if (engine::Sprite* l = line()) l->setVisible(hasText);
    if (engine::Sprite* symbol = exitSymbol()) symbol->setVisible(showsExit_);
    displayTextruta();
}

void ExplorationMarker::exitMouse() {
    removeTextruta();
}

void ExplorationMarker::removeFromSystem(const std::string& /*reason*/) {
    collisionValue = 0;
    showByCount();
}

void ExplorationMarker::displayTextruta() {
    if (collisionValue >= 0) ++collisionValue;
    showByCount();
}

void ExplorationMarker::removeTextruta() {
    if (collisionValue > 0) --collisionValue;
    showByCount();
}

void ExplorationMarker::showByCount() {
    if (collisionValue > 0) {
        setProcess(true);
        if (auto* anim = getNodeAs<engine::AnimationPlayer>(kAnimationPath)) anim->play(kIdle);
        show();
        // Placed at once too, so the first frame never shows the label where it stood before.
        placeThisFrame();
    } else {
        setProcess(false);
        hide();
    }
}

void ExplorationMarker::placeFor(Vec2 pointed, bool rightSide, bool flip) {
    leftSide = !rightSide;
    localXOffset = rightSide ? -LabelLayout::kSideOffset : LabelLayout::kSideOffset;
    flipped = flip && !showsExit_;
    if (showsExit_) {
        setPosition(pointed + Vec2{0, -LabelLayout::kExitRaise});
        return;
    }
    const double raise = flipped ? LabelLayout::kFlippedRaise : LabelLayout::kRaise;
    setPosition(pointed + Vec2{localXOffset, -raise});
    if (engine::Label* text = textLabel()) {
        // Centred over the pointed place unless that would bring the words to the window's edge: then
        // only the text moves in, and the line still leads to the pointed place.
        const double box = text->size().x;
        const double drawn = std::min(box, text->layout().width) + 2.0 * text->outlineSize();
        const double shift = shiftIntoView(*this, -drawn / 2.0, drawn);
        text->setPosition({-box / 2.0 + shift, flipped ? LabelLayout::kFlippedTextY : LabelLayout::kTextY});
    }
    if (engine::Sprite* l = line()) {
        // Halfway between the text and the pointed place, leaning towards the pointed place.
        const double tilt =
            (leftSide != flipped) ? LabelLayout::kLineTiltDegrees : -LabelLayout::kLineTiltDegrees;
        l->setRotation(radians(tilt));
        l->setPosition({-localXOffset / 2, flipped ? LabelLayout::kFlippedLineY : LabelLayout::kLineY});
    }
}

void ExplorationMarker::process(double /*dt*/) {
    placeThisFrame();
}

// Desktop: the pointer, in the centre layer whose origin is the middle of the view.
void ExplorationMarker::placeThisFrame() {
    // From the canvas into the space the label is placed in: its parent's, the centre layer's.
    const engine::Transform2D parentToCanvas = engine::canvasTransformOf(*this) * transform().inverse();
    const Vec2 pointer = tree() ? tree()->lastPointerPosition() : Vec2{};
    const Vec2 pointed = parentToCanvas.inverse().apply(pointer);
    placeFor(pointed, pointed.x > 0, pointed.y < kDesktopFlipAbove);
}

// Mobile: the touched hotspot's label point and offset, placed once; right of the hero means the label
// goes to the pointed place's left.
void ExplorationMarkerMobile::placeThisFrame() {
    const Vec2 pointed = sentPosition + sentOffset;
    const engine::Node* nav = parent();
    const auto* hero = nav ? nav->getNodeAs<engine::Node2D>("MainChar") : nullptr;
    const double heroX = hero ? hero->position().x : 0.0;
    placeFor(pointed, pointed.x >= heroX, pointed.y < kMobileFlipAbove);
}

void ExplorationMarkerMobile::process(double /*dt*/) {
    placeThisFrame();
    setProcess(false);
}

}  // namespace game
