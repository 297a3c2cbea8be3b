/*
 * Shows a full-screen clip on request and hides it again when the player's "finished" signal
 * arrives; without a VideoPlayer node, starting does nothing.
 */
#include "game/shell/video/intro_video.h"

#include "engine/media/video_player.h"

namespace game {

const engine::ClassInfo& IntroVideo::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<IntroVideo, engine::Node2D>("IntroVideo", [](engine::ClassInfo& c) {
            c.bind("startMovie", &IntroVideo::startMovie);
            c.bind("loadMovie", &IntroVideo::loadMovie);
            c.bind("_on_VideoPlayer_finished", &IntroVideo::_on_VideoPlayer_finished);
        });
    return info;
}

engine::VideoPlayer* IntroVideo::player() const {
    return getNodeAs<engine::VideoPlayer>("VideoPlayer");
}

void IntroVideo::ready() {
    // The handler's name is given as text here and in staticClassInfo(), so a rename must change
    // both.
    if (engine::VideoPlayer* clip = player()) clip->connect("finished", *this, "_on_VideoPlayer_finished");
    hide();
}

void IntroVideo::startMovie() {
    engine::VideoPlayer* clip = player();
    if (!clip) return;
    // Shown before playing, so that a clip ending at once is still hidden last.
    show();
    clip->play();
}

void IntroVideo::_on_VideoPlayer_finished() {
    hide();
}

}  // namespace game
