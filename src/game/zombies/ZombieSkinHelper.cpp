#include "game/zombies/ZombieSkinHelper.h"

#include "game/world/data/WgoData.h"

namespace hollowmere {

void ZombieSkinHelper::ApplySkinToZombieWgoData(const Ref<WgoData>& wgoData, int body, int head, std::string bodyLut,
                                                std::string headLut) {
    wgoData->SetGameRes("zombie_body_id", static_cast<float>(body));
    wgoData->SetGameRes("zombie_head_id", static_cast<float>(head));
    wgoData->GetGameResStr().Set("zombie_body_lut", std::move(bodyLut));
    wgoData->GetGameResStr().Set("zombie_head_lut", std::move(headLut));
}

}  // namespace hollowmere
