#pragma once

namespace MirelightTechnology {

class FunctionContext;

// Logic, statistics, maths, conversions, dates and texts.
void RegisterBuiltInFunctions(FunctionContext& functions);

}  // namespace MirelightTechnology
