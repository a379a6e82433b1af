/*
 * Works out what a weapon's hit on a zone comes to and plays the matching effect. WalkHitZone
 * first weighs what the weapon has already crossed, then ProcessHit finds a reaction and turns it
 * into a result. The outcome also carries a pointer to that reaction, which PlayHitEffect needs;
 * it points into a reaction list of the zone or a preset, so it must not be kept across changes to
 * that list.
 */
#include "game/fights/agents/attacks/HitZone.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/agents/Weapon.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT_ENUM(HitZoneType);
REFLECT_ENUM(DamageSourceType);
REFLECT_ENUM(HitReactionType);
REFLECT_ENUM(HitResultType);

REFLECT(HitEffectConfig) {
    FIELD(resultType);
    FIELD(fxName);
    FIELD(soundId);
}

REFLECT(HitZoneReaction) {
    FIELD(sourceType);
    FIELD(reactionType);
    FIELD(damageMultiplier);
    FIELD(effects);
}

REFLECT(HitZoneReactionsPreset, Asset) { FIELD(reactions); }

REFLECT(HitZone, Behaviour) {
    FIELD(zoneType);
    FIELD(reactionPresets);
    FIELD(reactions);
}

namespace {

// An exact match wins within one list; else the first rule for any weapon.
const HitZoneReaction* FindIn(const List<HitZoneReaction>& list, DamageSourceType sourceType) {
    const HitZoneReaction* fallback = nullptr;
    for (const HitZoneReaction& reaction : list.Items()) {
        if (reaction.sourceType == sourceType) return &reaction;
        // Only the first such rule is kept, and the search goes on for an exact one. In a list of
        // Any, Sword, Any, a sword gets the second rule and an arrow the first.
        if (!fallback && reaction.sourceType == DamageSourceType::Any) fallback = &reaction;
    }
    return fallback;
}

}  // namespace

HitResult HitZoneReaction::Execute(const AttackContext&, Vector3) const {
    // The configured multiplier counts for Pass alone; the other results carry fixed ones. A Pass
    // with multiplier 0 is still of type Pass, but deals no damage and does not stop a projectile.
    switch (reactionType) {
        case HitReactionType::Pass: return HitResult::Pass(damageMultiplier);
        case HitReactionType::Block: return HitResult::Blocked();
        case HitReactionType::Absorb: return HitResult::Absorbed();
        case HitReactionType::Deflect: return HitResult::Deflected();
        case HitReactionType::MarkZone: return HitResult::ZoneMarked();
    }
    return HitResult::Pass(1);
}

const HitZoneReaction* HitZoneReactionsPreset::FindReaction(DamageSourceType sourceType) const {
    return FindIn(reactions, sourceType);
}

Ref<AnimationComponentBase> HitZone::AnimationComponent() const {
    // Only a found component is remembered; while there is none, each call searches the parents
    // again.
    if (!animationComponent) animationComponent = GetComponentInParent<AnimationComponentBase>(Inactive::Include);
    return animationComponent;
}

const HitZoneReaction* HitZone::FindReaction(DamageSourceType sourceType) const {
    for (const Ref<HitZoneReactionsPreset>& preset : reactionPresets) {
        if (!preset) continue;
        // The first list with any answer ends the search, so an Any rule in an early preset beats
        // an exact Sword rule in a later preset or in the zone's own list.
        if (const HitZoneReaction* found = preset->FindReaction(sourceType)) return found;
    }
    return FindIn(reactions, sourceType);
}

HitZone::Outcome HitZone::ProcessHit(DamageSourceType sourceType, const AttackContext& context,
                                     Vector3 hitPosition) const {
    const HitZoneReaction* reaction = FindReaction(sourceType);
    // A zone without a rule lets the hit through at full damage, and the null reaction means no
    // effect is played.
    if (!reaction) return {HitResult::Pass(1), nullptr};
    return {reaction->Execute(context, hitPosition), reaction};
}

void HitZone::PlayHitEffect(HitResult result, const HitZoneReaction* reaction, Vector3 position) const {
    if (!reaction) return;
    for (const HitEffectConfig& effect : reaction->effects.Items()) {
        // Only the first effect for the result type is played. The debug switch silences the
        // visual part alone; the sound still plays.
        if (effect.resultType != result.type) continue;
        if (!effect.fxName.empty() && FightPerfDebug::HitWorldFxEnabled) WorldFX::Spawn(position, effect.fxName);
        if (!effect.soundId.empty()) MireAudio::PlayAtPos(effect.soundId, position);
        return;
    }
}

HitZone::Outcome WalkHitZone(const Ref<HitZone>& zone, const Ref<WeaponHitState>& state, DamageSourceType sourceType,
                             const AttackContext& context, Vector3 hitPosition) {
    // A body behind a door front that the weapon crossed is out of its reach.
    const bool behindDoorFront = zone->ZoneType() == HitZoneType::Body && state->IsInsideProtectedZone();
    // Checked before the zone's own rules, so a zone already marked as passed answers Absorbed
    // from then on instead of being marked again.
    if (state->HasPassedZone(zone) || behindDoorFront) return {HitResult::Absorbed(), nullptr};
    return zone->ProcessHit(sourceType, context, hitPosition);
}

}  // namespace hollowmere
