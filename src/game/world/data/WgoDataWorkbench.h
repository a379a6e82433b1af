#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class CraftDefBase;
class WgoData;

// What a workbench and the extensions attached to it do together: the crafts the extensions bring, and what goes
// when a link or an extension does. The links themselves are the record's own.
namespace WgoWorkbench {

void UnlinkWorkbenchExtensionsOutside(WgoData& wgoData, const OrderedSet<SGuid>& keepLinked = {});
void RemoveFullCoverSoftSlotExtensions(WgoData& wgoData);
bool IsFullCoverSoftSlotExtension(const Ref<WgoData>& wgoData);
void DropItemsOnCascadeRemove(WgoData& wgoData);
// By the definition id of the extension.
OrderedMap<std::string, List<Ref<CraftDefBase>>> WorkbenchExtensionsCrafts(const WgoData& wgoData);

}  // namespace WgoWorkbench
}  // namespace hollowmere
