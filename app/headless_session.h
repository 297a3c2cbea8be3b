#pragma once
// A game session driven headless on the fixed clock: play scripts, the monkey, headless runs and
// benchmarks step it and tap it through its runner.

#include <utility>

#include "app/game_session.h"
#include "backends/headless/headless_runner.h"

namespace app {

class HeadlessSession : public GameSession {
  public:
    explicit HeadlessSession(SessionOptions options, SessionBegin beginning = {})
        : GameSession(std::move(options), std::move(beginning)), runner_(tree()) {}

    headless::HeadlessRunner& runner() { return runner_; }

  private:
    headless::HeadlessRunner runner_;
};

}  // namespace app
