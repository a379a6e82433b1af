#include "game/expressions/evaluator/ExpressionProgram.h"

using namespace MirelightTechnology;

// Any text either evaluates or throws, walked as a tree and run as the program compiled from it. Only the built-in
// functions are there, since the game's need a game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FunctionContext functions;
    std::optional<ExpressionNode> tree;
    try {
        tree = ParseExpressionTree({reinterpret_cast<const char*>(data), size}, functions);
        tree->Evaluate().Text();
    } catch (const Exception&) {
        // A refusal is a sound answer.
    }
    try {
        if (!tree) return 0;
        if (const std::optional<ExpressionProgram> program = ExpressionProgram::Compile(*tree)) program->Run();
    } catch (const Exception&) {
        // So is a refusal of the program's.
    }
    return 0;
}
