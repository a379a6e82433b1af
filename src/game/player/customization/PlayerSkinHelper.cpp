#include "game/player/customization/PlayerSkinHelper.h"

#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"

namespace hollowmere {

const List<PlayerCustomizationPartData>& PlayerSkinHelper::DefaultCustomizationParts() {
    static const List<PlayerCustomizationPartData> parts{
        {"bdy_9003", CustomizablePartType::Body},
        {"arm_9003", CustomizablePartType::Arms},
        {"hrs_9002", CustomizablePartType::Hair},
        {"brd_9002", CustomizablePartType::Beard},
    };
    return parts;
}

Ref<PlayerColorCustomizationData> PlayerSkinHelper::CharacterCustomizationData() {
    return MainGame::GetPlayerController()->CharacterCustomizationData();
}

Ref<PlayerCustomizationData> PlayerSkinHelper::PlayerStandardCustomizationData() {
    static const Ref<PlayerCustomizationData> standard = PlayerCustomizationData::CreateDefault();
    return standard;
}

}  // namespace hollowmere
