#include "game/net/proxies/WorldDataProxyTargeted.h"

namespace hollowmere {

void WorldDataProxyTargeted::AddWgoData(Ref<WgoData> wgoData) {
    Forward({.operation = "WorldData.AddWgoData",
             .arguments = {std::any(wgoData)},
             .target = target,
             .proceed = [this, wgoData] { target->AddWgoData(wgoData); }});
}

// The craft flag has no place in the command: the removal on each machine clears the craft as a removal does.
void WorldDataProxyTargeted::RemoveWgoDataFromGameScene(Ref<WgoData> wgoData, bool clearCraftComponent) {
    Forward({.operation = "WorldData.RemoveWgoDataFromGameScene",
             .arguments = {std::any(wgoData)},
             .target = target,
             .proceed = [this, wgoData, clearCraftComponent] {
                 target->RemoveWgoDataFromGameScene(wgoData, clearCraftComponent);
             }});
}

void WgoDataProxyTargeted::NotifyApplyTool(bool isFirstHit) {
    Forward({.operation = "WgoData.NotifyApplyTool",
             .arguments = {std::any(isFirstHit)},
             .target = target,
             .proceed = [this, isFirstHit] { target->NotifyApplyTool(isFirstHit); }});
}

List<Ref<NetworkInterceptor>> DynamicProxyFactory::DefaultInterceptors() { return {New<NetworkInterceptor>()}; }

}  // namespace hollowmere
