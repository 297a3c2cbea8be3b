/*
 * Connects the two buttons of the demo's last screen to the platform service. On ready the Exit
 * node is dropped on mobile forms; the two release handlers are bound by name and reach the
 * platform through the tree, so without a tree or a platform they do nothing.
 */
#include "game/shell/root/demo_ending_screen.h"

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/core/scene_tree.h"
#include "game/shell/root/room_calls.h"

namespace game {

const engine::ClassInfo& DemoEndingScreen::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<DemoEndingScreen, engine::Node2D>(
        "DemoEndingScreen", [](engine::ClassInfo& c) {
            c.bind("_on_CampaignButton_released", &DemoEndingScreen::_on_CampaignButton_released);
            c.bind("_on_ExitButton_released", &DemoEndingScreen::_on_ExitButton_released);
        });
    return info;
}

void DemoEndingScreen::ready() {
    // A phone or tablet app is left by the system, never by a button of its own.
    if (isMobileForm(*this))
        if (Node* exit = getNode("Exit")) exit->queueFree();
}

void DemoEndingScreen::_on_CampaignButton_released() {
    engine::Platform* platform = tree() ? tree()->services().platform : nullptr;
    if (!platform) return;
    if (!platform->openUrl(std::string(kCampaignPage))) engine::logWarning("the campaign page did not open");
}

void DemoEndingScreen::_on_ExitButton_released() {
    // The Exit node's removal is merely queued in ready, so the form is checked again here before
    // quitting.
    if (isMobileForm(*this)) return;
    if (engine::Platform* platform = tree() ? tree()->services().platform : nullptr) {
        engine::logInfo("quit from the demo's last screen");
        platform->quit();
    }
}

}  // namespace game
