#pragma once
// Where the hero's parts and players stand below him, and the sounds and speeds of his gestures:
// shared by the files that make up the hero.

namespace game::heroparts {

inline constexpr const char* kRobedArm = "LightNode/Arms_Robed/ArmRight/animArm";
inline constexpr const char* kRobedArms = "LightNode/Arms_Robed";
inline constexpr const char* kPickupSound = "Sounds/GameSFX/UseItem.ogg";
inline constexpr const char* kUseSound = "Sounds/GameSFX/UseItem2.ogg";
inline constexpr double kGestureSpeed = 1.2;
inline constexpr const char* kBody = "LightNode/MainSprite/anim";
inline constexpr const char* kBodySprite = "LightNode/MainSprite";
inline constexpr const char* kFace = "LightNode/Face/animFace";
inline constexpr const char* kFaceSprite = "LightNode/Face";
inline constexpr const char* kLeftArm = "LightNode/Arms/ArmLeft/animArm";
inline constexpr const char* kRightArm = "LightNode/Arms/ArmRight/animArmRight";
inline constexpr const char* kArms = "LightNode/Arms";
inline constexpr const char* kIdleTimer = "LightNode/Arms/timerTalk";
inline constexpr const char* kCamera = "Camera";
inline constexpr const char* kWigPlayer = "LightNode/Face/Wig/animWig";
inline constexpr const char* kBird = "LightNode/Bird";
inline constexpr const char* kLight = "LightNode";

}  // namespace game::heroparts
