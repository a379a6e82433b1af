/*
 * Lets rules open windows for stations, the character, notes and techs. Functions that work on a
 * station take it from the evaluation scope and open nothing when it is not there; the others find
 * what they show by an id or a fixed page. Opening does not wait for the player: what must happen
 * later, when a window is closed or a choice applied, is handed over as a callback. Such callbacks
 * outlive the call, so they copy what they need or hold it weakly.
 */
#include "game/expressions/functions/WindowFunctions.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TechDef.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/UICustomizationWindow.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

constexpr const char* AUTOPSY_TABLE = "autopsy_table_1";

ExpressionValue OpenAutopsyWindow(const Arguments&) {
    if (!ScopeWgo()) return false;
    MireExpression::OpenAutopsyWindow(ScopeWgo(), {});
    return true;
}

// The rule's caller gets its callback when the player leaves the autopsy table.
ExpressionValue OpenAutopsyWindowCB(const Arguments&) {
    // Puts the table in the scope, which is why ScopeWgo() below can be used without another test.
    // When there is no table the empty value is returned and the caller's callback stays where it
    // was.
    if (!ScopeWgoById(AUTOPSY_TABLE)) return {};
    // Copied out because the scope's callback is cleared below, long before the window closes and
    // this is called. It may be empty if the caller gave none, hence the test inside the lambda.
    const Callback<> captured = MireExpressionEvaluationScope::customCallback;
    MireExpression::OpenAutopsyWindow(ScopeWgo(), {Unowned, [captured](Ref<UIAutopsyWindowData>) {
                                                       if (captured) captured();
                                                   }});
    // The window now has charge of the callback. Left in the scope, it could be called a second
    // time by whoever finds it there.
    MireExpressionEvaluationScope::customCallback = nullptr;
    // Sets this result apart from the empty value above, so the caller can tell that its callback
    // has been taken over.
    return New<MireExpression::CallbackAvailableMarker>();
}

ExpressionValue OpenResurrectionWindow(const Arguments&) {
    if (!ScopeWgo()) return false;
    MireUI::GetWindow<UIResurrectionWindow>()->Open(New<UIResurrectionWindowData>(ScopeWgo()));
    return true;
}

// The player's look changes only when the window applies it, and only once for each opening.
ExpressionValue OpenCustomizationWindow(const Arguments&) {
    const auto record = New<UICustomizationWindowData>();
    // The window gets a copy to work on. With the player's own record, edits would take effect
    // before they were applied, and leaving the window could not undo them.
    record->currentData = PlayerCustomizationData::Copy(Player()->customization);
    const Ref<UICustomizationWindow> window = MireUI::GetWindow<UICustomizationWindow>();
    window->Open(record);
    // The window's own event stores this lambda, so a strong reference to the window inside it
    // would keep the window alive for good. The record is held weakly as well.
    const auto applyOnce = [customizationWindow = Weak<UICustomizationWindow>(window),
                            owner = Weak<UICustomizationWindowData>(record)](Ref<PlayerCustomizationData> applied) {
        MainGame::GetPlayerData()->ApplyCustomization(applied);
        // The handler is added with this opening's record as its owner and removed by the same
        // record, so handlers that belong to other owners stay in place.
        customizationWindow->OnCustomizationApplied.RemoveAll(owner);
    };
    window->OnCustomizationApplied.Add(record, applyOnce);
    return true;
}

ExpressionValue OpenNotesWindow(const Arguments& args) {
    const Ref<ItemDef> note = GameBalance::Me()->GetData<ItemDef>(args.Text(0));
    MireUI::GetWindow<UINotesWindow>()->Open(New<UINotesWindowData>(note));
    return true;
}

ExpressionValue OpenGardenWindow(const Arguments&) {
    if (!ScopeWgo()) return false;
    MireUI::GetWindow<UIGardenBedWindow>()->Open(New<UIGardenBedWindowData>(ScopeWgo()));
    return true;
}

// The item a survey shows: the one the player picked, else the first it can find, else the one asked for.
std::string SurveyResultItemId(const std::string& itemId) {
    // Relies on the scope's object being there, which OpenSurveyResultWindow tests before it
    // calls. A craft of another kind gives null from the cast, and the search moves on to the
    // definition.
    const Ref<CraftElementSurvey> survey =
        As<CraftElementSurvey>(ScopeWgo()->GetCraftComponent()->CurrentCraftElement());
    if (survey && !survey->SelectedSurveyItemId().empty()) return survey->SelectedSurveyItemId();
    // A survey's id is the item's id behind a prefix, so an item "x" is looked for as "surv:x". An
    // item without a survey, or with one that lists no items, is shown as itself.
    const Ref<SurveyDef> definition = GameBalance::GetSurveyDefOrNull("surv:" + itemId);
    if (definition) {
        const List<Ref<ItemDef>> surveyed = definition->GetSurveyedItemDefs();
        if (!surveyed.IsEmpty()) return surveyed[0]->id;
    }
    return itemId;
}

ExpressionValue OpenSurveyResultWindow(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const Ref<ItemDef> shown = GameBalance::Me()->GetData<ItemDef>(SurveyResultItemId(args.Text(0)));
    MireUI::GetWindow<UISurveyResultWindow>()->Open(New<UISurveyResultWindowData>(shown));
    return true;
}

// The page is fixed when the function is registered, so rules pass no argument. A locked tab gives
// false and opens nothing, which lets a rule react to it.
template <CharPage PAGE>
ExpressionValue TryOpenCharacterPage(const Arguments&) {
    if (Progression::Knowledge()->IsCharTabLocked(PAGE)) return false;
    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>(Save(), PAGE, ""));
    return true;
}

// Announces a tech and does not unlock it, so the unlock has to come first in the rule. After that
// the tech must also be of the common kind; either refusal is logged and gives false.
ExpressionValue ShowTechUnlock(const Arguments& args) {
    const std::string techId = args.Text(0);
    const Ref<TechDef> tech = GameBalance::Me()->GetData<TechDef>(techId);
    if (!Progression::Knowledge()->IsTechUnlocked(tech->id)) {
        Log::Error("Tech:[" + techId + "] is not unlocked!!!");
        return false;
    }
    if (tech->techDefType != TechDefType::Common) {
        Log::Error("Tech:[" + techId + "] is not available to show unlock window!!!");
        return false;
    }
    const auto record = New<UITechTreeElementWindowData>(
        tech, UIDialogWindowData::Buttons{UITechTreeElementWindow::OkButton()}, "", "ui_new_tech_unlocked");
    MireUI::GetWindow<UITechTreeElementWindow>()->Open(record);
    return true;
}

}  // namespace

// Shared by both autopsy functions. The callback receives the window's record; the plain version
// passes an empty one, and the version with a callback ignores the record.
void MireExpression::OpenAutopsyWindow(const Ref<WgoData>& wgoData, Callback<void(Ref<UIAutopsyWindowData>)> onClose) {
    MireUI::GetWindow<UIAutopsyWindow>()->Open(New<UIAutopsyWindowData>(wgoData), onClose);
}

void RegisterStationWindowFunctions(FunctionContext& functions) {
    functions.Register("OpenAutopsyWindow", OpenAutopsyWindow);
    functions.Register("OpenAutopsyWindow_CB", OpenAutopsyWindowCB);
    functions.Register("OpenResurrectionWindow", OpenResurrectionWindow);
    functions.Register("OpenCustomizationWindow", OpenCustomizationWindow);
    functions.Register("OpenNotesWindow", OpenNotesWindow);
}

// Holds the garden and survey windows too, although they work on a station, so the full set of
// window functions needs both registrations.
void RegisterTechWindowFunctions(FunctionContext& functions) {
    functions.Register("OpenGardenWindow", OpenGardenWindow);
    functions.Register("OpenSurveyResultWindow", OpenSurveyResultWindow);
    functions.Register("TryOpenTechTree", TryOpenCharacterPage<CharPage::TechTree>);
    functions.Register("TryOpenQuestTree", TryOpenCharacterPage<CharPage::QuestTree>);
    functions.Register("ShowTechUnlock", ShowTechUnlock);
}

}  // namespace hollowmere
