#pragma once
// The inventory caption `InvText`: one line over the inventory that says what the item in hand will do.
// "Use" and the item while it is held, "Inspect" and the item over the bat, a combining text over
// another item's slot, and once the item is dragged into the room, the hotspot it would be used on
// after the language's joining word. When the inventory opens it may show one of two first-time tips.
//
// Children: `Label` (phones and tablets) and `Label_noMobile` (desktop systems), chosen by the root's
// `_is_mobile` when the node becomes ready; the caption sets plain centred text.

#include <string>
#include <string_view>

#include "engine/canvas/node2d.h"
#include "engine/core/variant.h"
#include "game/text/caption_names.h"
#include "game/text/language_tables.h"

namespace game {

// What the caption is composing, by the mode its callers pass.
enum CaptionMode : int {
    kCaptionOpening = 0,  // the inventory opens: a first-time tip, or nothing
    kCaptionUsing = 1,
    kCaptionInspecting = 2,
    kCaptionCombining = 3,
};

// The word that joins an item to a hotspot or to another item, with a blank on either side.
std::string_view captionJoiningWord(int language);

class InventoryCaption : public engine::Node2D, public TextReceiver {
    ENGINE_CLASS(InventoryCaption)
  public:
    explicit InventoryCaption(std::string name = "InvText") : Node2D(std::move(name)) {}

    std::string displaytext;  // the base text: the last one composed
    long long tripleNR = 0;   // the mode, the item and the second item of the last composition
    long long textureNR = 0;
    long long hoverNR = 0;
    long long page = 0;            // the caption-table entry last used
    std::string grabNR;            // the item of the slot last pressed, as decimal text
    std::string sentUniqueObject;  // the hotspot key last named after the joining word, and its name
    std::string receivedUniqueName;

    void receiveTexts(const LanguageTables& tables) override { tables_ = tables; }
    const LanguageTables& tables() const { return tables_; }

    // Composes the base text for an item (numbers or decimal text) in a mode, sets it and shows the
    // caption. Opening with no tip due, changes nothing; an unknown mode shows the last base text again.
    void displayDialog(const engine::Variant& item, const engine::Variant& mode,
                       const engine::Variant& other);
    // The use text for the item last shown: the drag proxy takes the item into the room.
    void displayDragOut();
    // The base text, the joining word and the hotspot's name; the base text itself stays.
    void showWith(const std::string& key);
    // The base text alone again.
    void removeWith();
    // Shows the caption centred in the visible view, whatever the window's shape.
    void displayTextruta();
    void removeTextruta() { hide(); }

    // The text the caption shows now.
    std::string shownText() const;

  protected:
    void ready() override;

  private:
    std::string_view entry(int index) const { return entryOf(tables_.interfaceTexts().caption, index); }
    // The item's name in the form its place in the caption's sentence needs.
    std::string itemName(long long item, CaptionPlace place) const;
    std::string hotspotName(const std::string& key) const;
    void setShown(const std::string& text);
    void centreInView();

    LanguageTables tables_;
    engine::NodeRef<engine::Node> label_;
    std::string shown_;
};

}  // namespace game
