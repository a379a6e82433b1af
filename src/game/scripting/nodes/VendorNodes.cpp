// Nodes with which the village's scripts trade and keep its people: the vendor window, vendor money and tiers, supply
// prices, the palettes' earnings, an item's purchase rules and the groups of the village life.

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/TownSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"

namespace hollowmere {

namespace {

// The running save's vendor system, or null when no save is running. Callers test the result, so
// without a running save their action does nothing.
Ref<VendorSystem> Vendors() {
    const Ref<GameSave> save = TownSave::Running();
    return save ? save->vendorSystem : nullptr;
}

}  // namespace

// Opens the trade window of the vendor whose id is given. Control leaves by two ways: Out is
// called in the same run, while OnClosed waits for the window's callback. Steps that must follow
// the trade belong on OnClosed.
class Flow_ShowVendorWindow final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_ShowVendorWindow::Show);
        out = AddFlowOutput("Out");
        onClosed = AddFlowOutput("OnClosed");
        vendorIdInput = AddValueInput<std::string>("vendorIdInput");
    }

    void Show(Flow flow) {
        const std::string vendorId = vendorIdInput.Value();
        if (vendorId.empty()) {
            // With an empty id no window opens and OnClosed is not called, but Out still is, so
            // the script goes on.
            Log::Error("Flow_ShowVendorWindow: vendor id is empty.");
        } else {
            Trading::ShowVendorWindow(vendorId, onClosed.Later(flow));
        }
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onClosed;
    ValueInput<std::string> vendorIdInput;
};
REFLECT(Flow_ShowVendorWindow, HMCustomFlowNode) {}

// The town's orders board; the first visit explains commerce before the board opens.
class Flow_OpenVendorOrdersWindow final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_OpenVendorOrdersWindow::Open);
        out = AddFlowOutput("Out");
    }

    void Open(Flow flow) {
        const Ref<GameSave> save = TownSave::Running();
        // The nodes also call a function named PlayerData, so the type is written with its
        // namespace to tell the two apart.
        const Ref<hollowmere::PlayerData> player = save ? save->playerData : nullptr;
        // While the tutorial resource is 0 the board opens at once and the flag stays false, so
        // the tutorial can still come on a later visit, when the resource has been granted.
        if (player && !player->interactedWithChalkBoardOnce && player->GetRes(COMMERCE_TUTORIAL_RES) > 0) {
            // Set before the window opens, so a second run while the tutorial is still showing
            // goes straight to the board.
            player->interactedWithChalkBoardOnce = true;
            MireUI::GetWindow<UITutorialWindow>()->Open(
                New<UITutorialWindowData>(COMMERCE_TUTORIAL_PAGE),
                Callback<void(Ref<UITutorialWindowData>)>{
                    // The lambda captures nothing and calls a static method, so the callback needs
                    // no owner and does not depend on this node staying alive.
                    Unowned, [](Ref<UITutorialWindowData>) { EnableChalkBoardAndOpen(); }});
        } else {
            OpenBoard();
        }
        // Out does not wait for the tutorial or the board to be closed.
        out.Call(flow);
    }

    // Runs from the tutorial window's callback. The save is fetched anew instead of being kept
    // from Open, and the board opens whether or not there is one to write to.
    static void EnableChalkBoardAndOpen() {
        const Ref<GameSave> save = TownSave::Running();
        // Only the tutorial path writes this resource; a visit that goes straight to the board
        // leaves it as it was.
        if (save && save->playerData) save->playerData->SetRes(MireConsts::CHULK_BOARD_ENABLED_RES_NAME, 1);
        OpenBoard();
    }

    static void OpenBoard() { MireUI::GetWindow<UIVendorOrdersWindow>()->Open(New<UIVendorOrdersWindowData>()); }

    static constexpr char COMMERCE_TUTORIAL_RES[] = "commerce_tutorial_available";
    static constexpr char COMMERCE_TUTORIAL_PAGE[] = "tut_commerce_hdr";

    FlowOutput out;
};
REFLECT(Flow_OpenVendorOrdersWindow, HMCustomFlowNode) {}

class Flow_AddMoneyToVendor final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { AddMoney(); });
        vendorIdInput = AddValueInput<std::string>("vendorIdInput");
        moneyInput = AddValueInput<int>("moneyInput");
    }

    void AddMoney() {
        const std::string vendorId = vendorIdInput.Value();
        if (vendorId.empty()) {
            Log::Error("Flow_AddMoneyToVendor: vendor id is empty.");
            return;
        }
        // The amount is handed on as given, zero and negative values included. A missing save is
        // passed over without a log line, unlike an empty id.
        if (const Ref<VendorSystem> vendors = Vendors()) vendors->AddMoneyToVendor(vendorId, moneyInput.Value());
    }

    ValueInput<std::string> vendorIdInput;
    ValueInput<int> moneyInput;
};
REFLECT(Flow_AddMoneyToVendor, HMCustomFlowNode) {}

class Flow_ForceLevelUpVendor final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { LevelUp(); });
        vendorIdInput = AddValueInput<std::string>("vendorIdInput");
    }

    void LevelUp() {
        const std::string vendorId = vendorIdInput.Value();
        if (vendorId.empty()) {
            Log::Error("Flow_ForceLevelUpVendor: vendor id is empty.");
            return;
        }
        if (const Ref<VendorSystem> vendors = Vendors()) vendors->ForceLevelUpVendor(vendorId);
    }

    ValueInput<std::string> vendorIdInput;
};
REFLECT(Flow_ForceLevelUpVendor, HMCustomFlowNode) {}

// Evaluates the purchase rules of an item's definition in their listed order, giving each the item
// itself. The node takes no money and moves no item; the script does that elsewhere if it wants
// it.
class Flow_OnItemBuyExpressions final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { RunRules(); });
        item = AddValueInput<Ref<Item>>("item");
    }

    void RunRules() {
        const Ref<Item> bought = item.Value();
        const Ref<ItemDef> definition = bought ? bought->Definition() : nullptr;
        if (!definition) return;
        for (const Ref<MireExpression>& rule : definition->expressionsOnBuy) rule->Evaluate(bought);
    }

    ValueInput<Ref<Item>> item;
};
REFLECT(Flow_OnItemBuyExpressions, HMCustomFlowNode) {}

// A value node without flow ports: the price is worked out when the output is read, from a
// constant whose id is built from the two fields.
class Flow_GetSuppliesCost final : public HMCustomFlowNode {
public:
    enum class SuppliesType { SpecialWood = 0, Steel = 1 };
    enum class SuppliesCount { X1 = 0, X10 = 1, X50 = 2, X100 = 3 };

    std::string Name() const override { return Format("Get {0} {1} Supplies Cost", suppliesType, suppliesCount); }

private:
    REFLECTED(Flow_GetSuppliesCost);

    void RegisterPorts() override {
        AddValueOutput("SmartRes", [this] { return Cost(); });
    }

    // Each read makes a new SmartRes, so a reader that changes its copy does not alter what the
    // next one gets.
    Ref<SmartRes> Cost() const {
        const Ref<SmartRes> cost = New<SmartRes>();
        const Ref<ConstDef> price = ConstDef::Get(ConstantId());
        // A constant that is not found gives a price of 0, not a null result.
        cost->gameRes.Set("money", price ? static_cast<float>(price->IntValue()) : 0.0f);
        return cost;
    }

    // Steel with X50 gives "steel_cost_x50", and the defaults give "special_wood_cost_x1". The
    // constants must carry ids of exactly this form.
    std::string ConstantId() const {
        // Whatever is not SpecialWood counts as steel, so a third kind needs its own case here.
        const char* kind = suppliesType == SuppliesType::SpecialWood ? "special_wood" : "steel";
        // Indexed by the enum's number, so the order must match SuppliesCount and a new count
        // needs an entry at the same place.
        static constexpr const char* COUNTS[] = {"x1", "x10", "x50", "x100"};
        return Format("{0}_cost_{1}", kind, COUNTS[static_cast<int>(suppliesCount)]);
    }

    SuppliesType suppliesType = SuppliesType::SpecialWood;
    SuppliesCount suppliesCount = SuppliesCount::X1;
};
REFLECT_ENUM(Flow_GetSuppliesCost::SuppliesType);
REFLECT_ENUM(Flow_GetSuppliesCost::SuppliesCount);
REFLECT(Flow_GetSuppliesCost, HMCustomFlowNode) {
    FIELD(suppliesType);
    FIELD(suppliesCount);
}

// The flow ends here: the chalk board's script has nothing more to do once the money is paid.
class Flow_GiveMoneyRewardForTownPaletteTrading final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddFlowInput("In", &Flow_GiveMoneyRewardForTownPaletteTrading::Pay);
        AddFlowOutput("Out");
    }

    void Pay(Flow) {
        if (const Ref<WgoData> palette = GetWgoData())
            WgoDataExtensions::AddMoneyToPlayerAndPaletteTradingResult(palette);
    }
};
REFLECT(Flow_GiveMoneyRewardForTownPaletteTrading, HMCustomFlowNodeWithWgoData) {}

// The price is whatever lies in the inventory of the script's own object, so changing that
// inventory changes the price at the next read.
class Flow_PriceForMilestoneUnlock final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddValueOutput("Output", [this] { return Price(); });
    }

    Ref<SmartRes> Price() const {
        const Ref<SmartRes> price = New<SmartRes>();
        const Ref<WgoData> self = SelfWgoData();
        const Ref<Inventory> inventory = self ? self->GetInventory() : nullptr;
        // Without an object or inventory the result is an empty price, not null.
        if (!inventory) return price;
        // Each item in the list gets its own entry; equal items are not added together here.
        for (const Ref<Item>& item : inventory->Data()->GetInventory()) price->items.Add(New<ItemCount>(item));
        return price;
    }
};
REFLECT(Flow_PriceForMilestoneUnlock, HMCustomFlowNode) {}

// Moves a villager in or out of a life group in one of three ways. The remove flag is looked at
// first, so findGroupById has no say in which group is left.
class Flow_AddWgoToSimGroup final : public HMCustomFlowNodeWithWgoData {
public:
    std::string Name() const override {
        std::string caption = remove ? "Remove" : "Add";
        caption += " WGO";
        caption += remove ? " From" : " To";
        caption += " Sim Group";
        // With both flags off the caption reads "Add WGO To Sim Group From Balance"; with remove
        // set it is "Remove WGO From Sim Group".
        if (!remove && !findGroupById) caption += " From Balance";
        return caption;
    }

private:
    REFLECTED(Flow_AddWgoToSimGroup);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Move(); });
        // This port depends on the flag's value when the ports are registered. Move reads groupId
        // under the same flag, and the two conditions must stay in step.
        if (findGroupById) groupId = AddValueInput<std::string>("groupId?");
    }

    void Move() {
        const Ref<WgoData> villager = GetWgoData();
        const Ref<MainGame> game = MainGame::Instance();
        if (!villager || !game || !game->npcLifeSimulator) return;
        NPCLifeSimulator& village = *game->npcLifeSimulator;
        if (remove) {
            village.RemoveWgoFromGroup(villager);
        } else if (findGroupById) {
            village.AddWgoToGroup(villager, groupId.Value());
        } else {
            village.AddWgoToGroupFromBalance(villager);
        }
    }

    bool remove = false;
    bool findGroupById = false;
    ValueInput<std::string> groupId;
};
REFLECT(Flow_AddWgoToSimGroup, HMCustomFlowNodeWithWgoData) {
    FIELD(remove);
    FIELD(findGroupById);
}

}  // namespace hollowmere
