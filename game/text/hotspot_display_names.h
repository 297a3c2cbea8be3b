#pragma once
// Which name a hotspot shows, worked out afresh at every display so that a change of state or of
// language shows at once. Two places show one: the hotspot label (a verb and the name in English and
// Swedish, the stored phrase in the other languages) and the inventory caption (the bare name after its
// joining word). Two hotspots of the castle dungeon change their name with their state; a hotspot
// without an entry is a mysterious object, in the language's own words.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The state number the root keeps under a hotspot key, if it keeps one.
using HotspotStateOf = std::function<std::optional<long long>(std::string_view key)>;

// Exits (keys holding "Entre") show the exit symbol and no name.
bool isExitKey(std::string_view key);

// The two hotspots whose name follows their state (`specialRulesNamingArray`).
inline constexpr std::string_view kIronMaidenKey = "BG_CastleDungeon_ironLady";
inline constexpr std::string_view kLeverHoleKey = "BG_CastleDungeon_lever";
bool hasStateName(std::string_view key);

// Whom the label's verb is for (`talkToDict`): Go to, Talk to, Look at, Fly to.
enum class LabelVerb { GoTo = 0, TalkTo = 1, LookAt = 2, FlyTo = 3 };
LabelVerb labelVerbOf(std::string_view key);
// The verb with its trailing blank, in English or Swedish; the other languages' labels have none.
std::string_view labelVerbText(LabelVerb verb, int language);
// Whether the language's label puts a verb before the name (English and Swedish).
bool labelTakesVerb(int language);

// The name that the label shows for a key that is no exit: the state rule for its two keys, then the
// language's label table, then the mysterious object. Nothing when the hotspot has no name in its state
// (the lever once pulled is gone).
std::optional<std::string> labelName(std::string_view key, int language, const HotspotStateOf& stateOf);
// The label's words: the verb and the name in English and Swedish, the name alone elsewhere.
std::optional<std::string> labelWords(std::string_view key, int language, const HotspotStateOf& stateOf);

// The name after the caption's joining word, in the form the caption's sentence needs there (the
// language's caption forms), never a label phrase with its verb.
std::string captionName(std::string_view key, int language, const HotspotStateOf& stateOf);

}  // namespace game
