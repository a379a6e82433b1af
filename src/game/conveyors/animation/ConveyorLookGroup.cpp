/*
 * Lays the rollers of the followers in one flat list, so that a new frame reaches them in a single
 * walk. AddRollers appends a follower's run and returns its start; DropRollers blanks a run and,
 * once enough is blank, has Compact close the gaps and write the new starts into the owners'
 * rollersFirst.
 */
#include "game/conveyors/animation/ConveyorLookGroup.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"

namespace hollowmere {

void ConveyorLookGroup::MarkUnsynced(ConveyorCellAnimator& follower) { unsynced.Add(&follower); }

int ConveyorLookGroup::AddRollers(const ConveyorCellAnimator& follower,
                                  const List<std::pair<int, Ref<SpriteRenderer>>>& found) {
    const int first = static_cast<int>(rollers.size());
    for (const auto& [series, renderer] : found.Items()) {
        rollers.push_back({.renderer = renderer, .series = series, .owner = &follower});
    }
    return first;
}

void ConveyorLookGroup::DropRollers(int first, int count) {
    if (first < 0) return;
    for (int i = first; i < first + count; ++i) rollers[static_cast<size_t>(i)] = Roller{};
    droppedRollers += count;
    // Strictly more than half must be blank: of 10 slots, 5 dropped leave the list as it is, and a
    // sixth compacts it.
    if (2 * droppedRollers > static_cast<int>(rollers.size())) Compact();
}

void ConveyorLookGroup::Compact() {
    size_t kept = 0;
    ConveyorCellAnimator* previousOwner = nullptr;
    for (Roller& roller : rollers) {
        if (roller.series == DROPPED) continue;
        const Ref<ConveyorCellAnimator> owner = roller.owner;
        // The first roller of a run gives its owner the new start; the rest find the same
        // previousOwner and are passed over, so a run must stay unbroken.
        if (owner && owner.Get() != previousOwner) owner->rollersFirst = static_cast<int>(kept);
        previousOwner = owner.Get();
        if (&rollers[kept] != &roller) rollers[kept] = std::move(roller);
        ++kept;
    }
    rollers.resize(kept);
    droppedRollers = 0;
}

// As the pieces' own updates would: a renderer that shows the frame already is left alone.
void ConveyorLookGroup::DealFrame(const List<Ref<Sprite>>& targets) const {
    const size_t count = rollers.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PREFETCH_DISTANCE < count) __builtin_prefetch(rollers[i + PREFETCH_DISTANCE].renderer.Get());
        const Roller& roller = rollers[i];
        // A blank slot has series -1 and stops here.
        if (roller.series < 0 || roller.series >= targets.Count()) continue;
        const Ref<Sprite>& target = targets[roller.series];
        if (!target || !roller.renderer) continue;
        SpriteRenderer& renderer = *roller.renderer;
        if (renderer.sprite != target) renderer.sprite = target;
    }
}

}  // namespace hollowmere
