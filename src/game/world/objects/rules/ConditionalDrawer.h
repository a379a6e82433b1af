#pragma once

#include "engine/scene/Behaviour.h"
#include "game/world/objects/rules/IConditionalDrawerCondition.h"

namespace hollowmere {

class BuildController;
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

    // An event source and the listener that the drawer put on it, so that both can be taken off again.
    struct Subscription {
        std::function<void()> unsubscribe;
    };

    bool IsInitialized() const;
    void BuildRulesIndex();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void EvaluateByEvent(ConditionalEventType eventType);
    void EvaluateAll();
    bool HasIndex(ConditionalEventType eventType) const;

    List<Ref<ConditionalDrawerRule>> rules;
    Ref<ConditionalDrawerContext> context;
    OrderedMap<ConditionalEventType, List<Ref<ConditionalDrawerRule>>> rulesByEvent;
    Weak<WgoPart> wgoPart;
    Weak<BuildController> buildController;
    List<Subscription> subscriptions;
    List<Subscription> parentCraftSubscriptions;
};

}  // namespace hollowmere
