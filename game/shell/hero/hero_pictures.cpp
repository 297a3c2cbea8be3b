#include "game/shell/hero/hero_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "game/shell/hero/hero.h"

namespace game {

namespace {

struct HeroPicture {
    std::string path;
    double scale = 1.0;  // against the hero's own
};

bool namesPicture(const engine::Variant& value) {
    if (!value.isString()) return false;
    const std::string text = value.toString();
    return text.ends_with(".png") || text.ends_with(".svg");
}

// How much smaller (or larger) than the hero `node` is drawn: the scales between them.
double scaleBelow(const engine::Node& node, const Hero& hero) {
    double scale = 1.0;
    for (const engine::Node* n = &node; n && n != &hero; n = n->parent())
        if (n->classInfo().isA(engine::Node2D::staticClassInfo())) {
            const engine::Vec2 own = static_cast<const engine::Node2D*>(n)->scale();
            scale *= std::min(std::fabs(own.x), std::fabs(own.y));
        }
    return scale;
}

void picturesOf(const engine::AnimationPlayer& player, const Hero& hero, std::vector<HeroPicture>& out) {
    const engine::Node* root = player.getNode(player.rootPath());
    for (const std::string& name : player.animationNames()) {
        for (const engine::AnimationTrack& track : player.animation(name)->tracks) {
            if (track.kind != engine::AnimationTrack::Kind::Property) continue;
            const engine::Node* target = root ? root->getNode(track.path) : nullptr;
            const double scale = target ? scaleBelow(*target, hero) : 1.0;
            for (const engine::PropertyKey& key : track.keys)
                if (namesPicture(key.value)) out.push_back({key.value.toString(), scale});
        }
    }
}

void collect(const engine::Node& node, const Hero& hero, std::vector<HeroPicture>& out) {
    if (node.classInfo().isA(engine::AnimationPlayer::staticClassInfo()))
        picturesOf(static_cast<const engine::AnimationPlayer&>(node), hero, out);
    node.forEachChild([&](const engine::Node& child) { collect(child, hero, out); });
}

// The depth scales that stand for the room's range: its two ends and the doublings between them, where
// a picture drawn larger is rasterised anew.
std::vector<double> depthScales(const Hero& hero) {
    const double low = std::min(hero.minDepth, hero.maxDepth), high = std::max(hero.minDepth, hero.maxDepth);
    std::vector<double> scales{low};
    if (!std::isfinite(low) || !std::isfinite(high) || low <= 0.0) return {1.0};
    for (double s = 1.0; s < high && scales.size() < 8; s *= 2.0)
        if (s > low) scales.push_back(s);
    if (high > low) scales.push_back(high);
    return scales;
}

}  // namespace

void prepareHeroPictures(const Hero& hero) {
    engine::SceneTree* tree = hero.tree();
    if (!tree || !tree->services().warmImage) return;
    std::vector<HeroPicture> pictures;
    collect(hero, hero, pictures);
    const std::vector<double> scales = depthScales(hero);
    // The renderer asks each picture and size of the worker once, however often it is named.
    for (const HeroPicture& picture : pictures)
        for (const double depth : scales) tree->services().warmImage(picture.path, picture.scale * depth);
}

}  // namespace game
