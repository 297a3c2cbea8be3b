/*
 * Hands the tables of the chosen language to the nodes that show texts, once when the node becomes
 * ready and again at a language switch. sendTranslations reads the index from the root, rebuilds
 * tables_, passes it to the receivers it finds and then has two screens refill themselves.
 * applyLanguageChoice is the way in for a new choice and must write the index to the root first,
 * because sendTranslations takes no argument and reads it from there.
 */
#include "game/text/translations.h"

#include "engine/core/log.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/text/hotspot_states.h"

namespace game {

using engine::Node;

const engine::ClassInfo& Translations::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<Translations, Node>("Translations", [](engine::ClassInfo& c) {
            // The empty setter discards a write, so the value can be read by name but not changed;
            // _language works the same way.
            c.property(
                "languageMaxNR", +[](const Translations&) { return engine::Variant(languageMaxNR); },
                +[](Translations&, engine::Variant) {});
            c.property(
                "_language", +[](const Translations& t) { return engine::Variant(t.language()); },
                +[](Translations&, engine::Variant) {});
            c.bind("sendTranslations", &Translations::sendTranslations);
        });
    return info;
}

void Translations::ready() {
    sendTranslations();
}

// Without a root this answers false, which selects the desktop how-to-play texts.
bool Translations::mobileForm() const {
    const Node* root = gameRoot();
    return root && root->get("_is_mobile").toBool();
}

void Translations::sendTranslations() {
    Node* root = gameRoot();
    if (!root) return;
    // The stored index is checked again here, as it may come from a damaged save: 7.0 becomes 6,
    // and a text becomes English.
    tables_ = LanguageTables(languageIndexFrom(root->get("languageSelected")), mobileForm());

    for (std::string_view path : kReceiverPaths) {
        Node* node = root->getNode(std::string(path));
        if (!node) continue;
        // Two separate casts rather than an either-or, so a node that is both a SpeechFrame and a
        // TextReceiver gets both calls.
        if (auto* speech = dynamic_cast<SpeechFrame*>(node)) speech->setDialogArray(tables_.dialogue());
        if (auto* receiver = dynamic_cast<TextReceiver*>(node)) receiver->receiveTexts(tables_);
    }
    // Every table is in place before the first refill.
    for (std::string_view path : {kHintPanelPath, kStartScreenPath}) {
        if (Node* node = root->getNode(std::string(path))) node->call("readyFromTranslation");
    }
}

std::string Translations::hotspotCaptionName(std::string_view key) const {
    return captionName(key, language(), hotspotStatesOf(*this));
}

void applyLanguageChoice(Node& root, int language) {
    // Clamped before it is stored, so a choice of 9 is kept as 6, and set before the save and the
    // resend so that both run with the new index on the root.
    root.set("languageSelected", clampLanguageIndex(language));
    if (auto* save = root.getNodeAs<SaveNode>(std::string(kSavePath))) save->save_game();
    // When this value is false the choice is still stored and saved, but subtitles and the tables
    // already handed out stay as they were.
    if (root.get("Translations").toBool()) {
        if (auto* speech = root.getNodeAs<SpeechFrame>("nav/dialogframe")) {
            if (root.get("subtitlesOff").toBool())
                speech->disableSubtitles();
            else
                speech->enableSubtitles();
        }
        if (auto* texts = root.getNodeAs<Translations>("Translations"))
            texts->sendTranslations();
        else
            engine::logWarning("language switch: the root has no Translations node");
    }
    // Stands outside the condition above, so the main menu is adjusted even without a resend, and
    // after it, so that a resend has already delivered the new tables.
    if (Node* startScreen = root.getNode(std::string(Translations::kStartScreenPath)))
        startScreen->call("adjustTextsMainMenu");
}

}  // namespace game
