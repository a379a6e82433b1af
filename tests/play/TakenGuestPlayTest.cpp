#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>

#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

// No host answers on this port: the guest boots and keeps trying for far longer than the test takes.
constexpr uint16_t UNANSWERED_PORT = 1;
constexpr const char* LONG_GUEST = "NetworkOneWorldPlayTest.SilentGuest";

// A test that takes a guest over and fails before it waits for it leaves no game playing on beside the next tests.
class TakenGuestPlayTest : public TwoMachinePlayTest {
protected:
    void TearDown() override {
        TwoMachinePlayTest::TearDown();
        for (const pid_t taken : taken) {
            errno = 0;
            EXPECT_EQ(kill(taken, 0), -1) << "guest " << taken << " still runs after its test";
            EXPECT_EQ(errno, ESRCH) << "guest " << taken << " was never waited for";
        }
    }

    std::vector<pid_t> taken;
};

TEST_F(TakenGuestPlayTest, AGuestTheTestNeverWaitedForEndsWithTheTest) {
    StartGuest(UNANSWERED_PORT, LONG_GUEST);
    taken.push_back(TakeGuest());
    StartGuest(UNANSWERED_PORT, LONG_GUEST);
    taken.push_back(guest);
    EXPECT_GT(taken.front(), 0);
}

}  // namespace
}  // namespace hollowmere
