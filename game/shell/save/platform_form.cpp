#include "game/shell/save/platform_form.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The names the platform layer reports for the three desktop systems, macOS under its old name too.
constexpr std::array<std::string_view, 4> kDesktopSystems{"Windows", "macOS", "Mac OS X", "Linux"};

}  // namespace

bool isDesktopSystem(std::string_view osName) {
    return std::find(kDesktopSystems.begin(), kDesktopSystems.end(), osName) != kDesktopSystems.end();
}

bool mobileFormFor(std::string_view osName, bool mobileSwitch) {
    return isDesktopSystem(osName) ? mobileSwitch : true;
}

}  // namespace game
