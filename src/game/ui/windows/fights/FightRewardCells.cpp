/*
 * Hides all the cells, then fills them from the front with one item per reward and counts those
 * filled.
 */
#include "game/ui/windows/fights/FightRewardCells.h"

#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

int FightRewardCells::Draw(const List<Weak<UIItemCell>>& cells, const List<Ref<NeedItemData>>& rewards) {
    for (const Weak<UIItemCell>& each : cells) {
        if (const Ref<UIItemCell> cell = each) cell->GetSceneObject()->SetActive(false);
    }
    const int fitting = std::min(rewards.Count(), cells.Count());
    int shown = 0;
    for (int i = 0; i < fitting; ++i) {
        const Ref<UIItemCell> cell = cells[i];
        const Ref<NeedItemData> reward = rewards[i];
        // A gap uses up its position: with rewards A, null, C and four cells, cells 0 and 2 are
        // shown and the answer is 2.
        if (!cell || !reward) continue;
        cell->GetSceneObject()->SetActive(true);
        cell->Draw(New<Item>(reward->Id(), reward->GetCount()));
        ++shown;
    }
    return shown;
}

}  // namespace hollowmere
