#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"

namespace hollowmere {

class AnimationComponentBase;
class WeaponHitState;

enum class HitZoneType { None = 0, Body = 1, Door = 2, DoorFrontArea = 3 };
enum class DamageSourceType { Any = 0, Arrow = 1, Sword = 2, Spear = 3 };
enum class HitReactionType { Pass = 0, Block = 1, Absorb = 2, Deflect = 3, MarkZone = 4 };
enum class HitResultType { Pass = 0, Blocked = 1, Absorbed = 2, Deflected = 3, ZoneMarked = 4 };

// What a zone made of a hit, as every weapon reads it.
struct HitResult {
    HitResultType type = HitResultType::Pass;
    float damageMultiplier = 1;

    static HitResult Pass(float multiplier) { return {HitResultType::Pass, multiplier}; }
    static HitResult Blocked() { return {HitResultType::Blocked, 0}; }
    static HitResult Absorbed() { return {HitResultType::Absorbed, 0}; }
    static HitResult Deflected() { return {HitResultType::Deflected, 0}; }
    static HitResult ZoneMarked() { return {HitResultType::ZoneMarked, 1}; }

    bool ShouldDealDamage() const { return type == HitResultType::Pass && damageMultiplier > 0; }
    bool ShouldStopProjectile() const { return type == HitResultType::Blocked || type == HitResultType::Deflected; }
};

// The look and sound of one kind of result.
struct HitEffectConfig {
    HitResultType resultType = HitResultType::Pass;
    std::string fxName;
    std::string soundId;
};

// How a zone answers one kind of weapon.
struct HitZoneReaction {
    DamageSourceType sourceType = DamageSourceType::Any;
    HitReactionType reactionType = HitReactionType::Pass;
    float damageMultiplier = 1;
    List<HitEffectConfig> effects;

    HitResult Execute(const AttackContext& context, Vector3 hitPosition) const;
};

// Reactions that many zones share, such as those of every door.
class HitZoneReactionsPreset : public Asset {
public:
    List<HitZoneReaction> reactions;

    const List<HitZoneReaction>& Reactions() const { return reactions; }
    const HitZoneReaction* FindReaction(DamageSourceType sourceType) const;

private:
    REFLECTED(HitZoneReactionsPreset);
};

// A part of a fighter's body that a weapon can strike, with its own rules for each kind of weapon.
class HitZone : public Behaviour {
public:
    // The result, and the reaction that gave it; none when the zone has no rule for the weapon.
    struct Outcome {
        HitResult result;
        const HitZoneReaction* reaction = nullptr;
    };

    HitZoneType zoneType = HitZoneType::None;
    List<Ref<HitZoneReactionsPreset>> reactionPresets;
    List<HitZoneReaction> reactions;

    HitZoneType ZoneType() const { return zoneType; }
    // The owner's animation, found among the parents on first use; its facing tells a blow from behind.
    Ref<AnimationComponentBase> AnimationComponent() const;

    Outcome ProcessHit(DamageSourceType sourceType, const AttackContext& context, Vector3 hitPosition) const;
    // The presets first, in order, then the zone's own list.
    const HitZoneReaction* FindReaction(DamageSourceType sourceType) const;
    void PlayHitEffect(HitResult result, const HitZoneReaction* reaction, Vector3 position) const;

private:
    REFLECTED(HitZone);

    mutable Weak<AnimationComponentBase> animationComponent;
};

// The zone rules that every weapon shares: what one hit on a zone comes to, given what the weapon has crossed so far
// in this attack.
HitZone::Outcome WalkHitZone(const Ref<HitZone>& zone, const Ref<WeaponHitState>& state, DamageSourceType sourceType,
                             const AttackContext& context, Vector3 hitPosition);

}  // namespace hollowmere
