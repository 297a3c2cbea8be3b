#pragma once
// The text component `Translations`, directly under the root: it owns every interface text of the game
// in the seven languages and, when it becomes ready and whenever the player applies a newly chosen
// language, hands the chosen language's tables to the components that show texts. It shows nothing.
//
// Receivers, by their places under the root: the speech frame (its dialogue table) and every node at
// one of kReceiverPaths that is a TextReceiver (the whole bundle of the language's tables). The hint
// panel and the start screen keep texts standing; after every receiver has its tables, their
// readyFromTranslation() refills them, the hint panel first.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "game/text/language.h"
#include "game/text/language_tables.h"

namespace game {

class Translations : public engine::Node {
    ENGINE_CLASS(Translations)
  public:
    explicit Translations(std::string name = "Translations") : Node(std::move(name)) {}

    static constexpr int languageMaxNR = kLanguageCount;

    // The nodes that are handed the tables, below the root. The start screen is looked up afresh at
    // every switch: rooms come and go under nav.
    static constexpr std::array<std::string_view, 7> kReceiverPaths{
        "GUI_Buttons/HowToPlayButton/Hintsystem",
        "nav/Nav50/BG50",
        "nav/dialogframe_Inspect",
        "GUI_Buttons/InvText",
        "GUI_Center/ZoomBG",
        "nav/dialogInterface",
        "nav/dialogframe",
    };
    static constexpr std::string_view kHintPanelPath = "GUI_Buttons/HowToPlayButton/Hintsystem";
    static constexpr std::string_view kStartScreenPath = "nav/Nav50/BG50";

    // Applies the root's languageSelected to every receiver (see the header comment).
    void sendTranslations();

    // The language applied by the last switch (`_language`).
    int language() const { return tables_.language(); }
    // The tables of that language, as handed to the receivers.
    const LanguageTables& tables() const { return tables_; }
    // The settings texts of any language: the start screen's language page shows each language's
    // heading and subtitles label while the player browses, before anything is switched.
    static const SettingsTexts& settingsOf(int language) { return interfaceTextsFor(language).settings; }

    // The name the inventory caption puts after its joining word for a hotspot key, in the current
    // language and the hotspot's current state; the mysterious object when the key has no name.
    std::string hotspotCaptionName(std::string_view key) const;

  protected:
    void ready() override;

  private:
    engine::Node* gameRoot() const { return parent(); }
    bool mobileForm() const;

    LanguageTables tables_;
};

// What the start screen's language page does when the player leaves it with `language` chosen: the
// root's languageSelected (held to 0-6) and a save; while the root's switch Translations is set, the
// subtitle setting handed to the speech frame and the switch; in every case the start screen's texts
// refilled. The play-script command `language N` does the same.
void applyLanguageChoice(engine::Node& root, int language);

}  // namespace game
