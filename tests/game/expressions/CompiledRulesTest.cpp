#include <gtest/gtest.h>

#include "game/expressions/MireExpression.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/ExpressionProgram.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/LogCapture.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// What a rule gave, or how it failed.
template <class Compute>
std::string Outcome(Compute compute) {
    try {
        return compute().Text();
    } catch (const std::exception& error) {
        return std::string("fails: ") + error.what();
    }
}

// Runs a program as a rule that reads only its world object runs: with that object and its values lent, so that its
// reads of them take the values where they are held.
ExpressionValue RunWithWorldObjectLent(const ExpressionProgram& program, const Ref<WgoData>& subject) {
    struct Lending {
        explicit Lending(const Ref<WgoData>& subject) {
            MireExpressionEvaluationScope::lentWgoData = &subject;
            MireExpressionEvaluationScope::lentWorldObjectValues = MireExpressionEvaluationScope::ValuesOf(subject);
        }
        ~Lending() {
            MireExpressionEvaluationScope::lentWgoData = nullptr;
            MireExpressionEvaluationScope::lentWorldObjectValues = nullptr;
        }
    };
    const Lending lending(subject);
    return ExpressionValue(program.Run());
}

class CompiledRules : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        game->gameSave->worldData = New<WorldData>();
        furnace = New<WgoData>("furnace", Vector3(2, 0, 0));
        kiln = New<WgoData>("kiln", Vector3(4, 0, 0));
        if (!Functions().Find("Plain")) {
            Functions().Register("Plain", [](const Arguments& args) { return args.Value(0); }, Arity::Exactly(1));
        }
        if (!Functions().Find("AnyNumber")) {
            Functions().Register("AnyNumber", [](const Arguments&) { return ExpressionNumber(5); });
        }
    }

    void TearDown() override {
        MireExpressionEvaluationScope::End();
        PlayerDataTest::TearDown();
    }

    static FunctionContext& Functions() { return MireExpression::SharedContext(); }

    static std::optional<ExpressionProgram> Compile(std::string_view rule) {
        return ExpressionProgram::Compile(ParseExpressionTree(rule, Functions()));
    }

    static Ref<MireExpression> Parse(std::string_view rule) {
        return MireExpression::ParseExpression<MireExpression>(rule);
    }

    Ref<WgoData> furnace;
    Ref<WgoData> kiln;
};

// Each rule three ways: compiled, run both with its world object lent and without; by the tree walk over numbers; and
// with every number handed through a function that knows only general values, so that nothing of it computes with
// plain numbers. All give the same, or fail alike, with the furnace in scope, with nothing in scope, and with the
// furnace but no player running.
TEST_F(CompiledRules, ComputeAsTheTreeWalkAndTheGeneralValuesWould) {
    player->SetRes("tenth", 0.1f);
    furnace->SetGameRes("heat", 3);
    const char* rules[] = {
        "PPar('tenth') * 2 + WGOPar('heat') > 0.5",
        "Max(PPar('tenth'), WGOPar('heat')) + Min(PPar('tenth'), 2) + Abs(WGOPar('heat') - 7)",
        "PPar('tenth') > 0 && WGOPar('heat') < 5 && PPar('tenth') != WGOPar('heat') || WGOPar('heat') >= 10",
        "2 - WGOPar('heat') * PPar('tenth')",
        "WGOPar('heat') / PPar('tenth') - WorldPar('none')",
        "-WGOPar('heat') + +PPar('tenth') - -3",
        "not WGOPar('heat') or not 0",
        "0 and 5 mod 0",
        "1 or 5 mod 0",
        "1 and 5 mod 0",
        "(0 or WGOPar('heat')) and (PPar('tenth') and 0) or 2.5",
        "not (1 and 0) and (0 or 2.5)",
        "WGOPar('heat') mod 2 + 7 mod WGOPar('heat')",
        "WGOPar('heat') | 4 ^ 1 & 3 << 1 >> 1",
        "1 ?? 5 mod 0",
        "Max(1, 2, 3, 4, 5, 6, 7, 8, 9, 10.5) + Min(9, 8, 7, 6, 5, 4, 3, 2, 1, 0.5)",
        "If(WGOPar('heat') > 1, PPar('tenth'), 2) * 10",
        "Abs(PPar('tenth') - 1) == 0.9",
        "WGOPar('heat') / 0 > 1",
        "5 mod 0 + WGOPar('heat')",
        "WGOPar('heat') * 3 - 1.5 * 2 / 4 + 7 / 2",
        "(WGOPar('heat') > 2) + 1 - (PPar('tenth') < 1) * 2.5",
        "-(WGOPar('heat') * 2) + -(3 > 2) + -PPar('tenth')",
        "WGOPar('heat') * 16777217 == 50331651",
        "Abs(-16777217) == 16777216 or WGOPar('heat') + 16777214 >= 16777217",
        "Max(WGOPar('heat'), 2) * 2 mod 4",
        "WGOPar('heat') << 2 | PPar('tenth') ^ 1",
        "PPar('tenth') * 2 + WGOPar('heat') mod 0",
        "Max(PPar('tenth'), WGOPar('heat')) - Min(WGOPar('heat'), PPar('tenth')) == 2.9",
        "Max(7, 2, 9) / Min(4, 6) + Abs(2 - 9) mod 4",
        "Abs(1.5 - 4.25) + Max(0.5, 0.25) - Min(0.5, 0.25)",
        "Max(1 > 0, 2 > 3) + Min(not 0, 1 < 2) + Abs(not 0) - Abs(0 - (1 > 0))",
        "Abs(PPar('tenth') - WGOPar('heat')) * Max(WGOPar('heat'), 2.5) / 0",
        "WGOPar('heat') > 1 or PPar('tenth') + PPar('tenth') > 0",
        "WGOPar('heat') + WorldPar('none') * 2 - WorldPar('none')",
        "PPar('tenth') * 7 / WGOPar('heat') - WGOPar('heat')",
        "1.1 * 3 + WGOPar('heat') - PPar('tenth')",
    };
    const Regex number(R"(\w+Par\('\w+'\)|\d+(\.\d+)?)");
    const std::pair<Ref<WgoData>, Ref<PlayerData>> scopes[] = {
        {furnace, player}, {nullptr, player}, {furnace, nullptr}};
    for (const auto& [subject, runningPlayer] : scopes) {
        MireExpressionEvaluationScope::context.wgoData = subject;
        MainGame::SetPlayerData(runningPlayer);
        for (const char* rule : rules) {
            const ExpressionNode tree = ParseExpressionTree(rule, Functions());
            const std::optional<ExpressionProgram> program = ExpressionProgram::Compile(tree);
            ASSERT_TRUE(program) << rule;
            const ExpressionNode general = ParseExpressionTree(number.Replace(rule, "Plain($0)"), Functions());
            const std::string compiled = Outcome([&] { return ExpressionValue(program->Run()); });
            EXPECT_EQ(compiled, Outcome([&] { return RunWithWorldObjectLent(*program, subject); })) << rule;
            EXPECT_EQ(compiled, Outcome([&] { return ExpressionValue(tree.EvaluateNumber()); })) << rule;
            EXPECT_EQ(compiled, Outcome([&] { return general.Evaluate(); })) << rule;
        }
    }
    MainGame::SetPlayerData(player);
}

// Read as a float, a compiled rule gives what its general value would, a large whole number rounded alike, and fails
// where that is not finite; so does a value read against a whole number, also one that a single cannot hold.
TEST_F(CompiledRules, AreReadAsAFloatAsTheirGeneralValueIs) {
    furnace->SetGameRes("heat", 3);
    player->SetRes("tenth", 0.1f);
    const char* rules[] = {
        "WGOPar('heat') > 2",        "WGOPar('heat') * 7",
        "WGOPar('heat') * 16777217", "WGOPar('heat') + 16777217",
        "PPar('tenth') * 3 - 1",     "PPar('tenth') / 3 + WGOPar('heat') / 7",
        "PPar('tenth') - 16777217",  "9007199791611904 + 1",
        "WGOPar('heat') * 0.1",      "WGOPar('heat') / 0",
        "0 - WGOPar('heat') / 0",    "4294967296.5 * 4294967296.5 * 4294967296.5 * 4294967296.5",
    };
    log.ExpectError("The result is");
    for (const char* rule : rules) {
        ASSERT_TRUE(Compile(rule)) << rule;
        const Ref<MireExpression> compiledRule = New<MireExpression>(rule);
        compiledRule->EvaluateFloat(furnace.Get());  // finds its names, which the next evaluation reads where they are
        const LogCapture compiledLog;
        const float compiled = compiledRule->EvaluateFloat(furnace.Get());
        const bool compiledFailed = compiledLog.Contains("The result is");
        const LogCapture generalLog;
        const float general = New<MireExpression>(Format("Plain({0})", rule))->EvaluateFloat(furnace.Get());
        EXPECT_EQ(compiled, general) << rule;
        EXPECT_EQ(compiledFailed, generalLog.Contains("The result is")) << rule;
    }
}

TEST_F(CompiledRules, AreLeftToTheTreeWhereTheyMayGiveOtherThanANumberOrHoldTooManyAtOnce) {
    EXPECT_FALSE(Compile("'a' + 1"));
    EXPECT_FALSE(Compile("[unset] * 2"));
    EXPECT_FALSE(Compile("Plain(1) + 1"));
    std::string ones = "1";
    for (int i = 1; i < 60; ++i) ones = "1 + (" + ones + ")";
    EXPECT_FALSE(Compile(ones));
    EXPECT_EQ(New<MireExpression>(ones)->Evaluate(), "60");
}

// A constant or a value read by a quoted name is taken into the step of the operation that uses it.
TEST_F(CompiledRules, TakeConstantsAndValuesReadIntoTheirOperations) {
    const std::pair<const char*, int> cases[] = {
        {"PPar('energy') * 2 + WGOPar('level') > 10", 3},
        {"-2", 1},
        {"Max(PPar('a'), 1)", 3},
        {"1 and PPar('a')", 4},
    };
    for (const auto& [rule, steps] : cases) EXPECT_EQ(Compile(rule)->StepCount(), steps) << rule;
}

// A constant's kind is fixed and a value read is a single, so the operators on them know their operands. A rule whose
// kinds all depend on what a function gives, or that calls a function reading its own arguments, does without.
TEST_F(CompiledRules, KnowTheKindsOfTheirNumbersWhereTheTreeShowsThem) {
    const std::pair<const char*, bool> cases[] = {
        {"PPar('energy') * 2 + WGOPar('level') > 10", true},
        {"Max(PPar('a'), 1) + Abs(WGOPar('b') - 7)", true},
        {"1 + 2.5", true},
        {"Max(PPar('a'), 1) + Min(WGOPar('b'), 2)", false},
        {"If(WGOPar('b') > 1, 2, 3) * 10", false},
        {"Max(PPar('a'), WGOPar('b')) + Min(2, 3)", true},
    };
    for (const auto& [rule, knows] : cases) EXPECT_EQ(Compile(rule)->KnowsKinds(), knows) << rule;
}

TEST_F(CompiledRules, KnowWhatOfTheScopeTheirFunctionsRead) {
    const std::pair<const char*, ScopeReads> cases[] = {
        {"PPar('a') * 2 + WorldPar('b') + Max(1, Abs(-2))", MireExpressionEvaluationScope::READS_NOTHING},
        {"PPar('a') + WGOPar('b')", MireExpressionEvaluationScope::READS_WORLD_OBJECT},
        {"AnyNumber() + WGOPar('b')", READS_WHOLE_SCOPE},
        {"If(1, 2, PPar(AnyNumber()))", READS_WHOLE_SCOPE},
    };
    for (const auto& [rule, reads] : cases) EXPECT_EQ(Compile(rule)->ReadsOfScope(), reads) << rule;
}

// A rule that reads only the world object of the scope sets that alone and puts back what was there, even when it
// fails; one that reads none of the scope leaves it alone. So a rule evaluated while another one is under way, by one
// of its functions, no longer takes away the other's subjects.
TEST_F(CompiledRules, SetUpOnlyWhatTheyReadOfTheScopeAndPutItBack) {
    furnace->SetGameRes("heat", 3);
    kiln->SetGameRes("heat", 8);
    player->SetRes("gold", 2);
    MireExpressionContext& scope = MireExpressionEvaluationScope::context;
    scope.wgoData = kiln;
    scope.deltaValue = 4;

    EXPECT_EQ(Parse("@heat * 2")->EvaluateFloat(furnace), 6);
    EXPECT_EQ(scope.wgoData, kiln);
    EXPECT_EQ(Parse("$gold + 1")->EvaluateFloat(furnace), 3);
    EXPECT_EQ(scope.wgoData, kiln);
    log.ExpectError("Error in expression ParsedExpression (WGOPar(\"heat\") + 5 mod 0): Attempted to divide by zero.");
    EXPECT_EQ(Parse("@heat + 5 mod 0")->EvaluateFloat(furnace), 0);
    EXPECT_EQ(scope.wgoData, kiln);
    EXPECT_EQ(scope.deltaValue, 4);
    // One that fails while it reads only the world object, in its steps or at its result, gives the lent one back.
    log.ExpectError("The result is");
    for (const char* failing : {"@heat + 5 mod 0", "@heat / 0"}) {
        EXPECT_EQ(Parse(failing)->EvaluateFloat(furnace), 0) << failing;
        EXPECT_EQ(MireExpressionEvaluationScope::lentWgoData, nullptr) << failing;
        EXPECT_EQ(MireExpressionEvaluationScope::lentWorldObjectValues, nullptr) << failing;
    }

    scope.wgoData = nullptr;
    EXPECT_EQ(Parse("@heat")->EvaluateFloat(kiln), 8);
    EXPECT_FALSE(scope.wgoData);
    EXPECT_EQ(Parse("AnyNumber() + @heat")->EvaluateFloat(kiln), 13);
    EXPECT_FALSE(scope.wgoData);
    EXPECT_EQ(scope.deltaValue, 0);
}

// A rule that reads only the world object is lent it from its subjects, even where that is none; one evaluated by a
// function of another rule under way leaves that rule its own world object and its values, even where the other rule
// found its names in the values of the object lent before.
TEST_F(CompiledRules, LendTheirWorldObjectOnlyForTheirOwnEvaluation) {
    furnace->SetGameRes("heat", 3);
    kiln->SetGameRes("heat", 8);
    static Ref<WgoData> otherSubject;
    otherSubject = kiln;
    if (!Functions().Find("OtherHeat")) {
        Functions().Register("OtherHeat", [](const Arguments& args) -> ExpressionNumber {
            return Parse(args.Text(0))->EvaluateFloat(otherSubject);
        });
    }
    EXPECT_EQ(Parse("OtherHeat('@heat') * 10 + @heat")->EvaluateFloat(furnace), 83);
    const Ref<MireExpression> outer = Parse("OtherHeat('@heat') * 10 + @heat");
    EXPECT_EQ(outer->EvaluateFloat(kiln), 88);
    EXPECT_EQ(outer->EvaluateFloat(furnace), 83);
    otherSubject = nullptr;
    EXPECT_EQ(Parse("OtherHeat('@heat') * 10 + @heat")->EvaluateFloat(furnace), 3);
    EXPECT_FALSE(MireExpressionEvaluationScope::context.wgoData);
    EXPECT_EQ(MireExpressionEvaluationScope::lentWgoData, nullptr);
}

// A rule runs the text it has now: one given another text after it ran, a blank one or a plain value, and one given
// another by a function while it runs, which finishes with the text it began with.
TEST_F(CompiledRules, RunTheTextTheyHaveNow) {
    furnace->SetGameRes("heat", 3);
    static Ref<MireExpression> rule;
    if (!Functions().Find("Retext")) {
        Functions().Register("Retext", [](const Arguments& args) -> ExpressionNumber {
            rule->FromString(args.Text(0));
            return ExpressionNumber(1);
        });
    }
    rule = Parse("@heat * 2");
    EXPECT_EQ(rule->EvaluateFloat(furnace), 6);
    rule->FromString("AnyNumber() * 3");
    EXPECT_EQ(rule->EvaluateFloat(furnace), 15);
    rule->FromString("7");
    EXPECT_EQ(rule->Evaluate(furnace), "7");
    rule->FromString("AnyNumber() * 3");
    EXPECT_EQ(rule->EvaluateFloat(furnace), 15);
    rule->FromString("");
    EXPECT_EQ(rule->Evaluate(furnace), "");

    rule = Parse("Retext('AnyNumber() * 10') + @heat");
    EXPECT_EQ(rule->EvaluateFloat(furnace), 4);
    EXPECT_EQ(rule->EvaluateFloat(furnace), 50);
    EXPECT_EQ(rule->EvaluateFloat(furnace), 50);
    rule = nullptr;
}

// The same parsed rule about one object, another and none, through changes of their values.
TEST_F(CompiledRules, ReadEachObjectsValuesAsTheyAreNow) {
    const Ref<MireExpression> rule = Parse("@heat * 2 + @ash");
    const std::tuple<std::function<void()>, Ref<WgoData>, const char*> steps[] = {
        {[] {}, furnace, "0"},
        {[&] { furnace->SetGameRes("heat", 5); }, furnace, "10"},
        {[&] { kiln->SetGameRes("ash", 1); }, kiln, "1"},
        {[&] { kiln->SetGameRes("heat", 2); }, kiln, "5"},
        {[] {}, nullptr, "0"},
        {[&] { furnace->GetGameRes().Set("ash", 0.5f); }, furnace, "10.5"},
        {[&] { furnace->GetGameRes().RemoveZeroValues(); }, furnace, "10.5"},
        {[] {}, kiln, "5"},
    };
    for (const auto& [change, subject, expected] : steps) {
        change();
        EXPECT_EQ(rule->Evaluate(subject), expected);
    }
}

// A rule that found its names keeps reading there only while each set is the one it found them in, with the same names
// in the same places: a value changed in place, a set assigned anew, another player and another object all show. The
// second rule reads each set twice, and so finds its sets before it runs.
TEST_F(CompiledRules, ReadWhereTheyFoundTheirNamesOnlyWhileTheSetsStayTheSame) {
    const Ref<MireExpression> rules[] = {Parse("$gold * 2 + @heat"), Parse("$gold + $gold + @heat * 2 - @heat")};
    const Ref<PlayerData> heir = PlayerData::CreatePlayerData();
    heir->SetRes("gold", 10);
    const std::tuple<std::function<void()>, const Ref<WgoData>*, float> steps[] = {
        {[&] { player->SetRes("gold", 1); }, &furnace, 2},
        {[&] { furnace->SetGameRes("heat", 3); }, &furnace, 5},
        {[&] { player->SetRes("gold", 2); }, &furnace, 7},
        {[&] { furnace->GetGameRes() = GameRes("heat", 4); }, &furnace, 8},
        {[&] { furnace->SetGameRes("heat", 5); }, &furnace, 9},
        {[&] { MainGame::SetPlayerData(heir); }, &furnace, 25},
        {[&] { kiln->SetGameRes("heat", 1); }, &kiln, 21},
        {[&] { furnace = New<WgoData>("furnace", Vector3(2, 0, 0)); }, &furnace, 20},
        {[&] { MainGame::SetPlayerData(player); }, &furnace, 4},
    };
    for (const auto& [change, subject, expected] : steps) {
        change();
        for (const Ref<MireExpression>& rule : rules) {
            EXPECT_EQ(rule->EvaluateFloat(*subject), expected) << rule->GetRawExpressionString();
            EXPECT_EQ(rule->EvaluateFloat(*subject), expected) << "read again where it was found";
        }
    }
}

}  // namespace
}  // namespace hollowmere
