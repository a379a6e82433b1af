#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class CraftElementBase;
class WgoData;

// What a finished craft on a body does to it on the table: organs taken out, put in or changed, pockets emptied or
// filled, and the stars the work reached.
namespace WgoAutopsy {

void DefineResultForExtractOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase);
void DefineResultForInsertOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase);
void DefineResultForChangeOrganCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase);
void DefineResultForExtractItemFromPocketCraft(WgoData& table, Ref<CraftDef> craftDef,
                                               Ref<CraftElementBase> craftElementBase);
void DefineResultForInsertToPocketCraft(WgoData& table, Ref<CraftDef> craftDef, Ref<CraftElementBase> craftElementBase);

}  // namespace WgoAutopsy
}  // namespace hollowmere
