#include "game/ui/framework/TextStyle.h"

namespace MirelightTechnology {

std::string TextStyle::ApplyStyleToString(std::string_view, bool, bool) {
    PENDING();
    return {};
}

}  // namespace MirelightTechnology
