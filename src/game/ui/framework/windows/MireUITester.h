#pragma once

#include "engine/reflect/TypeInfo.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Marks the methods that can be recorded as tests. Any other method with a METHOD line can be named as well.
struct MireUITestAttribute {
    static constexpr std::string_view METHOD_NAME = "TestDraw";
};

// A window and one of its methods.
class MireUITesterMethodData : public Object {
public:
    void Construct(const TypeInfo& windowType, std::string method);
    void Construct(std::string_view json);

    std::string ToJson() const;
    void Invoke() const;

    std::string windowTypeStr;
    std::string methodStr;
};

// Has the next start of the game show one window in place of the main menu.
class MireUITester {
public:
    static constexpr const char* KEY_TEST_MODE = "MireUITester.TestMode";

    static bool IsTesting();
    static void SetTestMode(const Ref<MireUITesterMethodData>& methodToRun);
    static void OnGameStart();
};

}  // namespace MirelightTechnology
