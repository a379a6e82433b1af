// Nodes for the dead: whether a delivery brings a body, the body items, how many corpses the morgue has room for,
// laying a corpse on a morgue pallet, and raising the prepared bodies on the resurrection tables.

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/PlayerData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/MorguePallets.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {
namespace {

// Most state here lives outside the nodes, in named resources on the player and on the
// resurrection tables, in the morgue zone and in the balance definitions. The nodes look these up
// each time they run and keep only their ports and options. The delivery roll and the corpse
// amount both weigh the player's count of bodies against the room in the morgue, while the
// resurrection nodes walk the same list of tables and read the same prepared mark. Resource and
// constant ids are plain strings, so a changed id has to change wherever it is read or written.
constexpr std::string_view RESURRECTION_TABLE = "resurrection_table_1";
constexpr std::string_view RESURRECTION_CRAFT = "corpse_zombie_transition";

// One body per quality point of the morgue.
int MorgueRoom() {
    // Without a world or a morgue the room is 0, which the delivery roll treats as a full morgue.
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WorldZoneData> morgue = world ? world->GetWorldZoneDataById("morgue") : nullptr;
    return morgue ? Math::ToInt(morgue->GetTotalQuality()) : 0;
}

// A constant that is not defined counts as 0, so a chance changed by it stays where it was.
float ConstFloat(std::string_view id) {
    const Ref<ConstDef> constant = ConstDef::Get(id);
    return constant ? constant->FloatValue() : 0.f;
}

List<Ref<WgoData>> ResurrectionTables() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoDataList> tables = world ? world->GetWgoDataList(RESURRECTION_TABLE) : nullptr;
    // An empty list stands for a missing world or table list, so callers can loop without a null
    // check.
    return tables ? tables->Snapshot() : List<Ref<WgoData>>();
}

}  // namespace

// The chance of a body grows with every delivery that brought none and shrinks when one comes.
class Flow_Body final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_Body::Roll);
        success = AddFlowOutput("Success");
        fail = AddFlowOutput("Fail");
    }

    // Picks between two constant ids by the player's nun_many_body_drop resource; only a value of
    // exactly 1 selects the first.
    static std::string_view Amount(std::string_view nunAmount, std::string_view donkeyAmount) {
        return MainGame::GetPlayerData()->GetResInt("nun_many_body_drop") == 1 ? nunAmount : donkeyAmount;
    }

    static void ChangeChance(float amount) { MainGame::GetPlayerData()->AddRes("donkey_body_drop_chance", amount); }

    void Roll(Flow flow) {
        Log::Message("Body Roll");
        const Ref<hollowmere::PlayerData> player = MainGame::GetPlayerData();
        // A full morgue ends the roll before a number is drawn, yet still raises the chance, by
        // its own constant. With room for 5 and 5 bodies counted, no body comes.
        if (player->GetResInt("cur_bodies_count") >= MorgueRoom()) {
            ChangeChance(ConstFloat(
                Amount("nun_many_drop_chance_increase_after_skip", "donkey_drop_chance_increase_after_skip")));
            Log::Message("Skipped body drop, because morgue is full");
            fail.Call(flow);
            return;
        }
        // The chance is compared with a drawn whole number, and a tie brings a body: at a chance
        // of 30, a draw of 30 succeeds and 31 fails.
        if (player->GetRes("donkey_body_drop_chance") >= static_cast<float>(Random::Range(0, 100))) {
            // The chance is changed before the output is called, so whatever follows in the graph
            // already sees the new value. The constant is a positive amount, negated here.
            ChangeChance(-ConstFloat(
                Amount("nun_many_drop_chance_reduce_after_success", "donkey_drop_chance_reduce_after_success")));
            Log::Message("Started body drop");
            success.Call(flow);
            return;
        }
        ChangeChance(
            ConstFloat(Amount("nun_many_drop_chance_increase_after_fail", "donkey_drop_chance_increase_after_fail")));
        Log::Message("Skipped body drop, because roll failed");
        fail.Call(flow);
    }

    FlowOutput success;
    FlowOutput fail;
};
REFLECT(Flow_Body, HMCustomFlowNode) {}

class Flow_GenerateBody final : public HMCustomFlowNode {
    REFLECTED(Flow_GenerateBody);

    void RegisterPorts() override {
        // The port is left out when the tier decides, and ChosenBody returns or branches on the
        // same option before reading it.
        if (!fromCurrentPlayerBodiesTier) itemId = AddValueInput<std::string>("itemId");
        neverAutoDestroy = AddValueInput<bool>("neverAutoDestroy");
        // The body is chosen and built in the output's getter; the node has no flow input that
        // would do it earlier.
        AddValueOutput("body", [this] { return Generate(); });
    }

    Ref<BodyDef> ChosenBody() const {
        if (!fromCurrentPlayerBodiesTier) return GameBalance::Me()->GetDataOrNull<BodyDef>(itemId.Value());
        const int tier = MainGame::GetPlayerData()->GetResInt("bodies_tier");
        const List<Ref<BodyDef>> ofTier =
            GameBalance::Me()->bodyDefs.FindAll([tier](const Ref<BodyDef>& body) { return body->tier == tier; });
        // The check for an empty tier has to come first, since there would be no valid index to
        // draw.
        return ofTier.IsEmpty() ? nullptr : ofTier[Random::Range(0, ofTier.Count())];
    }

    Ref<Item> Generate() const {
        const Ref<BodyDef> body = ChosenBody();
        const Ref<Item> item = body ? body->GenerateItem() : nullptr;
        // An unknown body id or an empty tier gives a null item, which must not be given the
        // property and goes out as null.
        if (item && neverAutoDestroy.Value()) item->AddProperty(New<NeverAutoDestroyDropSerializedItemProperty>());
        return item;
    }

    bool fromCurrentPlayerBodiesTier = false;
    ValueInput<std::string> itemId;
    ValueInput<bool> neverAutoDestroy;
};
REFLECT(Flow_GenerateBody, HMCustomFlowNode) { FIELD(fromCurrentPlayerBodiesTier); }

class Flow_GetCorpseDropAmount final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("Amount", [] { return Amount(); });
    }

    static int Amount() {
        const Ref<hollowmere::PlayerData> player = MainGame::GetPlayerData();
        int count = 1;
        const Ref<ConstDef> additional = GameBalance::Me()->GetDataOrNull<ConstDef>("donkey_drop_additional");
        if (player->GetRes("nun_many_body_drop") > 0 && additional) {
            // The whole-number value wins unless it is 0; then the rounded fractional value is
            // used. A whole value of 2 makes 3 corpses, the extra ones plus the usual one.
            const int extra =
                additional->IntValue() != 0 ? additional->IntValue() : Math::RoundToInt(additional->FloatValue());
            count = extra + 1;
        }
        // The room is never taken as less than 1, so even a full morgue yields one corpse. With
        // room for 10, 8 bodies counted and 3 corpses due, the result is 2.
        const int room = std::max(1, MorgueRoom() - player->GetResInt("cur_bodies_count"));
        return std::min(count, room);
    }
};
REFLECT(Flow_GetCorpseDropAmount, HMCustomFlowNode) {}

class Flow_TryToAddCorpseToPallet final : public HMCustomFlowNode {
    void RegisterPorts() override {
        item = AddValueInput<Ref<Item>>("item");
        AddCondition([this] { return LayOnAPallet(); }, "Yes", "No");
    }

    bool LayOnAPallet() const {
        const Ref<hollowmere::WorldData> world = WorldData();
        // Without a world the answer is No and the item port is not read.
        return world && MorguePallets::TryLay(*world, item.Value());
    }

    ValueInput<Ref<Item>> item;
};
REFLECT(Flow_TryToAddCorpseToPallet, HMCustomFlowNode) {}

// Every prepared table starts raising its body; only the starts that take count as zombies.
class Flow_StartResurrection final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([] { Start(); });
    }

    static void Start() {
        const Ref<hollowmere::PlayerData> player = MainGame::GetPlayerData();
        const Ref<CraftDef> craft = GameBalance::GetCraftDef(RESURRECTION_CRAFT);
        for (const Ref<WgoData>& table : ResurrectionTables()) {
            const Ref<CraftComponent> crafts = table->GetCraftComponent();
            // A missing craft definition skips every table, and this test must stay ahead of the
            // uses of craft->id below.
            if (table->GetGameRes("resurrection_prepared") < 1 || !craft || !crafts) continue;
            // The parameters and the element are made anew for each table, so no two crafts share
            // them.
            const Ref<CraftParamsData> params = New<CraftParamsData>(craft->id, New<SharedValue<GameRes>>());
            const Ref<CraftElement> element = New<CraftElement>(craft->id, 1, List<Ref<NeedItemData>>(), params);
            if (crafts->TryStartCraft(element)) player->AddRes("cur_zombies_count", 1);
        }
        // The widget is drawn once, after the loop, when the zombie count on the player is final.
        RedrawZoneWidgetInTheResurrectionRoom(player);
        player->SetRes("resurrection_has_power", 0);
    }

    static void RedrawZoneWidgetInTheResurrectionRoom(const Ref<hollowmere::PlayerData>& player) {
        const Ref<WorldZoneData> zone = player->CurrentWorldZoneData();
        // The player may be standing elsewhere, and then the widget shown belongs to another zone
        // and is left alone.
        if (!zone || zone->id != "resurrection") return;
        const Ref<GUIElements> elements = GUIElements::Instance();
        if (elements && elements->GetWorldZoneWidget())
            elements->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>(player));
    }
};
REFLECT(Flow_StartResurrection, HMCustomFlowNode) {}

// The port keeps the name the scripts know it by.
class Flow_HasPreparedResurrectionTable final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("isSelectedDayToday", [] {
            return ResurrectionTables().Any(
                [](const Ref<WgoData>& table) { return table->GetGameRes("resurrection_prepared") == 1; });
        });
    }
};
REFLECT(Flow_HasPreparedResurrectionTable, HMCustomFlowNode) {}

}  // namespace hollowmere
