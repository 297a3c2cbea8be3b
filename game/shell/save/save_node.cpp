/*
 * Joins the save service to the running game: calls made by name and released input actions go
 * down to the service, and the service calls back through the private SaveHost side to unlock the
 * scene, reset the close-up view, switch fullscreen or tell of a failed save. attach() has to come
 * first, since saving, resetting and input do nothing without a service. Per-step processing is
 * switched on only for a running write, a notice on screen or one still due, and process()
 * switches it off again.
 */
#include "game/shell/save/save_node.h"

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/text/interface_texts.h"
#include "game/text/language.h"

namespace game {

using engine::ClassInfo;

const ClassInfo& SaveNode::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<SaveNode, engine::Node>("SaveNode", [](ClassInfo& c) {
        c.bind("save_game", &SaveNode::save_game);
        c.bind("reset_game", &SaveNode::reset_game);
        // The setter is empty, so a write to this property by name changes nothing.
        c.property(
            "_is_mobile", +[](const SaveNode& s) { return engine::Variant(s.isMobile()); },
            +[](SaveNode&, engine::Variant) {});
    });
    return info;
}

SaveNode::~SaveNode() = default;

bool SaveNode::attach(GameRoot& root, SaveFolders folders, const std::string& osName,
                      engine::Storage& storage, SaveWriting writing) {
    // Set before start(), which on a fresh game already calls back into resetCloseUpView() and
    // needs the root there.
    root_ = engine::NodeRef<GameRoot>(&root);
    // The base is private, so the conversion is made here, inside the class; make_unique could not
    // do it.
    SaveHost& host = *this;
    service_ = std::make_unique<SaveService>(root.state(), root.inventory(), host, std::move(folders),
                                             storage, writing);
    const bool folderOurs = service_->start(osName);
    watchWrites();  // a first start writes fresh files
    setProcessUnhandledInput(true);
    keptAsideNoticeDue_ = service_->keptFileAside();
    if (keptAsideNoticeDue_) setProcess(true);
    return folderOurs;
}

void SaveNode::save_game() {
    // Counted even when no service is attached.
    ++savesAsked_;
    if (!service_) return;
    service_->save_game();
    watchWrites();
}

void SaveNode::reset_game() {
    if (!service_) return;
    service_->reset_game();
    watchWrites();
}

void SaveNode::watchWrites() {
    if (service_->writing()) setProcess(true);
}

bool SaveNode::isMobile() const {
    const GameRoot* root = root_.get();
    return root && root->get("_is_mobile").toBool();
}

void SaveNode::unhandledInput(engine::InputEvent& event) {
    if (service_ && event.kind == engine::InputEvent::Kind::Action && !event.pressed)
        service_->onActionReleased(event.action);
}

void SaveNode::unlockSceneAfterSave() {
    if (GameRoot* root = root_.get()) root->unlockSceneAfterSave();
}

void SaveNode::resetCloseUpView() {
    if (GameRoot* root = root_.get()) {
        if (auto* zoom = root->getNodeAs<CloseUpView>(kZoomPath)) zoom->resetGame();
    }
}

void SaveNode::toggleFullscreen() {
    if (engine::Platform* platform = tree() ? tree()->services().platform : nullptr)
        platform->setFullscreen(!platform->isFullscreen());
}

void SaveNode::showSavingFailed() {
    const GameRoot* root = root_.get();
    if (!root) return;
    const int language = clampLanguageIndex(static_cast<double>(root->state().languageSelected));
    showNotice(interfaceTextsFor(language).savingFailed);
}

void SaveNode::showNotice(std::string_view text) {
    GameRoot* root = root_.get();
    auto* notice = root ? root->getNodeAs<engine::Label>(kSavingFailedNoticePath) : nullptr;
    if (!notice) {
        engine::logWarning("the main tree has no " + std::string(kSavingFailedNoticePath) +
                           " to tell the player: " + std::string(text));
        return;
    }
    notice->setText(std::string(text));
    notice->show();
    // Set, not added: a notice that replaces another gets its full time, however far below zero
    // the countdown had run.
    noticeLeft_ = kNoticeSeconds;
    setProcess(true);
}

void SaveNode::showKeptAsideNoticeWhenShown() {
    const GameRoot* root = root_.get();
    if (!root || !root->isInsideTree()) return;
    // Over the splash it would go unseen: it waits for the splash to go.
    if (const engine::Node* splash = root->getNode(kSplashPath); splash && splash->isVisible()) return;
    // Cleared before showing, so a missing label costs one warning and not one at each step.
    keptAsideNoticeDue_ = false;
    const int language = clampLanguageIndex(static_cast<double>(root->state().languageSelected));
    showNotice(interfaceTextsFor(language).saveDamaged);
}

void SaveNode::process(double dt) {
    // Asked before the failures are taken: a write that ends between the two is told now, not lost.
    const bool writing = service_ && service_->writing();
    if (service_) service_->reportFailedWrites();
    if (keptAsideNoticeDue_) {
        showKeptAsideNoticeWhenShown();
        // Still waiting for the tree or the splash: processing stays on and the countdown is left
        // alone.
        if (keptAsideNoticeDue_) return;
    }
    // A notice raised earlier in this same step already loses dt here: with steps of 0.5, 5.0
    // seconds reach zero on the tenth step.
    noticeLeft_ -= dt;
    if (noticeLeft_ > 0.0) return;
    // Processing must outlast the write, or its failure would not be picked up by a later step.
    if (writing) return;
    setProcess(false);
    if (engine::Node* root = root_.get()) {
        if (engine::Node* notice = root->getNode(kSavingFailedNoticePath)) notice->hide();
    }
}

}  // namespace game
