#pragma once
// The hint panel Hintsystem under the hint button: the current objective, a hint behind the hint
// lock and, once that lock has been opened, the solution behind the solution lock. The objective and
// step are chosen afresh at every opening (adjustTexts, called by the hint button); nothing is saved.
//
// Both locks consume their taps, so a tap on the panel never reaches the room and closes the
// inventory. The solution lock lies inside the Solution part, which takes no input while hidden.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/node2d.h"
#include "game/text/hint_texts.h"
#include "game/text/language_tables.h"

namespace game {

class HintPanel : public engine::Node2D, public TextReceiver {
    ENGINE_CLASS(HintPanel)
  public:
    explicit HintPanel(std::string name = "Hintsystem") : engine::Node2D(std::move(name)) {}

    // The language switch: the hint table (`hintTextDict`) and the two lock labels (`hintLockText`).
    void receiveTexts(const LanguageTables& tables) override;
    // Right after the tables: the objective titles in table order and the two lock labels at once.
    void readyFromTranslation();
    // Chooses the objective and step from the game state and fills the three labels.
    void adjustTexts();
    void showSolution();
    void hideSolution();
    // Plays "Intitiate" and "IntitiateSolution": both locks closed.
    void lockBoth();

    // Releases on the two locks.
    void hintLockReleased();
    void solutionLockReleased();

    int hintNR() const { return hintNR_; }
    const std::string& objectiveText() const { return objText_; }
    const std::string& hintText() const { return hintText_; }
    const std::string& solutionText() const { return solText_; }

  protected:
    void ready() override;

  private:
    void fill(std::string_view path, std::string_view text);
    void playOpening(std::string_view player, const std::string& animation);

    const HintTable* hintTextDict_ = nullptr;  // not owned: a fixed table
    std::array<std::string, 2> hintLockText_;
    std::vector<std::string> keys_;
    int hintNR_ = 0;
    std::string objText_, hintText_, solText_;
};

}  // namespace game
