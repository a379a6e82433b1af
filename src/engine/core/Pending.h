#pragma once

// Opens the body of a function that is declared but not built yet. It warns once, with the function's name.
#define PENDING() \
    [[maybe_unused]] static const bool pendingReported = ::engine::detail::ReportPending(__PRETTY_FUNCTION__)

namespace engine::detail {

bool ReportPending(const char* signature);

}  // namespace engine::detail
