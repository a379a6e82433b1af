// Nodes through which story and tutorial scripts speak, and which keep the player's phrase lists.

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/WispController.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PhraseData.h"
#include "game/progression/Progression.h"
#include "game/scripting/nodes/HMMultiElementFlowNode.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

void AnnounceSaid(const std::string& phraseId) {
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::SpeechSaid, phraseId);
}

Ref<WgoData> WispRecord(const Ref<WispController>& wisp) {
    const Ref<WispController> speaker = wisp ? wisp : MainGame::GetPlayerController()->GetWispController();
    return MainGame::GetWorldData()->GetWgoDataForWisp(speaker);
}

}  // namespace

class Flow_Talk : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_Talk);

public:
    std::string Name() const override {
        const SpeechBubbleType type = speechType ? speechType.Value() : SpeechBubbleType::Talk;
        return Format("{0} {1}", type, isPlayer ? "Player" : "NPC");
    }

protected:
    void RegisterPorts() override {
        if (!isPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddFlowInput("In", [this](Flow flow) { DoTalk(flow); });
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("On Finished");
        speechType = AddValueInput<SpeechBubbleType>("Speech type", SpeechBubbleType::Talk);
        text = AddValueInput<std::string>("text");
    }

    virtual void DoTalk(Flow flow) {
        if (!fixedShowTime) fixedShowTimeValue = 0;
        PhraseData phrase = Phrase(flow);
        phrase.isPlayer = isPlayer;
        if (!isPlayer) phrase.npcWgoData = GetWgoData();
        phrase.fixedShowTimeValue = fixedShowTimeValue;
        Speak(std::move(phrase), flow);
    }

    // The request as every speaking node fills it; the speaker and the show time are the caller's.
    PhraseData Phrase(const Flow& flow) const {
        PhraseData phrase;
        phrase.text = text.Value();
        phrase.cornerPosition = forceCornerPosition;
        phrase.isOverBlackout = isOverBlackout;
        phrase.speechType = speechType.Value();
        return phrase;
    }

    void Speak(PhraseData phrase, const Flow& flow) {
        const std::string phraseId = phrase.text;
        phrase.onFinished = {this, [this, phraseId, flow] {
                                 AnnounceSaid(phraseId);
                                 onFinished.Call(flow);
                             }};
        Bubble::Talk(std::move(phrase));
        out.Call(flow);
    }

    bool isPlayer = false;
    ForceCornerPosition forceCornerPosition = ForceCornerPosition::Auto;
    bool fixedShowTime = false;
    float fixedShowTimeValue = -1;
    bool isOverBlackout = false;

private:
    FlowOutput out;
    FlowOutput onFinished;
    ValueInput<SpeechBubbleType> speechType;
    ValueInput<std::string> text;
};
REFLECT(Flow_Talk, HMCustomFlowNodeWithWgoData) {
    FIELD(isPlayer);
    FIELD(forceCornerPosition);
    FIELD(fixedShowTime);
    FIELD(fixedShowTimeValue);
    FIELD(isOverBlackout);
}

class Flow_TalkWisp final : public Flow_Talk {
public:
    std::string Name() const override { return "Talk Wisp"; }

private:
    void RegisterPorts() override {
        Flow_Talk::RegisterPorts();
        wisp = AddValueInput<Ref<WispController>>("WispInput");
    }

    void DoTalk(Flow flow) override {
        PhraseData phrase = Phrase(flow);
        phrase.isPlayer = false;
        phrase.npcWgoData = WispRecord(wisp.Value());
        Speak(std::move(phrase), flow);
    }

    ValueInput<Ref<WispController>> wisp;
};
REFLECT(Flow_TalkWisp, Flow_Talk) {}

// A conversation: one line per element, each said when the one before has gone.
class Flow_MultiTalk final : public HMMultiElementFlowNode<TalkElement> {
    void RegisterPorts() override {
        RegisterWgoIdsPorts();
        AddFlowInput("In", [this](Flow flow) {
            SayLine(Elements(), 0, flow);
            out.Call(flow);
        });
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("On Finished");
    }

    void SayLine(List<Ref<TalkElement>> lines, int index, Flow flow) {
        if (index >= lines.Count()) return onFinished.Call(flow);
        const Ref<TalkElement> line = lines[index];
        PhraseData phrase;
        phrase.isPlayer = line->wgoId == ID_PLAYER;
        if (!phrase.isPlayer) phrase.npcWgoData = Speaker(line->wgoId);
        phrase.text = line->text;
        phrase.cornerPosition = line->forceCornerPosition;
        phrase.speechType = SpeechBubbleType::Talk;
        phrase.onFinished = {this, [this, lines, index, flow] {
                                 AnnounceSaid(lines[index]->text);
                                 SayLine(lines, index + 1, flow);
                             }};
        Bubble::Talk(std::move(phrase));
    }

    Ref<WgoData> Speaker(const std::string& id) const {
        if (id == ID_SELF) return SelfWgoData();
        if (id == ID_WISP) return WispRecord(nullptr);
        return WorldData()->GetWgoData(std::string_view(id));
    }

    FlowOutput out;
    FlowOutput onFinished;
};
REFLECT(Flow_MultiTalk, MultiElementFlowNodeBase) {}

class Flow_CheckPhraseInBlackList final : public HMCustomFlowNode {
    REFLECTED(Flow_CheckPhraseInBlackList);

public:
    std::string Name() const override {
        return Format("<color=010101>{0}</color>",
                      checkInUnlockedList ? "Check Phrase In UnlockedList" : "Check Phrase In BlackList");
    }

private:
    void RegisterPorts() override {
        AddCondition([this] { return Check(); });
        phrase = AddValueInput<std::string>("Phrase");
        AddValueOutput("Condition", [this] { return condition; });
    }

    bool Check() {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        const auto& list = checkInUnlockedList ? knowledge->unlockedPhrases : knowledge->blackListPhrases;
        condition = list.Contains(phrase.Value());
        return condition;
    }

    bool checkInUnlockedList = true;
    bool condition = false;
    ValueInput<std::string> phrase;
};
REFLECT(Flow_CheckPhraseInBlackList, HMCustomFlowNode) { FIELD(checkInUnlockedList); }

class Flow_CheckMultiplePhrasesInBlackList final : public HMCustomFlowNode {
    REFLECTED(Flow_CheckMultiplePhrasesInBlackList);

    void RegisterPorts() override {
        AddCondition([this] { return AllBlackListed(); });
        for (int i = 1; i <= number; ++i) phrases.Add(AddValueInput<std::string>(Format("Phrase {0}", i)));
    }

    bool AllBlackListed() const {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        return phrases.All([&](const ValueInput<std::string>& phrase) {
            return knowledge->blackListPhrases.Contains(phrase.Value());
        });
    }

    int number = 1;
    List<ValueInput<std::string>> phrases;
};
REFLECT(Flow_CheckMultiplePhrasesInBlackList, HMCustomFlowNode) { FIELD(number); }

class Flow_AddPhraseToBlackList final : public HMCustomFlowNode {
    REFLECTED(Flow_AddPhraseToBlackList);

public:
    enum class OperationType { Add = 0, Remove = 1 };

    std::string Name() const override {
        return Format("{0} Phrase {1} BlackList", operationType, operationType == OperationType::Add ? "to" : "from");
    }

private:
    void RegisterPorts() override {
        AddAction([this] { Change(); });
        phrase = AddValueInput<std::string>("Phrase");
    }

    void Change() const {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        if (operationType == OperationType::Add) {
            knowledge->AddPhraseToBlackList(phrase.Value());
        } else {
            knowledge->RemovePhraseFromBlackList(phrase.Value());
        }
    }

    OperationType operationType = OperationType::Add;
    ValueInput<std::string> phrase;
};
REFLECT_ENUM(Flow_AddPhraseToBlackList::OperationType);
REFLECT(Flow_AddPhraseToBlackList, HMCustomFlowNode) { FIELD(operationType); }

class Flow_UnlockePhrase final : public HMCustomFlowNode {
public:
    std::string Name() const override { return "<color=#010101>Unlock Phrase</color>"; }

private:
    void RegisterPorts() override {
        const auto phrase = AddValueInput<std::string>("Phrase");
        AddAction([=] { Progression::Knowledge()->UnlockPhrase(phrase.Value()); });
    }
};
REFLECT(Flow_UnlockePhrase, HMCustomFlowNode) {}

}  // namespace hollowmere
