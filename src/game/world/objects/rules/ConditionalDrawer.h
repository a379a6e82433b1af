#pragma once

#include "engine/scene/Behaviour.h"
#include "game/world/objects/rules/IConditionalDrawerCondition.h"

namespace hollowmere {

class BuildController;
class PlayerWorkComponent;
class ConditionalDrawerContext;
class ConditionalDrawerRule;
class WgoData;
class WgoPart;

// Changes a part's look from the state of its object. Each rule is listed under the kinds of change that its
// condition depends on, and only those changes evaluate it again. A drawer without rules stays inert.
class ConditionalDrawer : public Behaviour {
public:
    // Called by the part whenever it is enabled, and when a pooled part that is still active serves another object.
    void Init(const Ref<WgoPart>& part);
    // Called by the part when it is disabled.
    void DeInit();
    void UpdateVisualsByConditions();

    const List<Ref<ConditionalDrawerRule>>& Rules() const { return rules; }
    // A rule added after Init reacts to the events that some earlier rule already listened to.
    void AddRule(const Ref<ConditionalDrawerRule>& rule);
    bool RemoveRule(const Ref<ConditionalDrawerRule>& rule);

    // While the drawer has craft status rules, the craft status of each workbench parent of `wgoData` counts too.
    void SubscribeToParentCraftStatusChanged(const Ref<WgoData>& wgoData);
    void UnsubscribeFromParentCraftStatusChanged(const Ref<WgoData>& wgoData);

private:
    REFLECTED(ConditionalDrawer);

    // A listener that the drawer put on an event of `source`, and how to take it off. The drawer remembers them
    // rather than finding the sources again, since a pooled part may have lost its record by then.
    struct Subscription {
        Ref<Object> source;
        std::function<void()> unsubscribe;
    };

    template <class... Args>
    void Listen(List<Subscription>& into, const Ref<Object>& source, Event<Args...>& event, ConditionalEventType kind);
    static void DropSubscriptions(List<Subscription>& dropped);

    bool HasIndex(ConditionalEventType eventType) const;
    void BuildRulesIndex();
    void SubscribeToEvents();
    void SubscribeToRecord(const Ref<WgoData>& data);
    void SubscribeToCraft(const Ref<WgoData>& data);
    void SubscribeToWork(const Ref<WgoData>& data);
    void SubscribeToOtherSystems(const Ref<WgoData>& data);
    void SubscribeToParents(const Ref<WgoData>& data);
    void SubscribeToAlwaysOnSources(const Ref<WgoData>& data);
    void EvaluateByEvent(ConditionalEventType eventType);
    void EvaluateAll();

    // The sources in other systems (ConditionalDrawerSources.cpp).
    static Ref<BuildController> FindBuildController();
    static Event<>& PlayerWorkUpdateEvent(const Ref<PlayerWorkComponent>& work);
    void SubscribeToConveyor(const Ref<WgoData>& data);
    void SubscribeToFightingAgent();
    void SubscribeToBuildController();
    void SubscribeToCaretaker(const Ref<WgoData>& data);

    List<Ref<ConditionalDrawerRule>> rules;
    Ref<ConditionalDrawerContext> context;
    OrderedMap<ConditionalEventType, List<Ref<ConditionalDrawerRule>>> rulesByEvent;
    Weak<WgoPart> wgoPart;
    Weak<BuildController> buildController;
    List<Subscription> subscriptions;
    List<Subscription> parentCraftSubscriptions;
};

template <class... Args>
void ConditionalDrawer::Listen(List<Subscription>& into, const Ref<Object>& source, Event<Args...>& event,
                               ConditionalEventType kind) {
    const typename Event<Args...>::Listener listener(this, [this, kind](Args...) { EvaluateByEvent(kind); });
    event.Add(listener);
    Event<Args...>* raised = &event;  // lives as long as `source`, which the subscription holds
    into.Add({source, [raised, listener] { raised->Remove(listener); }});
}

}  // namespace hollowmere
