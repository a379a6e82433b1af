#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Document.h"

namespace engine {

// Anchors, aliases and `<<` merges are expanded. Malformed text or a repeated key throws DocumentException.
Document ParseYaml(std::string_view text, std::string_view fileName = "<text>");
Document LoadYamlFile(const std::string& path);

}  // namespace engine
