#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A part of a window that the tooltip leaves uncovered, such as its title bar or one of its tabs: the bubble of an
// element elsewhere in the same window takes another side of the element rather than lie over it.
class UITooltipKeepClear : public UIBehaviour {
public:
    // Whether the bubble of that element leaves this part uncovered.
    bool KeepsClearOf(const Ref<Transform>& element) const;
    // A part that gives way: kept clear where the bubble has room for it in its window, and else covered rather
    // than push the bubble out of the window.
    bool GivesWay() const { return onlyWhereThereIsRoom; }
    // A part kept clear even where that sends the bubble past its window's edge, and covered only where the screen
    // has no clear place at all, as a card's name in a tree of cards.
    bool GivesWayOnlyOffTheScreen() const { return evenPastTheWindow; }
    // A grid whose cells keep off one another: the bubble of one cell leaves the others readable where it has room
    // for that, and else covers them as any other part that gives way.
    bool KeepsItsCellsOffEachOther() const { return cellsKeepOffEachOther; }
    // The grid's other cells, for the bubble of an element in one of them; none for an element outside the grid.
    List<Ref<RectTransform>> CellsBeside(const Ref<Transform>& element) const;

private:
    REFLECTED(UITooltipKeepClear);

    // Only the elements beside it under its parent keep off it, as a grid's cells keep off the grid's own header
    // and may still hang over the header of the next grid.
    bool onlyForItsNeighbours = false;
    bool onlyWhereThereIsRoom = false;
    bool evenPastTheWindow = false;
    bool cellsKeepOffEachOther = false;
};

}  // namespace hollowmere
