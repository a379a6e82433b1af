#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Prelude.h"
#include "game/ui/framework/input/VirtualCursor.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace hollowmere {

class UIMapActivityIconHint;

// The recurring activities of the six days of the week.
enum class MapDayType {
    None = 0,
    Gluttony = 1,
    Sloth = 2,
    Lust = 3,
    Pride = 4,
    EnvyGoddess = 5,
    EnvyMorgue = 6,
    WrathNun = 7,
    WrathChurch = 8,
};

// The icon of one day's activity: drawn large on its own day and while hovered.
class UIMapDayActivityIcon : public BaseVirtualCursorEventHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler {
public:
    void Apply(bool unlocked, int currentDayNumber);
    void UpdateSprite();
    void OnHoverEnter();
    void OnHoverExit();

    void OnSelect(Ref<BaseVirtualCursor> cursor) override { OnHoverEnter(); }
    void OnDeselect(Ref<BaseVirtualCursor> cursor) override { OnHoverExit(); }
    void OnPointerEnter(const PointerEvent& event) override { OnHoverEnter(); }
    void OnPointerExit(const PointerEvent& event) override;

    const std::string& Id() const { return id; }
    MapDayType DayType() const { return dayType; }
    bool IsHovered() const { return isHovered; }

protected:
    void OnDisable() override { OnHoverExit(); }

private:
    REFLECTED(UIMapDayActivityIcon);

    std::string id;
    std::string dayId;  // the int constant that holds this activity's day of the week
    MapDayType dayType = MapDayType::None;
    Weak<Image> iconImage;
    Weak<SceneObject> selectionBorder;
    Ref<Sprite> expandedSprite;
    Ref<Sprite> collapsedSprite;
    Weak<UIMapActivityIconHint> hint;
    bool isCurrentDay = false;
    bool isHovered = false;
};

// Where a fight waits. Its object is named after its entry in the known fight icons; its image's object is named
// after the fight it stands for.
class UIMapFightIcon : public BaseVirtualCursorEventHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Style { Blue = 0, Red = 1, Legacy = 2 };

    void Apply(const Ref<Sprite>& sprite);
    void OnHoverEnter();
    void OnHoverExit();

    void OnSelect(Ref<BaseVirtualCursor> cursor) override { OnHoverEnter(); }
    void OnDeselect(Ref<BaseVirtualCursor> cursor) override { OnHoverExit(); }
    void OnPointerEnter(const PointerEvent& event) override { OnHoverEnter(); }
    void OnPointerExit(const PointerEvent& event) override;

    Style IconStyle() const { return style; }
    bool IsHovered() const { return isHovered; }

private:
    REFLECTED(UIMapFightIcon);

    Weak<Image> iconImage;
    Style style = Style::Blue;
    Weak<SceneObject> selectionBorder;
    Weak<UIMapActivityIconHint> hint;
    bool isHovered = false;
};

}  // namespace hollowmere
