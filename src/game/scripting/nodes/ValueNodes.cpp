// Nodes that read and change the named values of the player, of world objects and of the balance.

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameScene.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Both texts are compared with ids from the game data in GiveToPlayer, letter for letter. Renaming
// the resource or the zone there without changing them here would stop the zone widget from being
// redrawn.
constexpr char MORGUE_BODIES[] = "cur_bodies_count";
constexpr char MORGUE_ZONE[] = "morgue";

}  // namespace

// Sets or adds to a named number, either on the player or on a world object. The two targets
// differ: the player keeps fractions and may need the zone widget redrawn, while an object gets
// whole numbers and may need its view refreshed.
class Flow_AddGameRes final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_AddGameRes);

public:
    enum class GameResGiveType { Set = 0, Add = 1 };

    std::string Name() const override {
        return Format("{0} GameRes To {1}", giveType, addToPlayer ? "Player" : "WgoData");
    }

private:
    void RegisterPorts() override {
        // The base ports serve to pick a world object, which the player variant does not use, so
        // they are registered only for the other one. GiveToWgo relies on them through GetWgoData.
        if (!addToPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { addToPlayer ? GiveToPlayer() : GiveToWgo(); });
        name = AddValueInput<std::string>("GameresName");
        value = AddValueInput<float>("GameresValue");
        // Passes the name through unchanged, so a following node can use the same one without a
        // second source.
        AddValueOutput("paramName", [this] { return name.Value(); });
    }

    void GiveToPlayer() const {
        const Ref<hollowmere::PlayerData> player = PlayerData();
        // The name is read once, so the resource that is written and the one compared with the
        // morgue's counter below are the same text.
        const std::string resource = name.Value();
        if (giveType == GameResGiveType::Set) {
            player->SetRes(resource, value.Value());
        } else {
            player->AddRes(resource, value.Value());
        }
        const Ref<WorldZoneData> zone = player->CurrentWorldZoneData();
        // The widget is given fresh data only if the body counter was changed while the player
        // stands in the morgue, since that is when the number on screen would be out of date. It
        // comes after the write, so the new count is the one drawn.
        if (resource == MORGUE_BODIES && zone && zone->id == MORGUE_ZONE) {
            GUIElements::Instance()->GetWorldZoneWidget()->Draw(New<WorldZoneWidgetData>(player));
        }
    }

    // World objects keep whole numbers: the value is cut towards zero.
    void GiveToWgo() const {
        const Ref<WgoData> wgoData = GetWgoData();
        if (!wgoData) {
            Log::Error("{0}: Tried to {1} GameRes to null WGO", "Flow_AddGameRes", giveType);
            return;
        }
        // So 2.9 becomes 2 and -2.9 becomes -2. The cut is made on the amount, not on the total:
        // adding 0.5 adds nothing, however often the node runs.
        const float whole = static_cast<float>(Math::ToInt(value.Value()));
        if (giveType == GameResGiveType::Set) {
            wgoData->SetGameRes(name.Value(), whole);
        } else {
            wgoData->AddGameRes(name.Value(), whole);
        }
        if (!updateView) return;
        // An object can exist in the data without a view in the scene. Its value has been changed
        // by then, and only the refresh is left out.
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData->UniqueId())) view->UpdateViewAsset();
    }

    bool addToPlayer = false;
    GameResGiveType giveType = GameResGiveType::Set;
    bool updateView = false;
    ValueInput<std::string> name;
    ValueInput<float> value;
};
REFLECT_ENUM(Flow_AddGameRes::GameResGiveType);
REFLECT(Flow_AddGameRes, HMCustomFlowNodeWithWgoData) {
    FIELD(addToPlayer);
    FIELD(giveType);
    FIELD(updateView);
}

// Reading is an action here: the number is fetched when the flow passes through and then kept.
// "Value" therefore shows the last reading, not the present state, while "paramName" is read live
// from its input.
class Flow_GetGameRes final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_GetGameRes);

public:
    std::string Name() const override { return getFromPlayer ? "Get GameRes From Player" : "Get GameRes From WgoData"; }

private:
    void RegisterPorts() override {
        if (!getFromPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Read(); });
        name = AddValueInput<std::string>("GameResName");
        AddValueOutput("Value", [this] { return gameResValOut; });
        AddValueOutput("paramName", [this] { return name.Value(); });
    }

    void Read() {
        const std::string resource = name.Value();
        if (getFromPlayer) {
            // The player's value comes straight from the player's data, and the object ports,
            // which are not registered in this variant, stay untouched.
            gameResValOut = PlayerData()->GetRes(resource);
            return;
        }
        const Ref<WgoData> wgoData = GetWgoData();
        // Without an object the error is logged and the stored number stays as it was: 0 before
        // the first successful reading, the previous one after that.
        if (!wgoData) {
            Log::Error("Flow_AddGameRes: cannot get GameRes [{0}] from null WGO", resource);
            return;
        }
        gameResValOut = wgoData->GetGameRes(resource);
    }

    bool getFromPlayer = false;
    float gameResValOut = 0;
    ValueInput<std::string> name;
};
REFLECT(Flow_GetGameRes, HMCustomFlowNodeWithWgoData) { FIELD(getFromPlayer); }

// Looks up a text entry on a world object by its key or, with findByValue, by its value. The three
// outputs are filled together by Read and keep their contents until it runs again, so they belong
// to the same lookup.
class Flow_GetGameResStr final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_GetGameResStr);

public:
    std::string Name() const override { return "Get GameResStr From WgoData"; }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Read(); });
        // The name of the port follows the direction of the search, so a connection made for one
        // variant does not carry over to the other by name.
        searched = AddValueInput<std::string>(findByValue ? "GameResStrValue" : "GameResStrKey");
        AddValueOutput("Has", [this] { return hasGameRestStr; });
        AddValueOutput("Key", [this] { return gameResStrKOut; });
        AddValueOutput("Value", [this] { return gameResStrValOut; });
    }

    void Read() {
        const std::string text = searched.Value();
        const Ref<WgoData> wgoData = GetWgoData();
        if (!wgoData) {
            Log::Error("Flow_AddGameRes: cannot get GameRes [{0}] from null WGO", text);
            return;
        }
        // The entries are taken as a const reference, so a lookup cannot add to or change them.
        const GameResStr& entries = wgoData->GameResStrIfMade();
        // With an entry "mood" holding "calm", searching the key "mood" or the value "calm" gives
        // the same result: Key "mood", Has true, Value "calm". The key has to be settled first, as
        // the check on the next line depends on it.
        gameResStrKOut = findByValue ? entries.GetKeyByValue(text) : text;
        hasGameRestStr = entries.Has(gameResStrKOut);
        // In a search by value the searched text is repeated here even when no entry holds it, so
        // only "Has" tells a script whether there was a match.
        gameResStrValOut = findByValue ? text : entries.Get(text);
    }

    bool findByValue = false;
    std::string gameResStrKOut;
    std::string gameResStrValOut;
    bool hasGameRestStr = false;
    ValueInput<std::string> searched;
};
REFLECT(Flow_GetGameResStr, HMCustomFlowNodeWithWgoData) { FIELD(findByValue); }

// Sets or removes one text entry on a world object. The choice is made by the remove field and not
// by a port, so it is fixed for a node before its ports are registered.
class Flow_SetGameResStr final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_SetGameResStr);

public:
    std::string Name() const override {
        return remove ? "Remove GameResStr From WgoData" : "Set GameResStr To WgoData";
    }

private:
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Change(); });
        key = AddValueInput<std::string>("GameResStrKey");
        // Removing needs only the key, so this port is missing in that variant, and Change reads
        // the value only in the branch that sets it.
        if (!remove) value = AddValueInput<std::string>("GameResStrValue");
        AddValueOutput("key", [this] { return key.Value(); });
    }

    void Change() const {
        const Ref<WgoData> wgoData = GetWgoData();
        // Without an object there is nothing to change: the error says which of the two was tried,
        // and the inputs are left unread.
        if (!wgoData) {
            Log::Error("Flow_AddGameRes: Tried to {0} GameResStr {1} null WGO", remove ? "remove" : "set",
                       remove ? "from" : "to");
            return;
        }
        if (remove) {
            wgoData->GetGameResStr().Remove(key.Value());
        } else {
            wgoData->GetGameResStr().Set(key.Value(), value.Value());
        }
    }

    bool remove = false;
    ValueInput<std::string> key;
    ValueInput<std::string> value;
};
REFLECT(Flow_SetGameResStr, HMCustomFlowNodeWithWgoData) { FIELD(remove); }

class Flow_SmartRes final : public HMCustomFlowNode {
    REFLECTED(Flow_SmartRes);

public:
    // What id and value mean depends on resType: an item and its count, or a named resource and
    // its amount.
    struct Option {
        SmartResType resType = SmartResType::GameRes;
        std::string id;
        float value = 0;
    };

    static bool SyncLists() { return false; }

private:
    void RegisterPorts() override {
        AddValueOutput("SmartRes", [this] { return Bundle(); });
    }

    // A new bundle is made each time the port is read, so a receiver that changes its bundle
    // affects neither the options nor what another reader gets.
    Ref<SmartRes> Bundle() const {
        const Ref<SmartRes> bundle = New<SmartRes>();
        for (const Option& option : options) {
            // Items are counted in whole pieces, so their value is rounded to the nearest one: 2.6
            // gives 3. Unlike the cut in Flow_AddGameRes this can go up, and named resources below
            // keep their fraction. Options of another type add nothing to the bundle.
            if (option.resType == SmartResType::Item) {
                bundle->items.Add(New<ItemCount>(option.id, Math::RoundToInt(option.value)));
            } else if (option.resType == SmartResType::GameRes) {
                bundle->gameRes.Add(option.id, option.value);
            }
        }
        return bundle;
    }

    List<Option> options;
};
REFLECT(Flow_SmartRes::Option) {
    FIELD(resType);
    FIELD(id);
    FIELD(value);
}
REFLECT(Flow_SmartRes, HMCustomFlowNode) { FIELD(options); }

class Flow_GetConstDefinitionValue final : public HMCustomFlowNode {
    REFLECTED(Flow_GetConstDefinitionValue);

    void RegisterPorts() override {
        const auto id = AddValueInput<std::string>("DefinitionId");
        // The node has a single output whose name and type follow constType, settled when the
        // ports are registered. The id is looked up later, on each read of the port, so it may
        // change while the script runs.
        switch (constType) {
            case ConstDef::ConstType::Bool: return AddValueOutput("BoolValue", [=] { return Lookup(id)->BoolValue(); });
            case ConstDef::ConstType::Int: return AddValueOutput("IntValue", [=] { return Lookup(id)->IntValue(); });
            case ConstDef::ConstType::Float:
                return AddValueOutput("FloatValue", [=] { return Lookup(id)->FloatValue(); });
            case ConstDef::ConstType::String:
                return AddValueOutput("StringValue", [=] { return Lookup(id)->StringValue(); });
        }
        // Reached only when constType holds a number outside the listed cases, since each of them
        // returns. A new type needs its own case above, or its nodes will fail here while
        // registering their ports.
        throw std::out_of_range(
            Format("Flow_GetConstDefinitionValue: no constant type {0}", static_cast<int>(constType)));
    }

    // An unknown id answers the default of the type, after the balance's warning.
    static Ref<ConstDef> Lookup(const ValueInput<std::string>& id) {
        const Ref<ConstDef> found = ConstDef::Get(id.Value());
        return found ? found : New<ConstDef>();
    }

    ConstDef::ConstType constType = ConstDef::ConstType::Bool;
};
REFLECT(Flow_GetConstDefinitionValue, HMCustomFlowNode) { FIELD(constType); }

class Flow_MireExpression final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto expression = AddValueInput<std::string>("Expression");
        // The text is parsed anew on each run, so an expression that changes between runs is
        // followed, at the cost of parsing it again.
        AddAction([=] {
            // A blank text is no rule: nothing to evaluate, and the flow goes on.
            const Ref<MireExpression> rule = MireExpression::ParseExpression<MireExpression>(expression.Value());
            // The result of the evaluation is not passed on, so an expression is useful here only
            // for what it changes.
            if (rule) rule->Evaluate();
        });
    }
};
REFLECT(Flow_MireExpression, HMCustomFlowNode) {}

class Flow_IsDemo final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // The condition is a constant false, so the flow leaves through "No", while "Yes" remains
        // as a port that scripts can be connected to.
        AddCondition([] { return false; }, "Yes", "No");
    }
};
REFLECT(Flow_IsDemo, HMCustomFlowNode) {}

class Flow_TestFillPlayerInventory final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([] {});
    }
};
REFLECT(Flow_TestFillPlayerInventory, HMCustomFlowNode) {}

}  // namespace hollowmere
