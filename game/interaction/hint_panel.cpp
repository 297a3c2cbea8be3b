/*
 * Fills the panel's labels and drives its two locks, reaching every part by node path below the
 * panel. Texts arrive in two stages: receiveTexts keeps the hint table and copies the lock labels,
 * then readyFromTranslation collects the titles and writes the lock labels. adjustTexts joins
 * these with the ladder's choice from the game root's state and inventory. Lock releases come in
 * through the signals connected in ready and start the opening animations. A label, button or
 * player that is not found is skipped, so the rest of the panel goes on working.
 */
#include "game/interaction/hint_panel.h"

#include "engine/canvas/base_button.h"
#include "engine/canvas/label.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "game/interaction/hint_ladder.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {

constexpr std::string_view kObjectiveLabel = "Objective/TextNode/Hint9Rect/ObjectiveText";
constexpr std::string_view kHintLabel = "Hint/TextNode/Hint9Rect/HintText";
constexpr std::string_view kHintLockLabel = "Hint/TextNode/Sprite/LockNode1/LockText";
constexpr std::string_view kSolutionLabel = "Solution/TextNode/Hint9Rect/SolutionText";
constexpr std::string_view kSolutionLockLabel = "Solution/TextNode/Sprite/LockNode/LockText";
constexpr std::string_view kSolutionPart = "Solution";
constexpr std::string_view kSolutionButton = "Solution/TouchFrameBig2";
constexpr std::string_view kHintTouch = "Hint/TextNode/Sprite/HintTouch";

// The label reads BBCode, so the alignment travels inside the text: "Go" becomes
// "[center]Go[/center]".
std::string centred(std::string_view text) {
    return "[center]" + std::string(text) + "[/center]";
}

}  // namespace

const engine::ClassInfo& HintPanel::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<HintPanel, engine::Node2D>("Hintsystem", [](engine::ClassInfo& c) {
            c.bind("readyFromTranslation", &HintPanel::readyFromTranslation);
            c.bind("adjustTexts", &HintPanel::adjustTexts);
            c.bind("showSolution", &HintPanel::showSolution);
            c.bind("hideSolution", &HintPanel::hideSolution);
            // The two handler names must stay the same as the strings passed to connect in ready,
            // since the signals find their method by name.
            c.bind("_on_HintTouch_button_up", &HintPanel::hintLockReleased);
            c.bind("_on_SolutionTouch_button_up", &HintPanel::solutionLockReleased);
            c.field("_hintNR", &HintPanel::hintNR_);
            c.field("_objText", &HintPanel::objText_);
            c.field("_hintText", &HintPanel::hintText_);
            c.field("_solText", &HintPanel::solText_);
        });
    return info;
}

void HintPanel::ready() {
    if (Node* touch = getNode(std::string(kHintTouch)))
        touch->connect("button_up", *this, "_on_HintTouch_button_up");
    if (Node* touch = getNode(std::string(kSolutionButton)))
        touch->connect("button_up", *this, "_on_SolutionTouch_button_up");
    // A wrong path is reported once here, because fill passes over a missing label without a word.
    for (std::string_view path :
         {kObjectiveLabel, kHintLabel, kSolutionLabel, kHintLockLabel, kSolutionLockLabel})
        if (!getNodeAs<engine::Label>(std::string(path)))
            engine::logWarning("hint panel: no label " + std::string(path));
}

void HintPanel::receiveTexts(const LanguageTables& tables) {
    hintTextDict_ = &tables.hints();
    const auto& locks = tables.interfaceTexts().hintLocks;
    hintLockText_ = {std::string(locks[0]), std::string(locks[1])};
}

// Needs receiveTexts to have run first; without a table the titles stay empty. The list is cleared
// before it is filled, so a second language switch replaces the titles instead of appending to
// them.
void HintPanel::readyFromTranslation() {
    keys_.clear();
    if (hintTextDict_)
        for (const HintObjective& objective : *hintTextDict_) keys_.emplace_back(objective.title);
    fill(kHintLockLabel, hintLockText_[0]);
    fill(kSolutionLockLabel, hintLockText_[1]);
}

void HintPanel::adjustTexts() {
    // Without a table or a game root the panel keeps the texts of its last opening.
    if (!hintTextDict_) return;
    const auto* root = getNodeAs<GameRoot>(std::string(kGameRootPath));
    if (!root) return;
    const HintChoice choice = chooseHint(root->state(), root->inventory());
    // The ladder and the tables are checked against each other when they are compiled; the lookup is
    // bounded all the same, so a short table shows empty texts rather than reading past its end.
    const HintStep* step = hintStepOf(*hintTextDict_, choice.objective, choice.step);
    // Step numbers fall as the player advances: an objective begins at its highest step and ends
    // at 1. With the castle bedroom not started and the tutorial bag still 0, the choice is
    // objective 0, step 5, so the title is keys_[0] and hintNR_ is 5.
    hintNR_ = choice.step;
    const auto index = static_cast<std::size_t>(choice.objective);
    objText_ = index < keys_.size() ? keys_[index] : std::string();
    hintText_ = step ? std::string(step->hint) : std::string();
    solText_ = step ? std::string(step->solution) : std::string();
    fill(kObjectiveLabel, objText_);
    fill(kHintLabel, hintText_);
    fill(kSolutionLabel, solText_);
}

// The label is cleared first because appendBbcode adds to what it already holds.
void HintPanel::fill(std::string_view path, std::string_view text) {
    auto* label = getNodeAs<engine::Label>(std::string(path));
    if (!label) return;
    label->clear();
    label->appendBbcode(centred(text));
}

// The part and its button change together here and in hideSolution, so a hidden solution also has
// a disabled lock.
void HintPanel::showSolution() {
    if (Node* part = getNode(std::string(kSolutionPart))) part->show();
    if (auto* button = getNodeAs<engine::BaseButton>(std::string(kSolutionButton)))
        button->setDisabled(false);
}

void HintPanel::hideSolution() {
    if (Node* part = getNode(std::string(kSolutionPart))) part->hide();
    if (auto* button = getNodeAs<engine::BaseButton>(std::string(kSolutionButton))) button->setDisabled(true);
}

void HintPanel::playOpening(std::string_view player, const std::string& animation) {
    auto* anim = getNodeAs<engine::AnimationPlayer>(std::string(player));
    if (!anim) return;
    anim->stop();  // a further release plays the opening again from its start
    anim->play(animation);
}

// Only the animations are played; whether the Solution part is visible is left to showSolution and
// hideSolution.
void HintPanel::lockBoth() {
    playOpening("animHint", "Intitiate");
    playOpening("animSolution", "IntitiateSolution");
}

// Opening the hint lock is what brings up the solution part. A further release finds it visible
// and only plays the hint animation again.
void HintPanel::hintLockReleased() {
    playOpening("animHint", "open");
    const Node* part = getNode(std::string(kSolutionPart));
    if (part && !part->isVisible()) showSolution();
}

void HintPanel::solutionLockReleased() {
    playOpening("animSolution", "openSolution");
}

}  // namespace game
