#pragma once

#include "game/definitions/CraftDef.h"

namespace hollowmere {

class AlchemyFormulaDef;

// One combination of ingredients that meets a formula. Places that it does not use are empty.
class AlchemyMixSourceDef : public Object {
public:
    std::string mixId;
    std::string formulaId;
    std::string ingredient1;
    std::string ingredient2;
    std::string ingredient3;
};

// Made from its source on the first request; see `GameBalance::GetAlchemyMixDef`.
class AlchemyMixDef : public CraftDef {
public:
    List<std::string> ingredients;

    // "mix:a:b", or "mix:a:b:x_boost", whatever the order of the ingredients.
    static std::string MixId(List<std::string> ingredients, const Ref<CraftDef>& boostDef = {});
    static bool IsUnknownMixResult(std::string_view craftId);

    Ref<ItemDef> ResultItem() const;
    Ref<AlchemyFormulaDef> Formula() const;
    Ref<CraftDef> AlchemyWorkBenchCraft() const;
    Ref<CraftDef> BoostCraft() const;
    bool IsResultKnown() const;
    // Empty for a mix without outputs.
    std::string ResultId() const;
};

}  // namespace hollowmere
