/*
 * Registers the reflected fields of formulas and mixes, and answers questions about a mix from its
 * id and its first output. MixId builds the id that BoostCraft later takes apart, so the two must
 * keep the same layout. The output's id leads both to the item and to the formula, whose knowledge
 * decides whether the result is known.
 */
#include "game/definitions/AlchemyMixDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/OutputItems.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"

namespace hollowmere {

REFLECT_ENUM(AlchemyFormulaTab);

REFLECT(AlchemyFormulaDef, BalanceBaseObject) {
    FIELD(runesRed).AUTO_PARSE("runes_r");
    FIELD(runesGreen).AUTO_PARSE("runes_g");
    FIELD(runesBlue).AUTO_PARSE("runes_b");
    FIELD(tab).AUTO_PARSE("tab");
    FIELD(hiddenAtStart).AUTO_PARSE("hidden_at_start");
    FIELD(craftsIn).AUTO_PARSE("crafts_in");
    FIELD(onCraftEndExpressions).AUTO_PARSE("on_craft_end_expressions");
}

REFLECT(AlchemyMixSourceDef, Object) {
    FIELD(mixId);
    FIELD(formulaId);
    FIELD(ingredient1);
    FIELD(ingredient2);
    FIELD(ingredient3);
}

REFLECT(AlchemyMixDef, CraftDef) { FIELD(ingredients); }

Ref<ItemDef> AlchemyFormulaDef::GetItemDef() const { return GameBalance::Me()->GetData<ItemDef>(id); }

std::string AlchemyFormulaDef::GetRunesAsString() const { return ItemDef::FormatRunes(GetRunesAsVector3Int()); }

std::string AlchemyMixDef::MixId(List<std::string> ingredients, const Ref<CraftDef>& boostDef) {
    // Sorting makes the order of ingredients irrelevant: b, a and a, b give the same id. The list
    // is a copy, so the caller's stays as it was.
    ingredients.Sort();
    ingredients.Insert(0, MireConsts::MIX_CRAFT_PREFIX);
    // The boost goes last, after the sort, because BoostCraft reads the last piece between colons;
    // a boost id must therefore hold no colon itself.
    if (boostDef && boostDef->IsBoost()) ingredients.Add(boostDef->id);
    return Strings::Join(":", ingredients);
}

bool AlchemyMixDef::IsUnknownMixResult(std::string_view craftId) {
    if (!craftId.starts_with(MireConsts::MIX_CRAFT_PREFIX)) return false;
    const Ref<AlchemyMixDef> mix = GameBalance::GetAlchemyMixDef(craftId);
    // An id with the prefix but no definition is not reported as unknown.
    return mix && !mix->IsResultKnown();
}

std::string AlchemyMixDef::ResultId() const {
    const Ref<ChanceOutputItem> output = outputItems->chanceOutputItems.FirstOrDefault();
    // Without a chance output the id is empty, and both lookups below are made with that.
    return output ? output->id : "";
}

Ref<ItemDef> AlchemyMixDef::ResultItem() const { return GameBalance::Me()->GetData<ItemDef>(ResultId()); }

Ref<AlchemyFormulaDef> AlchemyMixDef::Formula() const {
    return GameBalance::Me()->GetData<AlchemyFormulaDef>(ResultId());
}

Ref<CraftDef> AlchemyMixDef::AlchemyWorkBenchCraft() const { return GameBalance::GetAlchemyMixCraftDef(id); }

Ref<CraftDef> AlchemyMixDef::BoostCraft() const {
    return IsBoost() ? GameBalance::GetCraftDef(Strings::Split(id, ':').Last()) : nullptr;
}

bool AlchemyMixDef::IsResultKnown() const {
    const Ref<MainGame> game = MainGame::Instance();
    // Without a running game, a save or its knowledge system, the result counts as known.
    if (!game || !game->gameSave || !game->gameSave->knowledgeSystem) return true;
    return game->gameSave->knowledgeSystem->IsAlchemyFormulaKnown(Formula());
}

}  // namespace hollowmere
