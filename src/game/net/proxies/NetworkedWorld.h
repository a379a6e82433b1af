#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class DropData;
class Item;
class WgoData;

// The keeper's own building and pulling down go through here. In a game this machine hosts for guests, they go
// through the world proxy and become commands that every machine runs; otherwise straight to the running world.
// A guest does not build: his keeper is turned away at the build desk, which is the host's to use.
class NetworkedWorld {
public:
    // Hosting or a guest: a networked game is under way on this machine.
    static bool IsNetworkedGame();
    static bool IsHostingGuests();
    static bool IsGuest();
    // Gives back the record that now stands in the world: in a hosted game, the one the command made in its place.
    static Ref<WgoData> AddWgoData(const Ref<WgoData>& record);
    static void RemoveWgoDataFromGameScene(const Ref<WgoData>& record, bool clearCraftComponent);

    // A guest's hit on a world object is the host's to apply: it goes there as a tool command with its damage, and
    // what the hit does comes back as the world's changes.
    static void SendToolHit(const Ref<WgoData>& record, int damage, const Ref<Item>& tool, bool isFirstHit);
    // What the host's world did by itself, such as a felled tree giving way to its stump, is done here already;
    // the guests are told to do the same, with the same ids.
    static void TellGuestsRemoved(const Ref<WgoData>& record);
    static void TellGuestsAdded(const Ref<WgoData>& record);
    static void TellGuestsDropAdded(const Ref<DropData>& drop);
    static void TellGuestsDropRemoved(const Ref<DropData>& drop);
    // What the host's keeper carries does not travel, so a log he lifts stays lying on the guests' screens until it
    // leaves his head: put down, they see it go from there as it comes where he put it; taken by a station, it goes.
    static void HoldBackLiftedDrop(const Ref<DropData>& drop);
    static void TellGuestsLiftedDropGone(const Ref<Item>& item);
    static void TellGuestsWeather(const std::string& stateName);
};

}  // namespace hollowmere
