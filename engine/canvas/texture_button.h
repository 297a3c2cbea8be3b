/*
 * A BaseButton that holds one image path per state and picks among them at draw time, with one
 * size shared by drawing and hit testing.
 */
#pragma once
// A button drawn with pictures for its states; its size is the normal picture's unless set.

#include "engine/canvas/base_button.h"

namespace engine {

class TextureButton : public BaseButton {
    ENGINE_CLASS(TextureButton)
  public:
    explicit TextureButton(std::string name = "TextureButton") : BaseButton(std::move(name)) {}

    const std::string& textureNormal() const { return normal_; }
    void setTextureNormal(std::string p);
    const std::string& texturePressed() const { return pressed_; }
    void setTexturePressed(std::string p);
    const std::string& textureHover() const { return hover_; }
    void setTextureHover(std::string p);
    const std::string& textureDisabled() const { return disabled_; }
    void setTextureDisabled(std::string p);

    Vec2 effectiveSize() const;
    bool hasPoint(Vec2 local) const override;
    void draw(Painter& painter) const override;

  private:
    // The reference is to one of the members below, so a later setter call can change what it
    // reads.
    const std::string& currentTexture() const;

    // An empty path means no picture for that state.
    std::string normal_, pressed_, hover_, disabled_;
};

}  // namespace engine
