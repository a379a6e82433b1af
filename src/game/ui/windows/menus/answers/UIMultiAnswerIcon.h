/*
 * Declares an icon that shows one term of an answer, and a group that holds the icons for one side
 * of it. The owner calls Show on the group with the number of terms, then runs one setup method on
 * each icon it takes from Icons. An icon keeps the item count or order it was given and exposes it
 * through getters.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/GameRes.h"

namespace engine {
class Image;
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class ItemCount;
class VendorOrderDef;

// One term of a dialogue answer: an item or a resource it asks or gives, a day of the week, or a vendor order.
class UIMultiAnswerIcon : public Behaviour {
public:
    enum class DisplayType { Price, Reward, Lock, DayNumber, Order };

    static constexpr const char* PLACEHOLDER_ICON_NAME = "placeholder_icon";

    void Setup(const Ref<ItemCount>& itemCount, DisplayType displayType);
    void Setup(const GameResAtom& atom, DisplayType displayType);
    void SetupAsDay(std::string dayNumber);
    void SetupAsOrder(std::string order);
    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }
    void ShowUITooltip();
    void HideUITooltip(bool immediately);

    // Null until the item version of Setup has run.
    const Ref<ItemCount>& GetItemCount() const { return itemCount; }
    // Assigned by SetupAsOrder, and null if the order's definition was not found.
    const Ref<VendorOrderDef>& GetVendorOrderDef() const { return vendorOrderDef; }
    bool IsHovered() const { return isHovered; }

private:
    REFLECTED(UIMultiAnswerIcon);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEnter();
    void OnExit();
    void ShowPicture(bool picture);
    void SetPicture(std::string_view spriteName);
    void SetCountStyle(bool available);
    void ChangeFrameColors(bool selected);
    void StopColorTweens();

    // These references do not keep the scene's parts alive; they are filled in through the
    // reflected fields.
    Weak<MireButton> button;
    Weak<SceneObject> picturePart;
    Weak<Image> iconImage;
    Weak<Image> backImage;
    Weak<Image> decorImage;
    Weak<Image> arrowImage;  // may be missing
    Weak<Image> itemStar;
    Weak<TextLabel> countLabel;
    Weak<TextLabel> textRes;
    Weak<TextStyleComponent> textStyleComponentRes;
    Weak<TextStyleComponent> textStyleComponentItemCount;
    Ref<TextStyle> availableTextStyle;
    Ref<TextStyle> unavailableTextStyle;
    Color normalItemIconColor{1, 1, 1, 1};
    Color selectedItemIconColor{1, 1, 1, 1};
    Color normalDecorColor{1, 1, 1, 1};
    Color selectedDecorColor{1, 1, 1, 1};
    Color normalArrowColor{1, 1, 1, 1};
    Color selectedArrowColor{1, 1, 1, 1};

    // True also when the tooltip was opened through ShowUITooltip without the pointer.
    bool isHovered = false;
    Ref<ItemCount> itemCount;
    Ref<VendorOrderDef> vendorOrderDef;
    // Holds the tweens of the latest frame change, so that the next change or the destruction can
    // kill them.
    List<Ref<Tween>> activeColorTweens;
};

// Up to two terms on one side of an answer.
class UIMultiAnswerIconGroup : public Behaviour {
public:
    // Show cuts larger numbers down to this.
    static constexpr int MAX_ICONS = 2;

    void Show(int number);
    void HideAll();
    // Returns the group's own list by reference, so the result must not be used after the group is
    // gone.
    const List<Ref<UIMultiAnswerIcon>>& Icons();

private:
    REFLECTED(UIMultiAnswerIconGroup);

    // Fills the list early; a call to Icons before the first frame also works, as it searches on
    // demand.
    void OnFirstFrame() override { Icons(); }

    List<Ref<UIMultiAnswerIcon>> icons;
};

}  // namespace hollowmere
