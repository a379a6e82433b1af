#include "engine/core/text/Unicode.h"
#include "engine/reflect/Json.h"
#include "game/diagnostics/bugreport/BugReport.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportText.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"

namespace hollowmere::BugReportUploader {
namespace {

using Part = std::optional<std::vector<uint8_t>> Payload::*;

struct PartLimit {
    const char* name;
    Part part;
    int64_t maxBytes;
};

// In the order in which parts over their own limit are dropped.
constexpr PartLimit PART_LIMITS[] = {
    {"screenshot", &Payload::screenshot, BugReportLimits::SCREENSHOT_MAX_BYTES},
    {"log", &Payload::log, BugReportLimits::LOG_MAX_BYTES},
    {"previousLog", &Payload::previousLog, BugReportLimits::LOG_MAX_BYTES},
    {"save", &Payload::save, BugReportLimits::SAVE_MAX_BYTES},
    {"saveInfo", &Payload::saveInfo, BugReportLimits::SAVE_INFO_MAX_BYTES},
};

// What gives way when the whole request is too large; the slot summary never does.
constexpr const char* DROPPED_FOR_TOTAL[] = {"save", "previousLog", "screenshot", "log"};

const PartLimit* FindPart(std::string_view name) {
    for (const PartLimit& limit : PART_LIMITS) {
        if (limit.name == name) return &limit;
    }
    return nullptr;
}

std::optional<Document> ParseObject(std::string_view json) {
    try {
        Document document = ParseJson(json);
        if (document.IsMap()) return document;
    } catch (const std::exception&) {
        // Not JSON: the text is left as it is.
    }
    return {};
}

int64_t Bytes(const Document& document) { return static_cast<int64_t>(WriteJson(document).size()); }

void TrimField(Document& report, std::string_view name, int maxCodePoints) {
    Document* field = report.Find(name);
    if (field && field->IsText()) *field = Document::Text(BugReportText::Limit(field->AsText(), maxCodePoints));
}

// A text loses its second half, never a character split in two; anything else goes whole.
bool Shrink(Document& report, std::string_view name) {
    Document* field = report.Find(name);
    if (!field) return false;
    if (field->IsText() && !field->AsText().empty()) {
        const std::string& text = field->AsText();
        *field = Document::Text(Unicode::FirstUtf16Units(text, Unicode::Utf16Length(text) / 2));
    } else {
        report.Remove(name);
    }
    return true;
}

std::optional<std::string> Field(const Document& object, std::string_view name) {
    const Document* field = object.Find(name);
    if (!field || field->IsNull()) return {};
    return field->AsText();
}

}  // namespace

void MarkOmitted(Payload& payload, std::string_view name) {
    std::optional<Document> report = ParseObject(payload.json);
    if (!report) return;
    Document extra =
        report->Contains("extra") && (*report)["extra"].IsMap() ? (*report)["extra"] : Document::EmptyMap();
    Document names = extra.Contains("omittedFiles") && extra["omittedFiles"].IsList() ? extra["omittedFiles"]
                                                                                      : Document::EmptyList();
    bool known = false;
    for (const Document& entry : names) known = known || (entry.IsText() && entry.AsText() == name);
    if (!known) names.Add(Document::Text(std::string(name)));
    extra.Set("omittedFiles", std::move(names));
    report->Set("extra", std::move(extra));
    payload.json = WriteJson(*report);
    FitReport(payload);
}

int64_t MaxBytesOf(std::string_view partName) {
    const PartLimit* limit = FindPart(partName);
    return limit ? limit->maxBytes : 0;
}

std::string ToJson(const BugReport& report) {
    Document json = Document::EmptyMap();
    const auto setText = [&](const char* name, const std::optional<std::string>& text) {
        if (text) json.Append(name, Document::Text(*text));
    };
    setText("title", report.title);
    setText("reproSteps", report.reproSteps);
    setText("category", report.category);
    setText("platform", report.platform);
    setText("gameVersion", report.gameVersion);
    setText("language", report.language);
    json.Append("hardware", report.hardware);
    setText("errorLine", report.errorLine);
    setText("errorBlock", report.errorBlock);
    json.Append("gameStatus", report.gameStatus);
    if (!report.extra.IsNull()) json.Append("extra", report.extra);
    return WriteJson(json);
}

void ApplySizeLimits(Payload& payload) {
    FitReport(payload);
    for (const PartLimit& limit : PART_LIMITS) {
        const auto& part = payload.*limit.part;
        if (part && static_cast<int64_t>(part->size()) > limit.maxBytes) Drop(payload, limit.name);
    }
    for (const char* name : DROPPED_FOR_TOTAL) {
        if (Total(payload) <= BugReportLimits::TOTAL_MAX_BYTES) return;
        Drop(payload, name);
    }
}

void FitReport(Payload& payload) {
    if (static_cast<int64_t>(payload.json.size()) <= BugReportLimits::REPORT_MAX_BYTES) return;
    std::optional<Document> report = ParseObject(payload.json);
    if (!report) return;
    TrimField(*report, "errorBlock", BugReportLimits::ERROR_BLOCK_MAX_CHARS);
    TrimField(*report, "reproSteps", BugReportLimits::REPRO_STEPS_MAX_CHARS);
    while (Bytes(*report) > BugReportLimits::REPORT_MAX_BYTES) {
        if (!Shrink(*report, "errorBlock") && !Shrink(*report, "reproSteps") && !Shrink(*report, "gameStatus")) break;
    }
    payload.json = WriteJson(*report);
}

bool Drop(Payload& payload, std::string_view name) {
    const PartLimit* limit = FindPart(name);
    if (!limit) return false;
    const bool wasPresent = (payload.*limit->part).has_value();
    (payload.*limit->part).reset();
    if (wasPresent) MarkOmitted(payload, name);
    return wasPresent;
}

bool TryDrop(Payload& payload, std::string_view part) {
    if (part != "request") return Drop(payload, part);
    for (const char* name : DROPPED_FOR_TOTAL) {
        if (Drop(payload, name)) return true;
    }
    return false;
}

int64_t Total(const Payload& payload) {
    int64_t total = static_cast<int64_t>(payload.json.size()) + BugReportLimits::PART_OVERHEAD_BYTES;
    for (const PartLimit& limit : PART_LIMITS) {
        const auto& part = payload.*limit.part;
        if (part) total += static_cast<int64_t>(part->size()) + BugReportLimits::PART_OVERHEAD_BYTES;
    }
    return total;
}

std::optional<List<BugReportCategory>> ParseCategories(std::string_view json) {
    if (json.empty()) return {};
    const std::optional<Document> meta = ParseObject(json);
    if (!meta || !(*meta)["categories"].IsList()) return {};
    List<BugReportCategory> categories;
    for (const Document& entry : (*meta)["categories"]) {
        if (categories.Count() >= BugReportLimits::MAX_CATEGORIES) break;
        if (!entry.IsMap()) continue;
        const std::string id = Field(entry, "id").value_or("");
        if (!id.empty()) categories.Add({id, Field(entry, "emoji").value_or(""), Field(entry, "label").value_or("")});
    }
    if (categories.IsEmpty()) return {};
    return categories;
}

}  // namespace hollowmere::BugReportUploader
