/*
 * Writes log lines that start with their channel's lower-case name between # signs, so the log can
 * be searched by feature. Each function asks DevUtils about the channel first, and a disabled
 * channel costs no text building.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "game/diagnostics/DevUtils.h"

namespace hollowmere {

REFLECT_ENUM(LogChannel);

namespace FeatureLog {
namespace {

std::string Line(LogChannel channel, std::string_view message) {
    return "#" + Tag(channel) + "# " + std::string(message);
}

}  // namespace

void Log(LogChannel channel, std::string_view message) {
    if (DevUtils::IsLogChannelEnabled(channel)) engine::Log::Message(Line(channel, message));
}

void Log(LogChannel channel, std::string_view message, std::string_view context) {
    if (!DevUtils::IsLogChannelEnabled(channel)) return;
    engine::Log::Message(Format("#{0}# {1}. Context: {2}", Tag(channel), message, context));
}

void Warn(LogChannel channel, std::string_view message) {
    if (DevUtils::IsLogChannelEnabled(channel)) engine::Log::Warning(Line(channel, message));
}

// The channel switch applies to errors too: with the channel off, the message is dropped whatever
// its severity.
void Error(LogChannel channel, std::string_view message) {
    if (DevUtils::IsLogChannelEnabled(channel)) engine::Log::Error(Line(channel, message));
}

std::string Tag(LogChannel channel) { return Strings::ToLower(ToString(channel)); }

}  // namespace FeatureLog
}  // namespace hollowmere
