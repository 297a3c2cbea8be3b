#pragma once
// The fixed places in the tree by which the components reach each other.

#include <string_view>

namespace game {

// The two global services stand under the tree root beside the main tree.
inline constexpr std::string_view kSavePath = "/root/Save";
inline constexpr std::string_view kScreenFitPath = "/root/controlViewport";
// The root of the main tree, which holds the game state and the services.
inline constexpr std::string_view kGameRootPath = "/root/ControlViewport";

// Below the root.
inline constexpr std::string_view kNavPath = "nav";
inline constexpr std::string_view kInputLockPath = "nav/CutStop";
inline constexpr std::string_view kMainCharPath = "nav/MainChar";
inline constexpr std::string_view kSpeechFramePath = "nav/dialogframe";
inline constexpr std::string_view kInventoryButtonPath = "GUI_Buttons/InventoryButton";
inline constexpr std::string_view kInventoryTouchFramePath = "GUI_Buttons/InventoryButton/TouchFrame";
inline constexpr std::string_view kInventoryBarPath = "GUI_Buttons/InvBG";
inline constexpr std::string_view kFadePath = "GUI_Buttons/Fade";
inline constexpr std::string_view kZoomPath = "GUI_Center/ZoomBG";
inline constexpr std::string_view kSplashPath = "GUI_Center/SplashExtention";
inline constexpr std::string_view kIntroVideoPath = "GUI_Center/IntroVideo";
inline constexpr std::string_view kRoomLightPath = "RoomLight";

// The folder of the room scenes, relative to the asset root.
inline constexpr std::string_view kRoomSceneFolder = "Scenes/BGimg/";
inline constexpr std::string_view kMainTreeScene = "Scenes/GeneralSave.json";

}  // namespace game
