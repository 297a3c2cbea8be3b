/*
 * Runs the start screen's settings: one panel is shown at a time, and the button family belonging
 * to it is the one that takes input. Every opening goes through showPanel, enableOnly and then an
 * animation, in that order; every closing goes through closePanels and ends in finishClosing, at
 * once or when the animation is over. openPanel_ ties the two together, as it tells a late
 * animation end whether a new panel has opened meanwhile. The player's choices are kept as
 * properties on the game root, which is looked up through the parents each time, so the node holds
 * no copy that could go stale.
 */
#include "game/rooms/parts/start_screen_settings.h"

#include <algorithm>

#include "engine/canvas/base_button.h"
#include "engine/canvas/label.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/start_screen/start_screen.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/text/language.h"
#include "game/text/translations.h"

namespace game {

using engine::ClassInfo;
using engine::Node;

namespace {

constexpr std::string_view kPanelGroup = "settingspanel";
constexpr std::string_view kExamplePlayerGroup = "settingsplayer";
constexpr std::string_view kCheckTexture = "Sprites/GUI/check.png";
constexpr double kLockdownSeconds = 0.35;  // used when the scene gives the timer no positive wait
// A slot number and a label name are appended to this, as in "Languages_0/LanguageText".
constexpr std::string_view kSelectorSlot = "SubtitlesNode/LanguageSelector/Languages_";
constexpr std::string_view kLockdownTimer = "SubtitlesNode/LanguageSelector/lockdownTimer";

std::string framed(std::string_view name) {
    return "[center]" + std::string(name) + "[/center]";
}

}  // namespace

const ClassInfo& SettingsNode::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<SettingsNode, engine::Node2D>("SettingsNode", [](ClassInfo& c) {
            c.field("lockdown", &SettingsNode::lockdown);
            // This setter and the next do nothing: the two values can be read by name, but they
            // change only through the methods that open and close panels.
            c.property(
                "firstTimeLanguage",
                +[](const SettingsNode& s) { return engine::Variant(s.firstTimeLanguage_); },
                +[](SettingsNode&, engine::Variant) {});
            c.property(
                "openPanel", +[](const SettingsNode& s) { return engine::Variant(s.openPanel_); },
                +[](SettingsNode&, engine::Variant) {});
            c.bind("openSettings", &SettingsNode::openSettings);
            c.bind("openFirstLanguagePanel", &SettingsNode::openFirstLanguagePanel);
            c.bind("fillTexts", &SettingsNode::fillTexts);
            c.bind("_on_HowToPlayButton_released", &SettingsNode::_on_HowToPlayButton_released);
            c.bind("_on_SubtitlesButton_released", &SettingsNode::_on_SubtitlesButton_released);
            c.bind("_on_SoundsButton_released", &SettingsNode::_on_SoundsButton_released);
            c.bind("_on_ResetButton_released", &SettingsNode::_on_ResetButton_released);
            c.bind("_on_BackButton_released", &SettingsNode::_on_BackButton_released);
            c.bind("_on_BackHowToPlayButton_released", &SettingsNode::_on_BackHowToPlayButton_released);
            c.bind("_on_BackSubtitlesButton_released", &SettingsNode::_on_BackSubtitlesButton_released);
            c.bind("_on_BackSoundsButton_released", &SettingsNode::_on_BackSoundsButton_released);
            c.bind("_on_Language_Left_released", &SettingsNode::_on_Language_Left_released);
            c.bind("_on_Language_Right_released", &SettingsNode::_on_Language_Right_released);
            c.bind("_on_SubtitleCheck_released", &SettingsNode::_on_SubtitleCheck_released);
            c.bind("_on_Yes_released", &SettingsNode::_on_Yes_released);
            c.bind("_on_No_released", &SettingsNode::_on_No_released);
            c.bind("_on_lockdownTimer_timeout", &SettingsNode::_on_lockdownTimer_timeout);
            c.bind("_on_anim_animation_finished", &SettingsNode::_on_anim_animation_finished);
        });
    return info;
}

std::string_view SettingsNode::groupOf(Family family) {
    switch (family) {
        case Family::MainMenu:
            return "menubutton";
        case Family::Settings:
            return "settingsbutton";
        case Family::Language:
            return "languagebutton";
        case Family::Sound:
            return "soundbutton";
        case Family::Reset:
            return "resetbutton";
        case Family::HowToPlay:
            return "howtoplaybutton";
    }
    return {};
}

// --- what the panels need of the game ------------------------------------------------------------

StartScreen* SettingsNode::startScreen() const {
    // Null when the node stands under some other parent, as it may when loaded alone; each caller
    // checks before use.
    return dynamic_cast<StartScreen*>(parent());
}

SaveNode* SettingsNode::saver() const {
    const Node* root = gameRoot();
    return root ? root->getNodeAs<SaveNode>(std::string(kSavePath)) : nullptr;
}

Node* SettingsNode::gameRoot() const {
    // The search starts at the parent and stops at the nearest GameRoot. Without one the result is
    // null, and readers fall back to defaults such as language 0.
    for (Node* n = parent(); n; n = n->parent())
        if (dynamic_cast<GameRoot*>(n)) return n;
    return nullptr;
}

int SettingsNode::languageSelected() const {
    const Node* root = gameRoot();
    // Clamped here, once for all callers, because the result is used directly as an index into
    // languageArray.
    return root ? clampLanguageIndex(int(root->get("languageSelected").toInt())) : 0;
}

void SettingsNode::save() const {
    if (SaveNode* save = saver()) save->save_game();
}

void SettingsNode::ready() {
    engine::Node2D::ready();
    // Taken before any slide has moved the node. showPanel and finishClosing both return to this
    // position, so a slide that was cut short can't shift the panels for good.
    homePosition_ = position();
}

// False means that nothing was started and no end of animation will follow; closePanels relies on
// this to finish by itself.
bool SettingsNode::playFromStart(engine::AnimationPlayer* player, std::string_view animation) {
    if (!player || !player->hasAnimation(std::string(animation))) return false;
    player->play(std::string(animation));
    // The first frame at once, so the panel never shows in its final place before it moves there.
    player->seek(0.0, true);
    return true;
}

void SettingsNode::playAnim(std::string_view animation) {
    playFromStart(getNodeAs<engine::AnimationPlayer>("anim"), animation);
}

void SettingsNode::playLanguagePanelAnim(std::string_view animation) {
    playFromStart(getNodeAs<engine::AnimationPlayer>("SubtitlesNode/anim"), animation);
}

// Has to run before the opening animation. It resets position and colour, and would otherwise wipe
// out the first frame that playFromStart has just applied.
void SettingsNode::showPanel(std::string_view panel) {
    openPanel_ = std::string(panel);
    // The end of every opening is set here: whatever an animation left (a closing cut short, a slide
    // never played), the panel stands in its place, whole.
    setVisible(true);
    setModulate({1, 1, 1, 1});
    setPosition(homePosition_);
    for (std::size_t i = 0; i < childCount(); ++i) {
        auto* each = dynamic_cast<engine::Node2D*>(child(i));
        if (!each || !each->isInGroup(std::string(kPanelGroup))) continue;
        // Exactly the named panel stays visible. A name that matches no child in the group hides
        // them all.
        each->setVisible(each->name() == panel);
        each->setPosition({0, 0});
        each->setModulate({1, 1, 1, 1});
    }
}

// The name is cleared first because the animation's end handler closes only while it is empty. The
// buttons go dead before the slide, so a press on the way out can't open anything. When the node
// is already hidden or the animation is missing, no end will be reported, so the closing is
// completed here.
void SettingsNode::closePanels(std::string_view animation) {
    openPanel_.clear();
    disableAll();
    if (!isVisible() || !playFromStart(getNodeAs<engine::AnimationPlayer>("anim"), animation))
        finishClosing();
}

void SettingsNode::finishClosing() {
    // Hidden first and then put back in place, so the jump to the home position isn't seen.
    setVisible(false);
    setModulate({1, 1, 1, 1});
    setPosition(homePosition_);
    for (std::size_t i = 0; i < childCount(); ++i)
        if (Node* each = child(i); each->isInGroup(std::string(kPanelGroup))) each->hide();
}

// Both names are closing animations passed to closePanels. A new closing animation has to be added
// here too, or the node stays visible after it ends. If the settings are opened again during
// "SettingsOUT", openPanel_ is "MenuNode" and the late end is ignored.
void SettingsNode::_on_anim_animation_finished(const std::string& name) {
    // A panel opened meanwhile keeps the node shown.
    if (openPanel_.empty() && (name == "SettingsOUT" || name == "SettingsOUT_Reset")) finishClosing();
}

void SettingsNode::fillLabel(const std::string& path, std::string_view text, bool centred) {
    // A label is set whole, never added to: filling twice leaves one copy of the text.
    if (auto* l = getNodeAs<engine::Label>(path))
        l->setBbcode((centred ? "[center]" : "") + std::string(text));
}

// --- the families --------------------------------------------------------------------------------

void SettingsNode::setFamilyEnabled(Family family, bool enabled) {
    // The main menu's buttons lie outside this node, so the ancestor test below would skip them;
    // the start screen switches them instead.
    if (family == Family::MainMenu) {
        // The start screen's own rule holds: the main menu stays closed while a panel is open.
        if (StartScreen* screen = startScreen())
            enabled ? screen->enableMainMenuButtons() : screen->disableMainMenuButtons();
        return;
    }
    // Groups span the whole tree. The ancestor test in the loop keeps buttons of the same group
    // elsewhere untouched.
    if (!tree()) return;
    for (Node* node : tree()->groupMembers(groupOf(family)))
        if (auto* button = dynamic_cast<engine::BaseButton*>(node); button && isAncestorOf(*button))
            button->setDisabled(!enabled);
    // Disabling this family also hides the menu panel. When enableOnly is called for Settings, the
    // panel that showPanel has just shown is hidden by disableAll and shown again here, all within
    // one call.
    if (family == Family::Settings)
        if (Node* menu = getNode("MenuNode")) menu->setVisible(enabled);
}

bool SettingsNode::familyEnabled(Family family) const {
    if (!tree()) return false;
    // The main menu sits beside this node, so its buttons are looked for from the parent down. One
    // enabled button is enough for the family to count as enabled.
    const Node* scope = family == Family::MainMenu ? parent() : static_cast<const Node*>(this);
    for (Node* node : tree()->groupMembers(groupOf(family)))
        if (auto* button = dynamic_cast<engine::BaseButton*>(node);
            button && scope && scope->isAncestorOf(*button) && !button->isDisabled())
            return true;
    return false;
}

void SettingsNode::disableAll() {
    // Goes by kFamilies, so a new family needs an entry there as well as a group name in groupOf;
    // otherwise its buttons stay live behind other panels.
    for (Family family : kFamilies) setFamilyEnabled(family, false);
}

void SettingsNode::enableOnly(Family family) {
    // Everything is closed before the one family opens, so two panels' buttons don't take input
    // together.
    disableAll();
    setFamilyEnabled(family, true);
}

// --- opening ---------------------------------------------------------------------------------------

void SettingsNode::openSettings() {
    // The texts go in before the panel is shown, so it doesn't appear with old wording.
    fillTexts();
    showPanel("MenuNode");
    enableOnly(Family::Settings);
    playAnim("SettingsIN");
}

void SettingsNode::openFirstLanguagePanel() {
    // Tells the language panel's Back button that there is no settings menu to return to. It stays
    // set until that button is released.
    firstTimeLanguage_ = true;
    fillTexts();
    showPanel("SubtitlesNode");
    enableOnly(Family::Language);
    activateLanguageNodes();
    // The panel rises on its own over the start screen; there is no settings menu to come from.
    playLanguagePanelAnim("InitialLocation");
    // The menu behind waits, and looks it: a veil lies over it until the panel is left.
    showLanguageVeil(true);
}

void SettingsNode::showLanguageVeil(bool shown) {
    if (StartScreen* screen = startScreen())
        if (Node* veil = screen->getNode("LanguageVeil")) veil->setVisible(shown);
}

// --- texts ---------------------------------------------------------------------------------------

void SettingsNode::fillTexts() {
    const Node* root = gameRoot();
    const auto* texts = root ? root->getNodeAs<Translations>("Translations") : nullptr;
    // The Translations node decides the language when there is one; the root's chosen index is the
    // fallback.
    const int language = texts ? texts->language() : languageSelected();
    const InterfaceTexts& all = interfaceTextsFor(language);
    const SettingsTexts& s = all.settings;
    fillLabel("MenuNode/RubrikA", all.mainMenu[1], false);
    fillLabel("MenuNode/RubrikA2", all.mainMenu[1], false);
    // Each entry's label stands on its button.
    constexpr std::array<std::string_view, 4> kEntryButtons{"HowToPlayButton", "SubtitlesButton",
                                                            "SoundsButton", "ResetButton"};
    // Button i takes menu text i, so this order has to match s.menu. For i = 1 the labels are
    // "MenuNode/SubtitlesButton/Menu1" and "Menu1B", two copies of one text that must be set
    // together.
    for (std::size_t i = 0; i < kEntryButtons.size(); ++i) {
        const std::string label = "MenuNode/" + std::string(kEntryButtons[i]) + "/Menu" + std::to_string(i);
        fillLabel(label, s.menu[i]);
        fillLabel(label + "B", s.menu[i]);
    }
    fillLabel("LearnToPlay/LearnToPlayRubrik", s.menu[0]);
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageRubrik", s.language[0]);
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageTextA", s.language[1]);
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageTextA2", s.language[1]);
    fillLabel("SoundsNode/SoundRubrik", s.menu[2]);
    constexpr std::array<std::string_view, 3> kSoundLabels{"SoundsNode/SoundTextA", "SoundsNode/SoundTextB",
                                                           "SoundsNode/SoundTextC"};
    // These labels come in pairs too: "SoundTextB" and "SoundTextB2" both get text 1.
    for (std::size_t i = 0; i < kSoundLabels.size(); ++i) {
        fillLabel(std::string(kSoundLabels[i]), s.sounds[i]);
        fillLabel(std::string(kSoundLabels[i]) + "2", s.sounds[i]);
    }
    fillLabel("ResetNode/SubtitleHeadline/ResetRubrik", s.menu[3]);
    fillLabel("ResetNode/ResetTextA", s.reset[0]);
    fillLabel("ResetNode/ResetTextA2", s.reset[0]);
    fillLabel("ResetNode/Yes/Reset1", s.reset[1]);
    fillLabel("ResetNode/No/Reset2", s.reset[2]);
    // Runs after the labels above because it fills the language panel's headline and text again,
    // this time by languageSelected(). Where that differs from the language used above, the
    // player's choice wins.
    displayCurrentLanguage();
    updateSpriteCheckTexture();
}

void SettingsNode::activateLanguageNodes() {
    displayCurrentLanguage();
}

void SettingsNode::displayCurrentLanguage() {
    // The index is clamped, so a bad saved value never reads outside the list.
    const std::string name = framed(languageArray[std::size_t(languageSelected())]);
    // The current language is written to slot 0 whatever its index; stepping changes the name in
    // that slot and doesn't move to another one.
    for (const char* label : {"/LanguageText", "/LanguageText2"})
        if (auto* l = getNodeAs<engine::Label>(std::string(kSelectorSlot) + "0" + label)) l->setBbcode(name);
    updateSubtitleText();
    updateHeaderText();
}

// Called on every step through the languages, so this panel already reads in the language on
// display while the other panels wait for fillTexts.
void SettingsNode::updateSubtitleText() {
    const SettingsTexts& s = Translations::settingsOf(languageSelected());
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageTextA", s.language[1]);
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageTextA2", s.language[1]);
}

void SettingsNode::updateHeaderText() {
    fillLabel("SubtitlesNode/SubtitleHeadline/LanguageRubrik",
              Translations::settingsOf(languageSelected()).language[0]);
}

void SettingsNode::populateLanguageNodes() {
    for (std::size_t i = 0; i < languageArray.size(); ++i)
        for (const char* label : {"/LanguageText", "/LanguageText2"})
            if (auto* l = getNodeAs<engine::Label>(std::string(kSelectorSlot) + std::to_string(i) + label))
                l->setBbcode(framed(languageArray[i]));
}

void SettingsNode::updateSpriteCheckTexture() {
    const Node* root = gameRoot();
    // Without a root the subtitles count as on, and the mark is drawn.
    const bool subtitlesOff = root && root->get("subtitlesOff").toBool();
    if (Node* mark = getNode("SubtitlesNode/SpriteCheck/CheckSprite"))
        mark->set("texture", subtitlesOff ? std::string() : std::string(kCheckTexture));
}

// --- the language panel --------------------------------------------------------------------------

void SettingsNode::lockdownSelection() {
    // Presses on the arrows are dropped while this is set, so a quick double press moves one
    // language. The timer's own wait time is used when it is positive.
    lockdown = true;
    if (auto* timer = getNodeAs<engine::Timer>(std::string(kLockdownTimer)))
        timer->start(timer->waitTime() > 0.0 ? timer->waitTime() : kLockdownSeconds);
    else
        lockdown = false;  // without its timer the lockdown would never end
}

void SettingsNode::_on_lockdownTimer_timeout() {
    lockdown = false;
}

void SettingsNode::transformLocation(bool moveRight) {
    Node* root = gameRoot();
    if (!root) return;
    const int count = int(languageArray.size());
    // Going left adds count - 1 instead of subtracting 1, because % keeps the sign in C++ and -1
    // would be no valid index. With five languages, left from 0 gives (0 + 4) % 5 = 4, and right
    // from 4 gives 0.
    const int next = (languageSelected() + (moveRight ? 1 : count - 1)) % count;
    // A step changes just the root's property; the choice is saved and applied in loadLanguage,
    // when the panel is left.
    root->set("languageSelected", next);
    displayCurrentLanguage();
}

void SettingsNode::_on_Language_Left_released() {
    // A press during the lockdown is discarded, not kept for later.
    if (lockdown) return;
    lockdownSelection();
    transformLocation(false);
}

void SettingsNode::_on_Language_Right_released() {
    if (lockdown) return;
    lockdownSelection();
    transformLocation(true);
}

void SettingsNode::_on_SubtitleCheck_released() {
    // This handler changes the flag and redraws the mark; telling the speech frame is left to
    // loadLanguage.
    if (Node* root = gameRoot()) root->set("subtitlesOff", !root->get("subtitlesOff").toBool());
    updateSpriteCheckTexture();
}

void SettingsNode::loadLanguage() {
    Node* root = gameRoot();
    if (!root) return;
    // Saves the choice and, with the switch Translations set, applies it. The choice is applied in
    // every case: a language the player chose and saw saved must also be the one the game speaks.
    applyLanguageChoice(*root, languageSelected());
    // With the switch off the choice still has to be pushed from here: first the subtitle setting
    // to the speech frame, then the texts.
    if (!root->get("Translations").toBool()) {
        if (auto* speech = root->getNodeAs<SpeechFrame>(kSpeechFramePath))
            root->get("subtitlesOff").toBool() ? speech->disableSubtitles() : speech->enableSubtitles();
        if (auto* texts = root->getNodeAs<Translations>("Translations")) texts->sendTranslations();
    }
    // Comes last, so the main menu is written after the new language has been applied.
    if (StartScreen* screen = startScreen()) screen->adjustTextsMainMenu();
}

void SettingsNode::_on_BackSubtitlesButton_released() {
    if (firstTimeLanguage_) {
        // Cleared at once, so that the next visit, from the settings menu, takes the other branch
        // and returns there.
        firstTimeLanguage_ = false;
        showLanguageVeil(false);
        closePanels("SettingsOUT_Reset");
        if (StartScreen* screen = startScreen()) {
            // Fully transparent before the fade begins, so the button doesn't flash up at full
            // strength.
            if (auto* play = screen->getNodeAs<engine::Node2D>("Play")) play->setModulate({1, 1, 1, 0});
            // Under the splash the menu fades in when the splash ends.
            screen->fadeInMenu();
        }
    } else {
        showPanel("MenuNode");
        enableOnly(Family::Settings);
        playAnim("SettingsIN");
    }
    // loadLanguage saves before it pushes, so the save holds the choice.
    loadLanguage();
    // A second fill is needed: the labels still hold the texts from before loadLanguage applied
    // the choice.
    fillTexts();
}

// --- the settings menu ---------------------------------------------------------------------------

void SettingsNode::_on_BackButton_released() {
    save();
    closePanels("SettingsOUT");
    // Has to follow closePanels, which disables the main menu along with the other families and
    // clears openPanel_. Done earlier, it would be undone, or refused because a panel is still
    // open.
    setFamilyEnabled(Family::MainMenu, true);
}

void SettingsNode::_on_HowToPlayButton_released() {
    // The pages depend on the platform and the language, so they are filled anew on each visit,
    // before the panel shows.
    adjustHowToPlay_TextLabels();
    showPanel("LearnToPlay");
    enableOnly(Family::HowToPlay);
    playAnim("HowtoplayIN");
}

void SettingsNode::adjustHowToPlay_TextLabels() {
    const Node* root = gameRoot();
    const bool mobile = root && root->get("_is_mobile").toBool();
    const auto* texts = root ? root->getNodeAs<Translations>("Translations") : nullptr;
    const InterfaceTexts& all = interfaceTextsFor(texts ? texts->language() : languageSelected());
    const auto& pages = mobile ? all.howToPlayMobile : all.howToPlayDesktop;
    const std::string set = mobile ? "LearnToPlay/HowToPlay_Mobile" : "LearnToPlay/HowToPlay_PC";
    // Page i goes to a numbered child, for example "LearnToPlay/HowToPlay_PC/0/Text". Just the set
    // in use is filled, and the other is hidden below.
    for (std::size_t i = 0; i < pages.size(); ++i)
        fillLabel(set + "/" + std::to_string(i) + "/Text", pages[i], false);
    if (Node* shown = getNode("LearnToPlay/HowToPlay_Mobile")) shown->setVisible(mobile);
    if (Node* shown = getNode("LearnToPlay/HowToPlay_PC")) shown->setVisible(!mobile);
}

void SettingsNode::_on_BackHowToPlayButton_released() {
    showPanel("MenuNode");
    enableOnly(Family::Settings);
    playAnim("SettingsIN");
}

void SettingsNode::_on_SubtitlesButton_released() {
    showPanel("SubtitlesNode");
    enableOnly(Family::Language);
    activateLanguageNodes();
    updateSpriteCheckTexture();
    // Two players work together here: "anim" brings in the settings node, while the panel's own
    // player sets it up for use inside the settings. The first launch plays "InitialLocation" on
    // the inner one alone.
    playAnim("SubtitlesIN");
    playLanguagePanelAnim("InsideSettings");
}

void SettingsNode::_on_SoundsButton_released() {
    showPanel("SoundsNode");
    enableOnly(Family::Sound);
    playAnim("SoundsIN");
}

// An example sound may still be playing when the player leaves the panel, so the players under
// this node are stopped; others in the same group go on.
void SettingsNode::disableSoundNodes() {
    if (!tree()) return;
    for (Node* player : tree()->groupMembers(kExamplePlayerGroup))
        if (auto* sound = dynamic_cast<engine::AudioPlayer*>(player); sound && isAncestorOf(*player))
            sound->stop();
}

void SettingsNode::_on_BackSoundsButton_released() {
    // Saved on leaving the panel, so sound changes are kept even if the game is quit from the
    // settings menu.
    save();
    disableSoundNodes();
    showPanel("MenuNode");
    enableOnly(Family::Settings);
    playAnim("SettingsIN");
}

void SettingsNode::_on_ResetButton_released() {
    showPanel("ResetNode");
    enableOnly(Family::Reset);
    playAnim("ResetIN");
}

void SettingsNode::_on_No_released() {
    // Declining touches neither the game state nor the save; it leads back to the menu.
    showPanel("MenuNode");
    enableOnly(Family::Settings);
    playAnim("SettingsIN");
}

void SettingsNode::_on_Yes_released() {
    Node* root = gameRoot();
    StartScreen* screen = startScreen();
    if (screen)
        if (auto* play = screen->getNodeAs<engine::Node2D>("Play")) play->setModulate({1, 1, 1, 0});
    if (root) {
        if (SaveNode* save = saver()) save->reset_game();
        // Set after reset_game, so the reset can't overwrite it.
        root->set("BGimgNR", std::string("Nav50"));
    }
    closePanels("SettingsOUT_Reset");
    // The menu that fades in says Play at once: there is no game left to continue.
    if (screen) {
        screen->adjustTextsMainMenu();
        screen->fadeInMenu();
    }
    // Saves once more at the end, when both the reset and the new BGimgNR are in place.
    save();
    engine::logInfo("the game was reset");
}

}  // namespace game
