/*
 * Builds the one line of text over the inventory and sends it to one of two child labels.
 * displayDialog composes a base text from a mode and up to two item numbers, keeps it in
 * displaytext and shows the node. showWith puts a hotspot's name after that base on the label
 * only, so removeWith can bring the base back without composing it again. Label changes go through
 * setShown, which also keeps the copy that shownText returns. The label is picked in ready, so
 * text set earlier is stored but reaches no label.
 */
#include "game/interaction/inventory_caption.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/canvas/draw_list.h"
#include "engine/core/scene_tree.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/text/caption_names.h"
#include "game/text/language.h"
#include "game/text/translations.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Variant;

namespace {

constexpr const char* kMobileLabel = "Label";
constexpr const char* kDesktopLabel = "Label_noMobile";

// An item number as the callers hand it: a number, or its decimal text; anything else is no item.
long long wholeNumber(const Variant& value) {
    if (value.isNumber()) {
        const double d = value.toReal();
        // The bound keeps the value well inside long long before it is rounded; NaN, infinities
        // and larger numbers become 0. Halves round away from zero, so 2.5 gives 3.
        return std::isfinite(d) && std::fabs(d) < 1e15 ? static_cast<long long>(std::llround(d)) : 0;
    }
    if (value.isString()) {
        const std::string text = value.toString();
        long long n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text has to be the number: "12" gives 12, while "12a", " 12", the empty text
        // and a number too large for long long all fall through to 0.
        if (error == std::errc() && end == text.data() + text.size()) return n;
    }
    return 0;
}

template <std::size_t N>
Variant listOf(const std::array<std::string_view, N>& texts) {
    engine::VariantList list;
    for (std::string_view text : texts) list.emplace_back(std::string(text));
    return list;
}

}  // namespace

std::string_view captionJoiningWord(int language) {
    // Indexed by language number, so the order must follow the language indices. A language added
    // to the count without a word here still compiles and gets an empty joining word.
    static constexpr std::array<std::string_view, kLanguageCount> kWords{" with ", " mit ", " con ", " med ",
                                                                         " avec ", " com ", " z "};
    return kWords[static_cast<std::size_t>(clampLanguageIndex(language))];
}

const ClassInfo& InventoryCaption::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<InventoryCaption, engine::Node2D>("InventoryCaption", [](ClassInfo& c) {
            c.field("displaytext", &InventoryCaption::displaytext);
            c.field("tripleNR", &InventoryCaption::tripleNR);
            c.field("textureNR", &InventoryCaption::textureNR);
            c.field("hoverNR", &InventoryCaption::hoverNR);
            c.field("page", &InventoryCaption::page);
            c.field("grabNR", &InventoryCaption::grabNR);
            c.field("sentUniqueObject", &InventoryCaption::sentUniqueObject);
            c.field("receivedUniqueName", &InventoryCaption::receivedUniqueName);
            // The current language's caption texts and item names, as the inventory button's debug label
            // and play scripts read them.
            c.property(
                "dialogArray",
                +[](const InventoryCaption& t) { return listOf(t.tables().interfaceTexts().caption); },
                +[](InventoryCaption&, Variant) {});
            // Like the other two properties here, this one is worked out on each read, and its
            // empty setter drops whatever is written.
            c.property(
                "nameArray", +[](const InventoryCaption& t) { return listOf(t.tables().itemNames()); },
                +[](InventoryCaption&, Variant) {});
            c.property(
                "shownText", +[](const InventoryCaption& t) { return Variant(t.shownText()); },
                +[](InventoryCaption&, Variant) {});
            c.bind("displayDialog", &InventoryCaption::displayDialog);
            c.bind("displayDragOut", &InventoryCaption::displayDragOut);
            c.bind("showWith", &InventoryCaption::showWith);
            c.bind("removeWith", &InventoryCaption::removeWith);
            c.bind("displayTextruta", &InventoryCaption::displayTextruta);
            c.bind("removeTextruta", &InventoryCaption::removeTextruta);
        });
    return info;
}

void InventoryCaption::ready() {
    hide();
    const bool mobile = isMobileForm(*this);
    // Chosen once, when the node becomes ready. If the child is missing, the reference stays empty
    // and setShown skips the label, while shownText still follows the text.
    label_ = engine::NodeRef<Node>(findChild(mobile ? kMobileLabel : kDesktopLabel));
    if (Node* label = label_.get()) {
        label->set("align", "center");
        label->set("mouse_filter", "ignore");
    }
    if (Node* unused = findChild(mobile ? kDesktopLabel : kMobileLabel)) unused->hide();
}

std::string InventoryCaption::itemName(long long item, CaptionPlace place) const {
    return std::string(captionItemName(item, tables_.language(), place));
}

std::string InventoryCaption::hotspotName(const std::string& key) const {
    const Node* root = findGameRoot(*this);
    const auto* texts = root ? root->getNodeAs<Translations>("Translations") : nullptr;
    // Without a game root or its Translations child, a general name in the current language stands
    // in, so showWith has something to put after the joining word.
    return texts ? texts->hotspotCaptionName(key)
                 : std::string(mysteriousObjectAfterJoiningWord(tables_.language()));
}

void InventoryCaption::displayDialog(const Variant& itemValue, const Variant& modeValue,
                                     const Variant& otherValue) {
    const long long item = wholeNumber(itemValue);
    // A mode that cannot be read becomes 0, which is kCaptionOpening and not the default branch
    // below.
    const long long mode = wholeNumber(modeValue);
    const long long other = wholeNumber(otherValue);
    std::string text;
    switch (mode) {
        case kCaptionOpening:
            // firstTap is asked first, so the hold tip wins when both flags are set. With neither
            // set, the return also skips the bookkeeping at the end and leaves the node's
            // visibility alone.
            if (rootState(*this, "firstTap").toBool())
                page = kCaptionHoldTip;
            else if (rootState(*this, "firstInspect").toBool())
                page = kCaptionInspectTip;
            else
                return;  // no tip is due: the caption stays as it is
            text = std::string(entry(static_cast<int>(page)));
            break;
        case kCaptionUsing:
        case kCaptionInspecting:
            page = mode == kCaptionUsing ? kCaptionUse : kCaptionInspect;
            // Entry and name are joined with nothing between them, so any blank has to be part of
            // one of the two texts.
            text = std::string(entry(static_cast<int>(page))) +
                   itemName(item, mode == kCaptionUsing ? CaptionPlace::Used : CaptionPlace::Inspected);
            break;
        case kCaptionCombining:
            page = kCaptionCombine;
            // German puts its words between the two names; the others lead with them.
            if (tables_.language() == kGerman)
                text = itemName(item, CaptionPlace::Combined) + std::string(entry(kCaptionCombine)) +
                       itemName(other, CaptionPlace::CombinedWith);
            else
                text = std::string(entry(kCaptionCombine)) + itemName(item, CaptionPlace::Combined) +
                       std::string(captionJoiningWord(tables_.language())) +
                       itemName(other, CaptionPlace::CombinedWith);
            break;
        default:
            // An unknown mode, say 7, keeps the base text, but the mode and items passed with it
            // are still recorded below.
            text = displaytext;
            break;
    }
    tripleNR = mode;
    // displayDragOut reads this back as its item, so each composition decides which item a later
    // drag into the room names.
    textureNR = item;
    hoverNR = other;
    displaytext = text;
    setShown(displaytext);
    displayTextruta();
}

void InventoryCaption::displayDragOut() {
    // After item 4 was inspected, this composes the use text for 4. grabNR is decimal text, which
    // wholeNumber reads; in this mode it does not enter the text and only ends up in hoverNR.
    displayDialog(Variant(textureNR), Variant(kCaptionUsing), Variant(grabNR));
}

void InventoryCaption::showWith(const std::string& key) {
    sentUniqueObject = key;
    receivedUniqueName = hotspotName(key);
    // Starts from displaytext, not from the text now shown, so a second hotspot replaces the first
    // instead of being added behind it. The node's visibility is not touched.
    setShown(displaytext + std::string(captionJoiningWord(tables_.language())) + receivedUniqueName);
}

void InventoryCaption::removeWith() {
    setShown(displaytext);
}

void InventoryCaption::displayTextruta() {
    // Centred anew each time the caption is shown, so a view width that has changed since is taken
    // into account.
    centreInView();
    show();
}

// The button layer starts at the view's left edge only up to the 16:9 width; a wider window (a phone, a
// cinema screen) shows more on both sides, so the design's middle is no longer the view's.
void InventoryCaption::centreInView() {
    const auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath);
    if (!fit) return;
    // Taking the node's own transform off again leaves that of the layer above it, the space
    // setPosition works in. With a layer shifted 240 to the right in a view 2400 wide, the middle
    // 1200 becomes x = 960. The height stays as it was.
    const engine::Transform2D layer = engine::canvasTransformOf(*this) * transform().inverse();
    const engine::Vec2 middle = layer.inverse().apply({fit->viewSize().x / 2.0, 0.0});
    setPosition({middle.x, position().y});
}

void InventoryCaption::setShown(const std::string& text) {
    shown_ = text;
    if (Node* label = label_.get()) label->set("text", text);
}

std::string InventoryCaption::shownText() const {
    return shown_;
}

}  // namespace game
