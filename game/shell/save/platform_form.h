#pragma once
// Desktop or mobile form, decided once at start from the name the operating system gives itself.

#include <string_view>

namespace game {

// Windows, macOS and Linux desktops; every other system (phones, tablets and the rest) is not one.
bool isDesktopSystem(std::string_view osName);

// The root's _is_mobile: the switch Mobile on a desktop, always set elsewhere.
bool mobileFormFor(std::string_view osName, bool mobileSwitch);

}  // namespace game
