#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class CameraBrain;
class Image;
class RectTransform;
}  // namespace engine

namespace hollowmere {

class DockPoint;
class Wgo;

// A screen marker over a dock point, with the arrow of the side that the point is approached from.
class UIDockPointHint : public UIBehaviour {
public:
    void Display(const Ref<DockPoint>& dockPoint);
    void UpdatePos(Ref<CameraBrain> brain);
    void Remove();

    // The marker sprite of a facing: "dockpoint_marker_" and the first letter of its name.
    static std::string SpriteNameFor(const Ref<DockPoint>& dockPoint);

protected:
    void OnDestroy() override;

private:
    REFLECTED(UIDockPointHint);

    Weak<RectTransform> rect;
    Weak<Image> icon;
    Weak<Wgo> targetWgo;
    Weak<DockPoint> targetDockPoint;
};

}  // namespace hollowmere
