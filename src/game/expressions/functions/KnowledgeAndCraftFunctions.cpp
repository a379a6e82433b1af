/*
 * Lets rules change and query unlocked knowledge, vendors, reputation and crafts. Knowledge
 * handlers go through the knowledge system, vendors and reputation through the current save, and
 * most craft handlers through the scope's world object, where they return false or 0 if there is
 * none. Crafts are added with QueueCraft, and the quality sums read the same kind of queue back
 * from the object's craft component. Registration is split in two, so both functions have to be
 * called for the full set of names.
 */
#include "game/expressions/functions/KnowledgeAndCraftFunctions.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/TechDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

KnowledgeSystem& Knowledge() { return *Progression::Knowledge(); }

// The method to call is a template argument, so one handler serves craft, town building and map
// icon changes, and each instance is still a plain function that Register accepts. Another
// KnowledgeSystem method that takes one string and returns nothing needs just a new Register line.
template <void (KnowledgeSystem::*CHANGE)(std::string)>
ExpressionValue ChangeKnowledge(const Arguments& args) {
    (Knowledge().*CHANGE)(args.Text(0));
    return true;
}

// The same scheme for methods that take a tab. Rules pass the tab as its enum number, so
// renumbering TechTreeTab changes which tab existing rules address.
template <void (KnowledgeSystem::*CHANGE)(TechTreeTab)>
ExpressionValue ChangeTechTab(const Arguments& args) {
    (Knowledge().*CHANGE)(static_cast<TechTreeTab>(args.Integer(0)));
    return true;
}

Ref<TechDef> TechById(const std::string& techId) { return GameBalance::Me()->GetData<TechDef>(techId); }

ExpressionValue AddTech(const Arguments& args) {
    TechById(args.Text(0))->Unlock(true);
    return true;
}

ExpressionValue RemoveTech(const Arguments& args) {
    TechById(args.Text(0))->RemoveTech();
    return true;
}

ExpressionValue IsTechUnlocked(const Arguments& args) {
    const std::string techId = args.Text(0);
    // An empty id gives false without asking the knowledge system.
    return !techId.empty() && Knowledge().IsTechUnlocked(techId);
}

ExpressionValue UnlockOrgan(const Arguments& args) {
    Knowledge().UnlockOrgan(static_cast<ItemType>(args.Integer(0)));
    return true;
}

ExpressionValue IsMapDayIconUnlocked(const Arguments& args) {
    const std::string iconId = args.Text(0);
    return !iconId.empty() && Knowledge().IsMapDayIconUnlocked(iconId);
}

ExpressionValue IsNotCraftingNow(const Arguments&) {
    // Without a scope object the answer is false, so false alone does not prove that a craft is
    // running.
    if (!ScopeWgo()) return false;
    return !ScopeWgo()->GetCraftComponent()->IsStarted();
}

ExpressionValue AddMoneyToVendor(const Arguments& args) {
    const std::string vendorId = args.Text(0);
    Save()->vendorSystem->AddMoneyToVendor(vendorId, args.Integer(1));
    return true;
}

ExpressionValue LvlUpVendor(const Arguments& args) {
    Save()->vendorSystem->ForceLevelUpVendor(args.Text(0));
    return true;
}

// Reputation is kept under the definition's repResName, not under the object id, so two
// definitions with the same name share one reputation. AddRep and SetRep skip this step and take
// the reputation name directly.
std::string ReputationOf(const std::string& wgoId) { return GameBalance::Me()->GetData<WGODef>(wgoId)->repResName; }

ExpressionValue AddRepWGO(const Arguments& args) {
    const std::string reputation = ReputationOf(args.Text(0));
    Save()->playerData->AddNPCRep(reputation, args.Integer(1));
    return true;
}

ExpressionValue SetRepWGO(const Arguments& args) {
    const std::string reputation = ReputationOf(args.Text(0));
    Save()->playerData->SetNPCRep(reputation, args.Integer(1));
    return true;
}

ExpressionValue AddRep(const Arguments& args) {
    const std::string reputation = args.Text(0);
    Save()->playerData->AddNPCRep(reputation, args.Integer(1));
    return true;
}

ExpressionValue SetRep(const Arguments& args) {
    const std::string reputation = args.Text(0);
    Save()->playerData->SetNPCRep(reputation, args.Integer(1));
    return true;
}

ExpressionValue HasCraft(const Arguments&) {
    if (!ScopeWgo()) return false;
    // Looks for a current element, while IsNotCraftingNow asks whether the component has started,
    // so the two are not plain opposites.
    return bool(ScopeWgo()->GetCraftComponent()->CurrentCraftElement());
}

ExpressionValue StartCraft(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string craftId = args.Text(0);
    // An id with no craft definition is turned down before anything is queued.
    if (!GameBalance::GetCraftDef(craftId)) return false;
    QueueCraft(craftId, ScopeWgo());
    return true;
}

ExpressionValue StartCraftOnWgo(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    const std::string craftId = args.Text(1);
    if (wgoId.empty() || craftId.empty()) {
        Log::Error("wgoId or craftId is null. wgoId: " + wgoId + ", craftId: " + craftId);
        return false;
    }
    // The target comes from a plain world lookup and not from ScopeWgoById, so the scope's object
    // stays as it was for the rest of the rule.
    QueueCraft(craftId, World()->GetWgoData(wgoId));
    return true;
}

// The quality of the last queued craft's ingredients of the group, each counted once whatever its number.
ExpressionValue RequirementQualitySum(const Arguments& args, float divisor) {
    if (!ScopeWgo()) return 0;
    const Ref<CraftElementBase> last = ScopeWgo()->GetCraftComponent()->CraftElementsQueue().Last();
    if (!last) return 0;
    const std::string groupId = args.Text(0);
    float sum = 0;
    for (const Ref<NeedItemData>& need : last->Requirements()) {
        // A requirement for a group names no single item, so it has no quality to add and is
        // skipped.
        const Ref<ItemDef> definition = need->IsGroup() ? nullptr : need->GetItemDef();
        if (definition && definition->itemGroupIds.Contains(groupId)) sum += static_cast<float>(definition->quality);
    }
    // Two matching needs of quality 20 and 15 make 35 whatever their amounts; a divisor of 10
    // turns that into 3.5, which keeps its fraction because the sum is a float.
    return sum / divisor;
}

// Registered handlers take the arguments alone, so two wrappers fix the divisor: this one gives a
// tenth of the sum, the next the sum itself.
ExpressionValue CrInSummQualGrd10(const Arguments& args) { return RequirementQualitySum(args, 10); }

ExpressionValue CrInSummQualGrd(const Arguments& args) { return RequirementQualitySum(args, 1); }

}  // namespace

void RegisterKnowledgeFunctions(FunctionContext& functions) {
    functions.Register("UnlockTechTab", ChangeTechTab<&KnowledgeSystem::UnlockTechTab>);
    functions.Register("LockTechTab", ChangeTechTab<&KnowledgeSystem::LockTechTab>);
    functions.Register("AddTech", AddTech);
    functions.Register("RemoveTech", RemoveTech);
    functions.Register("IsTechUnlocked", IsTechUnlocked);
    functions.Register("UnlockCraft", ChangeKnowledge<&KnowledgeSystem::UnlockCraft>);
    functions.Register("UnlockOrgan", UnlockOrgan);
    functions.Register("UnlockTownBuilding", ChangeKnowledge<&KnowledgeSystem::UnlockTownBuilding>);
    functions.Register("LockTownBuilding", ChangeKnowledge<&KnowledgeSystem::LockTownBuilding>);
    functions.Register("UnlockMapFightIcon", ChangeKnowledge<&KnowledgeSystem::UnlockMapFightIcon>);
    functions.Register("LockMapFightIcon", ChangeKnowledge<&KnowledgeSystem::LockMapFightIcon>);
    functions.Register("UnlockMapDayIcon", ChangeKnowledge<&KnowledgeSystem::UnlockMapDayIcon>);
    functions.Register("LockMapDayIcon", ChangeKnowledge<&KnowledgeSystem::LockMapDayIcon>);
    functions.Register("IsMapDayIconUnlocked", IsMapDayIconUnlocked);
    functions.Register("IsNotCraftingNow", IsNotCraftingNow);
}

void RegisterVendorAndCraftFunctions(FunctionContext& functions) {
    functions.Register("AddMoneyToVendor", AddMoneyToVendor);
    functions.Register("LvlUpVendor", LvlUpVendor);
    functions.Register("AddRepWGO", AddRepWGO);
    functions.Register("SetRepWGO", SetRepWGO);
    functions.Register("AddRep", AddRep);
    functions.Register("SetRep", SetRep);
    functions.Register("HasCraft", HasCraft);
    functions.Register("StartCraft", StartCraft);
    functions.Register("StartCraftOnWgo", StartCraftOnWgo);
    functions.Register("CrIn_SummQualGrd10", CrInSummQualGrd10);
    functions.Register("CrIn_SummQualGrd", CrInSummQualGrd);
}

}  // namespace hollowmere
