#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class TextLabel;

// A label that spills out of its rectangle, is cut short, or shows a text key in place of its text.
struct LabelFault {
    std::string path;
    std::string text;
    std::string fault;
};

bool operator==(const LabelFault& a, const LabelFault& b);
void PrintTo(const LabelFault& fault, std::ostream* out);

// What is wrong with how the label shows its text, or nothing.
std::string FaultOf(const Ref<TextLabel>& label);

// The faults of every label on screen now that shows a text.
std::vector<LabelFault> FaultsOfShownLabels();

}  // namespace engine
