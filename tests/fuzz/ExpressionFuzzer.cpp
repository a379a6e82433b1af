#include "game/expressions/evaluator/FunctionContext.h"

using namespace MirelightTechnology;

// Any text either evaluates or throws. Only the built-in functions are there, since the game's need a game.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FunctionContext functions;
    try {
        ParseExpressionTree({reinterpret_cast<const char*>(data), size}, functions).Evaluate().Text();
    } catch (const Exception&) {
        // A refusal is a sound answer.
    }
    return 0;
}
