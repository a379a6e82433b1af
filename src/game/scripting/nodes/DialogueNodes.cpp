// Nodes through which story and tutorial scripts speak, and which keep the player's phrase lists.

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/definitions/QuestDef.h"
#include "game/fights/MercenaryPayments.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/WispController.h"
#include "game/progression/AnswerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PhraseData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestCheck.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/nodes/HMMultiElementFlowNode.h"
#include "game/scripting/nodes/MilitaryBaseNodes.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

// These nodes turn a script step into a request to Bubble and come back to the flow through
// callbacks. A speaking node fills a PhraseData, hands it over and lets Out go on; when the phrase
// reports its end, the phrase's text is announced as a SpeechSaid event and the script continues.
// Flow_MultiAnswer gathers terms from the graph or from quests, filters the options, and later
// maps the chosen id back to an output. The phrase-list nodes share the lists held by
// Progression::Knowledge(), and the mercenary answers share the military base record in the save.
void AnnounceSaid(const std::string& phraseId) {
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::SpeechSaid, phraseId);
}

// A null wisp stands for the player's own, which is how Flow_MultiTalk asks for it.
Ref<WgoData> WispRecord(const Ref<WispController>& wisp) {
    const Ref<WispController> speaker = wisp ? wisp : MainGame::GetPlayerController()->GetWispController();
    return speaker->GetWispWgoData();
}

}  // namespace

// Split so that a subclass can change the speaker alone: Phrase() fills in what ports and fields
// decide, DoTalk() adds who speaks, and Speak() sends the phrase and carries the flow on.
class Flow_Talk : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_Talk);

public:
    std::string Name() const override {
        // The title may be wanted before RegisterPorts() has made the port, so the port is tested
        // first and Talk stands in for its value.
        const SpeechBubbleType type = speechType ? speechType.Value() : SpeechBubbleType::Talk;
        return Format("{0} {1}", type, isPlayer ? "Player" : "NPC");
    }

protected:
    void RegisterPorts() override {
        // The player needs no object port. DoTalk() makes the same test before it calls
        // GetWgoData(), so the two conditions must change together.
        if (!isPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        // DoTalk() is virtual, so the input made here also leads to the override in Flow_TalkWisp,
        // which calls this method and then adds just its own port.
        AddFlowInput("In", [this](Flow flow) { DoTalk(flow); });
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("On Finished");
        speechType = AddValueInput<SpeechBubbleType>("Speech type", SpeechBubbleType::Talk);
        text = AddValueInput<std::string>("text");
    }

    virtual void DoTalk(Flow flow) {
        // Without a fixed time the field itself is overwritten with 0, so the phrase carries 0 and
        // not the -1 default. Flow_TalkWisp has its own DoTalk() and leaves the show time as
        // PhraseData sets it.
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
        // This flag and the next are opposites taken from one fact. With On Finished connected,
        // the phrase is not the last word and the talk waits for it; unconnected, it is the last
        // word and nothing waits.
        phrase.isLastWord = !onFinished.IsConnected();
        phrase.talkWaitsForIt = onFinished.IsConnected();
        return phrase;
    }

    void Speak(PhraseData phrase, const Flow& flow) {
        // The text doubles as the phrase's id in the event. It is copied here because the phrase
        // is moved into Bubble::Talk() below, while the callback needs the id after that.
        const std::string phraseId = phrase.text;
        phrase.onFinished = {this, [this, phraseId, flow] {
                                 // The event is fired before the script goes on, so whatever On
                                 // Finished starts comes after the announcement.
                                 AnnounceSaid(phraseId);
                                 onFinished.Call(flow);
                             }};
        Bubble::Talk(std::move(phrase));
        // Out doesn't wait for the phrase to end; steps that must follow the speech belong on On
        // Finished.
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
        // Set outright, so the inherited isPlayer field cannot turn the wisp's line into the
        // player's.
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
            // Out follows as soon as the first line has been requested, not when the conversation
            // ends.
            SayLine(Elements(), 0, flow);
            out.Call(flow);
        });
        out = AddFlowOutput("Out");
        onFinished = AddFlowOutput("On Finished");
    }

    // Walks the list by callbacks, not by a loop. With two lines, index 0 is spoken, its end calls
    // index 1, and the end of that calls index 2, which is past the list and fires On Finished. An
    // empty list gets there at index 0, so On Finished then fires before Out.
    void SayLine(List<Ref<TalkElement>> lines, int index, Flow flow) {
        if (index >= lines.Count()) return onFinished.Call(flow);
        const Ref<TalkElement> line = lines[index];
        PhraseData phrase;
        // A player's line leaves npcWgoData unset; the other ids are resolved by Speaker().
        phrase.isPlayer = line->wgoId == ID_PLAYER;
        if (!phrase.isPlayer) phrase.npcWgoData = Speaker(line->wgoId);
        phrase.text = line->text;
        phrase.cornerPosition = line->forceCornerPosition;
        phrase.speechType = SpeechBubbleType::Talk;
        // True for the last line as well and regardless of wiring, because SayLine() still has to
        // be called once more to finish the conversation.
        phrase.talkWaitsForIt = true;
        // The list, the index and the flow travel inside the callback. The node stores no
        // position, so starting it again during a conversation doesn't move the first run's place.
        phrase.onFinished = {this, [this, lines, index, flow] {
                                 AnnounceSaid(lines[index]->text);
                                 SayLine(lines, index + 1, flow);
                             }};
        Bubble::Talk(std::move(phrase));
    }

    Ref<WgoData> Speaker(const std::string& id) const {
        // The reserved ids are tested before the world lookup, so they are not searched for as
        // object ids. ID_PLAYER has no case here because SayLine() deals with it beforehand.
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
        // Gives the result of the last Check(), and false until one has run. Reading this port
        // does not look at the lists again.
        AddValueOutput("Condition", [this] { return condition; });
    }

    bool Check() {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        // The list is chosen at each check and held by reference, so the test sees its present
        // contents.
        const auto& list = checkInUnlockedList ? knowledge->unlockedPhrases : knowledge->blackListPhrases;
        condition = list.Contains(phrase.Value());
        return condition;
    }

    // True by default, so a newly placed node looks in the unlocked list; the black list has to be
    // chosen.
    bool checkInUnlockedList = true;
    bool condition = false;
    ValueInput<std::string> phrase;
};
REFLECT(Flow_CheckPhraseInBlackList, HMCustomFlowNode) { FIELD(checkInUnlockedList); }

class Flow_CheckMultiplePhrasesInBlackList final : public HMCustomFlowNode {
    REFLECTED(Flow_CheckMultiplePhrasesInBlackList);

    void RegisterPorts() override {
        AddCondition([this] { return AllBlackListed(); });
        // One port per phrase, numbered from 1: with number at 3 the ports are "Phrase 1", "Phrase
        // 2" and "Phrase 3". Raising number keeps the earlier names and adds new ones at the end.
        for (int i = 1; i <= number; ++i) phrases.Add(AddValueInput<std::string>(Format("Phrase {0}", i)));
    }

    bool AllBlackListed() const {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        // One phrase outside the black list is enough for the whole condition to fail.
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
        // The phrase is read when the action runs, so the port may be registered after it on the
        // next line.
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
        // The port is a local, and the action outlives this method, so it must be captured by
        // copy; a reference would dangle. The phrase itself is still read when the action runs.
        AddAction([=] { Progression::Knowledge()->UnlockPhrase(phrase.Value()); });
    }
};
REFLECT(Flow_UnlockePhrase, HMCustomFlowNode) {}

// The terms of one answer: what it needs, costs and gives.
class Flow_AnswerData final : public HMCustomFlowNode {
    REFLECTED(Flow_AnswerData);

    void RegisterPorts() override {
        locks = AddValueInput<Ref<SmartRes>>("Locks");
        costs = AddValueInput<Ref<SmartRes>>("Costs");
        rewards = AddValueInput<Ref<SmartRes>>("Rewards");
        fakeRewards = AddValueInput<Ref<SmartRes>>("FakeRewards");
        dayNumber = AddValueInput<std::string>("DayNumber");
        order = AddValueInput<std::string>("Order");
        customHideCondition = AddValueInput<bool>("CustomHideCondition");
        AddValueOutput("AnswerData", [this] { return Terms(); });
    }

    Ref<AnswerData> Terms() const {
        // Builds a new record each time the port is read. An input that gives null or an empty
        // string is not copied over, so the record keeps AnswerData's own default for it.
        const Ref<AnswerData> terms = New<AnswerData>();
        if (const Ref<SmartRes> res = locks.Value()) terms->lockRes = res;
        if (const Ref<SmartRes> res = costs.Value()) terms->costRes = res;
        if (const Ref<SmartRes> res = rewards.Value()) terms->rewardRes = res;
        if (const Ref<SmartRes> res = fakeRewards.Value()) terms->fakeRewardRes = res;
        if (const std::string day = dayNumber.Value(); !day.empty()) terms->dayNumber = day;
        if (const std::string text = order.Value(); !text.empty()) terms->order = text;
        // Copied without a test, unlike the inputs above. When true, Flow_MultiAnswer leaves the
        // answer out of the choice altogether.
        terms->customHideCondition = customHideCondition.Value();
        terms->notAvailable = notAvailable;
        return terms;
    }

    // Merely passed along in the terms: Flow_MultiAnswer::Answers() does not filter by it, so such
    // an answer is still handed to the bubble.
    bool notAvailable = false;
    ValueInput<Ref<SmartRes>> locks;
    ValueInput<Ref<SmartRes>> costs;
    ValueInput<Ref<SmartRes>> rewards;
    ValueInput<Ref<SmartRes>> fakeRewards;
    ValueInput<std::string> dayNumber;
    ValueInput<std::string> order;
    ValueInput<bool> customHideCondition;
};
REFLECT(Flow_AnswerData, HMCustomFlowNode) { FIELD(notAvailable); }

// Offers the player a choice; each answer goes on from its own output once chosen.
class Flow_MultiAnswer final : public HMCustomFlowNode {
    REFLECTED(Flow_MultiAnswer);

public:
    // The id serves as the label of the output, as the key for finding a quest that waits for this
    // phrase, and as the value matched in Choose(). Changing it therefore affects more than the
    // text on the node.
    struct AnswerOption {
        std::string id;
        bool isLockedByDefault = false;
        ValueInput<Ref<AnswerData>> valueInput;
        FlowOutput output;
    };

    std::string Name() const override {
        // One unconnected output is enough to put the warning in the title, since choosing that
        // answer would lead nowhere.
        const bool anyEmpty =
            answerOptions.Any([](const AnswerOption& option) { return !option.output.IsConnected(); });
        return anyEmpty ? "Multi Answer \n<color=#FF2020>!!!EMPTY OUT!!!</color>" : "Multi Answer";
    }
    float MinWidth() const override { return 200; }
    static bool SyncLists() { return false; }

private:
    void RegisterPorts() override {
        out = AddFlowOutput("Out");
        for (int i = 0; i < answerOptions.Count(); ++i) {
            // Must be a reference: the ports made below are stored in the option itself, where
            // TermsOf() and Choose() look for them.
            AnswerOption& option = answerOptions[i];
            const std::string name = option.isLockedByDefault ? "[Ô]" + option.id : option.id;
            // The label comes from the id, but the second name comes from the position: the third
            // option gets "out_2" and "terms_2". Renaming an option leaves these alone, while
            // moving it changes them.
            option.output = AddFlowOutput(name, "out_" + ToString(i));
            option.valueInput =
                AddValueInput<Ref<AnswerData>>(Format("<color=#A08030>#{0}</color>", i), {}, "terms_" + ToString(i));
        }
        talker = AddValueInput<Ref<WgoData>>("Talker");
        AddFlowInput("In", &Flow_MultiAnswer::Ask);
    }

    void Ask(Flow flow) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // The chosen id comes back through the first callback, with the flow that asked. The
        // second callback is empty, so whatever the bubble reports through it starts nothing in
        // the graph.
        Bubble::ShowMultiAnswer(Answers(), player->BubblePoint(), WgoDataParamOrSelf(talker),
                                {this, [this, flow](std::string chosen) { Choose(chosen, flow); }}, {Unowned, [] {}},
                                isOverBlackout);
        out.Call(flow);
    }

    List<Ref<AnswerVisualData>> Answers() const {
        List<Ref<AnswerVisualData>> answers;
        for (const AnswerOption& option : answerOptions) {
            const Ref<AnswerData> terms = TermsOf(option);
            // Null terms do not hide an answer; it is offered without any.
            if (terms && terms->customHideCondition) continue;
            if (IsAnswerOfACompletedQuest(option.id)) continue;
            const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
            answer->id = option.id;
            // A locked option is not filtered out here; it goes to the bubble marked as hidden by
            // default.
            answer->hiddenByDefault = option.isLockedByDefault;
            answer->answerData = terms;
            answers.Add(answer);
        }
        // Has to follow the loop, because the item answer is placed next to a money answer that
        // must already be in the list.
        OfferItemPayment(answers);
        return answers;
    }

    // Mercenaries that ask for items as well get a second way to pay, right beside the money answer.
    static void OfferItemPayment(List<Ref<AnswerVisualData>>& answers) {
        const Ref<MilitaryBaseData> base = MilitaryBase();
        const std::string contractId = base ? base->ItemPaymentId() : std::string();
        // Covers a missing base and a base that names no item contract alike. This and the next
        // check leave the answers as they were.
        if (contractId.empty()) return;
        const Ref<MercenariesDef> contract = GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId);
        if (!contract) return;
        MercenaryPayments::TryInsertItemPayAnswer(answers, Flow_MercenariesPrice::PriceOf(contract));
    }

    // Terms written in the graph, or else those of a quest that waits for this answer.
    static Ref<AnswerData> TermsOf(const AnswerOption& option) {
        // A connected port decides alone: if it yields null, the quest's terms are not tried
        // instead.
        if (option.valueInput.IsConnected()) return option.valueInput.Value();
        const Ref<QuestDef> quest = GameBalance::Me()->questDefByReqPhrase.GetOrDefault(option.id);
        // Null when no quest waits for the phrase or the quest has no finish check.
        return quest && quest->finishCheck ? quest->finishCheck->GetAnswerDataByReqs() : nullptr;
    }

    // The answer that finished a quest is said once: offered again, it would pay and reward a second time.
    static bool IsAnswerOfACompletedQuest(const std::string& answerId) {
        const Ref<QuestDef> quest = GameBalance::Me()->questDefByReqPhrase.GetOrDefault(answerId);
        const Ref<QuestSystemData> quests = quest ? Progression::Quests() : nullptr;
        // An answer without a quest, or asked for when there is no quest data, counts as not
        // completed and stays on offer.
        return quests && quests->IsQuestInStatus(quest->id, QuestStatus::Completed);
    }

    void Choose(const std::string& chosen, const Flow& flow) const {
        // Comes first so that the paid contract is already recorded when the event and the chosen
        // output run.
        const std::string answered = AnswerOfChoice(chosen);
        // The event carries the id the player really chose, while the loop below looks for the
        // mapped one. An item payment can thus be told from a money payment here, though both
        // leave by the same output.
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::MultiAnswerSay, chosen);
        for (const AnswerOption& option : answerOptions) {
            // The first match ends the search, so of two options with the same id the earlier one
            // goes on. An id that matches none calls no output.
            if (option.id == answered) return option.output.Call(flow);
        }
    }

    // Records which contract a payment answer pays; paying with items goes on where paying with money does.
    static std::string AnswerOfChoice(const std::string& chosen) {
        const Ref<MilitaryBaseData> base = MilitaryBase();
        // Choosing to pay with items records the item contract and returns the money answer's id,
        // because the inserted item answer has no output of its own. Choosing money records the
        // other contract and keeps its id. Further answers pass through unchanged, with nothing
        // recorded.
        if (chosen == MercenaryPayments::ITEM_PAY_PHRASE_ID) {
            if (base) base->RememberPaidPayment(base->ItemPaymentId());
            return MercenaryPayments::PAY_PHRASE_ID;
        }
        if (chosen == MercenaryPayments::PAY_PHRASE_ID && base) base->RememberPaidPayment(base->MercenariesPaymentId());
        return chosen;
    }

    static Ref<MilitaryBaseData> MilitaryBase() {
        const Ref<GameSave> save = Progression::Save();
        return save ? save->militaryBaseData : nullptr;
    }

    // RegisterPorts() makes one output and one terms input for each entry, so the list must be
    // filled before it runs.
    List<AnswerOption> answerOptions;
    bool isOverBlackout = false;
    FlowOutput out;
    ValueInput<Ref<WgoData>> talker;
};
// The two port members are not listed, since RegisterPorts() creates them anew from these fields.
REFLECT(Flow_MultiAnswer::AnswerOption) {
    FIELD(id);
    FIELD(isLockedByDefault);
}
REFLECT(Flow_MultiAnswer, HMCustomFlowNode) {
    FIELD(answerOptions);
    FIELD(isOverBlackout);
}

}  // namespace hollowmere
