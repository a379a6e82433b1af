#include "game/net/proxies/WorldDataProxyTargeted.h"

#include "game/world/data/WgoData.h"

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

// The first interceptor decides; a proxy without one passes every call to the real world.
void WorldDataProxyTargeted::Forward(NetworkInvocation invocation) {
    if (interceptors.IsEmpty()) {
        invocation.proceed();
        return;
    }
    interceptors[0]->Intercept(invocation);
}

Ref<WorldDataProxyTargeted> DynamicProxyFactory::CreateClassTargeted(Ref<WorldData> target,
                                                                     List<Ref<NetworkInterceptor>> interceptors) {
    const Ref<WorldDataProxyTargeted> proxy = New<WorldDataProxyTargeted>();
    proxy->SetTarget(std::move(target));
    proxy->SetInterceptors(interceptors.IsEmpty() ? DefaultInterceptors() : std::move(interceptors));
    return proxy;
}

List<Ref<NetworkInterceptor>> DynamicProxyFactory::DefaultInterceptors() { return {New<NetworkInterceptor>()}; }

}  // namespace hollowmere
