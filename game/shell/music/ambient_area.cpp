/*
 * Drives a looping ambient sound whose loudness follows the hero's distance. When the hero's area
 * enters, a repeating timer and the loop start; each tick runs update, which turns the hero's
 * position into a closeness, and that, together with the recorded sounds volume, into decibels for
 * the loop. Leaving stops the timer and silences the loop. loadSFX only chooses the file and
 * starts nothing.
 */
#include "game/shell/music/ambient_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/node2d.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/shell/music/music_tables.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {

constexpr double kUpdateInterval = 0.5;  // two volume updates a second
constexpr std::string_view kHeroAreaName = "SFX";
constexpr std::string_view kHeroAreaPath = "nav/MainChar/SFX";

// An offset measured in units of the centre's own coordinate; a zero coordinate gives no reach at all.
double relativeOffset(double offset, double scale) {
    // Infinity makes the closeness below non-finite, which ambientCloseness turns into 0; an
    // offset of exactly 0 adds no distance.
    if (scale == 0.0) return offset == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return offset / scale;
}

// Compares only the last path segment, so "nav/MainChar/SFX" and plain "SFX" both match, while
// areas with other names are ignored.
bool namesHeroArea(const engine::Variant& otherPath) {
    const std::string path = otherPath.toString();
    const auto slash = path.find_last_of('/');
    return (slash == std::string::npos ? path : path.substr(slash + 1)) == kHeroAreaName;
}

}  // namespace

double ambientCloseness(engine::Vec2 listener, engine::Vec2 centre, double size) {
    // Written as a negation so that a NaN size is refused too; size is a divisor below.
    if (!(size > 0.0)) return 0.0;
    const double dx = relativeOffset(listener.x - centre.x, centre.x);
    const double dy = relativeOffset(listener.y - centre.y, centre.y);
    // With the centre at (800, 400) and the listener at (1000, 500), the offsets are 0.25 and
    // 0.25: size 1 gives 0.5, size 2 gives 0.75.
    const double closeness = 1.0 - (std::abs(dx) + std::abs(dy)) / size;
    return std::isfinite(closeness) ? std::clamp(closeness, 0.0, 1.0) : 0.0;
}

double ambientVolume(double sounds, double closeness) {
    if (sounds <= kSilentDb) return kSilentDb;
    // With sounds at -10, closeness 0.5 gives -10 + 5 * 0.5 = -7.5 dB and closeness 1 gives -5 dB.
    return std::max(kSilentDb, sounds + (sounds + 15.0) * std::clamp(closeness, 0.0, 1.0));
}

const engine::ClassInfo& SFXArea::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<SFXArea, engine::Area>("SFXArea", [](engine::ClassInfo& c) {
            c.property("_size", &SFXArea::size, &SFXArea::setSize);
            c.property("_active", &SFXArea::isActive, &SFXArea::setActive);
            c.bind("loadSFX", &SFXArea::loadSFX);
            c.bind("startPlaying", &SFXArea::startPlaying);
            c.bind("stopPlaying", &SFXArea::stopPlaying);
            c.bind("_on_SFXArea_area_entered", &SFXArea::heroEntered);
            c.bind("_on_SFXArea_area_exited", &SFXArea::heroLeft);
            c.bind("_on_Timer_timeout", &SFXArea::update);
        });
    return info;
}

SFXArea::SFXArea(std::string name) : engine::Area(std::move(name)) {
    loop_ = &addChild<engine::AudioPlayer>("audioplayer");
    loop_->setLoop(true);
    updateTimer_ = &addChild<engine::Timer>("Timer");
    updateTimer_->setWaitTime(kUpdateInterval);
    updateTimer_->setOneShot(false);
    updateTimer_->connect("timeout", *this, "_on_Timer_timeout");
    connect("area_entered", *this, "_on_SFXArea_area_entered");
    connect("area_exited", *this, "_on_SFXArea_area_exited");
}

void SFXArea::ready() {
    engine::Area::ready();
    // Read once: an area moved after this keeps measuring from its old place.
    centre_ = globalPosition();
    loop_->setVolumeDb(kSilentDb);
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    if (root && root->state().HideArea)
        if (auto* visual = getNodeAs<engine::Node2D>("area")) visual->setModulate({1, 1, 1, 0});
}

void SFXArea::loadSFX(const std::string& name) {
    loop_->setStream("Sounds/GameSFX/" + name + ".ogg");
}

void SFXArea::startPlaying() {
    updateTimer_->start();
    // After an earlier visit the loop is still running, so it is started only if it is not.
    if (!loop_->isPlaying()) loop_->play();
}

void SFXArea::stopPlaying() {
    updateTimer_->stop();
    loop_->setVolumeDb(kSilentDb);  // the loop runs on silently, so a return does not restart it
}

void SFXArea::heroEntered(const engine::Variant& otherPath) {
    if (active_ && namesHeroArea(otherPath)) startPlaying();
}

void SFXArea::heroLeft(const engine::Variant& otherPath) {
    // Unlike entering, this does not ask for active_, so an area switched off while the hero is
    // inside still falls silent.
    if (namesHeroArea(otherPath)) stopPlaying();
}

void SFXArea::update() {
    // setActive only stores the flag; a running area notices it here, at its next tick.
    if (!active_) return stopPlaying();
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    const auto* hero = root ? root->getNodeAs<engine::Node2D>(kHeroAreaPath) : nullptr;
    // Without a root or hero the loop keeps the volume it had.
    if (!root || !hero) return;
    const double sounds = root->state().generalSounds.value_or(0.0);
    loop_->setVolumeDb(ambientVolume(sounds, ambientCloseness(hero->globalPosition(), centre_, size_)));
}

}  // namespace game
