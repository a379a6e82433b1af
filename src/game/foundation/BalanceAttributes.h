#pragma once

#include "game/Prelude.h"

namespace engine {
struct FieldInfo;
}

// Markers that follow a FIELD in the REFLECT block of a definition or of the balance. Texts must be literals.
//
//     FIELD(itemDefs).BALANCE_TAB("Items", -1);
//     FIELD(toolId).AUTO_PARSE("tool").AUTO_VALIDATE(IdInCollection, ItemDef);

// Registers a `List<Ref<SomeDef>>` for lookups by id. The start row is that of its table; -1 is the default.
#define BALANCE_TAB(tabName, startRow) Marked("BalanceTab:" tabName ":" #startRow)

// The column of the balance table that the field is imported from, and its value for an empty cell.
#define AUTO_PARSE(column) Marked("AutoParse:" column)
#define AUTO_PARSE_DEFAULT(value) Marked("AutoParseDefault:" #value)

// How an importer checks the field: IdInCollection, StrListInCollection or GameResInCollection with a definition type,
// WithMethod with a method's name, or ItemFilter, NeedItem, NeedItemsList or OutputItems.
#define AUTO_VALIDATE(kind, ...) Marked("AutoValidate_" #kind ":" #__VA_ARGS__)

// Hints for an editor.
#define ORDERED_ENUM() Marked("OrderedEnum:")
#define PREVIEW_FORMAT_INTEGER(format) Marked("PreviewFormatInteger:" format)

namespace MirelightTechnology {

// What follows the colon of the field's marker of that kind, such as "AutoValidate_WithMethod".
std::optional<std::string> FindMarkerValue(const FieldInfo& field, std::string_view kind);

struct BalanceTabAttribute {
    static constexpr int DEFAULT_START_ROW = -1;

    static std::optional<BalanceTabAttribute> Of(const FieldInfo& field);

    std::string tabName;
    int startRow = DEFAULT_START_ROW;
};

struct AutoParseAttribute {
    static std::optional<AutoParseAttribute> Of(const FieldInfo& field);

    std::string column;
    std::optional<std::string> defaultValue;
};

// Records of the importer; the running game leaves them empty.
struct AutoParserResult {};
struct AutoValidatorObjectData {};

}  // namespace MirelightTechnology
