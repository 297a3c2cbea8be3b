/*
 * Looks the bat's children up by name on every call and keeps no pointers to them, so the methods
 * are const and work on whatever the scene holds at that moment. A missing part never stops the
 * bat: each action tests its lookup for null first. Poses, flights and timers log what is absent,
 * while sprite scale, smoke and wing sound skip silently, which leaves reportMissing to name such
 * gaps.
 */
#include "game/interaction/bat/bat_parts.h"

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/shell/root/neighbours.h"
#include "game/shell/state/game_state.h"

namespace game {

engine::Node2D* BatParts::sprite() const {
    return bat_.getNodeAs<engine::Node2D>(kSprite);
}

engine::Camera* BatParts::camera() const {
    return bat_.getNodeAs<engine::Camera>(kCamera);
}

engine::AnimatedSprite* BatParts::smoke() const {
    return bat_.getNodeAs<engine::AnimatedSprite>(kSmoke);
}

engine::AnimationPlayer* BatParts::poses() const {
    return bat_.getNodeAs<engine::AnimationPlayer>(kPoses);
}

engine::AnimationPlayer* BatParts::flights() const {
    return bat_.getNodeAs<engine::AnimationPlayer>(kFlights);
}

engine::Timer* BatParts::timer(const char* name) const {
    return bat_.getNodeAs<engine::Timer>(name);
}

engine::AudioPlayer* BatParts::wingSound() const {
    return bat_.getNodeAs<engine::AudioPlayer>(kWingSound);
}

void BatParts::setPose(const std::string& pose) const {
    engine::AnimationPlayer* player = poses();
    // A missing player and an unknown pose end in the same warning, and the pose shown before is
    // left as it was.
    if (player && player->hasAnimation(pose))
        player->play(pose);
    else
        engine::logWarning(who_ + " has no pose '" + pose + "'");
}

bool BatParts::playFlight(const std::string& flight) const {
    engine::AnimationPlayer* player = flights();
    if (player && player->hasAnimation(flight)) {
        player->play(flight);
        return true;
    }
    // Logged as an error, where a pose only warns, and the caller learns from the false that no
    // flight has begun.
    engine::logError(who_ + " has no flight '" + flight + "'");
    return false;
}

void BatParts::setSpriteScale(double x, double y) const {
    if (engine::Node2D* s = sprite()) s->setScale({x, y});
}

void BatParts::startSmoke(const char* animation, int frame) const {
    engine::AnimatedSprite* puff = smoke();
    if (!puff) return;
    puff->show();
    puff->play(animation);
    // Set after play, so that the requested frame is the last one written.
    puff->setFrame(frame);
}

void BatParts::stopSmoke() const {
    if (engine::AnimatedSprite* puff = smoke()) {
        puff->stop();
        puff->hide();
    }
}

void BatParts::wings(const std::string& mode, Neighbours& near) const {
    engine::AudioPlayer* player = wingSound();
    if (!player) return;
    if (mode == "start") {
        // Read anew on each "start", even while the wings already sound, so a changed volume still
        // takes hold; with no value stored it is 0 dB, which is unchanged loudness.
        player->setVolumeDb(near.state().generalSounds.value_or(0.0));
        if (!player->isPlaying()) player->play();
    } else if (mode == "stop") {
        player->stop();
    }
}

std::string BatParts::posePlaying() const {
    const engine::AnimationPlayer* player = poses();
    // The && binds before the ?:, so a null player also gives the empty string.
    return player && player->isPlaying() ? player->currentAnimation() : std::string();
}

std::string BatParts::flightPlaying() const {
    const engine::AnimationPlayer* player = flights();
    return player && player->isPlaying() ? player->currentAnimation() : std::string();
}

void BatParts::wireTimers() const {
    // Each timer is handled on its own: if one is missing, the other is still wired.
    for (const char* name : {kTimer, kTimer2}) {
        if (engine::Timer* t = timer(name))
            engine::wireOneShot(*t, bat_, engine::Node::handlerName(name, "timeout"));
        else
            engine::logError(who_ + " has no timer '" + name + "'");
    }
}

void BatParts::reportMissing(std::initializer_list<const char*> parts) const {
    for (const char* part : parts)
        if (!bat_.findChild(part)) engine::logError(who_ + " has no '" + part + "'");
}

}  // namespace game
