#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class GamepadNavigationController;
}  // namespace MirelightTechnology

namespace hollowmere {

class Item;
class ItemDef;
class WgoData;
class ZombieWgoData;

// What the windows of the tables that hold one body share: finding the body, giving it back to the keeper, and the
// line of red skulls that a zombie's collar allows.
class BodyTableWindowParts {
public:
    static Ref<ItemDef> DefinitionOf(const Ref<Item>& item);
    // The first thing on the table that is a body; none for an empty table.
    static Ref<Item> FirstBodyOf(const Ref<WgoData>& table);
    // The zombie's collar when its red skull range is a real one.
    static Ref<ItemDef> RangedCollarOf(const Ref<ZombieWgoData>& zombie);
    // "Collar: (red skull) min-max", or empty without a ranged collar.
    static std::string CollarSkullsText(const Ref<ZombieWgoData>& zombie);
    // The keeper carries the body when he has a hand free, or else it drops at `dropPosition`; the table's view then
    // shows it gone.
    static void GiveBodyToPlayer(const Ref<WgoData>& table, const Ref<Item>& body, Vector3 dropPosition);
    // A table without a body has nothing for the pad to move between.
    static void UpdateGamepadNavigation(const Ref<GamepadNavigationController>& navigation, bool isEmpty);

    template <class W, class D>
    static void DrawPart(const Weak<W>& widget, const Ref<D>& record) {
        if (widget && record) widget->Draw(record);
    }

    template <class W>
    static void HidePart(const Weak<W>& widget) {
        if (widget) widget->Hide();
    }
};

}  // namespace hollowmere
