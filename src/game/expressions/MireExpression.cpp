/*
 * Prepares designers' rules and the context they are evaluated in. A text read from a document
 * goes through Prepare, where ParseRegex turns the shorthand sigils into function calls before the
 * text is stored. The evaluation scope holds the subjects and the optional callback between Begin
 * and End, and finds the overhead item that functions test or change. The Evaluate variants here
 * build a context or convert a result on top of the general forms.
 */
#include "game/expressions/MireExpression.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr float SMALLEST_CHANCE = 0.01f;

struct Rewrite {
    Regex pattern;
    std::string replacement;
};

// In the order they are applied: all assignments, then the plain readings that are left.
List<Rewrite> MakeRewrites() {
    using Row = std::pair<std::string, std::string>;
    // The verb goes in front of the holder's function, so `$` with `+=` becomes AddPPar. The
    // dollar is escaped because a bare one is an anchor in a regex.
    const Row holders[] = {{R"(\$)", "PPar"}, {"@", "WGOPar"}, {"%", "WorldPar"}, {"#", "WorkerPar"}};
    // The last group takes the rest of the line as the value. Set needs something other than a
    // second `=` after its sign, so `$energy == 5` stays a comparison.
    const Row equatings[] = {
        {R"(\+= *(.*))", "Add"}, {"-= *(.*)", "Dec"},    {R"(\*= *(.*))", "Multiply"},
        {"/= *(.*)", "Divide"},  {"= *([^=].*)", "Set"},
    };

    List<Rewrite> rewrites;
    for (const auto& [sigil, function] : holders) {
        for (const auto& [equating, verb] : equatings) {
            rewrites.Add({Regex(sigil + R"((\w*) *)" + equating), verb + function + R"(("$1", $2))"});
        }
    }
    // Run earlier, these would consume the sigils that the assignments look for. `$energy = 5 +
    // $bonus` becomes SetPPar("energy", 5 + $bonus) and only then SetPPar("energy", 5 +
    // PPar("bonus")).
    for (const auto& [sigil, function] : holders) rewrites.Add({Regex(sigil + R"((\w*))"), function + R"(("$1"))"});
    return rewrites;
}

}  // namespace

// Leaves deltaValue to the assignment operator that calls it.
void MireExpressionContext::RetargetSubjects(const MireExpressionContext& other) {
    Retarget(wgoData, other.wgoData);
    Retarget(item, other.item);
    Retarget(worldZoneData, other.worldZoneData);
    Retarget(combatEntity, other.combatEntity);
    Retarget(combatEntityAttacksMe, other.combatEntityAttacksMe);
}

MireExpressionContext MireExpressionContext::From(const WgoData* wgoData) {
    MireExpressionContext context;
    context.wgoData = wgoData;
    return context;
}

MireExpressionContext MireExpressionContext::From(const Item* item) {
    MireExpressionContext context;
    context.item = item;
    return context;
}

MireExpressionContext MireExpressionContext::From(const WorldZoneData* worldZoneData) {
    MireExpressionContext context;
    context.worldZoneData = worldZoneData;
    return context;
}

MireExpressionContext MireExpressionContext::From(const ICombatEntity* combatEntity) {
    MireExpressionContext context;
    context.combatEntity = combatEntity;
    // An entity that is also a Wgo brings its data along, so rules about wgoData work for it too.
    const Ref<Wgo> view = As<Wgo>(combatEntity);
    if (view) context.wgoData = view->Data();
    return context;
}

MireExpressionContext MireExpressionContext::From(const ICraftable* craftable) {
    // A craftable that is not a WgoData casts to null and gives a context without a subject.
    return From(dynamic_cast<const WgoData*>(craftable));
}

MireExpressionContext MireExpressionContext::WithAttackerAttacksMe(const Ref<ICombatEntity>& attacker) {
    MireExpressionContext context;
    context.combatEntityAttacksMe = attacker;
    return context;
}

MireExpressionContext MireExpressionContext::ValueDelta(int change) {
    MireExpressionContext context;
    context.deltaValue = change;
    return context;
}

void MireExpressionEvaluationScope::Begin(const MireExpressionContext& about, const Callback<>& callback) {
    context = about;
    // Most rules run without one. A callback whose owner is gone acts as none, so it may wait here.
    if (callback || customCallback) customCallback = callback;
}

void MireExpressionEvaluationScope::End() {
    static const MireExpressionContext NOTHING;
    static const Callback<> NO_CALLBACK;
    // Drops the subjects, the delta and a live callback, so that the scope does not hold them
    // after the rule. overheadCandidate is not touched.
    Begin(NOTHING, NO_CALLBACK);
}

bool MireExpressionEvaluationScope::AnyOverheadItem(const std::function<bool(const Ref<Item>&)>& matches) {
    if (!matches) return false;
    // A filled candidate answers alone: if it does not match, the player's own item is not asked.
    if (overheadCandidate && !overheadCandidate->IsEmpty()) return matches(overheadCandidate);
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return false;
    Ref<Item> found;
    return player->TryGetOverheadItem(matches, found);
}

Ref<Item> MireExpressionEvaluationScope::GetOverheadItemForMutation() {
    // Prefers the candidate as AnyOverheadItem does, so a candidate that was tested is also the
    // one changed.
    if (overheadCandidate && !overheadCandidate->IsEmpty()) return overheadCandidate;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->OverheadItem() : nullptr;
}

REFLECT(MireExpression, MireExpressionBase) { READ_WITH(ReadSource); }

bool MireExpression::ReadSource(const Document& node, ReadContext&) {
    // Without quotes YAML takes `: ` as the end of a key, so the rule would arrive as a map.
    if (node.IsMap()) node.Fail("a rule that holds ': ' must be written in quotes");
    // The result is ignored: for a blank text Prepare returns early and leaves the rule as it was.
    Prepare(node.AsText(), PureValueType::None);
    return true;
}

bool MireExpression::HasExpressionSymptom(std::string_view text) const {
    return MireExpressionBase::HasExpressionSymptom(text) || text.find_first_of("$@") != std::string_view::npos;
}

std::string MireExpression::ParseRegex(std::string text) const {
    if (text.find_first_of("$@%#") == std::string::npos) return text;
    static const List<Rewrite> REWRITES = MakeRewrites();
    for (const Rewrite& rewrite : REWRITES.Items()) text = rewrite.pattern.Replace(text, rewrite.replacement);
    return text;
}

int MireExpression::EvaluateInt(const MireExpressionContext& about) { return Math::ToInt(EvaluateFloat(about)); }

std::string MireExpression::EvaluateWithAttackerAttacksMe(const Ref<ICombatEntity>& attacker) {
    return Evaluate(MireExpressionContext::WithAttackerAttacksMe(attacker));
}

std::string MireExpression::EvaluateValueDelta(int change) {
    return Evaluate(MireExpressionContext::ValueDelta(change));
}

bool MireExpression::EvaluateChance() {
    const float chance = EvaluateFloat();
    // A chance under 0.01 fails without drawing a number; 0.25 succeeds when the draw is below
    // 0.25.
    return chance >= SMALLEST_CHANCE && Random::Value() < chance;
}

REFLECT(ExpressionGameRes) {
    FIELD(name);
    FIELD(expression);
    READ_WITH(ReadPair);
}

bool ExpressionGameRes::ReadPair(const Document& node, ReadContext& context) {
    // `{energy: 5}` has one entry, whose key is the name and whose value is the rule. Returning
    // false leaves the two-entry form to the fields.
    if (!node.IsMap() || node.Count() != 1) return false;
    name = node.At(0).Key();
    ReadInto(node.At(0), expression, context);
    return true;
}

std::string ExpressionGameRes::ToString() const {
    return Format("[ExpressionGameRes: {} {}]", name, expression->ToString());
}

}  // namespace hollowmere
