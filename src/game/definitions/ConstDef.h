#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

// A value that designers tune. Each getter gives its own field; none converts.
class ConstDef : public BalanceBaseObject {
public:
    enum class ConstType { Bool = 0, Int = 1, Float = 2, String = 3 };

    // Warns and gives none for an unknown name.
    static Ref<ConstDef> Get(std::string_view constName);

    ConstType Type() const { return type; }
    bool BoolValue() const { return boolValue; }
    int IntValue() const { return intValue; }
    float FloatValue() const { return floatValue; }
    const std::string& StringValue() const { return stringValue; }

private:
    REFLECTED(ConstDef);

    bool ReadRow(const Document& row, ReadContext& context);

    ConstType type = ConstType::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace hollowmere
