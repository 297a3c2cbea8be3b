#include "game/shell/screen/gui_center.h"

namespace game {

const engine::ClassInfo& GuiCenter::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<GuiCenter, engine::CanvasLayer>(
        "GuiCenter", [](engine::ClassInfo& c) { c.field("sent_size", &GuiCenter::sentSize); });
    return info;
}

void GuiCenter::ready() {
    if (Node* phone = findChild("iPhoneNode")) phone->hide();
    // Set once from the first fit; later fits do not move it.
    setOffset(sentSize / 2.0);
}

}  // namespace game
