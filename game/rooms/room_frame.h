#pragma once
// What every room script shares: the set-up once the room's nodes are ready, the gate through
// which every action code enters, the ways a step ends, and the operations the shell calls on
// the current room. A room adds only its own story by overriding the hooks.

#include <map>
#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class RoomFrame : public engine::Node2D {
    ENGINE_CLASS(RoomFrame)
  public:
    explicit RoomFrame(std::string name = "BG_Room") : Node2D(std::move(name)) {}

    // Room settings (scene values).
    double minDepth = 0.6;
    double maxDepth = 1.6;
    double minY = 1130.0;
    double maxY = 1860.0;
    double widthMultiplier = 1.0;
    std::string lightMask;
    std::string musicKey;
    int lastCode = 4001;  // the room accepts 4000 to lastCode

    // Work variables.
    std::map<std::string, long long, std::less<>> interactDict;
    long long passON = 0;
    int invObj = 0;
    std::string nodeName;  // NodeName
    int whoIsTalking = 0;

    // The gate: every action code enters here; codes the room does not accept only set passON.
    void clickControl(long long code);
    virtual void afterUseObject(int /*item*/) {}
    virtual void characterTalking(int speaker) { whoIsTalking = speaker; }
    virtual void restartStuff() {}
    void unlockGame();
    void setup_navserver();
    virtual void _on_timer_timeout() {}
    virtual void _on_timerremove_timeout() {}
    virtual void _on_timerCutscene_timeout() {}
    virtual void _on_anim_animation_finished(const std::string& /*name*/) {}

    // Accepts an extra code (a dialogue row the room acts on, say).
    void accept(long long code) { interactDict["a" + std::to_string(code)] = code; }

  protected:
    void ready() override;
    // The room's own branch for an accepted code; the frame's default ends the step.
    virtual void runCode(long long code);
    // Room-specific preparation (set-up step 7).
    virtual void prepare() {}
    // The room's own set-up: by default the hero enters at positions/startposition and the room
    // is free to play.
    virtual void setUpScene();
    // Whether set-up records this room as the previous one (the tutorial does not).
    virtual bool recordsPreviousRoom() const { return true; }

    // The hero's change of scale per unit of height; 0, with an error naming the room, when the range
    // is empty.
    double depthPerUnit(const std::string& room) const;
    engine::Node* saveVar() const;  // the root ControlViewport
    engine::Node* navNode() const;
    engine::Node* mainChar() const;
    engine::Node* dialogFrame() const;
    // The entry point at positions/<marker>, in nav's coordinates.
    void placeHeroAt(const std::string& marker);
};

}  // namespace game
