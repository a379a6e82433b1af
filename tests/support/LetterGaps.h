#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text/Font.h"

namespace engine {

// The least room in pixels, over the rows both ink, between each letter of the text as it is laid out and the next
// letter of the same word: how evenly a face sets its letters.
std::vector<int> GapsBetweenLetters(const Ref<Font>& font, std::string_view text, int pixelSize);

}  // namespace engine
