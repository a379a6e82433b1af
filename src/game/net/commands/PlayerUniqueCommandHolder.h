#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/Prelude.h"

namespace hollowmere {

class Command;
class NetworkPlayer;
enum class AnimationState;

// Keeps the latest values of one kind of command, of which only the newest matters. While `isQueued` it waits in a
// connection state's list, so that it goes out at most once a frame.
class UniqueCommandHolder : public Object {
public:
    bool isQueued = false;

    virtual Ref<Command> GetCommand() = 0;
};

template <class T>
class UniqueCommandHolderDataWrapper : public UniqueCommandHolder {
public:
    virtual void RegisterData(const Ref<T>& data) = 0;
    virtual void UnregisterData() = 0;
};

// Follows the local player's position, facing and animation and sends them as one move command a frame.
class PlayerUniqueCommandHolder : public UniqueCommandHolderDataWrapper<NetworkPlayer> {
public:
    Ref<Command> GetCommand() override;
    void RegisterData(const Ref<NetworkPlayer>& player) override;
    void UnregisterData() override;

    void UpdatePosition(Vector3 value);
    void UpdateDirection(Vector2 value);
    void UpdateAnimState(AnimationState value);
    void PrepareDataForSending();

    Ref<NetworkPlayer> Data() const { return data; }

private:
    Ref<NetworkPlayer> data;
    Vector3 position;
    Vector2 direction;
    AnimationState animState{};
};

}  // namespace hollowmere
