#pragma once

#include <string>
#include <string_view>

namespace hollowmere {

// The text of an id in the language the test runs in, so that what a test expects to read holds in each of them.
std::string Localized(std::string_view textId);

}  // namespace hollowmere
