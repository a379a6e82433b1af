#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/math/Rect.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Sequence;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class WgoData;
class ZombieWgoData;

enum class UIGameResDisplayingType {
    AppearOverTargetType = 0,  // rises over its target and fades
    FollowingType = 1,         // flies from where it started to its target
};

// One floating label that waits to be shown: a resource change, or a sign that a resource ran short.
class UIResElementData : public MireWidgetDataBase {
public:
    void Construct(std::string id, UIGameResDisplayingType displayType, std::string iconId, float value,
                   const Ref<Transform>& target, bool isUITarget = false,
                   Callback<void(Ref<UIResElementData>)> onShowTimeComplete = {});

    const Callback<void(Ref<UIResElementData>)>& OnShowTimeComplete() const { return onShowTimeComplete; }
    const std::string& Id() const { return id; }
    float Value() const { return value; }
    const std::string& IconId() const { return iconId; }
    bool HasTarget() const { return hasTarget; }
    bool IsUITarget() const { return isUITarget; }
    UIGameResDisplayingType DisplayingType() const { return displayingType; }
    Ref<Transform> Target() const { return target; }
    Vector3 StartPosition() const { return startPosition; }

    void AddValue(float amount) { value += amount; }
    // The whole units that can be shown now; they are taken from the value, and the fraction stays.
    int GetShowValue();

private:
    Callback<void(Ref<UIResElementData>)> onShowTimeComplete;
    std::string id;
    float value = 0;
    std::string iconId;
    bool hasTarget = false;
    bool isUITarget = false;
    UIGameResDisplayingType displayingType = UIGameResDisplayingType::AppearOverTargetType;
    Weak<Transform> target;
    Vector3 startPosition;
};

// Collects the popups of the running game, also while the HUD is hidden.
class UIGameResNotificatorData : public MireWidgetDataBase {
public:
    void Construct();

    OrderedMap<std::string, Ref<UIResElementData>>& ResElementsWithAccumulators() { return withAccumulators; }
    OrderedMap<std::string, Ref<UIResElementData>>& ResElementsWithoutAccumulators() { return withoutAccumulators; }

    void TryAddFromAccumulator(std::string id, std::string iconId, float value);
    void AddIfNotShowed(std::string id, std::string iconId);

private:
    void OnEnergyDelta(float delta);
    void OnInsanityDelta(float delta);
    void OnNotEnoughResOccurred(std::string resourceId);
    void OnZombieTechPointsAdded(Ref<WgoData> station, Ref<ZombieWgoData> zombie, std::string type, int value);

    OrderedMap<std::string, Ref<UIResElementData>> withAccumulators;
    OrderedMap<std::string, Ref<UIResElementData>> withoutAccumulators;
};

// One floating label.
class UIResElement : public MireWidget<UIResElementData> {
public:
    static constexpr float FOLLOW_TARGET_TIME = 0.5f;

    using MireWidget::Init;
    void Init(Callback<void(Ref<UIResElement>)> onCompleted);
    void Redraw() override;
    void ForceHide();
    void TestDraw() override;

private:
    REFLECTED(UIResElement);
    void OnAfterFrame() override;

    void ShowText(int amount);
    void StartAppearing();
    void End();
    Vector3 TargetScreenPosition() const;
    float ShiftClearOfTheBubbles() const;
    Rect RiseArea() const;

    Weak<TextLabel> label;
    Weak<TextStyleComponent> labelTextStyle;
    Ref<TextStyle> commonTextStyle;
    Ref<TextStyle> energyTextStyle;
    Ref<TextStyle> insanityTextStyle;
    float appearingTime = 0.2f;
    float moveTime = 1;
    float idleTime = 0.5f;
    float hidingTime = 0.3f;
    Vector3 moveOffset{0, 24, 0};
    Ease easeType = Ease::OutQuad;

    Ref<Sequence> sequence;
    Callback<void(Ref<UIResElement>)> onAnimationCompleted;
    Callback<void(Ref<UIResElementData>)> onShowTimeComplete;
    Vector3 originalPosition;
    float currentFlyingTime = 0;
    bool isShowing = false;
};

// Turns the pending popups into labels, at most one new label every `delayBetweenElements`.
class UIGameResNotificator : public MireWidget<UIGameResNotificatorData> {
public:
    void Init() override;
    void TestDraw() override;

    Ref<UIResElement> GetNew();
    void OnDisplayingCompleted(Ref<UIResElement> element);

private:
    REFLECTED(UIGameResNotificator);
    void OnFrame() override;

    bool TryShowNext(OrderedMap<std::string, Ref<UIResElementData>>& records, bool removeShown);
    void Show(const Ref<UIResElementData>& record);

    Weak<UIResElement> elementTemplate;
    float delayBetweenElements = 0.3f;
    float lastDisplayedTime = -1000;  // game time of the last new label
    List<Ref<UIResElement>> labelsPool;
};

}  // namespace hollowmere
