#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/FightingGameController.h"
#include "game/player/customization/CustomizationTypes.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace engine {
class Animator;
class Sprite;
class Texture;
class WorldText;
}  // namespace engine

namespace hollowmere {

class BannerView;
class MovementAdjustComponentBase;
class HPComponent;
class Item;
class FishingContainer;
class PlayerAnimation;
class PlayerController;
class PlayerData;
class SkinPresetHM2;
class ToolComponent;
class WispController;

// The player's visible side: the animated sprites, the wisp's anchors, the banner on the back, the anchors of speech
// bubbles and of the item in hand. It follows the body, rounded to whole pixels.
class PlayerView : public Behaviour, public IBubbleDrawable {
public:
    Event<> OnPlantingAnimationEvent;
    Event<Ref<ToolComponent>> OnWorkActionAnimationEvent;

    void Init();
    void PrepareForGame(const Ref<PlayerData>& data);
    void UnPrepareFromGame();

    // Unless only the window's copy is meant, the player itself takes the look.
    void SetPlayerPreset(const Ref<SkinPresetHM2>& preset, bool onlyCustomizationCharacter);
    void ApplyPlayerColors(const Ref<Texture>& palette, const List<CustomizablePartType>& partTypes,
                           bool onlyCustomizationCharacter);

    // Another machine's keeper: his player's name over his head and a tint of his own on his body, so that the
    // players tell whose keeper is whose.
    void ShowAsOtherPlayer(std::string name, Color tint);
    std::string ShownPlayerName() const;

    void UpdateAnimationDirection(Vector2 direction);
    Vector2 GetAnimationDirection() const;
    void UpdateWispDirection(float signedAngle);
    void UpdateWispDirection() { UpdateWispDirection(cachedDirectionAngle); }
    void UpdatePosition(Vector3 position);
    Vector3 RoundedPosition() const;

    void SetInteractingItem(const Ref<Item>& item, int totalCount);
    void RemoveInteractingItem();
    void UpdateHpBarState(const Ref<HPComponent>& hp);
    void UpdateStaminaBarState();
    void RefreshFightBubbleWidgets();

    // The sermon's icon over the player's head; it sounds of the current sermon's outcome as it shows or hides.
    void SetSermonContainerActive(bool active);
    void SetSermonIcon(const Ref<Sprite>& sprite);
    // Plays the icon's success or failure, hides it when that is over, and then calls back.
    void FinishSermon(bool success, Callback<> onFinished);

    // The bars over the player's head: hit points once hurt or in a fight, and stamina in a fight.
    SGuid BubbleDrawableUniqueId() const override;
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override;
    Vector3 BubbleDrawablePosition() const override;

    // Called by the events of the player's clips.
    void SendWorkActionAnimationEvent();
    void SendPlantingActionAnimationEvent();

    bool ControllingWispView() const { return controllingWispView; }
    void SetControllingWispView(bool value) { controllingWispView = value; }
    Ref<WispController> GetWispController() const { return playerWisp; }
    Ref<PlayerAnimation> GetPlayerAnimation() const { return playerAnimation; }
    // The rope, bob and fish of the player's fishing; none on a view without them.
    Ref<FishingContainer> GetFishingContainer() const;
    Ref<PlayerAnimation> CustomizationCharacter() const { return customizationCharacter; }
    Ref<Transform> BubblePoint() const { return bubblePoint; }
    Ref<Transform> LarryInPocketBubblePoint() const { return larryInPocketBubblePoint; }
    Ref<BannerView> Banner() const { return banner; }
    Ref<Transform> CylinderShadowCaster() const { return cylinderShadowcaster; }
    Vector3 CylinderShadowCasterScale() const { return cylinderShadowCasterScale; }

private:
    REFLECTED(PlayerView);

    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void RemoveInteractingItemIcon();
    Routine HideSermonWhenPlayed(Ref<Animator> sermonAnimator, Callback<> onFinished);
    void HandleFightStateChanged(FightState state);
    void HandleRenderModeChanged(RenderMode mode);
    void InitPlatformDependentElements();
    // "[E] Put down: Log" while the interaction key would lay what this machine's keeper carries on the ground; empty
    // otherwise. The bubble is drawn again when it changes.
    std::string PutDownHint() const;
    void RefreshPutDownHint();
    // The running game's player controller while it drives this view; none in a scene with no game running.
    Ref<PlayerController> OwnPlayerController() const;

    Weak<Transform> bubblePoint;
    Weak<Transform> larryInPocketBubblePoint;
    Weak<Transform> interactionItemPoint;
    Weak<BannerView> banner;
    Weak<WispController> playerWisp;
    Weak<Transform> wispTargetRightDirection;
    Weak<Transform> wispTargetLeftDirection;
    Weak<Transform> wispTargetUpDirection;
    Weak<Transform> wispTargetDownDirection;
    Weak<Transform> fishingContainer;
    Weak<Transform> sermonContainer;
    Weak<Transform> cylinderShadowcaster;
    Weak<PlayerAnimation> customizationCharacter;
    Weak<MovementAdjustComponentBase> movementAdjustComponent;
    Weak<WorldText> nameLabel;  // only on the bodies of other machines' players
    bool controllingWispView = true;

    Vector3 cylinderShadowCasterScale = Vector3::ONE;  // as set up; not saved
    int pixelSizeForPosRounding = 1;
    Weak<SceneObject> interactingItem;  // the icon of the item in hand
    Weak<PlayerAnimation> playerAnimation;
    float cachedDirectionAngle = 0;
    std::string shownPutDownHint;
    bool isInitialized = false;
};

}  // namespace hollowmere
