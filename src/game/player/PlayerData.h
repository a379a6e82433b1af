#pragma once

#include "game/foundation/GameRes.h"

namespace hollowmere {

class DropData;
class DropView;
class Inventory;
class WorldZoneData;

// The player's saved record.
class PlayerData : public Object {
public:
    Event<> OnGameResChanged;

    float GetRes(std::string_view type, float defaultValue = 0) const;
    bool IsEnoughRes(const GameRes& cost) const;
    void AddRes(const GameRes& amounts);
    void SetRes(const GameRes& amounts);
    void AddResWithoutGlobalChangeEvent(const GameRes& amounts);
    // Throws KeyNotFoundException for a name that has no system.
    Ref<GameResSystemBase> GetResSystem(std::string_view type) const;

    Vector3 Position() const;
    Ref<WorldZoneData> CurrentWorldZoneData() const;
    void SetResWithoutSystemsCheck(std::string_view type, float value);
    Ref<Inventory> inventory;
    Vector2 GetDirection() const;
    void SubRes(std::string_view type, float value);
    void CollectDrop(const Ref<DropView>& view);
    void CollectResDrop(const Ref<DropData>& drop);

private:
    REFLECTED(PlayerData);

    GameRes res;
};

}  // namespace hollowmere
