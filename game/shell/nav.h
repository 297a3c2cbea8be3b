#pragma once
// Stand-in for the walk controller `nav`: the container of the current room and, for now, only the
// receiver of the room's walkable area. The walk controller proper replaces it with the same name.

#include "engine/canvas/node2d.h"

namespace game {

class Nav : public engine::Node2D {
    ENGINE_CLASS(Nav)
public:
    explicit Nav(std::string name = "nav") : Node2D(std::move(name)) {}

    // Makes the polygon (outline and holes, as the room hands it) the walkable area.
    void setup_navserver(const engine::Variant& polygon);

    const engine::Variant& walkableArea() const { return walkableArea_; }
    int polygonsReceived() const { return polygonsReceived_; }

private:
    engine::Variant walkableArea_;
    int polygonsReceived_ = 0;
};

}  // namespace game
