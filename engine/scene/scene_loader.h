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
#include "engine/scene/parsed_scene.h"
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
    // The same scene built from files parsed ahead: the same tree, or the same error, as a load of
    // `parsed.path` itself. A file it lacks is read now.
    SceneLoadResult load(const ParsedScene& parsed) const;
    // Reads and parses the scene and the files it instances, and lists the pictures they name (for
    // drawing them ahead); touches nothing but the files, so it may run on any thread.
    std::shared_ptr<const ParsedScene> parse(const std::string& relativePath) const;
    // A scene from JSON text; `fileLabel` names it in errors.
    SceneLoadResult loadFromString(const std::string& text, const std::string& fileLabel) const;

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    // A second root whose scene files win over the asset root's (the test assets).
    void setOverlayRoot(std::filesystem::path overlay) { overlay_ = std::move(overlay); }

  private:
    struct Context;
    SceneLoadResult loadFile(const std::string& relativePath, std::vector<std::string>& stack,
                             const ParsedScene* parsed) const;
    std::optional<std::filesystem::path> sceneFile(const std::string& relativePath) const;
    // Reads and parses one file into `doc`; the problem ("file: what is wrong"), or empty.
    std::string readDocument(const std::string& relativePath, nlohmann::json& doc) const;
    SceneLoadResult build(const nlohmann::json& doc, const std::string& file, std::vector<std::string>& stack,
                          const ParsedScene* parsed) const;

    const TypeRegistry& types_;
    std::filesystem::path assetRoot_;
    std::filesystem::path overlay_;
};

}  // namespace engine
