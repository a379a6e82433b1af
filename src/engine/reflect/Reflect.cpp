/*
 * Fills in a TypeInfo while the body of a REFLECT block runs. TypeBuilder appends fields, methods
 * and hooks to the type, and AddField hands back a FieldBuilder whose chained calls adjust the
 * field just added.
 */
#include "engine/reflect/Reflect.h"

namespace engine {

FieldBuilder& FieldBuilder::Unsaved() {
    field.isSaved = false;
    return *this;
}

FieldBuilder& FieldBuilder::Formerly(const char* name) {
    field.formerNames.push_back(name);
    return *this;
}

FieldBuilder& FieldBuilder::Named(const char* name) {
    field.name = name;
    return *this;
}

FieldBuilder& FieldBuilder::ShortForm() {
    field.isShortForm = true;
    return *this;
}

FieldBuilder& FieldBuilder::Marked(const char* marker) {
    field.markers.push_back(marker);
    return *this;
}

FieldBuilder TypeBuilder::AddField(const char* name, size_t offset, const ValueType& valueType) {
    type.fields.push_back(
        {.name = name, .type = &valueType, .offset = static_cast<ptrdiff_t>(offset), .declaringType = &type});
    // The result refers to the entry inside the type's list, so finish its chain before the next
    // AddField, whose push_back may move the entries.
    return FieldBuilder(type.fields.back());
}

void TypeBuilder::AddMethod(const char* name, int parameterCount, void (*call)(void*, const MethodArguments&)) {
    type.methods.push_back({name, parameterCount, &type, call});
}

void TypeBuilder::AddFormerName(const char* name) { type.formerNames.push_back(name); }

void TypeBuilder::SetSharedByClones() { type.isSharedByClones = true; }

void TypeBuilder::SetTextForm(TypeInfo::TextForm form) { type.textForm = form; }

void TypeBuilder::SetShortFormReader(TypeInfo::ShortFormReader* reader) { type.shortFormReader = {reader}; }

// Hooks add up, in the order of the block's lines, whereas a second text form or short form reader
// replaces the first.
void TypeBuilder::AddAfterLoad(TypeInfo::Notification* notification) { type.afterLoad.push_back({notification}); }

void TypeBuilder::AddAfterFieldSet(TypeInfo::Notification* notification) {
    type.afterFieldSet.push_back({notification});
}

void TypeBuilder::AddBeforeFieldsRead(TypeInfo::Notification* notification) {
    type.beforeFieldsRead.push_back({notification});
}

void detail::DescribeSharedList(TypeBuilder& builder, const std::type_info& listId, const ValueType& listType) {
    // The type itself is asked for the list's offset, as there is no member for FIELD to name.
    // Being the short form, the bare list may stand in for a map with an "items" key.
    builder.AddField("items", builder.Type().OffsetOf(TypeOf(listId)), listType).ShortForm();
}

}  // namespace engine
