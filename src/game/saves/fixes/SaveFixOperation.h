#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class SaveFixContext;

// One step of a fix asset. It changes the loaded save in memory and throws when it cannot.
class SaveFixOperation : public Object {
public:
    virtual int InfoCount() const { return 1; }
    // What the log shows for it: "[kind]", then its details after two blanks.
    virtual std::string Summary() const;
    virtual std::string SummaryBody() const { return {}; }
    virtual std::string Info() const = 0;
    virtual void Apply(SaveFixContext& context) = 0;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }

private:
    REFLECTED(SaveFixOperation);

    bool isEnabled = true;  // a disabled step is skipped and not counted
};

// A step aimed at one world object of the save, or at a few.
class SaveFixWgoOperation : public SaveFixOperation {
public:
    // Whether the step claims its target, so that no other step of the asset should aim at it.
    virtual bool OccupiesUniqueId() const { return true; }
    virtual bool TryGetTargetUniqueId(SGuid& uniqueId) const;
    virtual bool ContainsUniqueId(SGuid uniqueId) const;

private:
    REFLECTED(SaveFixWgoOperation);
};

}  // namespace hollowmere
