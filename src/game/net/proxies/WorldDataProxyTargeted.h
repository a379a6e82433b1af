#pragma once

#include "game/net/proxies/NetworkInterceptor.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

template <class T>
class IProxyClassTargeted {
public:
    virtual ~IProxyClassTargeted() = default;

    virtual Ref<T> Target() const = 0;
    virtual void SetTarget(Ref<T> value) = 0;
};

// Stands for the save's world data in a networked game: adding and removing world objects through it become commands,
// which every machine applies. It holds no world of its own.
class WorldDataProxyTargeted : public WorldData, public IProxyClassTargeted<WorldData> {
public:
    Ref<WorldData> Target() const override { return target; }
    void SetTarget(Ref<WorldData> value) override { target = std::move(value); }
    void SetInterceptors(List<Ref<NetworkInterceptor>> value) { interceptors = std::move(value); }

    void AddWgoData(Ref<WgoData> wgoData) override;
    void RemoveWgoDataFromGameScene(Ref<WgoData> wgoData, bool clearCraftComponent = true) override;

private:
    void Forward(NetworkInvocation invocation);

    Ref<WorldData> target;
    List<Ref<NetworkInterceptor>> interceptors;
};

// Makes the proxies, with the one default interceptor unless others are given.
class DynamicProxyFactory {
public:
    static Ref<WorldDataProxyTargeted> CreateClassTargeted(Ref<WorldData> target,
                                                           List<Ref<NetworkInterceptor>> interceptors = {});
    // One network interceptor; each proxy gets its own, since it keeps no state that proxies would share.
    static List<Ref<NetworkInterceptor>> DefaultInterceptors();
};

}  // namespace hollowmere
