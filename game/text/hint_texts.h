#pragma once
// The hint tables: for each of the story's ten objectives, in story order, its title and, for every
// step, a hint (a nudge) and a solution (the exact action). Step numbers count down through an
// objective: the highest step is its first sub-goal, step 1 the last. The panel reaches an objective
// by its position only, so every table keeps the same order and the same step counts; each language
// file checks its own table against kHintStepCounts when it is compiled.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

inline constexpr std::size_t kHintObjectiveCount = 10;
// The steps of each objective, in every language.
inline constexpr std::array<std::size_t, kHintObjectiveCount> kHintStepCounts{5, 6, 2, 2, 7, 1, 8, 2, 14, 4};

struct HintStep {
    std::string_view hint;
    std::string_view solution;
};

struct HintObjective {
    std::string_view title;
    std::span<const HintStep> steps;  // step 1 first
};

using HintTable = std::array<HintObjective, kHintObjectiveCount>;

// Every objective has exactly its count of steps, and no text is empty.
constexpr bool hasHintShape(const HintTable& table) {
    for (std::size_t i = 0; i < kHintObjectiveCount; ++i) {
        if (table[i].title.empty() || table[i].steps.size() != kHintStepCounts[i]) return false;
        for (const HintStep& step : table[i].steps)
            if (step.hint.empty() || step.solution.empty()) return false;
    }
    return true;
}

// Step `step` (1 to N) of objective `objective` (0 to 9), or null outside the table.
constexpr const HintStep* hintStepOf(const HintTable& table, int objective, int step) {
    if (objective < 0 || objective >= static_cast<int>(kHintObjectiveCount)) return nullptr;
    const auto& steps = table[static_cast<std::size_t>(objective)].steps;
    if (step < 1 || step > static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(step - 1)];
}

extern const HintTable HintText0;  // English
extern const HintTable HintText1;  // German
extern const HintTable HintText2;  // Spanish
extern const HintTable HintText3;  // Swedish
extern const HintTable HintText4;  // French
extern const HintTable HintText5;  // Portuguese
extern const HintTable HintText6;  // Polish

// The table of a language index (any index is held to the nearest language).
const HintTable& hintTableFor(int language);

}  // namespace game
