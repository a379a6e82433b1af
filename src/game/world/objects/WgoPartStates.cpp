/*
 * Shows one state of a part, meaning a pair of variation id and rotation index, and keeps the
 * part's record in step with it. Lookups, defaults and rotation differ in how they choose a state,
 * but a chosen state is shown by the one overload that takes a state reference. That overload
 * hides the looks, writes the pair to the record, then shows the new look. The list of available
 * states is built once on the template's part and shared with the records of its copies.
 */
#include "engine/scene/Template.h"
#include "engine/scene/TreeCloner.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

std::string StateToString(const WgoPartData& record) {
    return Format("[id={0}, rotation index={1}]", record.id, record.rotationIndex);
}

}  // namespace

// States

void WgoPart::LogMissingState(std::string_view variationId, int rotationIndex) const {
    Log::Error("[{0}]: Cannot find state for wgoPart [{1}] with [{2}-{3}]", "WgoPart", Id(), variationId,
               rotationIndex);
}

// Both values must match exactly; an empty id or -1 is no wildcard here. A miss is logged and
// gives null, so callers have to test the result.
Ref<WgoPartState> WgoPart::GetWgoPartState(std::string_view variationId, int rotationIndex) const {
    const Ref<WgoPartState> state = variations.Find([&](const Ref<WgoPartState>& candidate) {
        return candidate && candidate->variationId == variationId && candidate->rotationIndex == rotationIndex;
    });
    if (!state) LogMissingState(variationId, rotationIndex);
    return state;
}

// Compares with the record as it stands, so a record that still holds an empty id or -1 normally
// finds nothing. Unlike GetWgoPartState, a miss is not logged.
Ref<WgoPartState> WgoPart::CurrentWgoPartState() const {
    if (!wgoPartData) return nullptr;
    return variations.Find([&](const Ref<WgoPartState>& candidate) {
        return candidate && candidate->variationId == wgoPartData->variationId &&
               candidate->rotationIndex == wgoPartData->rotationIndex;
    });
}

Ref<SceneObject> WgoPart::LookOf(const WgoPartState& state) const {
    if (!state.gameObject) return nullptr;
    return FindLookInPlace(*GetSceneObject(), state.gameObject);
}

// The state must not be null, since it is read without a test.
void WgoPart::ApplyWgoPartState(const Ref<WgoPartState>& state) {
    // Every look is hidden first, the wanted one included, and shown again below. States may name
    // the same object, so hiding after showing could switch off the look just chosen.
    for (const Ref<WgoPartState>& other : variations) {
        if (!other) continue;
        if (const Ref<SceneObject> look = LookOf(*other)) look->SetActive(false);
    }
    // The record takes the new pair before the look is made and the custom events run, so whatever
    // they call already reads the new state.
    if (wgoPartData) wgoPartData->TakeShownState(state->variationId, state->rotationIndex);
    const Ref<SceneObject> shown = state->gameObject ? MakeLookInPlace(*GetSceneObject(), state->gameObject) : nullptr;
    if (shown) {
        shown->SetActive(true);
        const Ref<Transform> transform = shown->GetTransform();
        Vector3 scale = transform->LocalScale();
        // The absolute value makes this repeatable: a mirrored state turns 1.5 into -1.5 and
        // leaves it at -1.5 when applied again, where a plain sign change would flip it back.
        scale.x = state->mirror ? -std::abs(scale.x) : std::abs(scale.x);
        transform->SetLocalScale(scale);
        object3D = shown->GetComponentInChildren<Object3D>(Inactive::Include);
        // A look built when first shown was not there when the part was bound.
        if (object3D && !cachedObjects3D.Contains(object3D)) cachedObjects3D.Add(object3D);
    }
    customBubblePoint = state->customBubblePoint;
    for (const AuthoredEvent<>& event : state->customEvents) event();
    UpdateColliders();
}

// An unknown pair leaves the present look and record as they are, without a log entry. The id
// comes by value, so a caller may pass the record's own string although the record is rewritten on
// the way.
void WgoPart::ApplyWgoPartState(std::string variationId, int rotationIndex) {
    const Ref<WgoPartState> state = variations.Find([&](const Ref<WgoPartState>& candidate) {
        return candidate && candidate->variationId == variationId && candidate->rotationIndex == rotationIndex;
    });
    if (state) ApplyWgoPartState(state);
}

void WgoPart::HandleStateChange(std::string variationId, int rotationIndex) {
    ApplyWgoPartState(std::move(variationId), rotationIndex);
}

// Resolves the record's pair, with an empty id or -1 standing for not chosen. An empty id with
// rotation 2 takes the first state of rotation 2; a given id with -1 takes the first state of that
// variation; with both unset the default state is used.
void WgoPart::ApplyWgoPartState() {
    if (variations.IsEmpty()) return;
    if (!wgoPartData || (wgoPartData->variationId.empty() && wgoPartData->rotationIndex == -1)) {
        ApplyDefaultWgoPartState();
        return;
    }
    // A reference into the record is enough because it is read only during the search, before
    // applying a state rewrites the record.
    const std::string& variationId = wgoPartData->variationId;
    const int rotationIndex = wgoPartData->rotationIndex;
    const Ref<WgoPartState> state = variations.Find([&](const Ref<WgoPartState>& candidate) {
        if (!candidate) return false;
        const bool sameVariation = candidate->variationId == variationId;
        const bool sameRotation = candidate->rotationIndex == rotationIndex;
        return (variationId.empty() && sameRotation) || (rotationIndex == -1 && sameVariation) ||
               (sameVariation && sameRotation);
    });
    if (state) {
        ApplyWgoPartState(state);
        return;
    }
    // Logged before the fallback is applied, since applying it overwrites the pair that the
    // message prints.
    Log::Error("Cannot apply WgoPartState for WgoPartData: " + StateToString(*wgoPartData));
    ApplyWgoPartState(variations[0]);
}

void WgoPart::ApplyDefaultWgoPartState() {
    if (variations.IsEmpty()) return;
    const Ref<WgoPartState> state = DefaultState();
    if (!state || !state->isDefault)
        Log::Error("WgoPart [" + GetSceneObject()->Name() + "] initialized without default state.");
    ApplyWgoPartState(state);
}

// The state marked default, else the first.
Ref<WgoPartState> WgoPart::DefaultState() const {
    const Ref<WgoPartState> state =
        variations.Find([](const Ref<WgoPartState>& candidate) { return candidate && candidate->isDefault; });
    // This reads as (state or empty list) ? state : first entry, so an empty list gives null and
    // the first entry is not touched.
    return state || variations.IsEmpty() ? state : variations[0];
}

std::string WgoPart::GetDefaultVariationId() const {
    const Ref<WgoPartState> state =
        variations.Find([](const Ref<WgoPartState>& candidate) { return candidate && candidate->isDefault; });
    if (state) return state->variationId;
    return variations.IsEmpty() || !variations[0] ? std::string() : variations[0]->variationId;
}

void WgoPart::UpdateAvailableVariationsData() {
    if (wgoPartData) wgoPartData->ShareAvailableVariations(StatesOfTemplate());
}

// Null entries are skipped, so the result can be shorter than the variations. It is const because
// many records may hold the same list.
std::shared_ptr<const List<WgoPartStateData>> WgoPart::ListStates() const {
    List<WgoPartStateData> states;
    for (const Ref<WgoPartState>& state : variations) {
        if (state) states.Add({state->variationId, state->rotationIndex, state->mirror});
    }
    return std::make_shared<const List<WgoPartStateData>>(std::move(states));
}

// A copy has the states of its template, whose part lists them once for all the records that its copies show.
std::shared_ptr<const List<WgoPartStateData>> WgoPart::StatesOfTemplate() {
    const Ref<WgoPart> original = TemplatePart();
    // The shared list is used only if the template has as many variations as this part; otherwise
    // the part lists its own.
    if (!original || original.Get() == this || original->variations.Count() != variations.Count()) return ListStates();
    return original->StatesForCopies();
}

std::shared_ptr<const List<WgoPartStateData>> WgoPart::StatesForCopies() {
    // Built once and kept, so later changes to the variations do not show in it.
    if (!availableStates) availableStates = ListStates();
    return availableStates;
}

void WgoPart::PrepareRecordOfCopy(const Ref<WgoPartData>& record) {
    if (!record || variations.IsEmpty()) return;
    record->ShareAvailableVariations(StatesForCopies());
    // Only a wholly unset record gets the default here. One with just an id or just a rotation is
    // resolved when its state is applied.
    if (!record->variationId.empty() || record->rotationIndex != -1) return;
    if (const Ref<WgoPartState> state = DefaultState())
        record->TakeShownState(state->variationId, state->rotationIndex);
}

// The part that this one was copied from: of the template it was given, or else of the one that the part pool hands
// out copies of under its key.
Ref<WgoPart> WgoPart::TemplatePart() const {
    // A given template decides the answer by itself: if its root is gone, the result is null and
    // the pool is not asked.
    if (assetReference) {
        const Ref<SceneObject> templateRoot = assetReference->Root();
        return templateRoot ? templateRoot->GetComponent<WgoPart>() : nullptr;
    }
    if (pooledAddressableKey.empty()) return {};
    const Ref<WgoPartPool> pool = WgoPartPool::Registered();
    return pool ? pool->LoadedTemplatePart(pooledAddressableKey) : nullptr;
}

// Rotation

bool WgoPart::CanBeRotated(std::string variationId, int rotationIndex) const {
    // Unset arguments are filled from the record, so the question becomes whether its variation
    // has a state with another rotation.
    if (variationId.empty() && wgoPartData) variationId = wgoPartData->variationId;
    if (rotationIndex == -1 && wgoPartData) rotationIndex = wgoPartData->rotationIndex;
    return variations.Any([&](const Ref<WgoPartState>& state) {
        return state && state->variationId == variationId && state->rotationIndex != rotationIndex;
    });
}

bool WgoPart::Rotate(bool inReverse) {
    if (!wgoPartData) return false;
    return HasCustomRotationSequence() ? RotateBySequence(inReverse) : RotateByQuarterTurns(inReverse);
}

bool WgoPart::RotateBySequence(bool inReverse) {
    const int position = customRotationSequence.IndexOf(wgoPartData->rotationIndex);
    // A rotation outside the custom sequence has no neighbour to step to, so the turn is refused
    // and nothing changes.
    if (position < 0) return false;
    const int count = customRotationSequence.Count();
    // Adding count keeps the index positive, as the C++ remainder can be negative: with 3 entries,
    // stepping back from 0 gives (-1 + 3) % 3 = 2.
    const int next = ((position + (inReverse ? -1 : 1)) % count + count) % count;
    const Ref<WgoPartState> state = GetWgoPartState(wgoPartData->variationId, customRotationSequence[next]);
    if (!state) return false;
    ApplyWgoPartState(state);
    return true;
}

bool WgoPart::RotateByQuarterTurns(bool inReverse) {
    constexpr int QUARTER_TURNS = 4;
    const List<Ref<WgoPartState>> ofVariation = variations.FindAll(
        [&](const Ref<WgoPartState>& state) { return state && state->variationId == wgoPartData->variationId; });
    const int start = wgoPartData->rotationIndex;
    int candidate = start;
    // Four tries at most, so that a rotation outside the cycle cannot loop for ever.
    for (int step = 0; step < QUARTER_TURNS; ++step) {
        // With states for 0 and 2 only, a forward turn from 0 tries 1, finds nothing, and settles
        // on 2. A start of -1 goes to 0 and is never met again, which is why the tries are
        // counted.
        candidate = ((candidate + (inReverse ? -1 : 1)) % QUARTER_TURNS + QUARTER_TURNS) % QUARTER_TURNS;
        if (candidate == start) return false;
        const Ref<WgoPartState> state =
            ofVariation.Find([&](const Ref<WgoPartState>& each) { return each->rotationIndex == candidate; });
        if (!state) continue;
        wgoPartData->rotationIndex = candidate;
        ApplyWgoPartState(state);
        return true;
    }
    return false;
}

// Shows the first rotation of the custom sequence, in the record's variation or else the default
// one. False means nothing was changed.
bool WgoPart::TryApplyCustomRotationSequenceStart() {
    if (customRotationSequence.IsEmpty()) return false;
    std::string variationId = wgoPartData ? wgoPartData->variationId : std::string();
    if (variationId.empty()) variationId = GetDefaultVariationId();
    if (variationId.empty()) return false;
    const Ref<WgoPartState> state = GetWgoPartState(variationId, customRotationSequence[0]);
    if (!state) return false;
    ApplyWgoPartState(state);
    return true;
}

}  // namespace hollowmere
