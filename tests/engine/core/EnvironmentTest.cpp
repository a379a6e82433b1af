#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Environment.h"

namespace engine {
namespace {

std::string ProcessHome() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// An override is what the program reads, a value or none, and the process environment stays as it was: other
// threads read that at any moment, so it must never change under them.
TEST(Environment, AnOverrideIsReadInPlaceOfTheVariableAndLeavesTheProcessEnvironmentAlone) {
    const std::string home = ProcessHome();
    ASSERT_FALSE(home.empty());

    Environment::Override("HOME", "/elsewhere");
    EXPECT_EQ(Environment::Variable("HOME"), "/elsewhere");
    EXPECT_EQ(ProcessHome(), home);

    Environment::Override("HOME", std::nullopt);
    EXPECT_EQ(Environment::Variable("HOME"), "");
    const std::optional<Environment::Value> unset = Environment::OverrideOf("HOME");
    EXPECT_TRUE(unset && !*unset);
    EXPECT_EQ(ProcessHome(), home);

    Environment::ForgetOverride("HOME");
    EXPECT_EQ(Environment::Variable("HOME"), home);
    EXPECT_FALSE(Environment::OverrideOf("HOME"));
}

}  // namespace
}  // namespace engine
