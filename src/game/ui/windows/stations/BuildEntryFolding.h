#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class GamepadNavigationController;
class GamepadNavigationItem;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIBuildEntryWidget;
class UICraftItemCell;

// With a pad, an entry's cost cells take focus only while the entry is unfolded: Fold on an entry unfolds it and
// focuses its first cell, Fold or Back on a cell folds it again and hands the focus back to the entry. A window that
// lists build entries keeps one of these for the entry it has unfolded.
class BuildEntryFolding {
public:
    // Refused while the entry has no cell that can take focus.
    bool Unfold(const Ref<UIBuildEntryWidget>& entry, const Ref<GamepadNavigationController>& navigation);
    bool FoldBack(const Ref<GamepadNavigationController>& navigation);
    // When the pad is put down or the entries are drawn again, nothing stays unfolded.
    void Reset();

    Ref<UIBuildEntryWidget> Unfolded() const { return unfolded; }

    static Ref<UICraftItemCell> CostCellOf(const Ref<GamepadNavigationItem>& item);

private:
    Weak<UIBuildEntryWidget> unfolded;
};

}  // namespace hollowmere
