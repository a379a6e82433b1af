#pragma once

#include "game/expressions/MireExpressionBase.h"

namespace MirelightTechnology {
class Arguments;
class ExpressionProgram;
class ExpressionValue;
class FunctionContext;
}  // namespace MirelightTechnology

namespace hollowmere {

class ICombatEntity;
class UIAutopsyWindowData;
class IMovable;
class MovementComponent;
enum class MovementType;
class ICraftable;
class Item;
class WgoData;
class WorldZoneData;

// What a rule is about. A handle or a pointer to any of the subjects of `From` converts to it.
struct MireExpressionContext {
    Ref<WgoData> wgoData;
    Ref<Item> item;
    Ref<WorldZoneData> worldZoneData;
    Ref<ICombatEntity> combatEntity;
    Ref<ICombatEntity> combatEntityAttacksMe;
    int deltaValue = 0;

    MireExpressionContext() = default;
    MireExpressionContext(std::nullptr_t) {}
    MireExpressionContext(const MireExpressionContext&) = default;
    MireExpressionContext(MireExpressionContext&&) = default;
    // Leaves alone the subjects that stay the same: a rule is mostly evaluated about the same ones again, so that case
    // only compares them.
    MireExpressionContext& operator=(const MireExpressionContext& other) {
        if (!HasSameSubjectsAs(other)) [[unlikely]]
            RetargetSubjects(other);
        deltaValue = other.deltaValue;
        return *this;
    }
    MireExpressionContext& operator=(MireExpressionContext&&) = default;
    template <class Subject>
    MireExpressionContext(const Subject* subject) : MireExpressionContext(From(subject)) {}
    template <class Subject, class Link>
    MireExpressionContext(const Handle<Subject, Link>& subject) : MireExpressionContext(From(subject.Get())) {}

    static MireExpressionContext Empty() { return {}; }
    static MireExpressionContext From(const WgoData* wgoData);
    static MireExpressionContext From(const Item* item);
    static MireExpressionContext From(const WorldZoneData* worldZoneData);
    static MireExpressionContext From(const ICombatEntity* combatEntity);
    static MireExpressionContext From(const ICraftable* craftable);
    template <class Subject, class Link>
    static MireExpressionContext From(const Handle<Subject, Link>& subject) {
        return From(subject.Get());
    }
    static MireExpressionContext WithAttackerAttacksMe(const Ref<ICombatEntity>& attacker);
    static MireExpressionContext ValueDelta(int change);

private:
    bool HasSameSubjectsAs(const MireExpressionContext& other) const {
        // One test for all five, since a rule is rarely evaluated about new subjects.
        const auto differs = [](const auto& mine, const auto& theirs) {
            return reinterpret_cast<uintptr_t>(mine.AsObject()) ^ reinterpret_cast<uintptr_t>(theirs.AsObject());
        };
        return (differs(wgoData, other.wgoData) | differs(item, other.item) |
                differs(worldZoneData, other.worldZoneData) | differs(combatEntity, other.combatEntity) |
                differs(combatEntityAttacksMe, other.combatEntityAttacksMe)) == 0;
    }
    void RetargetSubjects(const MireExpressionContext& other);

    template <class Subject>
    static void Retarget(Ref<Subject>& field, const Ref<Subject>& subject) {
        if (field.AsObject() != subject.AsObject()) field = subject;
    }
};

// A rule written by a designer, held as `Ref<MireExpression>`. In YAML it is a plain text: `duration: 5`,
// `condition: $energy > 10`. An evaluation never fails its caller: an error is logged and the default returned.
//
//     const int ticks = craft->duration->EvaluateInt(station);
//     for (const Ref<MireExpression>& rule : craft->onCraftEndExpressions) rule->Evaluate(station);
class MireExpression : public MireExpressionBase {
public:
    // What a function returns to say that it took the scope's callback and will call it later.
    class CallbackAvailableMarker : public Object {};

    static constexpr float DEFAULT_FLOAT_VALUE = 0;
    static constexpr float RECAST_ARRIVAL_RADIUS_SQR = 0.01f;

    // `New<MireExpression>(text)` rewrites no shorthand; `ParseExpression<MireExpression>(text)` does.
    void Construct(std::string_view text) { FromString(text); }

    static FunctionContext& SharedContext();
    static void RegisterCustomFunctions(FunctionContext& functions);

    float EvaluateFloat(const MireExpressionContext& about = {});
    // Truncates toward zero.
    int EvaluateInt(const MireExpressionContext& about = {});
    bool EvaluateBool(const MireExpressionContext& about = {});
    // The form for rules that act; their text is mostly ignored.
    std::string Evaluate(const MireExpressionContext& about = {});
    Ref<Item> EvaluateItem(const MireExpressionContext& about = {});
    std::string EvaluateWithAttackerAttacksMe(const Ref<ICombatEntity>& attacker);
    std::string EvaluateValueDelta(int change);
    // Draws against the rule's value as a probability.
    bool EvaluateChance();
    // Whether a function took the callback. If none did, calling it is up to the caller.
    bool EvaluateWithCallback(Callback<> callback);

    // Opens the autopsy window for the table; `onClose` gets the window's record once, when it closes.
    static void OpenAutopsyWindow(const Ref<WgoData>& wgoData, Callback<void(Ref<UIAutopsyWindowData>)> onClose);

    // What may follow the point of a movement command: its type, speed and the event fired on arrival.
    struct GoToTail {
        MovementType movementType;
        float speed = 1.5f;
        std::string onPathCompleteEvent;
    };

    // The movement command (MireExpressionGoTo.cpp). Each failure is logged.
    static bool TryReadGoToTail(const Arguments& args, int firstOptionalIndex, GoToTail& tail);
    static bool TryReadGoToMovementType(const ExpressionValue& value, MovementType& movementType);
    static bool TryReadGoToSpeed(const ExpressionValue& value, float& speed);
    static bool IsGoToMovementTypeAlias(std::string_view text);
    static bool TryParseGoToMovementType(std::string_view text, MovementType& movementType);
    static Ref<WgoData> ResolveGoToWgo(std::string_view wgoIdOrTag);
    static bool TryStartGoTo(const Ref<IMovable>& movable, const Ref<MovementComponent>& movementComponent,
                             std::string startWorldId, std::string gdPointId, const GoToTail& tail);
    static bool TryGetRecastGraphIndex(std::string_view worldId, int& graphIndex);

    bool HasExpressionSymptom(std::string_view text) const override;
    void CheckExpressionInit() override;
    std::string ParseRegex(std::string text) const override;

private:
    REFLECTED(MireExpression);

    bool ReadSource(const Document& node, ReadContext& readContext);
    // The value under a reading; after an error, which is logged, the default of the reading's result.
    template <class Reading>
    std::invoke_result_t<Reading, ExpressionValue> EvaluateAs(const MireExpressionContext& about,
                                                              const Callback<>& callback, Reading read);
    // Hands the reading a number where the rule always gives one, else the general value.
    template <class Reading>
    std::invoke_result_t<Reading, ExpressionValue> EvaluateInScope(const Callback<>& callback, Reading read);
    template <class Reading>
    std::invoke_result_t<Reading, ExpressionValue> RunProgram(const ExpressionProgram& running,
                                                              const Callback<>& callback, Reading read);

    // The value of a rule that is no more than that.
    ExpressionValue PureValue() const;

    MireExpressionContext context;  // of the latest evaluation
};

// A named amount that is a rule. In YAML: `{energy: 5}` or `{name: energy, expression: 5}`.
struct ExpressionGameRes {
    std::string name;
    Ref<MireExpression> expression = New<MireExpression>();

    std::string ToString() const;

private:
    REFLECTED(ExpressionGameRes);
    bool ReadPair(const Document& node, ReadContext& context);
};

}  // namespace hollowmere
