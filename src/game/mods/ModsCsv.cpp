#include "game/mods/ModsCsv.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"

namespace MirelightTechnology {

namespace {

constexpr std::string_view LINE_END = "\r\n";

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text(text) {}

    List<ModsCsv::Row> Run() {
        for (size_t index = 0; index < text.size(); ++index) {
            if (inQuotes) {
                index = StepInQuotes(index);
            } else {
                StepOutsideQuotes(text[index]);
            }
        }
        if (inQuotes || !field.empty() || !row.IsEmpty()) EndRow();
        return std::move(rows);
    }

private:
    size_t StepInQuotes(size_t index) {
        const char character = text[index];
        if (character != '"') {
            field += character;
        } else if (index + 1 < text.size() && text[index + 1] == '"') {
            field += '"';
            return index + 1;
        } else {
            inQuotes = false;
        }
        return index;
    }

    void StepOutsideQuotes(char character) {
        switch (character) {
            case ',': EndField(); break;
            case '\r': break;
            case '"': inQuotes = true; break;
            case '\n': EndRow(); break;
            default: field += character;
        }
    }

    void EndField() {
        row.Add(std::move(field));
        field.clear();
    }

    // A blank line is a row of one empty field, and is dropped.
    void EndRow() {
        EndField();
        const bool blank = row.Count() == 1 && row[0].empty();
        if (!blank) rows.Add(std::move(row));
        row = {};
    }

    std::string_view text;
    std::string field;
    ModsCsv::Row row;
    List<ModsCsv::Row> rows;
    bool inQuotes = false;
};

bool IsHeader(const ModsCsv::Row& row) {
    return Strings::EqualsIgnoreCase(row[0], "key") && Strings::EqualsIgnoreCase(row[1], "value");
}

}  // namespace

std::string ModsCsv::KeyValueText(const List<KeyValue>& rows) {
    std::string text(Utf8Bom);
    text += "key,value";
    text += LINE_END;
    for (const auto& [key, value] : rows.Items()) {
        text += Escape(key) + "," + Escape(value);
        text += LINE_END;
    }
    return text;
}

void ModsCsv::WriteKeyValueFile(const std::string& path, const List<KeyValue>& rows) {
    File::WriteText(path, KeyValueText(rows));
}

bool ModsCsv::WriteKeyValueFileIfChanged(const std::string& path, const List<KeyValue>& rows) {
    const std::string text = KeyValueText(rows);
    if (File::Exists(path) && !File::IsLink(path) && File::Size(path) == static_cast<int64_t>(text.size())) {
        const std::vector<uint8_t> bytes = File::ReadBytes(path);
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == text) return false;
    }
    File::WriteText(path, text);
    return true;
}

std::string ModsCsv::Escape(std::optional<std::string_view> value) {
    if (!value) return "\"\"";
    if (value->find_first_of(",\"\n\r") == std::string_view::npos) return std::string(*value);
    return "\"" + Strings::Replace(*value, "\"", "\"\"") + "\"";
}

OrderedMap<std::string, std::string> ModsCsv::ReadKeyValueFile(const std::string& path) {
    if (!File::Exists(path)) return {};
    return KeyValuesOf(Parse(File::ReadText(path)));
}

List<ModsCsv::Row> ModsCsv::Parse(std::string_view text) { return CsvParser(text).Run(); }

OrderedMap<std::string, std::string> ModsCsv::KeyValuesOf(const List<Row>& rows) {
    OrderedMap<std::string, std::string> values;
    for (int index = 0; index < rows.Count(); ++index) {
        const Row& row = rows[index];
        if (row.Count() < 2) continue;
        if (index == 0 && IsHeader(row)) continue;
        if (row[0].empty()) continue;
        values.Set(row[0], row[1]);
    }
    return values;
}

}  // namespace MirelightTechnology
