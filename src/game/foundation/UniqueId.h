#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere::UniqueIdSystem {

class IUniqueIdUser {
public:
    virtual ~IUniqueIdUser() = default;
};

// The identity that an object was given when it was authored. It removes itself as soon as the object comes to life.
class UniqueId : public Behaviour {
public:
    const std::string& Uid() const { return uid; }
    int64_t AssignedTimestampUtc() const { return assignedTimestampUtc; }

private:
    REFLECTED(UniqueId);
    void OnCreate() override;

    std::string uid;
    int64_t assignedTimestampUtc = 0;
    Weak<IUniqueIdUser> uniqueIdUser;
};

}  // namespace hollowmere::UniqueIdSystem
