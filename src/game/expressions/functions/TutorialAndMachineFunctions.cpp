/*
 * Gives rules the functions that open tutorial pages, point an arrow at an object, switch tutorial
 * mode and run a machine that lends a zone extra quality for a number of days. The machine has no
 * object of its own here: its days left and its raise are player values, and the raise itself sits
 * inside the zone's additional quality. UpgradePRMachineZombieCap swaps the raise and
 * UpdatePrMachineLogic counts days and takes it back at the end. Both rely on the zone holding
 * exactly the stored raise while days are left, so a change to one of the two numbers must be
 * matched in the other.
 */
#include "game/expressions/functions/TutorialAndMachineFunctions.h"

#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

constexpr const char* RESURRECTION_ZONE = "resurrection";
constexpr const char* EXCESSIVE_ZOMBIES_DEBUFF = "debuff_excessive_zombie";
constexpr const char* MACHINE_DAYS_LEFT = "pr_machine_left_active_days";
constexpr const char* MACHINE_CAP_RAISE = "pr_machine_zombie_cap_raise";
constexpr const char* MACHINE_DAY_ADDED = "pr_machine_additional_day_added";

void OpenTutorial(std::string pageId, Callback<> onComplete) {
    MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>(std::move(pageId), onComplete, false));
}

ExpressionValue ShowTutorialWindow(const Arguments& args) {
    OpenTutorial(args.Text(0), {});
    return true;
}

// The rule runs, as written, when the player has read the tutorial through.
ExpressionValue ShowTutorialWindowWithCallback(const Arguments& args) {
    const std::string pageId = args.Text(0);
    const std::string exprOnClose = args.Text(1);
    // The rule's text is captured by value, because the window can run this after the function has
    // returned and its locals are gone. The expression is built and evaluated at that moment, so
    // it sees the game as it is then.
    OpenTutorial(pageId, {Unowned, [exprOnClose] { New<MireExpression>(exprOnClose)->Evaluate(); }});
    return true;
}

// The arrow finds its object by the tag the world gives it. An object that got its tag after a game was begun lacks
// it in that game's save, so the object's own id is tried next.
ExpressionValue AttachArrowTutorial(const Arguments& args) {
    const std::string tag = args.Text(0);
    Ref<WgoData> target = World()->GetWgoDataByCustomTag(tag);
    if (!target) target = World()->GetWgoData(std::string_view(tag));
    UITutorialArrow::Instance()->Attach(target);
    return true;
}

ExpressionValue UnAttachArrowTutorial(const Arguments&) {
    UITutorialArrow::Instance()->UnAttach();
    return true;
}

// The unique ids of the first objects with the tags given, for the tags that some object has.
List<std::string> ExclusionIds(const Arguments& args) {
    List<std::string> ids;
    for (int index = 0; index < args.Count(); ++index) {
        const std::string tag = args.Text(index);
        // A blank argument is passed over before the lookup, so the result can be shorter than the
        // argument list: a known tag, a blank and an unknown tag give one id.
        if (tag.empty()) continue;
        const Ref<WgoData> excluded = World()->GetWgoDataByCustomTag(tag);
        if (excluded) ids.Add(excluded->UniqueId().ToString());
    }
    return ids;
}

ExpressionValue EnableTutorialMode(const Arguments& args) {
    const List<std::string> ids = ExclusionIds(args);
    Player()->SetTutorialModeState(true);
    Player()->AddToTutorialModeExcludedList(ids);
    return true;
}

// Switches the state and makes no call on the excluded list, which is changed here through the add
// and remove functions.
ExpressionValue DisableTutorialMode(const Arguments&) {
    Player()->SetTutorialModeState(false);
    return true;
}

ExpressionValue TutorialModeRemoveFromExclude(const Arguments& args) {
    Player()->RemoveFromTutorialModeExcludedList(ExclusionIds(args));
    return true;
}

ExpressionValue TutorialModeAddToExclude(const Arguments& args) {
    Player()->AddToTutorialModeExcludedList(ExclusionIds(args));
    return true;
}

// Takes the zone's total quality as the number of zombies it can carry. The cast drops the
// fraction, so a quality of 5.9 carries 5: a sixth zombie brings the perk, while exactly 5 removes
// it. Both branches act, so one call brings the perk into line whether the count or the quality
// has changed.
ExpressionValue TrySetOrRemoveResurrectionDebuff(const Arguments&) {
    const int capacity = static_cast<int>(World()->GetWorldZoneDataById(RESURRECTION_ZONE)->GetTotalQuality());
    if (capacity < Player()->GetResInt("cur_zombies_count")) {
        Progression::Perks()->AddPerk(EXCESSIVE_ZOMBIES_DEBUFF);
    } else {
        Progression::Perks()->RemovePerk(EXCESSIVE_ZOMBIES_DEBUFF, false);
    }
    return true;
}

// Works on the sum already there, so what others have added to the zone stays. A negative amount
// takes a raise back.
void AddToZoneQuality(const Ref<WorldZoneData>& zone, int amount) {
    zone->SetAdditionalQuality(zone->AdditionalQuality() + amount);
}

// Replaces the machine's raise. With days left, an additional quality of 12, a stored raise of 5
// and a new one of 8, the zone goes to 7 and then to 15. With no days left the zone holds no raise
// to take back, so just the number is stored.
ExpressionValue UpgradePRMachineZombieCap(const Arguments& args) {
    const std::string zoneId = args.Text(0);
    const int raise = args.Integer(1);
    const Ref<WorldZoneData> zone = ZoneById(zoneId);
    if (!zone) return 0.0f;
    if (Player()->GetResInt(MACHINE_DAYS_LEFT) > 0) {
        AddToZoneQuality(zone, -Player()->GetResInt(MACHINE_CAP_RAISE));
        AddToZoneQuality(zone, raise);
    }
    // Must follow the swap above, which still needs the old raise to know how much to take off.
    Player()->SetRes(MACHINE_CAP_RAISE, static_cast<float>(raise));
    return true;
}

// The count passed in is the one from before this day was taken off. At 1 the stop is told on
// whatever day it falls; from 2 to 6 the warning comes on the one matching day and shows what
// remains, so 4 is told as 3. From 7 up nothing is shown.
void TellOfMachineDay(int daysLeft) {
    if (daysLeft == 1) {
        UINotificator::Instance()->ShowSimpleTextNotificationOneTime("pr_machine_stopped");
    } else if (daysLeft <= 6 &&
               Save()->environmentData->CurrentDayNumber() == ConstDef::Get("day_gluttony")->IntValue()) {
        UINotificator::Instance()->ShowSimpleTextNotification("pr_machine_almost_stopped", daysLeft - 1);
    }
}

// The machine counts its days down; on the last one the zone loses the raise, and on feast days it warns. The day is
// counted before anything is told, so that a notice that fails cannot take the raise a second time the next day.
void CountMachineDayDown(const Ref<WorldZoneData>& zone, int daysLeft) {
    // The stored raise is not cleared here. The day count of 0 written next is what keeps a later
    // upgrade from taking it off again.
    if (daysLeft == 1) AddToZoneQuality(zone, -Player()->GetResInt(MACHINE_CAP_RAISE));
    Player()->SetRes(MACHINE_DAYS_LEFT, static_cast<float>(daysLeft - 1));
    TellOfMachineDay(daysLeft);
    Wgo::RedrawPanicReductionMachineWidgets();
}

// One call stands for one day, so a second call on the same day would cost the machine another.
ExpressionValue UpdatePrMachineLogic(const Arguments&) {
    const Ref<WorldZoneData> zone = World()->GetWorldZoneDataById(RESURRECTION_ZONE);
    if (!zone) {
        Log::Error("WorldZone by id [resurrection] not found");
        return 0.0f;
    }
    const int daysLeft = Player()->GetResInt(MACHINE_DAYS_LEFT);
    if (daysLeft > 0) CountMachineDayDown(zone, daysLeft);
    // Cleared even when the machine has no days left, but not when the zone was not found.
    Player()->SetRes(MACHINE_DAY_ADDED, 0);
    return true;
}

}  // namespace

void RegisterTutorialAndMachineFunctions(FunctionContext& functions) {
    functions.Register("ShowTutorialWindow", ShowTutorialWindow);
    functions.Register("ShowTutorialWindowWithCallback", ShowTutorialWindowWithCallback);
    functions.Register("AttachArrowTutorial", AttachArrowTutorial);
    functions.Register("UnAttachArrowTutorial", UnAttachArrowTutorial);
    functions.Register("EnableTutorialMode", EnableTutorialMode);
    functions.Register("DisableTutorialMode", DisableTutorialMode);
    functions.Register("TutorialModeRemoveFromExclude", TutorialModeRemoveFromExclude);
    functions.Register("TutorialModeAddToExclude", TutorialModeAddToExclude);
    functions.Register("TrySetOrRemoveResurrectionDebuff", TrySetOrRemoveResurrectionDebuff);
    functions.Register("UpgradePRMachineZombieCap", UpgradePRMachineZombieCap);
    functions.Register("UpdatePrMachineLogic", UpdatePrMachineLogic);
}

}  // namespace hollowmere
