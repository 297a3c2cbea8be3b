#pragma once
// The one source of randomness: seedable, so that tests and play scripts repeat exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A whole number in [low, high], both ends included.
    int range(int low, int high) {
        if (high < low) return low;
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    // A real in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    double range(double low, double high) { return low + (high - low) * unit(); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
