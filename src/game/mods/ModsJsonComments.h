#pragma once

#include <string>
#include <string_view>

namespace MirelightTechnology {

// Players write notes into their manifests; the readers drop them before parsing the JSON.
class ModsJsonComments {
public:
    // Without its "//" line comments and "/* */" block comments; markers inside strings are kept.
    static std::string Strip(std::string_view json);
};

}  // namespace MirelightTechnology
