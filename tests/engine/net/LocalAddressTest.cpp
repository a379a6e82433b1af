#include <gtest/gtest.h>

#include <sstream>

#include "engine/net/LocalAddress.h"

namespace engine {
namespace {

// A machine without a resolvable name has no address to give, so only what is given is checked.
TEST(LocalAddress, IsFourNumbersOfAByteEachWhenThereIsOne) {
    const std::optional<std::string> address = LocalIpAddress();
    if (!address) GTEST_SKIP() << "this machine's name does not resolve";
    std::istringstream parts(*address);
    int count = 0;
    for (std::string part; std::getline(parts, part, '.'); ++count) {
        ASSERT_FALSE(part.empty()) << *address;
        ASSERT_EQ(part.find_first_not_of("0123456789"), std::string::npos) << *address;
        EXPECT_LE(std::stoi(part), 255) << *address;
    }
    EXPECT_EQ(count, 4) << *address;
}

}  // namespace
}  // namespace engine
