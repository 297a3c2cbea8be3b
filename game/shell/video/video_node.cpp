/*
 * Runs a cut-scene as a chain of signal handlers: ready() connects the child timers and the clip,
 * and each handler then starts the next step, so no field records how far the sequence has got.
 * Children are looked up by name at every use and skipped when absent, but the node hides again
 * only if timerIN and timerOUT both exist.
 */
#include "game/shell/video/video_node.h"

#include "engine/core/timer.h"
#include "engine/media/video_player.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

const engine::ClassInfo& VideoNode::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<VideoNode, engine::Node2D>("VideoNode", [](engine::ClassInfo& c) {
            c.field("currentVideo", &VideoNode::currentVideo);
            c.bind("playVideo", &VideoNode::playVideo);
            c.bind("_on_timerBefore_timeout", &VideoNode::_on_timerBefore_timeout);
            c.bind("_on_timerIN_timeout", &VideoNode::_on_timerIN_timeout);
            c.bind("_on_VideoPlayer_finished", &VideoNode::_on_VideoPlayer_finished);
            c.bind("_on_timerOUT_timeout", &VideoNode::_on_timerOUT_timeout);
        });
    return info;
}

engine::VideoPlayer* VideoNode::player() const {
    return getNodeAs<engine::VideoPlayer>("VideoPlayer");
}

engine::Timer* VideoNode::timer(const char* name) const {
    return getNodeAs<engine::Timer>(name);
}

void VideoNode::ready() {
    // The handler name is built from the timer's node name: "timerIN" gives "_on_timerIN_timeout".
    // It has to match a name bound in staticClassInfo(), so a timer, its method and its binding
    // are renamed together.
    for (const char* name : {"timerBefore", "timerIN", "timerOUT"})
        if (engine::Timer* t = timer(name))
            t->connect("timeout", *this, std::string("_on_") + name + "_timeout");
    if (engine::VideoPlayer* clip = player()) {
        clip->connect("finished", *this, "_on_VideoPlayer_finished");
        // Hidden separately from the node, so the clip stays out of sight between timerBefore,
        // which shows the node, and timerIN, which shows the clip.
        clip->hide();
    }
    hide();
}

RoomScript* VideoNode::getBGimg() const {
    return currentRoom(*this);
}

void VideoNode::showInventoryButton(bool shown) {
    const engine::Node* root = findGameRoot(*this);
    auto* bag = root ? root->getNodeAs<InventoryButton>(kInventoryButtonPath) : nullptr;
    if (!bag) return;
    if (shown)
        bag->showSelf();
    else
        bag->hideSelf();
}

void VideoNode::_on_timerBefore_timeout() {
    if (engine::Timer* in = timer("timerIN")) in->start();
    showInventoryButton(false);
    show();
}

void VideoNode::_on_timerIN_timeout() {
    engine::VideoPlayer* clip = player();
    // Without a clip no "finished" signal will come, so the handler is called directly to start
    // timerOUT and let the sequence end.
    if (!clip) return _on_VideoPlayer_finished();
    clip->show();
    clip->play();
}

void VideoNode::_on_VideoPlayer_finished() {
    if (engine::VideoPlayer* clip = player()) clip->hide();
    if (engine::Timer* out = timer("timerOUT")) out->start();
}

void VideoNode::_on_timerOUT_timeout() {
    // The node is hidden and the inventory button restored before the room's cutsceneDone() runs.
    hide();
    showInventoryButton(true);
    // The room is found now, at the end: the one that armed the clip may have been left meanwhile.
    if (RoomScript* room = getBGimg()) room->cutsceneDone(currentVideo);
}

}  // namespace game
