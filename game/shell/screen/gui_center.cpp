/*
 * Keeps a canvas layer's origin at half the view size, both when a new size comes in and once more
 * when the node is ready.
 */
#include "game/shell/screen/gui_center.h"

namespace game {

const engine::ClassInfo& GuiCenter::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<GuiCenter, engine::CanvasLayer>("GuiCenter", [](engine::ClassInfo& c) {
            // Writing by name goes through setSentSize, so the layer moves at once.
            c.property(
                "sent_size", +[](const GuiCenter& g) { return engine::Variant(g.sentSize); },
                +[](GuiCenter& g, engine::Variant v) { g.setSentSize(v.toVec2()); });
        });
    return info;
}

void GuiCenter::setSentSize(engine::Vec2 viewSize) {
    sentSize = viewSize;
    setOffset(sentSize / 2.0);
}

void GuiCenter::ready() {
    if (Node* phone = findChild("iPhoneNode")) phone->hide();
    setOffset(sentSize / 2.0);
}

}  // namespace game
