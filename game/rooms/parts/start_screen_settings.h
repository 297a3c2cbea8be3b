#pragma once
// The start screen's settings panels: the settings menu (how to play, language, sounds, reset game),
// the language panel with its subtitles switch, the sound panel with the three volume sliders, the
// how-to-play pages and the reset question. Only one panel is open at a time and only its buttons
// are live; leaving the settings menu, the language panel or the sound panel writes the save files.

#include <array>
#include <string>
#include <string_view>

#include "engine/canvas/node2d.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class SaveNode;
class StartScreen;

class SettingsNode : public engine::Node2D {
    ENGINE_CLASS(SettingsNode)
  public:
    explicit SettingsNode(std::string name = "SettingsNode") : engine::Node2D(std::move(name)) {}

    static constexpr std::array<std::string_view, 7> languageArray{
        "English", "Deutsch", "Español", "Svenska", "Français", "Português(BR)", "Polski"};

    // The button families; each is a node group of buttons.
    enum class Family { MainMenu, Settings, Language, Sound, Reset, HowToPlay };
    static constexpr std::array<Family, 6> kFamilies{Family::MainMenu, Family::Settings, Family::Language,
                                                     Family::Sound,    Family::Reset,    Family::HowToPlay};
    static std::string_view groupOf(Family family);

    bool lockdown = false;

    // --- what the start screen asks ---
    void openSettings();            // the main menu's Settings
    void openFirstLanguagePanel();  // the first launch: the language panel before anything else
    void fillTexts();               // every settings label, in the language last pushed
    bool firstTimeLanguage() const { return firstTimeLanguage_; }
    // The panel open now (a child's name), empty while every panel is closed or closing. The main menu
    // may be enabled only while it is empty.
    const std::string& openPanel() const { return openPanel_; }

    // --- the language panel ---
    void activateLanguageNodes();
    void displayCurrentLanguage();
    void updateSubtitleText();
    void updateHeaderText();
    void populateLanguageNodes();
    void loadLanguage();
    void lockdownSelection();
    void transformLocation(bool moveRight);
    void updateSpriteCheckTexture();
    void adjustHowToPlay_TextLabels();
    void disableSoundNodes();

    // --- the families ---
    void setFamilyEnabled(Family family, bool enabled);
    bool familyEnabled(Family family) const;

    // --- button handlers ---
    void _on_HowToPlayButton_released();
    void _on_SubtitlesButton_released();
    void _on_SoundsButton_released();
    void _on_ResetButton_released();
    void _on_BackButton_released();
    void _on_BackHowToPlayButton_released();
    void _on_BackSubtitlesButton_released();
    void _on_BackSoundsButton_released();
    void _on_Language_Left_released();
    void _on_Language_Right_released();
    void _on_SubtitleCheck_released();
    void _on_Yes_released();
    void _on_No_released();
    void _on_lockdownTimer_timeout();
    void _on_anim_animation_finished(const std::string& name);

  protected:
    void ready() override;

  private:
    engine::Node* gameRoot() const;
    StartScreen* startScreen() const;
    SaveNode* saver() const;
    int languageSelected() const;
    void save() const;
    // Shows the one panel (by child name), in its final place, and hides the others; its opening
    // animation then moves it there from wherever it starts.
    void showPanel(std::string_view panel);
    // Closes every panel: at once no panel counts as open, and the closing animation fades them out; its
    // end (or its absence) hides them.
    void closePanels(std::string_view animation);
    void finishClosing();
    // Plays an animation of `player` from its first frame at once; false when it has no such animation.
    static bool playFromStart(engine::AnimationPlayer* player, std::string_view animation);
    void playAnim(std::string_view animation);
    void playLanguagePanelAnim(std::string_view animation);
    void showLanguageVeil(bool shown);
    // Only `family` is live afterwards (none when `family` is empty).
    void enableOnly(Family family);
    void disableAll();
    void fillLabel(const std::string& path, std::string_view text, bool centred = true);

    bool firstTimeLanguage_ = false;
    std::string openPanel_;
    engine::Vec2 homePosition_;  // where the scene puts the panels; the animations move them from here
};

}  // namespace game
