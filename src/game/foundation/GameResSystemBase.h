#pragma once

#include "game/foundation/GameRes.h"

namespace MirelightTechnology {

// Takes over one name of one resource set, once the set's owner has registered it with `GameRes::SetSystems`.
class GameResSystemBase : public Object {
public:
    Callback<void(float)> onValueChanged;

    void Construct(std::string atomName, GameRes& res);

    virtual void Set(float value, bool silent = false);
    virtual void Add(float value, bool silent = false);
    virtual float Get();

protected:
    // The served set. Throws NullReferenceException once it is gone.
    GameRes& ResForChanges() const;

    std::string gameResAtomName;

private:
    std::weak_ptr<GameRes::Service> resForChanges;
};

}  // namespace MirelightTechnology
