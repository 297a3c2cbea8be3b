#pragma once
// A small main tree for speech-frame tests: a root that writes down unlocks and sounds, the real walk
// controller with a stand-in hero and input lock, a room script with speaker markers, the speech frame
// with two stand-in labels, and a sound device whose voices end when the test says so.

#include <functional>

#include <gtest/gtest.h>

#include "state_root_stub.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/headless_runner.h"
#include "engine/canvas/label.h"
#include "engine/canvas/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/media/audio_device.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/castle/castle_bedroom.h"
#include "game/rooms/kit/room_exceptions.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/input_lock.h"

namespace speechtest {

using engine::ClassInfo;
using engine::Node;
using engine::Variant;
using engine::Vec2;

using Log = std::vector<std::string>;

// Voices play until finishAll(); paths in `missing` never start, as a file that is not installed.
class FakeAudio : public engine::AudioDevice {
  public:
    std::set<std::string> missing;
    std::vector<std::string> played;

    engine::SoundHandle play(const std::string& path, double volumeDb, bool, double, bool) override {
        if (missing.contains(path)) return 0;
        played.push_back(path);
        lastVolume = volumeDb;
        sounds_[++next_] = path;
        return next_;
    }
    void stop(engine::SoundHandle sound) override { sounds_.erase(sound); }
    void setVolume(engine::SoundHandle, double volumeDb) override { lastVolume = volumeDb; }
    bool isPlaying(engine::SoundHandle sound) const override { return sounds_.contains(sound); }
    double position(engine::SoundHandle) const override { return 0.0; }

    void finishAll() { sounds_.clear(); }
    std::size_t playing() const { return sounds_.size(); }
    double lastVolume = 0.0;

  private:
    std::map<engine::SoundHandle, std::string> sounds_;
    engine::SoundHandle next_ = 0;
};

// Writes every call it receives into the shared log as "who.method arg".
class Recorder : public engine::Node2D {
  public:
    using Node2D::Node2D;
    Log* log = nullptr;
    void note(const std::string& entry) const {
        if (log) log->push_back(entry);
    }
};

class StubRoot : public gametest::StateRootStub {
    ENGINE_CLASS(StubRoot)
  public:
    Log* log = nullptr;
    void unlockScene() { log->push_back("root.unlockScene"); }
    void playSFX(const std::string& path) { log->push_back("root.playSFX " + path); }
};

// The input lock without its delay: shown and hidden at once.
class StubLock : public game::InputLock {
    ENGINE_CLASS(StubLock)
  public:
    StubLock() : InputLock("CutStop") { hide(); }
    void showStop() override { show(); }
    void hideStop() override { hide(); }

  protected:
    void ready() override {}
};

// The hero, writing down what the frames ask of him.
class StubHero : public game::Hero {
    ENGINE_CLASS(StubHero)
  public:
    StubHero() : Hero("MainChar") {}
    Log* log = nullptr;
    void note(const std::string& entry) const {
        if (log) log->push_back(entry);
    }
    void stop_idle_timer() override { note("hero.stop_idle_timer"); }
    void talking() override { note("hero.talking"); }
    void stopTalking() override { note("hero.stopTalking"); }
    void runArmsAnimation(int n) override { note("hero.runArmsAnimation " + std::to_string(n)); }
    void playIdleAnim() override { note("hero.playIdleAnim"); }
    void playIdleAnimRobe() override { note("hero.playIdleAnimRobe"); }
    void pickupObject(const std::string& direction, const Variant& item) override {
        note("hero.pickupObject " + direction + (item.isNull() ? " none" : " " + item.toString()));
    }

  protected:
    void ready() override {}
    void process(double) override {}
};

// A room script whose hooks the test chooses (by default those of an ordinary room).
class StubRoom : public game::RoomScript {
    ENGINE_CLASS(StubRoom)
  public:
    StubRoom() : RoomScript("BG_Test") {}
    Log* log = nullptr;
    void note(const std::string& entry) const {
        if (log) log->push_back(entry);
    }
    bool robed = false;
    std::string heroMarker;
    std::function<std::string(const engine::Node&, int)> marker;
    std::function<int(const engine::Node&, int)> spoken;
    bool heroWearsRobe() const override { return robed; }
    std::string heroLineMarker() const override { return heroMarker; }
    std::string speakerMarker(int speaker) const override {
        return marker ? marker(*this, speaker) : RoomScript::speakerMarker(speaker);
    }
    int spokenRow(int row) const override { return spoken ? spoken(*this, row) : row; }
    std::function<bool(long long)> holdsStep;
    bool holdsStepAfterRun(long long row) override {
        note("room.holdsStepAfterRun " + std::to_string(row));
        return holdsStep && holdsStep(row);
    }

    void clickControl(long long row) override { note("room.clickControl " + std::to_string(row)); }
    void characterTalking(int who) override { note("room.characterTalking " + std::to_string(who)); }
    void characterStopTalking() override { note("room.characterStopTalking"); }
    void closeEyesAnimation() { note("room.closeEyesAnimation"); }
    void dogGrowl() { note("room.dogGrowl"); }
};

// The subtitle as the frame sees it: a node with the label's properties.
class StubLabel : public Node {
    ENGINE_CLASS(StubLabel)
  public:
    using Node::Node;
    std::string text;
    engine::Vec2 size;
    engine::Color defaultColor;
    std::string align;
    double width() const { return size.x; }
};

inline const ClassInfo& StubRoot::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<StubRoot, gametest::StateRootStub>("StubRoot", [](ClassInfo& c) {
            c.bind("unlockScene", &StubRoot::unlockScene);
            c.bind("playSFX", &StubRoot::playSFX);
        });
    return info;
}
inline const ClassInfo& StubLock::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubLock, game::InputLock>("StubLock", [](ClassInfo&) {});
    return info;
}
inline const ClassInfo& StubHero::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubHero, game::Hero>("StubHero", [](ClassInfo&) {});
    return info;
}
inline const ClassInfo& StubRoom::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubRoom, game::RoomScript>("StubRoom", [](ClassInfo& c) {
        c.bind("clickControl", &StubRoom::clickControl);
        c.bind("characterTalking", &StubRoom::characterTalking);
        c.bind("characterStopTalking", &StubRoom::characterStopTalking);
        c.bind("closeEyesAnimation", &StubRoom::closeEyesAnimation);
        c.bind("dogGrowl", &StubRoom::dogGrowl);
    });
    return info;
}
inline const ClassInfo& StubLabel::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<StubLabel, Node>("StubLabel", [](ClassInfo& c) {
        c.field("text", &StubLabel::text);
        c.field("size", &StubLabel::size);
        c.field("color", &StubLabel::defaultColor);
        c.field("align", &StubLabel::align);
    });
    return info;
}

struct Options {
    std::string roomScript = "BG_Test";
    bool mobile = false;
    bool soundDevice = true;
    engine::AudioDevice* device = nullptr;      // a sound device of the test's own in place of the fake one
    engine::VariantMap state = {};              // extra root state, set before the frame becomes ready
    std::function<void(StubRoom&)> hooks = {};  // the room's own answers, chosen before it is added
    bool realLabels = false;  // the engine's labels in place of the stand-ins (label() is then unusable)
};

// Marker positions of the test room, in room units; the longest label (1600 on phones) fits right of
// each, so that the frame stands exactly at its marker.
inline const std::map<std::string, Vec2> kMarkers = {
    {"poschar1", {1000, 500}},       {"poschar2", {2000, 500}},     {"poschar3", {2400, 500}},
    {"poschar4", {1000, 900}},       {"poschar5", {2000, 900}},     {"poschar6", {2400, 900}},
    {"poscharSitting", {2300, 700}}, {"poscharInBed", {2100, 700}}, {"dialogFrame", {1800, 300}},
};

struct World {
    // The device and the log outlive the tree, whose nodes report to them until the end.
    FakeAudio audio;
    Log log;
    engine::SceneTree tree{11};
    StubRoot* root;
    game::WalkController* nav;
    StubHero* hero;
    StubLock* lock;
    StubRoom* room;
    game::SpeechFrame* frame;
    StubLabel* desktopLabel;
    StubLabel* mobileLabel;
    headless::HeadlessRunner runner{tree};

    explicit World(const Options& options = {}) {
        if (options.soundDevice) tree.services().audio = options.device ? options.device : &audio;
        root = &static_cast<StubRoot&>(tree.root().addChild(std::make_unique<StubRoot>()));
        root->log = &log;
        root->state = options.state;
        root->state["BGimgNR"] = "Nav_Tutorial";
        root->state["_is_mobile"] = options.mobile;
        root->state.try_emplace("BG_CityMuseum_start", 1);
        nav = &root->addChild<game::WalkController>("nav");
        hero = &static_cast<StubHero&>(nav->addChild(std::make_unique<StubHero>()));
        hero->log = &log;
        hero->setPosition({1500, 1400});
        hero->setScale({1.0, 1.0});
        lock = &static_cast<StubLock&>(nav->addChild(std::make_unique<StubLock>()));
        auto& roomNode = nav->addChild<engine::Node2D>("Nav_Tutorial");
        auto script = std::make_unique<StubRoom>();
        script->setName(options.roomScript);
        script->log = &log;
        if (options.hooks) options.hooks(*script);
        auto& positions = script->addChild<engine::Node2D>("positions");
        for (const auto& [name, at] : kMarkers) positions.addChild<engine::Node2D>(name).setPosition(at);
        room = &static_cast<StubRoom&>(roomNode.addChild(std::move(script)));

        auto speech = std::make_unique<game::SpeechFrame>();
        if (options.realLabels) {
            speech->addChild<engine::Label>("Label");
            speech->addChild<engine::Label>("Label_noMobile");
            mobileLabel = desktopLabel = nullptr;
        } else {
            mobileLabel = &static_cast<StubLabel&>(speech->addChild(std::make_unique<StubLabel>("Label")));
            desktopLabel =
                &static_cast<StubLabel&>(speech->addChild(std::make_unique<StubLabel>("Label_noMobile")));
        }
        frame = &static_cast<game::SpeechFrame&>(nav->addChild(std::move(speech)));
        lock->showStop();  // a line is spoken during a step, with the input lock shown
    }

    StubLabel& label() { return frame->mobileForm() ? *mobileLabel : *desktopLabel; }

    // Starts the line of a row as the walk controller does on arrival.
    void say(long long row) {
        frame->row = row;
        frame->displayDialog(hero->position(), hero->position());
    }
    // Taps the room while the lock is shown (the walk controller decides whether it skips).
    void tap() { runner.tap({2000, 1500}); }
    bool timerRunning(const char* name) const {
        const engine::Timer* t = frame->childTimer(name);
        return t && !t->isStopped();
    }
    bool logged(const std::string& entry) const { return std::ranges::find(log, entry) != log.end(); }
    long count(const std::string& entry) const { return std::ranges::count(log, entry); }
    std::size_t indexOf(const std::string& entry) const {
        return static_cast<std::size_t>(std::ranges::find(log, entry) - log.begin());
    }
};

}  // namespace speechtest
