// Nodes for the chapel's sermons: ending one, telling which it was, sharing its faith out as drops, paying its
// money, dropping the happiness an object has gathered, and reading the keeper's insanity.

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/PlayerView.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/scripting/nodes/ItemShares.h"
#include "game/town/SermonResultData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataExtensions.h"

namespace hollowmere {
namespace {

// Most of these nodes work on one shared record, the player's current sermon, which
// CurrentSermon() looks up afresh for every question, so no node keeps a sermon of its own. A
// missing player and a missing sermon look the same to them: no success, the answer "No", and no
// faith to drop. Finishing a sermon goes through the player's view, which gets the OnFinish output
// as a callback, while faith, happiness and money are handed on to the drop and object helpers.
// The insanity node stands apart and reads the player's resources.
Ref<SermonResultData> CurrentSermon() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->currentSermon : nullptr;
}

}  // namespace

class Flow_FinishSermon final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", &Flow_FinishSermon::Finish);
        out = AddFlowOutput("Out");
        onFinish = AddFlowOutput("OnFinish");
        // The port holds a function, so success is worked out from the current sermon when the
        // value is read, not kept from the moment Finish() ran.
        AddValueOutput("result", [] { return Succeeded(); });
    }

    static bool Succeeded() {
        const Ref<SermonResultData> sermon = CurrentSermon();
        return sermon && sermon->success;
    }

    void Finish(Flow flow) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // OnFinish is left to the view as a callback, so it depends on a player with a view being
        // there. Out on the next line depends on neither and fires in both cases.
        if (player && player->View()) player->View()->FinishSermon(Succeeded(), onFinish.Later(flow));
        out.Call(flow);
    }

    FlowOutput out;
    FlowOutput onFinish;
};
REFLECT(Flow_FinishSermon, HMCustomFlowNode) {}

class Flow_LastSermonEquals final : public HMCustomFlowNode {
    void RegisterPorts() override {
        sermonId = AddValueInput<std::string>("SermonId");
        AddCondition(
            [this] {
                const Ref<SermonResultData> sermon = CurrentSermon();
                // With no current sermon the answer is "No", whatever id the port gives, even an
                // empty one.
                return sermon && sermon->sermonConfigId == sermonId.Value();
            },
            "Yes", "No");
    }

    ValueInput<std::string> sermonId;
};
REFLECT(Flow_LastSermonEquals, HMCustomFlowNode) {}

// The sermon's faith falls in pieces by the objects given, shared out like a split stack.
class Flow_DropPrayFaith final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { Drop(); });
        wgos = AddValueInput<List<Ref<WgoData>>>("wgos");
        flyTarget = AddValueInput<Ref<GDPointData>>("gdPointDataFlyTarget");
    }

    static int TotalFaith() {
        const Ref<SermonResultData> sermon = CurrentSermon();
        // Stays 0 without a sermon; Drop() then gets a first share of 0 and stops before it makes
        // an item.
        int total = 0;
        if (sermon) {
            for (const Ref<ParishionerData>& parishioner : sermon->parishionerDatas) total += parishioner->faithToDrop;
        }
        return total;
    }

    void Drop() const {
        const List<Ref<WgoData>> objects = wgos.Value();
        // Must come before the shares are worked out, because they divide by the number of
        // objects.
        if (objects.IsEmpty()) return;
        const int total = TotalFaith();
        const int count = objects.Count();
        List<Ref<Item>> dropped;
        for (int i = 0; i < count; ++i) {
            // The remainder goes out one piece at a time to the first objects: 7 faith over 3
            // objects gives 7 / 3 = 2 with 1 left, so the shares are 3, 2 and 2.
            const int amount = total / count + (i < total % count ? 1 : 0);
            // Shares don't grow along the list, so the first empty one means the rest are empty
            // too: 2 faith over 5 objects gives 1, 1, and stops at the third.
            if (amount < 1) break;
            const Ref<WgoData> object = objects[i];
            // A null object is passed over along with its share; the other shares stay as
            // computed.
            if (object)
                MainGame::Instance()->dropSystem->DropItem(New<Item>("faith", amount), object->WorldId(),
                                                           object->Position(), dropped);
        }
        for (const Ref<Item>& drop : dropped) {
            Ref<GDPointData> target;
            // Each drop is sent off in a list of its own. When the port yields no target, FlyTo()
            // is not called for it.
            if (TryGetParamValue(flyTarget, target)) FlyTo({drop}, target);
        }
    }

    ValueInput<List<Ref<WgoData>>> wgos;
    ValueInput<Ref<GDPointData>> flyTarget;
};
REFLECT(Flow_DropPrayFaith, HMCustomFlowNode) {}

class Flow_DropHappiness final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        // This override replaces the base version, so the base's own ports exist only through this
        // call.
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { WgoDrops::DropHappiness(*GetWgoData()); });
    }
};
REFLECT(Flow_DropHappiness, HMCustomFlowNodeWithWgoData) {}

// The flow ends here: the node has no way on.
class Flow_GiveMoneyRewardForPray final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddFlowInput("In", &Flow_GiveMoneyRewardForPray::Pay);
        AddFlowOutput("Out");
    }

    void Pay(Flow) { WgoDataExtensions::AddMoneyToPlayerAndClearSermonResult(GetWgoData()); }
};
REFLECT(Flow_GiveMoneyRewardForPray, HMCustomFlowNodeWithWgoData) {}

// Has no flow ports: the work is done when another node reads "value".
class Flow_GetInsanity final : public HMCustomFlowNode {
    REFLECTED(Flow_GetInsanity);

public:
    std::string Name() const override { return Format("Get {0} Insanity", getMaxValue ? "Max" : "Current"); }

private:
    void RegisterPorts() override {
        AddValueOutput("value", [this] { return Value(); });
    }

    float Value() const {
        if (getMaxValue) {
            const Ref<PlayerInsanityGameResSystem> insanity = PlayerInsanityGameResSystem::GetSystem();
            return insanity ? insanity->Max() : 0.f;
        }
        // The qualified name picks the type in the namespace, whatever the node or its bases may
        // declare under the same short name.
        const Ref<hollowmere::PlayerData> player = MainGame::GetPlayerData();
        return player ? player->GetRes(PlayerInsanityGameResSystem::RES_ID) : 0.f;
    }

    // Chooses both the title and the source: the maximum comes from the insanity system, the
    // current amount from the player's resources.
    bool getMaxValue = false;
};
REFLECT(Flow_GetInsanity, HMCustomFlowNode) { FIELD(getMaxValue); }

}  // namespace hollowmere
