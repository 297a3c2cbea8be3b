#pragma once
// The hotspot label: the name of the hotspot under the pointer ("Go to mirror", "Talk to Lucy"), or a
// door symbol for an exit. On desktop `ExplorationMarker` (in the centre layer) follows the mouse while
// the pointer rests on a hotspot; on phones `ExplorationMarkerMobile` (under the walk controller) stands
// at the touched hotspot until the hero gets there. Hotspots tell it when the pointer enters and leaves
// them; it counts them, so with two overlapping hotspots it shows the last one entered until the pointer
// has left both.

#include <string>

#include "engine/canvas/node2d.h"

namespace engine {
class Label;
class Sprite;
class AnimationPlayer;
}  // namespace engine

namespace game {

// The label's measures, in canvas units.
struct LabelLayout {
    static constexpr double kSideOffset = 50;    // beside the pointed place, away from the screen edge
    static constexpr double kRaise = 300;        // the text stands above the pointed place
    static constexpr double kFlippedRaise = 50;  // near the top the text hangs below it
    static constexpr double kExitRaise = 100;    // the exit symbol stands above it
    static constexpr double kTextY = 40;         // the text label's y below the label's origin
    static constexpr double kFlippedTextY = 260;
    static constexpr double kLineTiltDegrees = 22;  // the line leans towards the pointed place
    // The line's middle, halfway between the text's edge and the pointed place.
    static constexpr double kLineY = 215;
    static constexpr double kFlippedLineY = 155;
};

// The text label's width for a text of `length` code points (the verb, the name, the trailing blank).
double labelWidthFor(int length);

class ExplorationMarker : public engine::Node2D {
    ENGINE_CLASS(ExplorationMarker)
  public:
    explicit ExplorationMarker(std::string name = "ExplorationMarker");

    std::string sentUniqueObject = "placeholder";  // the hotspot key last entered
    engine::Vec2 sentPosition;                     // its label point
    engine::Vec2 sentOffset;                       // its Exploration_offset
    std::string receivedUniqueName;                // the name found for the key
    std::string displayText;                       // the text with its markup
    int collisionValue = 0;                        // hotspots under the pointer; shown while above 0
    bool leftSide = true;
    double localXOffset = LabelLayout::kSideOffset;  // localX_offset
    bool flipped = false;

    // The pointer entered a hotspot: name, text and width for it, then count up and show.
    void enterMouse(const std::string& key, engine::Vec2 point, engine::Vec2 offset);
    // The pointer left a hotspot: desktop counts down, the mobile label stays.
    virtual void exitMouse();
    // The hero arrived or the inventory opened: hidden at once, the count back to 0.
    void removeFromSystem(const std::string& reason);
    // A hotspot was tapped: nothing to do for the label.
    void feedbackClickSystem() {}
    void displayTextruta();
    void removeTextruta();

    bool showsExit() const { return showsExit_; }
    engine::Label* textLabel() const;
    engine::Sprite* line() const;
    engine::Sprite* exitSymbol() const;

    // Places the label for a pointed place P (in the label's parent's space): side, flip, tilt.
    void placeFor(engine::Vec2 pointed, bool rightSide, bool flip);

  protected:
    void ready() override;
    void process(double dt) override;
    // The pointed place of this frame, in the parent's space, and whether it is right of the
    // reference and near the top.
    virtual void placeThisFrame();

  private:
    void addMissingParts();
    void showByCount();
    int currentLanguage() const;

    bool showsExit_ = false;
};

class ExplorationMarkerMobile : public ExplorationMarker {
    ENGINE_CLASS(ExplorationMarkerMobile)
  public:
    explicit ExplorationMarkerMobile(std::string name = "ExplorationMarkerMobile")
        : ExplorationMarker(std::move(name)) {}

    // The label stays at the touched hotspot until the hero arrives.
    void exitMouse() override {}

  protected:
    void process(double dt) override;
    void placeThisFrame() override;
};

}  // namespace game
