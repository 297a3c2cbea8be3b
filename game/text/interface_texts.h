#pragma once
// The fixed texts of the interface outside dialogue, one set per language: the start screen's buttons
// and settings pages, the hint panel's two locks, the intro, the inventory caption's tips and prefixes,
// the how-to-play instructions, the name tags of the topic menus and the notice of a failed save. Texts are
// plain (no markup); a text that another part follows directly (a prefix before an item's name) ends with its
// blank.

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

// The settings pages, addressed by the start screen as [group][entry].
struct SettingsTexts {
    std::array<std::string_view, 4> menu;      // how to play, language, sounds, reset game
    std::array<std::string_view, 2> language;  // the language page's heading, the subtitles label
    std::array<std::string_view, 3> sounds;    // the voice, music and effects sliders
    std::array<std::string_view, 3> reset;     // the question, yes, no

    static constexpr std::array<std::size_t, 4> kGroupSizes{4, 2, 3, 3};
    // Entry [group][index]; empty outside the four groups.
    std::string_view entry(int group, int index) const;
};

// The inventory caption's texts, by entry number as the caption uses them.
enum CaptionText : int {
    kCaptionHoldTip = 0,     // the long-press tip
    kCaptionUse = 1,         // "Use "
    kCaptionInspect = 2,     // "Inspect "
    kCaptionCombine = 3,     // "Combine " (in German the infix " kombiniert mit ")
    kCaptionInspectTip = 4,  // the tip about dropping items on the bat
};

inline constexpr std::size_t kHowToPlayCount = 6;
// The order in which the close-up view's how-to-play page adds its instructions, one per tap.
inline constexpr std::array<int, kHowToPlayCount> kHowToPlayTapOrder{0, 1, 5, 2, 3, 4};

struct InterfaceTexts {
    std::array<std::string_view, 5> mainMenu;  // play, settings, credits, quit, continue
    SettingsTexts settings;
    std::array<std::string_view, 2> hintLocks;   // over the hint, over the solution
    std::array<std::string_view, 4> introStory;  // the four back-story sentences of the new-game intro
    std::string_view introDraculaCall;           // the intro's spoken line
    // [0] the tutorial's place and time; [1] a time, an empty line and a place, announcing the castle.
    std::array<std::string_view, 2> introCaptions;
    std::array<std::string_view, 5> caption;  // by CaptionText
    // Keyed "0" to "5": the inventory icon, using, combining, inspecting, revealing hotspots, hints.
    std::array<std::string_view, kHowToPlayCount> howToPlayMobile;
    std::array<std::string_view, kHowToPlayCount> howToPlayDesktop;
    // Above the topic menus: the three gargoyles, Franco, Dracula, the doorkeeper, Andrew.
    std::array<std::string_view, 7> topicMenuNames;
    std::string_view savingFailed;  // the notice shown when the save file cannot be written
    std::string_view saveDamaged;   // the notice shown when a damaged save file was set aside at start
};

extern const InterfaceTexts kInterfaceTextsEnglish;
extern const InterfaceTexts kInterfaceTextsGerman;
extern const InterfaceTexts kInterfaceTextsSpanish;
extern const InterfaceTexts kInterfaceTextsSwedish;
extern const InterfaceTexts kInterfaceTextsFrench;
extern const InterfaceTexts kInterfaceTextsPortuguese;
extern const InterfaceTexts kInterfaceTextsPolish;

// The texts of a language index (any index is held to the nearest language).
const InterfaceTexts& interfaceTextsFor(int language);

// A table entry by number, or an empty text when the number is outside the table.
template <std::size_t N>
std::string_view entryOf(const std::array<std::string_view, N>& table, long long index) {
    return index >= 0 && index < static_cast<long long>(N) ? table[static_cast<std::size_t>(index)]
                                                           : std::string_view{};
}

}  // namespace game
