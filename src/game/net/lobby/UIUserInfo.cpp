/*
 * Shows one player's name and address, with a background colour that follows the activated flag.
 * Activate and Deactivate change flag and colour together, so the two agree after either call.
 */
#include "game/net/lobby/UIUserInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

namespace {

constexpr Color SYNCED_COLOR{1, 1, 1, 1};
constexpr Color WAITING_COLOR{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REFLECT(UIUserInfo, Behaviour) {
    FIELD(userId);
    FIELD(userIp);
    FIELD(bgImage);
    FIELD(sendAwayButton);
}

// The row names the player as the players know each other, rather than by a bare number.
void UIUserInfo::Init(std::string name, std::string ip) {
    userId->SetText(std::move(name));
    userIp->SetText(std::move(ip));
}

std::string UIUserInfo::ShownName() const { return userId->Text(); }

void UIUserInfo::OfferSendAway(Callback<> sendAway) {
    // The button is optional: a row without one drops the callback.
    if (!sendAwayButton) return;
    // The callback is added to the click event, not put in place of an earlier one.
    sendAwayButton->GetSceneObject()->SetActive(true);
    sendAwayButton->onClick.Add(std::move(sendAway));
}

void UIUserInfo::Activate() {
    isActivated = true;
    bgImage->SetColor(SYNCED_COLOR);
}

void UIUserInfo::Deactivate() {
    isActivated = false;
    bgImage->SetColor(WAITING_COLOR);
}

}  // namespace hollowmere
