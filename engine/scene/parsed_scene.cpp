/*
 * Searches parsed scene documents for picture names and instanced files, without building a node.
 * picturesOf starts a PictureWalk at the document of scene.path; the walk goes down through
 * children and instances, carrying the accumulated scale and visibility, and appends to one list
 * that is then sorted and thinned. Instances are looked up in scene.documents, so that map must be
 * filled before the walk, and a file not in it ends its branch. instancesIn works on a single
 * document and serves to find which files to gather.
 */
#include "engine/scene/parsed_scene.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/core/math.h"

namespace engine {

using nlohmann::json;

namespace {

// As deep as a load follows instances.
constexpr int kMostInstanceDepth = 16;

bool namesPicture(const std::string& text) {
    return text.ends_with(".png") || text.ends_with(".svg");
}

// Empty unless both axes are numbers, so that ownScale can tell a missing scale from a scale of 1
// and look into the instanced scene.
std::optional<Vec2> scaleProp(const json& desc) {
    if (!desc.is_object()) return std::nullopt;
    const auto props = desc.find("props");
    if (props == desc.end() || !props->is_object()) return std::nullopt;
    const auto scale = props->find("scale");
    if (scale == props->end() || !scale->is_array() || scale->size() != 2 || !(*scale)[0].is_number() ||
        !(*scale)[1].is_number())
        return std::nullopt;
    // The sign only mirrors: [-2, 1] draws at size 2 by 1, and a kept sign would make -2 the
    // smaller axis later.
    return Vec2{std::fabs((*scale)[0].get<double>()), std::fabs((*scale)[1].get<double>())};
}

// Only a literal false hides; a missing or non-boolean value counts as visible.
bool hiddenByProps(const json& desc) {
    if (!desc.is_object()) return false;
    const auto props = desc.find("props");
    if (props == desc.end() || !props->is_object()) return false;
    const auto visible = props->find("visible");
    return visible != props->end() && visible->is_boolean() && !visible->get<bool>();
}

class PictureWalk {
  public:
    PictureWalk(const ParsedScene& scene, std::vector<ScenePicture>& out) : scene_(scene), out_(out) {}

    void scene(const json& root) { node(root, ownScale(root, 0), !hiddenByProps(root), 0); }

  private:
    // `desc` is drawn at `scale` (its own scale included); `shown`: it and its parents are visible.
    void node(const json& desc, Vec2 scale, bool shown, int instanceDepth) {
        if (!desc.is_object()) return;
        for (const auto& [key, value] : desc.items()) {
            // A picture of the node's own properties shows with it; one in its animations only later.
            if (key != "children" && key != "instance") named(value, scale, shown && key == "props");
        }
        if (const auto children = desc.find("children"); children != desc.end() && children->is_array())
            for (const json& child : *children)
                node(child, scale * ownScale(child, instanceDepth), shown && !hiddenByProps(child),
                     instanceDepth);
        // The scale is passed on unmultiplied, because ownScale already took the inner root's
        // scale if the instance gave none. With 2 on the instance and 3 on the inner root the
        // result is 2, not 6.
        if (const json* inner = instanced(desc, instanceDepth))
            node(*inner, scale, shown && !hiddenByProps(*inner), instanceDepth + 1);
    }

    // An instance takes the scale of its own description, else that of the scene it instances.
    Vec2 ownScale(const json& desc, int instanceDepth) const {
        if (const auto scale = scaleProp(desc)) return *scale;
        if (const json* inner = instanced(desc, instanceDepth)) return ownScale(*inner, instanceDepth + 1);
        return {1.0, 1.0};
    }

    const json* instanced(const json& desc, int instanceDepth) const {
        // Ends the walk even when files instance each other in a circle. With the first file at
        // depth 0, the deepest one followed is at 15.
        if (instanceDepth + 1 >= kMostInstanceDepth || !desc.is_object()) return nullptr;
        const auto instance = desc.find("instance");
        if (instance == desc.end() || !instance->is_string()) return nullptr;
        const auto doc = scene_.documents.find(instance->get_ref<const std::string&>());
        // The pointer leads into the scene's own map, which must stay unchanged during the walk.
        return doc == scene_.documents.end() ? nullptr : &doc->second;
    }

    // Every picture named in a node's own description (its properties, its animations' keys).
    void named(const json& value, Vec2 scale, bool shown) {
        if (value.is_object()) {
            for (const auto& [key, inner] : value.items()) named(inner, scale, shown);
        } else if (value.is_array()) {
            for (const json& inner : value) named(inner, scale, shown);
        } else if (value.is_string() && namesPicture(value.get_ref<const std::string&>())) {
            out_.push_back({value.get<std::string>(), std::min(scale.x, scale.y), shown});
        }
    }

    const ParsedScene& scene_;
    std::vector<ScenePicture>& out_;
};

}  // namespace

std::vector<ScenePicture> picturesOf(const ParsedScene& scene) {
    std::vector<ScenePicture> out;
    if (const auto root = scene.documents.find(scene.path); root != scene.documents.end())
        PictureWalk(scene, out).scene(root->second);
    // Each picture and size once (shown, if it is anywhere), then those shown at once first.
    std::sort(out.begin(), out.end(), [](const ScenePicture& a, const ScenePicture& b) {
        // The shown flags are compared with the sides swapped, so that a shown entry sorts before
        // a hidden one of the same path and scale. std::unique keeps the first of each run, so the
        // shown one survives.
        return std::tie(a.path, a.scale, b.shown) < std::tie(b.path, b.scale, a.shown);
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const ScenePicture& a, const ScenePicture& b) {
                              return a.path == b.path && a.scale == b.scale;
                          }),
              out.end());
    // Stable, so both halves keep their order by path and scale.
    std::stable_partition(out.begin(), out.end(), [](const ScenePicture& p) { return p.shown; });
    return out;
}

// Appends to `out` without clearing it and keeps duplicates; SceneLoader::parse skips the files it
// already has.
void instancesIn(const json& doc, std::vector<std::string>& out) {
    if (doc.is_object()) {
        for (const auto& [key, inner] : doc.items()) {
            if (key == "instance" && inner.is_string())
                out.push_back(inner.get<std::string>());
            else
                instancesIn(inner, out);
        }
    } else if (doc.is_array()) {
        for (const json& inner : doc) instancesIn(inner, out);
    }
}

}  // namespace engine
