/*
 * Hands out the five buttons of the spawned link template, so that the main menu window can bind
 * them without searching the template's children. The references are weak: the holder owns none of
 * the buttons, and a getter can return null, which the window checks for.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// The holder at the root of the main menu's link buttons.
class UIMainMenuSteamDemoButtons : public Behaviour {
public:
    Ref<MireButton> PreorderButton() const { return preorderButton; }
    Ref<MireButton> LeaveReviewButton() const { return leaveReviewButton; }
    Ref<MireButton> DiscordButton() const { return discordButton; }
    Ref<MireButton> TwitterButton() const { return twitterButton; }
    Ref<MireButton> BilibiliButton() const { return bilibiliButton; }

private:
    REFLECTED(UIMainMenuSteamDemoButtons);

    Weak<MireButton> preorderButton;
    Weak<MireButton> leaveReviewButton;
    Weak<MireButton> discordButton;
    Weak<MireButton> twitterButton;
    Weak<MireButton> bilibiliButton;
};

}  // namespace hollowmere
