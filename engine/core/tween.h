#pragma once
// Interpolates properties of nodes over time; emits "tween_completed" per property and
// "tween_all_completed" when nothing is left to run.

#include <vector>

#include "engine/core/easing.h"
#include "engine/core/node.h"

namespace engine {

class Tween : public Node {
    ENGINE_CLASS(Tween)
  public:
    explicit Tween(std::string name = "Tween") : Node(std::move(name)) {}

    // Queues an interpolation of target.property from `from` to `to`; it runs once start() is called.
    void interpolateProperty(Node& target, std::string property, Variant from, Variant to, double duration,
                             Transition transition = Transition::Linear, Ease easing = Ease::InOut,
                             double delay = 0.0);
    // Same, starting from the property's value at the moment the interpolation begins.
    void interpolateFromCurrent(Node& target, std::string property, Variant to, double duration,
                                Transition transition = Transition::Linear, Ease easing = Ease::InOut,
                                double delay = 0.0);
    void start();
    void stopAll();
    void removeAll();
    bool isActive() const { return active_; }
    double speedScale() const { return speed_; }
    void setSpeedScale(double s) { speed_ = s; }

  protected:
    void exitTree() override;

  private:
    struct Track {
        NodeRef<Node> target;
        std::string property;
        Variant from;
        Variant to;
        bool fromCurrent = false;
        bool begun = false;
        double duration = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        Transition transition = Transition::Linear;
        Ease easing = Ease::InOut;
    };
    void tick(double dt);

    std::vector<Track> tracks_;
    double speed_ = 1.0;
    bool active_ = false;
};

}  // namespace engine
