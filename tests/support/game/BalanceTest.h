#pragma once

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "support/SceneTest.h"

namespace hollowmere {

// For tests that want rows of their own in place of the shipped balance. The balance that was in use before comes back
// when the test ends.
class BalanceTest : public SceneTest {
protected:
    static Ref<GameBalance> UseBalance(std::string_view yaml) {
        const auto balance = Read<Ref<GameBalance>>(ParseYaml(yaml, "rows.yaml"));
        GameBalance::Activate(balance);
        return balance;
    }

    void TearDown() override {
        SceneTest::TearDown();
        if (GameBalance::Current() != balanceBefore) GameBalance::Activate(balanceBefore);
    }

private:
    Ref<GameBalance> balanceBefore = GameBalance::Current();
};

}  // namespace hollowmere
