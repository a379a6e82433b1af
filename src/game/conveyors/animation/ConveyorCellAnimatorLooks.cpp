#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"

namespace hollowmere {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
void Mix(size_t& hash, const T& value) {
    size_t bits = 0;
    std::memcpy(&bits, &value, std::min(sizeof(T), sizeof(size_t)));
    hash = (hash ^ bits) * 0x100000001b3ULL;
}

}  // namespace

// Everything that decides what a piece on the clock shows from this frame on, and what its machine would hold: two
// pieces whose keys are the same show the same at every later frame until something of their own changes.
struct ConveyorCellAnimator::LookKey {
    const AnimatorController* controller = nullptr;
    float speed = 0;
    std::vector<double> parameters;
    std::vector<float> weights;
    std::vector<std::pair<int, float>> states;  // per layer: the state playing and its time
    std::string state;
    bool idleLocked = false;
    bool additionalIdleLocked = false;
    bool scaleIn = false;
    bool scaleOut = false;
    bool playbackDirty = false;
    float lastPlayedPhase = 0;
    int lastLayer0StateHash = 0;
    int lastLayer1StateHash = 0;
    Vector3 displacement;
    Vector3 itemRotation;
    Vector3 itemScale;
    Sprite* driving = nullptr;

    size_t Hash() const {
        size_t hash = 0xcbf29ce484222325ULL;
        Mix(hash, controller);
        Mix(hash, driving);
        Mix(hash, idleLocked + 2 * scaleIn + 4 * scaleOut + 8 * playbackDirty);
        Mix(hash, lastLayer0StateHash);
        for (const double parameter : parameters) Mix(hash, parameter);
        Mix(hash, displacement.x);
        Mix(hash, displacement.z);
        return hash;
    }

    bool operator==(const LookKey& other) const {
        const bool flags = idleLocked == other.idleLocked && additionalIdleLocked == other.additionalIdleLocked &&
                           scaleIn == other.scaleIn && scaleOut == other.scaleOut &&
                           playbackDirty == other.playbackDirty;
        const bool played = SameBits(lastPlayedPhase, other.lastPlayedPhase) &&
                            lastLayer0StateHash == other.lastLayer0StateHash &&
                            lastLayer1StateHash == other.lastLayer1StateHash;
        const bool values = SameBits(displacement, other.displacement) && SameBits(itemRotation, other.itemRotation) &&
                            SameBits(itemScale, other.itemScale) && driving == other.driving;
        const bool machine =
            controller == other.controller && SameBits(speed, other.speed) &&
            parameters.size() == other.parameters.size() && weights.size() == other.weights.size() &&
            states.size() == other.states.size() &&
            std::memcmp(parameters.data(), other.parameters.data(), parameters.size() * sizeof(double)) == 0 &&
            std::memcmp(weights.data(), other.weights.data(), weights.size() * sizeof(float)) == 0 &&
            std::memcmp(states.data(), other.states.data(), states.size() * sizeof(states[0])) == 0;
        return flags && played && values && machine && state == other.state;
    }
};

// None where the piece cannot share: off the clock, inactive, or with a machine that may do more than play.
std::optional<ConveyorCellAnimator::LookKey> ConveyorCellAnimator::KeyOfLook() const {
    const Ref<Animator> machine = animator;
    if (!isRegistered || !IsActiveAndEnabled() || !machine || !machine->IsActiveAndEnabled()) return {};
    const Ref<AnimatorController> controller = machine->Controller();
    if (!controller || machine->IsHeld() || machine->HasPendingPlay() || !controller->OnlyPlays()) return {};
    LookKey key{.controller = controller.Get(),
                .speed = machine->Speed(),
                .state = currentState,
                .idleLocked = isItemIdleLocked,
                .additionalIdleLocked = isAdditionalItemIdleLocked,
                .scaleIn = shouldEnableScaleIn,
                .scaleOut = shouldEnableScaleOut,
                .playbackDirty = playbackDirty,
                .lastPlayedPhase = lastPlayedPhase,
                .lastLayer0StateHash = lastLayer0StateHash,
                .lastLayer1StateHash = lastLayer1StateHash,
                .displacement = displacement,
                .itemRotation = itemRotation,
                .itemScale = itemScale,
                .driving = DrivingSprite().Get()};
    for (const AnimatorParameter& parameter : controller->Parameters())
        key.parameters.push_back(machine->GetFloat(parameter.nameHash));
    for (int layer = 0; layer < machine->LayerCount(); ++layer) {
        if (machine->IsInTransition(layer)) return {};
        const AnimatorStateInfo state = machine->GetCurrentStateInfo(layer);
        key.weights.push_back(machine->GetLayerWeight(layer));
        key.states.emplace_back(state.nameHash, state.normalizedTime);
    }
    return key;
}

void ConveyorCellAnimator::ShareLooks(const List<Ref<ConveyorSystemAnimator>>& updated) {
    struct Candidate {
        LookKey key;
        ConveyorCellAnimator* piece;
    };
    std::vector<Candidate> leads;
    std::unordered_multimap<size_t, size_t> leadsByHash;
    for (const Ref<ConveyorSystemAnimator>& animator : updated) {
        const Ref<ConveyorCellAnimator> piece = As<ConveyorCellAnimator>(animator);
        if (!piece || piece->followerIndex >= 0) continue;
        std::optional<LookKey> key = piece->KeyOfLook();
        if (!key) continue;
        const size_t hash = key->Hash();
        ConveyorCellAnimator* lead = nullptr;
        const auto [first, last] = leadsByHash.equal_range(hash);
        for (auto found = first; found != last && !lead; ++found) {
            const Candidate& candidate = leads[found->second];
            if (candidate.key == *key && candidate.piece->ShowsLookExactly(*piece) &&
                candidate.piece->ShowsSameSeriesAs(*piece))
                lead = candidate.piece;
        }
        // A lead keeps its own group: groups are not merged.
        if (lead && !piece->lookGroup) {
            piece->Follow(*lead);
        } else if (!lead) {
            leadsByHash.emplace(hash, leads.size());
            leads.push_back({std::move(*key), piece.Get()});
        }
    }
}

bool ConveyorCellAnimator::FollowsAnotherLook() const { return followerIndex >= 0; }

const ConveyorAnimator& ConveyorCellAnimator::LookSource() const {
    if (followerIndex < 0) return *this;
    const Ref<ConveyorCellAnimator> lead = lookGroup->lead;
    return lead ? static_cast<const ConveyorAnimator&>(*lead) : *this;
}

// Both have shown the same this frame, and their machines hold the same.
void ConveyorCellAnimator::Follow(ConveyorCellAnimator& lead) {
    if (!lead.lookGroup) {
        lead.lookGroup = New<ConveyorLookGroup>();
        lead.lookGroup->lead = &lead;
        lead.lookGroup->handedOut = lead.WantedLook();
        lead.lookGroup->leadPlacement = lead.Placement();
        lead.lookGroup->leadHasPlacement = lead.HasPlacement();
        lead.animator->Watch(lead);
    }
    lookGroup = lead.lookGroup;
    followerIndex = lookGroup->followers.Count();
    lookGroup->followers.Add(this);
    placementChangesSeen = lookGroup->placementChanges;
    FollowShowingItems();
    JoinRollers();
    animator->Hold(*this);
    ++lookRegroupings;
}

void ConveyorCellAnimator::JoinRollers() {
    const List<std::pair<int, Ref<SpriteRenderer>>> found = Rollers();
    rollerCount = found.Count();
    rollersFirst = lookGroup->AddRollers(*this, found);
}

// Its own updates give its rollers their frame again.
void ConveyorCellAnimator::LeaveRollers() {
    if (lookGroup && rollersFirst >= 0) lookGroup->DropRollers(rollersFirst, rollerCount);
    rollersFirst = -1;
    rollerCount = 0;
    ForgetShownRollers();
}

// A follower is dealt its frame anew at the lead's next update, as its own update would. One whose series of frames
// no longer are the lead's, or a lead whose series are no longer its followers', shows its own look.
void ConveyorCellAnimator::KeepLookGroupAfterAnimatablesChanged() {
    if (!lookGroup) return;
    if (followerIndex < 0) {
        const Ref<ConveyorCellAnimator> follower =
            lookGroup->followers.IsEmpty() ? nullptr : Ref<ConveyorCellAnimator>(lookGroup->followers.Last());
        if (follower && !ShowsSameSeriesAs(*follower)) LeaveLookGroup();
        return;
    }
    const Ref<ConveyorCellAnimator> lead = lookGroup->lead;
    if (!lead || !ShowsSameSeriesAs(*lead)) {
        LeaveLookGroup();
        return;
    }
    LeaveRollers();
    JoinRollers();
    lookGroup->MarkUnsynced(*this);
}

// The followers whose items show nothing are not given each new place: they take the lead's when they need it,
// which is the same place, as the lead worked it out from the same values.
void ConveyorCellAnimator::BeforePlacingItems() {
    if (followerIndex < 0 || placementChangesSeen == lookGroup->placementChanges || !HasAnimatables()) return;
    if (const Ref<ConveyorCellAnimator> lead = lookGroup->lead) TakePlacementOf(*lead);
    placementChangesSeen = lookGroup->placementChanges;
}

void ConveyorCellAnimator::NoteLeadPlacement() {
    ConveyorLookGroup& group = *lookGroup;
    if (group.leadHasPlacement == HasPlacement() && Placement().IsExactly(group.leadPlacement)) return;
    group.leadPlacement = Placement();
    group.leadHasPlacement = HasPlacement();
    ++group.placementChanges;
}

void ConveyorCellAnimator::FollowShowingItems() {
    if (followerIndex < 0) return;
    const bool showing = !ItemsShowNothing();
    if (showing == (showingIndex >= 0)) return;
    if (showing) {
        showingIndex = lookGroup->showingItems.Count();
        lookGroup->showingItems.Add(this);
    } else {
        LeaveList(lookGroup->showingItems, &ConveyorCellAnimator::showingIndex);
    }
}

// Swaps the last one into its place.
void ConveyorCellAnimator::LeaveList(List<Weak<ConveyorCellAnimator>>& list, int ConveyorCellAnimator::* place) {
    int& index = this->*place;
    if (index < 0) return;
    const Ref<ConveyorCellAnimator> moved = list.Last();
    list[index] = moved;
    if (moved) (*moved).*place = index;
    list.RemoveAt(list.Count() - 1);
    index = -1;
}

// A new driving frame goes to the rollers of every follower, a new place of the items only to those whose items show
// something. The followers show the lead's series of frames, so the lead's targets serve them all.
void ConveyorCellAnimator::HandOutLook(const Look& look) {
    if (followerIndex >= 0) return;
    NoteLeadPlacement();
    const Ref<ConveyorLookGroup> group = lookGroup;
    const bool newFrame = look.driving != group->handedOut.driving;
    const bool newLook = !look.IsExactly(group->handedOut);
    group->handedOut = look;
    const bool dealsFrames = look.driving && HasAnimatables();
    if (newFrame && dealsFrames) group->DealFrame(GetOrBuildTargets(Ref<Sprite>(look.driving)));
    if (newLook) {
        for (const Weak<ConveyorCellAnimator>& entry : group->showingItems.Items()) {
            if (const Ref<ConveyorCellAnimator> follower = entry) follower->PlaceLook(look);
        }
    }
    if (group->unsynced.IsEmpty()) return;
    const List<Weak<ConveyorCellAnimator>> unsynced = std::exchange(group->unsynced, {});
    for (const Weak<ConveyorCellAnimator>& entry : unsynced) {
        const Ref<ConveyorCellAnimator> follower = entry;
        if (!follower || follower->lookGroup != group || follower->followerIndex < 0) continue;
        if (dealsFrames) follower->ShowTargets(GetOrBuildTargets(Ref<Sprite>(look.driving)));
        follower->PlaceLook(look);
    }
}

// A follower is brought up to date from its lead; a lead hands its group to a follower, brought up to date from it.
void ConveyorCellAnimator::LeaveLookGroup() {
    if (!lookGroup) return;
    const Ref<ConveyorLookGroup> group = lookGroup;
    const Ref<Animator> machine = animator;
    if (followerIndex >= 0) {
        if (machine) machine->Release();
        LeaveRollers();
        LeaveList(group->showingItems, &ConveyorCellAnimator::showingIndex);
        LeaveList(group->followers, &ConveyorCellAnimator::followerIndex);
        lookGroup = nullptr;
        // A lead that nobody follows any more leads nothing.
        const Ref<ConveyorCellAnimator> lead = group->lead;
        if (group->followers.IsEmpty() && lead) lead->LeaveLookGroup();
        ++lookRegroupings;
        return;
    }
    if (machine) machine->Release();
    Ref<ConveyorCellAnimator> heir;
    while (!heir && !group->followers.IsEmpty()) {
        heir = group->followers.Last();
        group->followers.RemoveAt(group->followers.Count() - 1);
    }
    if (heir) {
        const Ref<Animator> heirs = heir->animator;
        if (heirs) heirs->Release();  // brought up to date from this one, which still leads
        heir->LeaveRollers();
        heir->LeaveList(group->showingItems, &ConveyorCellAnimator::showingIndex);
        heir->followerIndex = -1;
        group->lead = heir.Get();
        if (group->followers.IsEmpty()) {
            heir->lookGroup = nullptr;
        } else if (heirs) {
            heirs->Watch(*heir);
        }
    }
    lookGroup = nullptr;
    ++lookRegroupings;
}

void ConveyorCellAnimator::BringUpToDate(Animator&) {
    if (followerIndex < 0 || !lookGroup) return;
    if (const Ref<ConveyorCellAnimator> lead = lookGroup->lead) CatchUpWith(*lead);
}

void ConveyorCellAnimator::OnReleased(Animator&) { LeaveLookGroup(); }

// What the lead's machine played, and what it was asked to play since, as this one's own updates would have it.
void ConveyorCellAnimator::CatchUpWith(const ConveyorCellAnimator& lead) {
    BeforePlacingItems();
    currentState = lead.currentState;
    currentClockState = lead.currentClockState;
    playbackDirty = lead.playbackDirty;
    lastPlayedPhase = lead.lastPlayedPhase;
    lastLayer0StateHash = lead.lastLayer0StateHash;
    lastLayer1StateHash = lead.lastLayer1StateHash;
    requests = lead.requests;
    displacement = lead.displacement;
    itemRotation = lead.itemRotation;
    itemScale = lead.itemScale;
    const Ref<Animator> machine = animator;
    if (!machine) return;
    const uint64_t update = Animator::UpdatesBegun();
    for (int layer = 0; layer < std::ssize(requests); ++layer) {
        const auto& [before, last] = requests[layer];
        const std::optional<Request>& played = last && last->update < update ? last : before;
        if (played) machine->Play(played->stateHash, layer, played->normalizedTime);
    }
    machine->Update(0);
    for (int layer = 0; layer < std::ssize(requests); ++layer) {
        const std::optional<Request>& last = requests[layer][1];
        if (last && last->update >= update) machine->Play(last->stateHash, layer, last->normalizedTime);
    }
}

}  // namespace hollowmere
