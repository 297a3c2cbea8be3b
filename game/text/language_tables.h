#pragma once
// Every table of one language, as the language switch hands it to the components that show texts:
// references to the fixed tables, never copies. A component keeps the bundle it was last given and
// reads from it at its next display.

#include <string_view>

#include "game/dialogue/dialogue_text.h"
#include "game/text/hint_texts.h"
#include "game/text/interface_texts.h"
#include "game/text/item_texts.h"

namespace game {

class LanguageTables {
  public:
    // The tables of a language index (held to 0-6); `mobile` picks the tap-and-touch how-to-play texts.
    explicit LanguageTables(int language = 0, bool mobile = false);

    int language() const { return language_; }
    const InterfaceTexts& interfaceTexts() const { return *interface_; }
    const SettingsTexts& settings() const { return interface_->settings; }
    // The how-to-play instructions of the form the game runs in, keyed "0" to "5" by position.
    const std::array<std::string_view, kHowToPlayCount>& howToPlay() const { return *howToPlay_; }
    const DialogueTextTable& dialogue() const { return *dialogue_; }
    const ItemNameTable& itemNames() const { return *itemNames_; }
    const HintTable& hints() const { return *hints_; }

    // The name of an item number; empty for a number that is no item.
    std::string_view itemName(long long item) const;
    // The description at an entry 0-51 (item − 54); empty outside the table.
    std::string_view inspectLine(long long entry) const;

  private:
    int language_;
    const InterfaceTexts* interface_;
    const std::array<std::string_view, kHowToPlayCount>* howToPlay_;
    const DialogueTextTable* dialogue_;
    const ItemNameTable* itemNames_;
    const InspectTable* inspect_;
    const HintTable* hints_;
};

// A component that shows texts of the current language. The language switch hands it the tables at
// start and at every switch; it shows them from its next display (or refills what it keeps standing).
class TextReceiver {
  public:
    virtual ~TextReceiver() = default;
    virtual void receiveTexts(const LanguageTables& tables) = 0;
};

}  // namespace game
