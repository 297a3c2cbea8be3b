#pragma once
// Builds node trees from JSON scene files and checks them on the way: every type, property,
// value type, event and called method must exist. The first problem is reported with the
// file and the node path where it stands.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/scene/type_registry.h"

namespace engine {

struct SceneLoadResult {
    std::unique_ptr<Node> root;
    std::string error;  // "file: node path: what is wrong"; empty on success
    explicit operator bool() const { return root != nullptr; }
};

class SceneLoader {
  public:
    SceneLoader(const TypeRegistry& types, std::filesystem::path assetRoot)
        : types_(types), assetRoot_(std::move(assetRoot)) {}

    // `relativePath` is relative to the asset root, e.g. "Scenes/BGimg/Nav_Tutorial.json".
    SceneLoadResult load(const std::string& relativePath) const;
    // A scene from JSON text; `fileLabel` names it in errors.
    SceneLoadResult loadFromString(const std::string& text, const std::string& fileLabel) const;

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    // The pictures a scene file names (through its instances too), for drawing them ahead; a file
    // that cannot be read names none.
    std::vector<std::string> picturesOf(const std::string& relativePath) const;
    // A second root whose scene files win over the asset root's (the test assets).
    void setOverlayRoot(std::filesystem::path overlay) { overlay_ = std::move(overlay); }

  private:
    struct Context;
    SceneLoadResult loadFile(const std::string& relativePath, std::vector<std::string>& stack) const;
    std::optional<std::filesystem::path> sceneFile(const std::string& relativePath) const;
    void collectPictures(const std::string& relativePath, std::vector<std::string>& stack,
                         std::vector<std::string>& out) const;
    SceneLoadResult build(const nlohmann::json& doc, const std::string& file,
                          std::vector<std::string>& stack) const;

    const TypeRegistry& types_;
    std::filesystem::path assetRoot_;
    std::filesystem::path overlay_;
};

}  // namespace engine
