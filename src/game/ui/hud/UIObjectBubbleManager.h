#pragma once

#include "engine/core/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class CameraBrain;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class IBubbleDrawable;
class UIObjectBubble;

// Owns the bubbles above world things. Display requests are gathered per target and carried out after the frame;
// bubbles follow the camera, and a nearer target's bubble covers a farther one's.
class UIObjectBubbleManager : public Behaviour, public IMireGUIElement {
public:
    // May be none.
    static Ref<UIObjectBubbleManager> Instance() { return instance; }

    void Init() override;

    void RequestDisplay(const Ref<IBubbleDrawable>& target);
    void Display(const Ref<IBubbleDrawable>& target);
    void Hide(const Ref<IBubbleDrawable>& target);
    void HideWidget(const Ref<IBubbleDrawable>& target, const Ref<MireWidgetDataBase>& widgetData);
    template <class T>
    void HideWidget(const Ref<IBubbleDrawable>& target) {
        HideWidget(target, TypeOf<T>());
    }
    void HideWidget(const Ref<IBubbleDrawable>& target, const TypeInfo& widgetDataType);
    bool TryGetDisplayedBubble(const SGuid& uniqueId, Ref<UIObjectBubble>& bubble) const;
    // Where each bubble on screen is drawn, key hints and station signs alike.
    List<Rect> ShownAreas() const;
    void Clear();
    // Once laid out, a bubble keeps its size; after the labels have taken another font, the shown ones are drawn and
    // fitted again.
    void RedrawShownBubbles();
    // When the player leaves for the menu: every bubble goes, shown or idle, with the widgets it keeps.
    void ForgetTheGame();

    // The player's interaction target: its bubble covers all others.
    const SGuid& PutOnTopTargetId() const { return putOnTopTargetId; }
    void SetPutOnTopTargetId(const SGuid& id) { putOnTopTargetId = id; }
    // Gives the top place up only while that target still holds it: the keeper's next target may have taken it before
    // the last one is left.
    void ReleasePutOnTopTargetId(const SGuid& id) {
        if (putOnTopTargetId == id) putOnTopTargetId = SGuid::Empty();
    }

    // Tenths of the world z, halves to even.
    static int64_t GetDepthKey(float worldZ);
    static int64_t GetDepthKeyFromTarget(const Ref<IBubbleDrawable>& target);
    static int CompareBubblesByTargetId(const Ref<UIObjectBubble>& a, const Ref<UIObjectBubble>& b);
    static bool IsTargetDestroyed(const Ref<IBubbleDrawable>& target);

protected:
    void OnDestroy() override;

private:
    REFLECTED(UIObjectBubbleManager);
    void OnFrame() override;
    void OnAfterFrame() override;

    void OnCameraUpdated(Ref<CameraBrain> brain);
    void UpdatePos();
    void MoveOthersClearOf(const Ref<UIObjectBubble>& kept);
    Ref<UIObjectBubble> KeepersOwnBubble() const;
    void AddToDepthList(const Ref<UIObjectBubble>& bubble);
    void SortByDepth();
    void Release(const Ref<UIObjectBubble>& bubble);
    void RemoveFromDepthList(const Ref<UIObjectBubble>& bubble);

    static inline Weak<UIObjectBubbleManager> instance;

    List<Ref<UIObjectBubble>> displayedObjectBubbles;
    OrderedMap<SGuid, Ref<UIObjectBubble>> displayedBubblesCache;
    OrderedMap<int64_t, List<Ref<UIObjectBubble>>> displayedBubblesCacheByDepth;
    OrderedMap<SGuid, Weak<IBubbleDrawable>> pendingDisplayTargets;  // at most one request per target
    List<int64_t> sortedDepthKeysBuffer;
    List<Weak<IBubbleDrawable>> pendingDisplayTargetsBuffer;
    Weak<UIObjectBubble> bubbleTemplate;
    Weak<Transform> poolParent;
    Ref<Pool> pool;
    Weak<Canvas> canvas;
    SGuid putOnTopTargetId;
};

}  // namespace hollowmere
