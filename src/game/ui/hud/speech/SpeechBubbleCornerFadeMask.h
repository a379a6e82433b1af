#pragma once

#include "game/ui/framework/controls/UIBasicBubble.h"

namespace engine {
class Image;
class SoftMask;
}  // namespace engine

namespace hollowmere {

// Cuts the bubble's background away under its tail, so that a half-transparent tail does not show the background
// through it. The cut follows the sprite of whichever tail is shown.
class SpeechBubbleCornerFadeMask : public Behaviour {
public:
    static constexpr char MASK_OBJECT_NAME[] = "CornerOverlapMask";

    // The host's mask, made on first call; the background moves under a new mask object beside the corners.
    static Ref<SpeechBubbleCornerFadeMask> Ensure(const Ref<Image>& background,
                                                  const List<Weak<UIBubbleCorner>>& corners,
                                                  const Ref<SceneObject>& host);
    void Sync(const Ref<UIBubbleCorner>& currentCorner);

    Ref<SoftMask> CornerPunchMask() const { return cornerPunchMask; }

private:
    REFLECTED(SpeechBubbleCornerFadeMask);

    void BuildHierarchy();
    static Ref<SoftMask> FindMask(const Ref<RectTransform>& container);
    Ref<SoftMask> MakeMask(const Ref<RectTransform>& container) const;
    void ExemptBackgroundChildren() const;
    static Ref<Image> TailImageOf(const Ref<UIBubbleCorner>& corner);

    Weak<Image> background;
    List<Weak<UIBubbleCorner>> corners;
    Weak<SoftMask> cornerPunchMask;
};

}  // namespace hollowmere
