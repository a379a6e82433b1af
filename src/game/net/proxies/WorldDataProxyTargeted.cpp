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

// The first interceptor decides; without one the call goes to the real world.
void WorldDataProxyTargeted::Forward(NetworkInvocation invocation) {
    const List<Ref<NetworkInterceptor>>& chain =
        interceptors.IsEmpty() ? DynamicProxyFactory::DefaultInterceptors() : interceptors;
    if (chain.IsEmpty()) {
        invocation.proceed();
        return;
    }
    chain[0]->Intercept(invocation);
}

Ref<WorldDataProxyTargeted> DynamicProxyFactory::CreateClassTargeted(Ref<WorldData> target,
                                                                     List<Ref<NetworkInterceptor>> interceptors) {
    const Ref<WorldDataProxyTargeted> proxy = New<WorldDataProxyTargeted>();
    proxy->SetTarget(std::move(target));
    proxy->SetInterceptors(std::move(interceptors));
    return proxy;
}

const List<Ref<NetworkInterceptor>>& DynamicProxyFactory::DefaultInterceptors() {
    static const List<Ref<NetworkInterceptor>> defaults = {New<NetworkInterceptor>()};
    return defaults;
}

}  // namespace hollowmere
