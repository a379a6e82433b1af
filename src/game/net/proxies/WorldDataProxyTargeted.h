#pragma once

#include "game/net/proxies/NetworkInterceptor.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

template <class T>
class IProxyClassTargeted {
public:
    virtual ~IProxyClassTargeted() = default;

    virtual Ref<T> Target() const = 0;
    virtual void SetTarget(Ref<T> value) = 0;
};

// What every proxy keeps: its real object and the interceptors its marked calls go to.
template <class T>
class ProxyTargetedBase : public IProxyClassTargeted<T> {
public:
    Ref<T> Target() const override { return target; }
    void SetTarget(Ref<T> value) override { target = std::move(value); }
    void SetInterceptors(List<Ref<NetworkInterceptor>> value) { interceptors = std::move(value); }
    // The command that the last marked call became, so that the caller can find what it made.
    Ref<Command> LastCommand() const { return lastCommand; }

protected:
    void Forward(NetworkInvocation invocation) {
        ForwardToInterceptors(interceptors, invocation);
        lastCommand = invocation.madeCommand;
    }

    Ref<T> target;

private:
    List<Ref<NetworkInterceptor>> interceptors;
    Ref<Command> lastCommand;
};

// Stands for the save's world data in a networked game: adding and removing world objects through it become commands,
// which every machine applies. It holds no world of its own.
class WorldDataProxyTargeted : public WorldData, public ProxyTargetedBase<WorldData> {
public:
    void AddWgoData(Ref<WgoData> wgoData) override;
    void RemoveWgoDataFromGameScene(Ref<WgoData> wgoData, bool clearCraftComponent = true) override;
};

// Stands for one world object: a tool hit through it becomes a tool command, with the rate and the tool that the
// caller gives its interceptor as context. It is an empty record of its own.
class WgoDataProxyTargeted : public WgoData, public ProxyTargetedBase<WgoData> {
public:
    void NotifyApplyTool(bool isFirstHit) override;
};

// The proxy class that stands for each kind of record.
template <class T>
struct ProxyClassOf;
template <>
struct ProxyClassOf<WorldData> {
    using Type = WorldDataProxyTargeted;
};
template <>
struct ProxyClassOf<WgoData> {
    using Type = WgoDataProxyTargeted;
};

// Makes the proxies, with the one default interceptor unless others are given.
class DynamicProxyFactory {
public:
    // A proxy of the record's kind that sends its calls to the given interceptors. Its real object is not set.
    template <class T>
    static Ref<typename ProxyClassOf<T>::Type> CreateClass(const Ref<T>& target,
                                                           List<Ref<NetworkInterceptor>> interceptors = {}) {
        (void)target;
        const auto proxy = New<typename ProxyClassOf<T>::Type>();
        proxy->SetInterceptors(interceptors.IsEmpty() ? DefaultInterceptors() : std::move(interceptors));
        return proxy;
    }

    template <class TTarget>
    static Ref<typename ProxyClassOf<TTarget>::Type> CreateClassTargeted(
        Ref<TTarget> target, List<Ref<NetworkInterceptor>> interceptors = {}) {
        const auto proxy = CreateClass(target, std::move(interceptors));
        proxy->SetTarget(std::move(target));
        return proxy;
    }

    // One network interceptor; each proxy gets its own, since it keeps no state that proxies would share.
    static List<Ref<NetworkInterceptor>> DefaultInterceptors();
};

}  // namespace hollowmere
