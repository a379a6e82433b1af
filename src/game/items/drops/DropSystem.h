#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace engine {
class Transform;
}
namespace MirelightTechnology {
struct GameResAtom;
}

namespace hollowmere {

class DropData;
class DropView;
class GameSave;
class Item;
class WorldData;

// The one way to put items into the world. It also lets corpses rot and sends the crows out once a day.
class DropSystem : public Object, public ICustomUpdatable {
public:
    // Measured on the ground plane.
    static constexpr float NearbySmallDropAbsorbRadius = 0.75f;

    // A single piece is dropped itself. Of more, fresh items are made, and the caller discards the source.
    // Tech points are sprayed instead, and fuel is refused.
    bool DropItem(const Ref<Item>& droppableItem, std::string worldId, Vector3 position);
    bool DropItem(const Ref<Item>& droppableItem, std::string worldId, Vector3 position,
                  List<Ref<Item>>& droppedItemsList);
    // The whole stack as one drop.
    void DropItemAsDropView(const Ref<Item>& item, std::string worldId, Vector3 position);
    bool DropGameResAtom(const GameResAtom& atom, std::string worldId, Vector3 position);
    void DropTechPoints(Vector3 position, int r, int g, int b);
    void RemoveDrop(const Ref<DropData>& drop, std::string worldId);

    // Resource drops and tech points of every scene. Those with a view fly for `duration` seconds.
    void CollectAllGameResDropsToPlayer(float duration);

    static Ref<Transform> GetPlayerDropCollectorTransform();
    static Ref<DropView> FindDropView(const Ref<DropData>& drop);
    Ref<WorldData> GetWorldData() const;

    void CustomUpdate(float deltaTime) override;

private:
    bool DropAsTechPoints(const Ref<Item>& item, Vector3 position);
    void DropItemInternal(const Ref<Item>& item, const std::string& worldId, Vector3 position);
    void DropItemIntoWorld(const Ref<Item>& item, const std::string& worldId, Vector3 position);
    bool TryAbsorbIntoNearbySmallDrop(const Ref<Item>& item, const std::string& worldId, Vector3 position);
    void CollectAgedDrops();
    void CollectViewlessTechPointDrops();

    int lastAgedDropDay = -1;
    Weak<GameSave> agedDropSave;  // the save that `lastAgedDropDay` belongs to
};

}  // namespace hollowmere
