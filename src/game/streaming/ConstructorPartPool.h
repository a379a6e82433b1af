#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class ConstructorPartChildObject;

// The models of structure pieces.
class ConstructorPartPool : public MireSingleton<ConstructorPartPool> {
public:
    Task<> InitAsync();
    // None when the model cannot be loaded.
    Ref<ConstructorPartChildObject> Get(std::string path);
    void Release(std::string path, Ref<ConstructorPartChildObject> instance);
    float LocalProgress() const;
};

}  // namespace hollowmere
