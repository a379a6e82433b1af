#include "game/net/lobby/UIUserInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {

namespace {

constexpr Color SYNCED_COLOR{1, 1, 1, 1};
constexpr Color WAITING_COLOR{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REFLECT(UIUserInfo, Behaviour) {
    FIELD(userId);
    FIELD(userIp);
    FIELD(bgImage);
}

void UIUserInfo::Init(std::string id, std::string ip) {
    userId->SetText(MireLocBase::L("net_user_id") + id);
    userIp->SetText(std::move(ip));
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
