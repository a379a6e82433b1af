/*
 * Reads the text markers that reflected fields carry and turns them into typed attributes. A
 * marker is one string of kind, colon and value, and a field without the matching prefix gives
 * nullopt.
 */
#include "game/foundation/BalanceAttributes.h"

#include "engine/reflect/TypeInfo.h"

namespace MirelightTechnology {

std::optional<std::string> FindMarkerValue(const FieldInfo& field, std::string_view kind) {
    const std::string prefix = Format("{}:", kind);
    for (std::string_view marker : field.markers) {
        if (marker.starts_with(prefix)) return Strings::RemovePrefix(marker, prefix);
    }
    return std::nullopt;
}

std::optional<BalanceTabAttribute> BalanceTabAttribute::Of(const FieldInfo& field) {
    const std::optional<std::string> nameAndRow = FindMarkerValue(field, "BalanceTab");
    if (!nameAndRow) return std::nullopt;
    // The last colon is the separator, so a tab name may hold colons itself: "Items:-1" splits
    // into "Items" and -1.
    const int colon = Strings::LastIndexOf(*nameAndRow, ':');
    return BalanceTabAttribute{nameAndRow->substr(0, colon), Strings::ParseInt(nameAndRow->substr(colon + 1))};
}

std::optional<AutoParseAttribute> AutoParseAttribute::Of(const FieldInfo& field) {
    const std::optional<std::string> column = FindMarkerValue(field, "AutoParse");
    if (!column) return std::nullopt;
    return AutoParseAttribute{*column, FindMarkerValue(field, "AutoParseDefault")};
}

}  // namespace MirelightTechnology
