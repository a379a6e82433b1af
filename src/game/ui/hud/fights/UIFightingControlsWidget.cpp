/*
 * Reads the player's weapons, state and input on each CustomUpdate and draws them as weapon icons,
 * a pose and a direction arrow. It polls rather than subscribes: RedrawWeapons stores whether a
 * swap is possible and which type is in hand, and UpdateCombatFlags stores focus, direction and
 * attack. The change-weapon key is judged by those stored values, so both methods have to run
 * before the swap is decided.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerView.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/fights/UIFightWidgets.h"

namespace hollowmere {
namespace {

Ref<PlayerController> Player() { return MainGame::Instance() ? MainGame::GetPlayerController() : nullptr; }

// Null also when there is no player, so callers need just one check.
Ref<AttackComponent> PlayerAttack() {
    const Ref<PlayerController> player = Player();
    return player ? player->GetAttackComponent() : nullptr;
}

// Null and the Empty item both count as no weapon; the comparison is by id, not by reference.
bool IsRealWeapon(const Ref<Item>& item) { return item && item->id != Item::Empty()->id; }

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) Ref<SceneObject>(object)->SetActive(shown);
}

// The direction in which the player holds a focused attack, when a focus stance is under way.
std::optional<Direction> FocusStanceDirection(const Ref<SSMState>& state) {
    // A focused attack state that is no longer active gives no direction, which leaves the choice
    // to the focus key.
    if (!state || !state->IsActive()) return {};
    if (const auto sword = As<AttackSwordFocusedPlayerState>(state)) return sword->focusedDirection;
    if (const auto bow = As<AttackBowFocusedPlayerState>(state)) return bow->focusedDirection;
    return {};
}

bool IsAttackState(const Ref<SSMState>& state) {
    return Is<AttackSwordPlayerState>(state) || Is<AttackSwordDefaultPlayerState>(state) ||
           Is<AttackSwordContinuousPlayerState>(state) || Is<AttackBowDefaultPlayerState>(state) ||
           Is<AttackBowAutoPlayerState>(state);
}

bool IsWeaponHitBoxPlaying(const Ref<PlayerController>& player) {
    const Ref<PlayerView> view = player->View();
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
    constexpr int HIT_BOX_LAYER = static_cast<int>(AnimationComponent::Layers::WeaponHitBox);
    // A weight above zero is enough, so a layer that is still blending at 0.2 counts as playing.
    return animation && animation->GetLayerWeight(HIT_BOX_LAYER) > 0;
}

// The focus key is held and the player's attack mode for the weapon in hand is the focused one.
bool IsFocusInputActive(const Ref<PlayerController>& player, const Ref<AttackComponent>& attack) {
    const Ref<PlayerInputHandler> input = player->GetPlayerInputHandler();
    if (!input || !player->IsControlsEnabled() || !PlayerInputHandler::IsAttackFocusHeld()) return false;
    if (!attack || !attack->HasEquippedWeapon()) return false;
    // Ranged and melee modes are set separately, and just the one for the weapon in hand counts:
    // with a ranged weapon, a melee mode of WithFocus changes nothing.
    return attack->IsRangedWeapon() ? input->GetRangedMode() == PlayerInputHandler::RangedMode::WithFocus
                                    : input->GetMeleeMode() == PlayerInputHandler::MeleeMode::WithFocus;
}

}  // namespace

REFLECT(UIFightingControlsWidget, MireWidgetBase) {
    FIELD(changeWeaponObj);
    FIELD(poseImage);
    FIELD(poseLocked);
    FIELD(poseFree);
    FIELD(arrowDown);
    FIELD(arrowUp);
    FIELD(arrowLeft);
    FIELD(arrowRight);
    FIELD(lockedPosGlow);
    FIELD(lockedPosSelection);
    FIELD(activeCol);
    FIELD(inactiveCol);
    FIELD(activeWeaponIcon);
    FIELD(inactiveWeaponIcon);
    FIELD(poseGamepadTip);
    FIELD(attackGamepadTip);
    FIELD(changeWeaponGamepadTip);
}

void UIFightingControlsWidget::Redraw() {
    RedrawWeapons();
    RedrawPose();
}

void UIFightingControlsWidget::CustomUpdate() {
    // Comes first because the swap below is refused during an attack or a focus.
    UpdateCombatFlags();
    if (MireInput::GetKeyDown(GameKey::ChangeWeapon)) {
        // Brings canChangeWeapon and activeWeaponType up to date for the decision that follows.
        RedrawWeapons();
        const Ref<AttackComponent> attack = PlayerAttack();
        // A sword in hand is swapped for the bow, and another type for the sword.
        if (attack && canChangeWeapon && !isAttackAnimPlaying && !isPlayerInFocus)
            attack->EquipWeapon(activeWeaponType == ItemType::Sword ? ItemType::Bow : ItemType::Sword);
    }
    // Runs again so that the icons follow whatever the swap left equipped.
    RedrawWeapons();
    RedrawPose();
}

void UIFightingControlsWidget::DrawGamepadTips(bool) {
    const std::pair<Weak<TextLabel>, GameKey> tips[] = {{poseGamepadTip, GameKey::AttackFocus},
                                                        {attackGamepadTip, GameKey::Attack},
                                                        {changeWeaponGamepadTip, GameKey::ChangeWeapon}};
    for (const auto& [label, key] : tips) {
        if (label) Ref<TextLabel>(label)->SetText(ControllerIconLibrary::GetIconId(key));
    }
}

// An icon without a picture is switched off rather than drawn as a blank square.
void UIFightingControlsWidget::ShowWeaponIcon(const Ref<Image>& icon, const Ref<ItemDef>& weapon, Color tint) {
    if (!icon) return;
    const Ref<Sprite> picture = weapon ? EasySpritesCollection::Instance()->GetSprite(weapon->iconId) : nullptr;
    icon->SetSprite(picture);
    icon->SetEnabled(picture != nullptr);
    ImageExtensions::BlueColorReplace(icon, tint);
}

void UIFightingControlsWidget::RedrawWeapons() {
    const Ref<PlayerController> player = Player();
    // Both slots must be filled: a sword with an Empty bow gives false and hides the change-weapon
    // object.
    canChangeWeapon = player && IsRealWeapon(player->Sword()) && IsRealWeapon(player->Bow());
    SetShown(changeWeaponObj, canChangeWeapon);
    const Ref<AttackComponent> attack = PlayerAttack();
    const Ref<ItemDef> equipped =
        attack && attack->HasEquippedWeapon() ? Ref<Weapon>(attack->weapon)->GetItemDef() : nullptr;
    // activeWeaponType keeps its last value here, so a swap asked for with nothing in hand starts
    // from the weapon last seen.
    if (!equipped) {
        if (activeWeaponIcon) Ref<Image>(activeWeaponIcon)->SetEnabled(false);
        return;
    }
    activeWeaponType = equipped->type;
    ShowWeaponIcon(activeWeaponIcon, equipped, activeCol);
    // canChangeWeapon implies a player with both slots filled, so neither the player nor the other
    // weapon needs a null check.
    if (canChangeWeapon) {
        const Ref<Item> other = activeWeaponType == ItemType::Sword ? player->Bow() : player->Sword();
        ShowWeaponIcon(inactiveWeaponIcon, other->Definition(), inactiveCol);
    }
}

void UIFightingControlsWidget::UpdateCombatFlags() {
    const Ref<PlayerController> player = Player();
    if (!player) return;
    isPlayerInFocus = IsFocusInputActive(player, PlayerAttack());
    focusedDirection = Direction::None;
    const Ref<SSMState> state = player->Ssm() ? player->Ssm()->CurState() : nullptr;
    // A focused attack state outranks the key: it sets the focus and its own direction even if the
    // key is not held. Without one, a held key uses the way the player faces, so facing Left gives
    // Left; with neither, the direction stays None.
    if (const std::optional<Direction> stance = FocusStanceDirection(state)) {
        isPlayerInFocus = true;
        focusedDirection = *stance;
    } else if (isPlayerInFocus) {
        focusedDirection = player->GetDirection();
    }
    const bool attacking = IsAttackState(state) && state->IsActive();
    // Either sign is enough, so a swap stays blocked while the hit box layer has weight even if
    // the state is no longer an attack.
    isAttackAnimPlaying = attacking || IsWeaponHitBoxPlaying(player);
}

Ref<SceneObject> UIFightingControlsWidget::ArrowOf(Direction direction) const {
    switch (direction) {
        case Direction::Down: return arrowDown;
        case Direction::Up: return arrowUp;
        case Direction::Left: return arrowLeft;
        case Direction::Right: return arrowRight;
        // None has no arrow; SetShown passes over the empty reference.
        case Direction::None: return {};
    }
    return {};
}

void UIFightingControlsWidget::RedrawPose() {
    // Repeated here because Redraw reaches this method without going through CustomUpdate.
    UpdateCombatFlags();
    // The four arrows go off first, or the one for the previous direction would stay lit beside
    // the new one.
    for (const Direction direction : {Direction::Down, Direction::Up, Direction::Left, Direction::Right})
        SetShown(ArrowOf(direction), false);
    SetShown(lockedPosGlow, isPlayerInFocus);
    SetShown(lockedPosSelection, isPlayerInFocus);
    if (isPlayerInFocus) SetShown(ArrowOf(focusedDirection), true);
    if (!poseImage) return;
    const Ref<Image> pose = poseImage;
    pose->SetSprite(isPlayerInFocus ? poseLocked : poseFree);
    // Left reuses the same picture flipped by an x scale of -1; the other directions and the free
    // pose set the scale back to 1.
    const bool mirrored = isPlayerInFocus && focusedDirection == Direction::Left;
    pose->GetTransform()->SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
}

}  // namespace hollowmere
