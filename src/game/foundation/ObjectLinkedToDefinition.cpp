#include "game/foundation/ObjectLinkedToDefinition.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/GameBalanceBase.h"
#include "game/foundation/SameId.h"

namespace MirelightTechnology {

REFLECT(DefinitionLink, Object) {
    FIELD(id);
    AFTER_LOAD(AfterIdRead);
}

void DefinitionLink::Construct(std::string definitionId) {
    id = std::move(definitionId);
    ForgetDefinition();
    OnIdChanged();
}

void DefinitionLink::SetId(std::string definitionId) {
    id = std::move(definitionId);
    OnIdChanged();
}

void DefinitionLink::LinkFreshTo(const BalanceBaseObject& knownDefinition) {
    id = knownDefinition.id;
    // Definitions are the balance's own, which hands them out for change as well.
    definition = const_cast<BalanceBaseObject*>(&knownDefinition);
    cachedId = id;
}

void DefinitionLink::AfterIdRead() {
    ForgetDefinition();
    OnIdChanged();
}

std::string DefinitionLink::ToString() const { return Format("{} ({})", TypeOf(*this).Name(), id); }

BalanceBaseObject* DefinitionLink::ResolveDefinition(const std::type_info& type) const {
    if (!cachedId || !IsSameId(*cachedId, id)) {
        definition = GameBalanceBase::Instance()->GetData(type, id);
        cachedId = id;
    }
    return definition.Get();
}

// An id that was given as the empty text means "no definition", and is not worth a warning.
void DefinitionLink::ForgetDefinition() {
    definition = nullptr;
    cachedId = "";
}

}  // namespace MirelightTechnology
