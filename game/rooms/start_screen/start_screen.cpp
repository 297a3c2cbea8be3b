#include "game/rooms/start_screen/start_screen.h"

#include "engine/canvas/base_button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/rooms/parts/room_chooser.h"
#include "game/rooms/parts/start_screen_settings.h"
#include "game/shell/hero/hero.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/room_names.h"
#include "game/text/translations.h"

namespace game {

using engine::ClassInfo;
using engine::Node;

namespace {

constexpr std::string_view kCreditsMask = "Sprites/NewStart/mask_credits.png";
constexpr std::string_view kEmptyMask = "Sprites/maskEmpty.png";
constexpr double kSplashSeconds = 3.0;
// The menu labels: [button label, its shadow] for play, settings, credits and quit.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMenuLabels{{
    {"Play/NewGame/PlayTextA", "Play/NewGame/PlayTextA2"},
    {"Play/Settings/PlayTextB", "Play/Settings/PlayTextB2"},
    {"Play/Credits/PlayTextC", "Play/Credits/PlayTextC2"},
    {"Play/ExitGame/PlayTextD", "Play/ExitGame/PlayTextD2"},
}};
constexpr std::array<std::string_view, 4> kIntroLines{"IntroText/Text1", "IntroText/Text2", "IntroText/Text3",
                                                      "IntroText/Text4"};
constexpr std::array<std::string_view, 4> kIntroLinesDesktop{"IntroText/Text1B", "IntroText/Text2B",
                                                             "IntroText/Text3B", "IntroText/Text4B"};
constexpr std::string_view kMenuButtonGroup = "menubutton";

// A room of play that Continue may enter: one of the room names, and not the start screen itself.
bool isGameRoom(const engine::Variant& room) {
    return room.isString() && room.toString() != "Nav50" && isRoomName(room.toString());
}

// The game's root above a node, or null when the node stands outside the main tree.
const GameRoot* gameRootAbove(const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent())
        if (const auto* game = dynamic_cast<const GameRoot*>(n)) return game;
    return nullptr;
}

}  // namespace

// A record that names no room to resume (an unknown or empty room, the start screen with nothing left
// behind) still tells how far the story went: the hero goes on from the last room it says he reached.
// A record of no progress names none, and Play starts a new game.
std::string roomTheStoryReached(const GameState& s) {
    if (s.BG_Tutorial_start == 0) return {};
    if (s.BG_CastleDungeon_start != 0) return "Nav_CastleDungeon";
    if (s.BG_CastleGraalDoor_start != 0) return "Nav_CastleHallway";  // the gate's first visit ends there
    if (s.BG_CastleBedroom_start != 0) return "Nav_CastleGraalDoor";
    if (s.BG_Tutorial_coffin != 2) return "Nav_Tutorial";
    return "Nav_CastleBedroom";
}

const ClassInfo& StartScreen::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StartScreen, RoomFrame>("StartScreen", [](ClassInfo& c) {
        c.field("roomVar", &StartScreen::roomVar);
        c.field("streetVar", &StartScreen::streetVar);
        c.field("H_align", &StartScreen::H_align);
        c.property(
            "introRunning", +[](const StartScreen& s) { return engine::Variant(s.introRunning_); },
            +[](StartScreen&, engine::Variant) {});
        c.bind("readyFromTranslation", &StartScreen::readyFromTranslation);
        c.bind("adjustTextsMainMenu", &StartScreen::adjustTextsMainMenu);
        c.bind("playAudio", &StartScreen::playAudio);
        c.bind("changeLoadMask", &StartScreen::changeLoadMask);
        c.bind("sendToBedroom", &StartScreen::sendToBedroom);
        c.bind("reloadScreenOffset", &StartScreen::reloadScreenOffset);
        c.bind("enableMainMenuButtons", &StartScreen::enableMainMenuButtons);
        c.bind("disableMainMenuButtons", &StartScreen::disableMainMenuButtons);
        c.bind("fadeInMenu", &StartScreen::fadeInMenu);
        c.bind("brokenRule", &StartScreen::brokenRule);
        c.bind("_on_NewGame_released", &StartScreen::_on_NewGame_released);
        c.bind("_on_Settings_released", &StartScreen::_on_Settings_released);
        c.bind("_on_Credits_released", &StartScreen::_on_Credits_released);
        c.bind("_on_ExitGame_released", &StartScreen::_on_ExitGame_released);
        c.bind("_on_CreditReturn_released", &StartScreen::_on_CreditReturn_released);
        c.bind("_on_Toucheriery_released", &StartScreen::_on_Toucheriery_released);
        c.bind("_on_Animation_animation_finished", &StartScreen::_on_Animation_animation_finished);
        c.bind("_on_ChooseRoom_released", &StartScreen::_on_ChooseRoom_released);
        c.bind("_on_ChooseRoom2_released", &StartScreen::_on_ChooseRoom2_released);
        c.bind("_on_EnterCastle_released", &StartScreen::_on_EnterCastle_released);
        c.bind("_on_EnterStreet_released", &StartScreen::_on_EnterStreet_released);
    });
    return info;
}

// Play, continue, and the chooser's two ways into a room.
void StartScreen::story() {
    on(kPlayOrContinue, [this] {
        const std::string room = roomToContinue();
        room.empty() ? startNewGameSequence() : continueGame(room);
    });
    on(kEnterCastleRoom, [this] {
        state().firstTimeInstall = false;
        prepareCastleEntry(root(), roomVar);
        const RoomChoice& choice = castleChoices()[std::size_t(roomVar)];
        if (roomVar == 0) hero().deactivateCamera();  // the bat's camera flies in
        root().loadRoom(std::string(choice.room));
    });
    on(kEnterCityRoom, [this] {
        state().firstTimeInstall = false;
        prepareCityEntry(root(), streetVar);
        root().loadRoom(std::string(cityChoices()[std::size_t(streetVar)].room));
    });
}

std::string StartScreen::roomToContinue() const {
    const auto* game = gameRootAbove(*this);
    if (!game) return {};
    if (const engine::Variant left = game->get("BGimgNRprevious"); isGameRoom(left)) return left.toString();
    if (const engine::Variant kept = game->get("lastGameRoom"); isGameRoom(kept)) return kept.toString();
    return roomTheStoryReached(game->state());
}

// --- set-up --------------------------------------------------------------------------------------

// The start screen leaves the camera as it finds it, but a window wider than the canvas (a phone held
// sideways) would show the picture against the left edge with the whole spare width as one bar at the
// right: there it keeps the rooms' limits, which show it between even bars.
void StartScreen::setCameraLimits() {
    const auto* fit = isInsideTree() ? getNodeAs<ScreenFitNode>(kScreenFitPath) : nullptr;
    if (fit && fit->offsetX() < 0.0) RoomFrame::setCameraLimits();
}

void StartScreen::setUpScene() {
    GameRoot& game = root();
    // The room left last stays known while the start screen is current, so that a save written here
    // (leaving a settings panel) still lets Continue resume it.
    if (isGameRoom(game.get("BGimgNRprevious"))) game.set("lastGameRoom", game.get("BGimgNRprevious"));
    // Back from a room, the language switch does not push again: the screen takes the tables it holds.
    if (const auto* texts = game.getNodeAs<Translations>("Translations")) receiveTexts(texts->tables());
    adjustTextsMainMenu();

    if (quickNav()) {
        displayRoomStreet();
    } else if (Node* chooser = getNode("ChooseRoomContainer")) {
        chooser->queueFree();
    }
    disableMainMenuButtons();

    const bool fromEnding = state().BG_EndingScene_started == 1;
    Node* credits = getNode("CreditsNode");
    Node* settings = getNode("SettingsNode");
    if (!state().Translations) {
        // Without the language switch there is no language page and no credits to open by themselves,
        // but the menu still fades in and becomes usable.
        if (credits) credits->hide();
        if (settings) settings->hide();
        changeLoadMask(false);
        fadeInMenu();
    } else if (state().firstTimeInstall) {
        // The first launch: the language panel opens over the menu, which fades in behind it but stays
        // closed until the panel is left.
        changeLoadMask(false);
        if (credits) credits->hide();
        if (auto* panels = dynamic_cast<SettingsNode*>(settings)) panels->openFirstLanguagePanel();
        fadeInMenu();
    } else if (fromEnding) {
        // The credits roll over the ending's song.
        openCredits();
        if (auto* bat = game.getNodeAs<CompanionBat>("nav/Bat")) bat->setLightMaterial(false);
    } else {
        if (credits) credits->hide();
        if (settings) settings->hide();
        fadeInMenu();
        changeLoadMask(false);
    }

    adjustPlayButtonPC();
    game.preloadSFX("Intro");
    Hero& vimble = hero();
    vimble.setPosition({2048.0, 1300.0});
    vimble.activateCamera();
    vimble.hideMe();
    vimble.calculatelocalBG();
    if (!fromEnding) startIntroMusic();
    if (auto* music = game.getNodeAs<MainMusic>("MainMusic")) music->stopMusicSFX();
    // Whoever left for the start screen did so under the input lock; the menu is no step of play, so the
    // lock goes without a save, and the inventory button stays hidden.
    lock().hideStop();
}

void StartScreen::exitTree() {
    RoomFrame::exitTree();
    // The splash belongs to the start screen: a room entered straight away (a start in a room, a jump)
    // must not show it. A start screen that takes this one's place keeps it up for its own timer.
    for (Node* n = parent(); n; n = n->parent()) {
        auto* game = dynamic_cast<GameRoot*>(n);
        if (!game) continue;
        if (game->get("BGimgNR") != engine::Variant("Nav50")) game->removeSplash();
        return;
    }
}

void StartScreen::startIntroMusic() {
    auto* intro = getNodeAs<engine::AudioPlayer>("IntroBG_Music");
    if (!intro) return;
    if (const auto* music = root().getNodeAs<MainMusic>("MainMusic")) intro->setVolumeDb(music->volumeDb());
    if (state().Music) intro->play();
}

void StartScreen::fadeInMenu() {
    if (const Node* splash = root().getNode(kSplashPath); splash && splash->isVisible()) {
        // The splash's end fades the menu in; a wait already running is not started again.
        if (auto* t = getNodeAs<engine::Timer>("timer"); t && t->isStopped()) t->start(kSplashSeconds);
        return;
    }
    anim("Animation").play("VisiblePlay");
}

void StartScreen::_on_timer_timeout() {
    root().removeSplash();
    anim("Animation").play("VisiblePlay");
}

void StartScreen::adjustPlayButtonPC() {
    const bool onMobile = mobile();
    if (Node* desktopLine = getNode("DialogNode/Label_noMobile")) desktopLine->setVisible(!onMobile);
    if (Node* mobileLine = getNode("DialogNode/Label")) mobileLine->setVisible(onMobile);
    anim("Play/anim").play(onMobile ? "Mobile" : "Console");
    // Phones and tablets leave a game by their own means: there is no Quit there. On desktop Quit comes
    // alive with the rest of the menu, not before: a panel over the menu keeps it closed too.
    if (auto* quit = getNodeAs<engine::BaseButton>("Play/ExitGame")) {
        if (onMobile) quit->setDisabled(true);
        quit->setVisible(!onMobile);
    }
}

// --- texts ---------------------------------------------------------------------------------------

engine::Label* StartScreen::label(const std::string& path) {
    return getNodeAs<engine::Label>(path);
}

void StartScreen::fillLabel(const std::string& path, std::string_view text, bool centred) {
    if (engine::Label* l = label(path)) l->setBbcode((centred ? H_align : std::string()) + std::string(text));
}

void StartScreen::adjustTextsMainMenu() {
    if (tree())
        for (Node* text : tree()->groupMembers("textMainMenu"))
            if (auto* label = dynamic_cast<engine::Label*>(text); label && isAncestorOf(*text))
                label->clear();
    const InterfaceTexts& t = texts_.interfaceTexts();
    GameRoot& game = root();
    if (auto* caption = game.getNodeAs<engine::Label>("GUI_Center/TextControl/Text5"))
        caption->setBbcode(std::string(t.introCaptions[0]));
    if (auto* caption = game.getNodeAs<engine::Label>("GUI_Center/TextControl/TextFade"))
        caption->setBbcode(H_align + std::string(t.introCaptions[1]));
    for (std::size_t i = 0; i < kIntroLines.size(); ++i) {
        fillLabel(std::string(kIntroLines[i]), t.introStory[i]);
        fillLabel(std::string(kIntroLinesDesktop[i]), t.introStory[i]);
    }
    fillLabel("DialogNode/Label", t.introDraculaCall);
    fillLabel("DialogNode/Label_noMobile", t.introDraculaCall);
    // The play label says what the button will do.
    const std::string_view play = roomToContinue().empty() ? t.mainMenu[0] : t.mainMenu[4];
    const std::array<std::string_view, 4> menu{play, t.mainMenu[1], t.mainMenu[2], t.mainMenu[3]};
    for (std::size_t i = 0; i < menu.size(); ++i) {
        fillLabel(std::string(kMenuLabels[i].first), menu[i]);
        fillLabel(std::string(kMenuLabels[i].second), menu[i]);
    }
    if (auto* settings = getNodeAs<SettingsNode>("SettingsNode")) settings->fillTexts();
}

// --- operations of the animations ----------------------------------------------------------------

void StartScreen::playAudio() {
    root().playSFX_Intro();
}

void StartScreen::changeLoadMask(bool credits) {
    if (Node* light = root().getNode(kRoomLightPath))
        light->set("texture", std::string(credits ? kCreditsMask : kEmptyMask));
}

void StartScreen::sendToBedroom() {
    introRunning_ = false;
    hero().useEntre("Nav_CastleBedroom");
}

void StartScreen::reloadScreenOffset() {
    if (auto* fit = root().getNodeAs<ScreenFitNode>(kScreenFitPath)) fit->checkSize();
}

void StartScreen::enableMainMenuButtons() {
    // A panel over the menu keeps it closed until the panel is left.
    if (settingsOpen() || introRunning_) return;
    if (const Node* credits = getNode("CreditsNode"); credits && credits->isVisible()) return;
    setButtonsEnabled(std::string(kMenuButtonGroup), true);
    engine::logInfo("main menu ready");
    // Quit stays off in the mobile form.
    if (mobile())
        if (auto* quit = getNodeAs<engine::BaseButton>("Play/ExitGame")) quit->setDisabled(true);
}

void StartScreen::disableMainMenuButtons() {
    setButtonsEnabled(std::string(kMenuButtonGroup), false);
}

void StartScreen::setButtonsEnabled(const std::string& group, bool enabled) {
    if (!tree()) return;
    for (Node* node : tree()->groupMembers(group))
        if (auto* button = dynamic_cast<engine::BaseButton*>(node); button && isAncestorOf(*button))
            button->setDisabled(!enabled);
}

// --- the menu ------------------------------------------------------------------------------------

void StartScreen::_on_NewGame_released() {
    disableMainMenuButtons();
    clickControl(kPlayOrContinue);
}

void StartScreen::_on_Settings_released() {
    // The settings panels are built on their own; until they stand the menu stays as it is.
    if (auto* settings = getNodeAs<SettingsNode>("SettingsNode")) settings->openSettings();
}

void StartScreen::_on_Credits_released() {
    openCredits();
}

void StartScreen::openCredits() {
    changeLoadMask(true);
    disableMainMenuButtons();
    if (Node* credits = getNode("CreditsNode")) credits->show();
    anim("CreditsNode/CreditContents/anim").play("Loop");
}

void StartScreen::_on_ExitGame_released() {
    if (mobile()) return;
    // Nothing is half done on the start screen: every step of play was saved at its unlock.
    if (tree() && tree()->services().platform) {
        engine::logInfo("quit from the main menu");
        tree()->services().platform->quit();
    }
}

void StartScreen::_on_CreditReturn_released() {
    changeLoadMask(false);
    if (state().BG_EndingScene_started == 1) {
        if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->stopClear();
        startIntroMusic();
        if (auto* texts = root().getNodeAs<Translations>("Translations")) texts->sendTranslations();
    }
    anim("SettingsNode/anim").play("SettingsOUT");
    if (Node* credits = getNode("CreditsNode")) credits->hide();
    anim("CreditsNode/CreditContents/anim").play("Stop");
    enableMainMenuButtons();
}

void StartScreen::_on_Toucheriery_released() {
    // The bat's flight shares the player with the menu's fade-in; a fade cut short ends here, so the
    // menu is not left without a live button.
    if (auto* fade = getNodeAs<engine::AnimationPlayer>("Animation");
        fade && fade->isPlaying() && fade->currentAnimation() == "VisiblePlay")
        finishMenuFadeIn();
    anim("Animation").play("Start");
}

void StartScreen::_on_Animation_animation_finished(const std::string& name) {
    if (name == "VisiblePlay") finishMenuFadeIn();
}

void StartScreen::finishMenuFadeIn() {
    if (auto* menu = getNodeAs<engine::Node2D>("Play")) menu->setModulate({1, 1, 1, 1});
    enableMainMenuButtons();
}

// --- new game and continue -----------------------------------------------------------------------

void StartScreen::startNewGameSequence() {
    introRunning_ = true;
    if (auto* intro = getNodeAs<engine::AudioPlayer>("IntroBG_Music")) {
        if (auto* fadeOut = getNodeAs<engine::Tween>("IntroTween")) {
            fadeOut->interpolateFromCurrent(*intro, "volume_db", -80.0, 1.0, engine::Transition::Linear);
            fadeOut->start();
        }
    }
    auto* wind = getNodeAs<engine::AudioPlayer>("Wind");
    if (wind && state().Music) wind->play();
    if (Node* menu = getNode("MainMenuSprite")) menu->hide();
    if (Node* menu = getNode("Play")) menu->hide();
    anim("TreeNode/anim").play("Start");
    anim("Castle/anim").play("Start");
    anim("IntroText/anim").play(mobile() ? "Starting" : "StartingPC");
    if (quickNav())
        for (const char* chooser : {"ChooseRoomContainer/ChooseRoom", "ChooseRoomContainer/ChooseRoom2"})
            if (Node* button = getNode(chooser)) button->hide();
    // The story starts afresh whatever the record held (a damaged save may offer Play over progress):
    // every state number back to its first-start value and the bag emptied; the player's settings
    // stay, and the start screen stays the room shown.
    const auto shown = state().BGimgNR;
    root().resetGame();
    state().BGimgNR = shown;
    root().setInventoryList({});
    state().firstTimeInstall = false;
    if (wind && state().generalMusic) wind->setVolumeDb(*state().generalMusic);
    if (auto* voice = getNodeAs<engine::AudioPlayer>("IntroDialog"); voice && state().generalVoices)
        voice->setVolumeDb(*state().generalVoices);
}

void StartScreen::continueGame(const std::string& room) {
    engine::logInfo("continue in " + room);
    root().loadRoom(room);
}

// --- the room chooser ----------------------------------------------------------------------------

void StartScreen::displayRoomStreet() {
    fillLabel("ChooseRoomContainer/ChooseRoom/RoomLabel", castleChoices()[std::size_t(roomVar)].label);
    fillLabel("ChooseRoomContainer/ChooseRoom2/RoomLabel", cityChoices()[std::size_t(streetVar)].label);
}

void StartScreen::_on_ChooseRoom_released() {
    roomVar = nextChoice(roomVar, kCastleChoices);
    displayRoomStreet();
    prepareCastleChoice(root(), roomVar);
}

void StartScreen::_on_ChooseRoom2_released() {
    streetVar = nextChoice(streetVar, kCityChoices);
    displayRoomStreet();
    prepareCityChoice(root(), streetVar);
}

void StartScreen::_on_EnterCastle_released() {
    clickControl(kEnterCastleRoom);
}

void StartScreen::_on_EnterStreet_released() {
    clickControl(kEnterCityRoom);
}

// --- what the screen asks of the game ------------------------------------------------------------

bool StartScreen::mobile() const {
    const auto* game = gameRootAbove(*this);
    return game && game->state()._is_mobile.value_or(false);
}

bool StartScreen::quickNav() const {
    const auto* game = gameRootAbove(*this);
    return game && game->state().QuickNav;
}

std::string StartScreen::brokenRule() const {
    const auto* settings = getNodeAs<SettingsNode>("SettingsNode");
    if (!settings) return {};
    std::string live;
    int count = 0;
    for (const SettingsNode::Family family : SettingsNode::kFamilies) {
        if (!settings->familyEnabled(family)) continue;
        live += (count++ ? ", " : "") + std::string(SettingsNode::groupOf(family));
    }
    return count > 1 ? std::to_string(count) + " families of buttons are live: " + live : std::string();
}

bool StartScreen::settingsOpen() const {
    // The panels say which one is open: a panel still fading out is closed already.
    const Node* settings = getNode("SettingsNode");
    return settings && !settings->get("openPanel").toString().empty();
}

}  // namespace game
