#pragma once

#include "engine/input/KeyCode.h"
#include "game/ui/framework/windows/MireUI.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {

class CraftComponent;
class Item;
class PlayerController;
class UIItemCell;
class Wgo;

// A new game with the keeper standing in the yard at home, the opening fade gone and the world settled.
class YardPlayTest : public GamePlayTest {
protected:
    void SetUp() override;

    // Puts the keeper a step south of the object and walks him north into its reach with the keys.
    void WalkUpTo(const Ref<Wgo>& object);
    // The same from a step west of it, walking east: for what has something standing before it.
    void WalkUpFromTheWest(const Ref<Wgo>& object);
    // Puts the keeper by the object with that id, so that its view streams in, and walks him into its reach. None when
    // the object or its view is missing.
    Ref<Wgo> GoUpTo(std::string_view wgoId);
    // Tries the sides of the object until the keeper's interaction picks it.
    bool StandAt(const Ref<Wgo>& station);

    // Presses the interaction key; the window of that type once it shows, or none.
    template <class W>
    Ref<W> OpenWithTheKey() {
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<W> window = MireUI::GetWindow<W>();
        return window && window->IsShown() ? window : nullptr;
    }

    // What the speech bubble on screen says, or nothing while none shows.
    static std::string Thought();
    // A new body of that kind.
    static Ref<Item> NewBody(std::string_view kind);
    // How many of the item lie dropped on the ground of the yard's scene.
    static int DroppedCount(std::string_view itemId);
    // Whether a shown part of the object draws the picture of that name.
    static bool ShowsPicture(const Ref<Wgo>& view, std::string_view sprite);
    // Holds the work key until the station's started craft is done, as a player works it by hand.
    void WorkUntilDone(const Ref<CraftComponent>& craft);
    // Clicks the cell that opens the item picker, then the picker's first cell that offers the item and takes a click.
    void PickThrough(const Ref<UIItemCell>& opener, std::string_view itemId);
    // Presses the open picker's cell that shows the item; `opener` tells, on a failure, what should have opened it.
    void PressInThePicker(std::string_view itemId, std::string_view opener = {});

    Ref<PlayerController> player;

private:
    void WalkUpWith(const Ref<Wgo>& object, Vector3 startOffset, KeyCode key);
};

}  // namespace hollowmere
