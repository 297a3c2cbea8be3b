/*
 * Splits one picture into a 3 x 3 grid by its four margins and draws each cell into the matching
 * cell of the control's box. The setters only store state and mark the node dirty; all geometry is
 * worked out afresh in draw(). Margins are held in the order left, top, right, bottom, and draw()
 * relies on that order.
 */
#include "engine/canvas/nine_patch.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"

namespace engine {

const ClassInfo& NinePatch::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<NinePatch, Control>("NinePatch", [](ClassInfo& c) {
        c.property("texture", &NinePatch::texture, &NinePatch::setTexture);
        c.property("patch_margin_left", &NinePatch::marginLeft, &NinePatch::setMarginLeft);
        c.property("patch_margin_top", &NinePatch::marginTop, &NinePatch::setMarginTop);
        c.property("patch_margin_right", &NinePatch::marginRight, &NinePatch::setMarginRight);
        c.property("patch_margin_bottom", &NinePatch::marginBottom, &NinePatch::setMarginBottom);
        c.property("draw_center", &NinePatch::drawCenter, &NinePatch::setDrawCenter);
    });
    return info;
}

void NinePatch::setTexture(std::string p) {
    texture_ = std::move(p);
    markDirty();
}
void NinePatch::setMargin(int i, int v) {
    margins_[i] = v < 0 ? 0 : v;
    markDirty();
}
void NinePatch::setDrawCenter(bool v) {
    drawCenter_ = v;
    markDirty();
}

void NinePatch::draw(Painter& painter) const {
    if (texture_.empty()) return;
    const Vec2 img = imageSizeFor(*this, texture_);
    const Vec2 box = size();
    // Column and row edges in the picture and in the box.
    const double sx[4] = {0, double(margins_[0]), img.x - margins_[2], img.x};
    const double sy[4] = {0, double(margins_[1]), img.y - margins_[3], img.y};
    // The outer columns have the same width in picture and box; the middle one takes the rest.
    // With a 30 wide picture, side margins of 10 and a 100 wide box, the middle goes from 10 to 80
    // wide.
    const double dx[4] = {0, double(margins_[0]), box.x - margins_[2], box.x};
    const double dy[4] = {0, double(margins_[1]), box.y - margins_[3], box.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !drawCenter_) continue;
            const Rect src{{sx[col], sy[row]}, {sx[col + 1] - sx[col], sy[row + 1] - sy[row]}};
            const Rect dst{{dx[col], dy[row]}, {dx[col + 1] - dx[col], dy[row + 1] - dy[row]}};
            // Cells without area must be skipped here, because Painter::image() takes an empty
            // source to mean the whole picture.
            if (src.size.x <= 0 || src.size.y <= 0 || dst.size.x <= 0 || dst.size.y <= 0) continue;
            painter.image(texture_, dst, src);
        }
    }
}

}  // namespace engine
