/*
 * Stores a served amount in the set itself, past the systems check: going through `GameRes::Set`
 * would lead back to the registered system without end. The set is held weakly, through the
 * service that ends with it.
 */
#include "game/foundation/GameResSystemBase.h"

namespace MirelightTechnology {

void GameResSystemBase::Construct(std::string atomName, GameRes& res) {
    gameResAtomName = std::move(atomName);
    resForChanges = res.GetService();
}

void GameResSystemBase::Set(float value, bool silent) {
    ResForChanges().SetWithoutSystemsCheck(gameResAtomName, value);
    // Reads back through the set, so a registered system that overrides `Get` reports its own
    // amount to the listener.
    if (!silent && onValueChanged) onValueChanged(ResForChanges().Get(gameResAtomName));
}

void GameResSystemBase::Add(float value, bool silent) {
    ResForChanges().AddWithoutSystemsCheck(gameResAtomName, value);
    if (!silent && onValueChanged) onValueChanged(ResForChanges().Get(gameResAtomName));
}

float GameResSystemBase::Get() { return ResForChanges().GetWithoutSystemsCheck(gameResAtomName); }

GameRes& GameResSystemBase::ResForChanges() const {
    const std::shared_ptr<GameRes::Service> service = resForChanges.lock();
    if (!service) throw NullReferenceException(Format("The resource set of [{}] is gone.", gameResAtomName));
    return *service->set;
}

}  // namespace MirelightTechnology
