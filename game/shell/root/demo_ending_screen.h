#pragma once
// The demo's last screen: a painted farewell with a button that opens the crowdfunding campaign's page
// in the system's browser and, on desktop, a button that quits. Phones and tablets get no exit button.
// Only a demo build shows it (the switch DemoBuild), where the castle act ends.

#include <string>
#include <string_view>

#include "engine/canvas/node2d.h"

namespace game {

class DemoEndingScreen : public engine::Node2D {
    ENGINE_CLASS(DemoEndingScreen)
  public:
    explicit DemoEndingScreen(std::string name = "DemoEnding") : engine::Node2D(std::move(name)) {}

    static constexpr std::string_view kScene = "Scenes/SingleScenes/DemoEnding.json";
    // The campaign's page: the one address this screen opens, never one built from data.
    static constexpr std::string_view kCampaignPage = "https://campaign.example.org/vimble";

    void _on_CampaignButton_released();
    void _on_ExitButton_released();

  protected:
    void ready() override;
};

}  // namespace game
