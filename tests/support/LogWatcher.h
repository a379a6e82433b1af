#pragma once

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace engine {

// A log capture that, when it ends, fails the test for each error or exception that was not expected, and for each
// expected one that never came.
class LogWatcher : public LogCapture {
public:
    ~LogWatcher();

    // At least one error has to contain the text, before or after this call.
    void ExpectError(std::string text);

private:
    bool IsExpected(const LogEntry& error) const;

    std::vector<std::string> expectedErrors;
};

}  // namespace engine
