/*
 * Declares the data of one tree node and the pooled widget that draws it. A Construct overload
 * sets the level-up, its state and the press action, while positions and hover callbacks are plain
 * fields set separately. The widget keeps its own copies of the three callbacks and remembers
 * where its can-buy effect belongs, so that the effect can be lent out and restored between uses.
 */
#pragma once

#include "engine/core/math/Vector2.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/foundation/Pool.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Material;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class ZombieWgoData;

// One level-up of the tree, with its place and ports in the tree's space.
class TalentLevelUpWidgetData : public MireWidgetDataBase {
public:
    // A node of the player's tree: pressing it buys the level-up with the branch's points.
    void Construct(Ref<TalentLevelUpDef> levelUp, TalentLevelUpDef::State state, std::string priceIconId);
    // A node of a zombie's tree: pressing it lets the zombie study the level-up, then `onQueueChanged` redraws.
    void Construct(Ref<TalentLevelUpDef> levelUp, TalentLevelUpDef::State state, Ref<ZombieWgoData> zombie,
                   Callback<> onQueueChanged);

    // Where Redraw anchors the node. The four connector positions below are what a connector line
    // measures from, so they must be set before one is laid out.
    Vector2 localPosition;
    Vector2 upConnectorPos;
    Vector2 downConnectorPos;
    Vector2 leftConnectorPos;
    Vector2 rightConnectorPos;
    Ref<TalentLevelUpDef> Def;  // the node drawn
    TalentLevelUpDef::State State = TalentLevelUpDef::State::Unknown;
    // Bound by Construct to this object's own purchase method. The two hover callbacks stay empty
    // unless the owner sets them.
    Callback<> OnPress;
    Callback<> OnOver;
    Callback<> OnOut;
    // Null for a node of the player's tree; the widget tests this to choose between the two kinds.
    Ref<ZombieWgoData> zombieWgoData;
    std::string PriceIconId;

private:
    REFLECTED(TalentLevelUpWidgetData);

    void PurchaseForPlayer();
    void PurchaseForZombie();
    bool ZombieMayStudy() const;

    // Called after a press on a level-up not yet studied, even when the zombie could not pay.
    // Unused by the player's nodes.
    Callback<> onQueueChanged;
};

// One node of a talent's tree.
class TalentLevelUpWidget : public MireWidget<TalentLevelUpWidgetData>, public IPoolable {
public:
    // The two keys together name the effect in the bank. Capture, spawn and release must use the
    // same pair.
    static constexpr char CAN_BUY_EFFECT_LAYOUT_KEY[] = "TalentLevelUpWidget";
    static constexpr char CAN_BUY_EFFECT_PART[] = "canBuyEffect";

    void Redraw() override;
    void TestDraw() override;
    void OnPoolableObjReleased() override;
    // Gives the connector lines access to the node's state and ports; null until data is assigned.
    Ref<TalentLevelUpWidgetData> Data() const { return data; }

    void OnPress();
    void OnOver();
    void OnOut();
    void ClearCallbacks();
    // Call before the effect is needed; calls after the first do nothing.
    void PreparePooledOptionalParts();
    void EnsureCanBuyEffect();
    void ShowCantPurchaseDialog();
    std::string GetDialogHeader() const;
    bool CanBuy() const;

private:
    REFLECTED(TalentLevelUpWidget);

    void OnCreate() override;
    void OnDisable() override;
    void DrawIcons();
    void DrawPrice(bool canBuy);
    void ShowState();
    void ShowZombieMarks();
    static void Show(const Weak<SceneObject>& object, bool shown);

    Weak<MireButton> button;
    List<Weak<Image>> icons;
    List<Weak<TextLabel>> dbgImageTexts;
    Weak<SceneObject> selectionFrame;
    Vector2 zombiePos;
    Vector2 playerPos;
    List<Weak<TextLabel>> priceLabels;
    Ref<TextStyle> enoughStyle;
    Ref<TextStyle> notEnoughStyle;
    Weak<SceneObject> availableGreenFrame;
    Weak<SceneObject> unknownState;
    Weak<SceneObject> visibleState;
    Weak<SceneObject> availableState;
    Weak<SceneObject> unlockedState;
    Weak<TextLabel> redSkullObject;
    Weak<SceneObject> activeBorder;
    Weak<SceneObject> inactiveBorder;
    Weak<Image> activeImage;
    Ref<Material> inactiveMaterial;
    Ref<Material> activeMaterial;
    Weak<SceneObject> canBuyEffect;
    bool optionalPartsPrepared = false;
    // Set only once the bank has captured the effect and the node's own object is destroyed. From
    // then on canBuyEffect is either empty or borrowed.
    bool canBuyEffectRemoved = false;
    Weak<Transform> canBuyEffectParent;
    // Stays -1 until the effect is removed, and is read only after that.
    int canBuyEffectSiblingIndex = -1;
    Callback<> onPress;
    Callback<> onOver;
    Callback<> onOut;
};

}  // namespace hollowmere
