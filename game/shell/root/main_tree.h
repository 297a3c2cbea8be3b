#pragma once
// Start-up of the main tree: the scene Scenes/GeneralSave.json with the root node ControlViewport.
// A stand-in in that scene until its node exists: Scenes/BGimg/Nav50.json, a start screen whose BG50
// does nothing yet.

#include <functional>

namespace engine {
class SceneLoader;
class SceneTree;
}  // namespace engine

namespace game {

class GameRoot;

// Loads the main tree, wires its root to `scenes` for room loading and lets `prepare` work on the root
// before any node of the main tree becomes ready (the build switches, the save service's restore). Then
// adds it under the tree root, where its nodes become ready children first and the root last.
// Null, with the reason logged, when the scene cannot be built or lacks a place the game finds by path
// (the root named ControlViewport, nav and its lock).
GameRoot* addMainTree(engine::SceneTree& tree, const engine::SceneLoader& scenes,
                      const std::function<void(GameRoot&)>& prepare = {});

}  // namespace game
