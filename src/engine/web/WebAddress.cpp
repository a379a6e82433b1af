/*
 * Splits an address with curl's own URL parser and answers questions about where it leads.
 * WebRequest checks each redirect with Parse and IsSafeRedirectFrom. Scheme and host are lowered
 * in Parse, so the comparisons elsewhere can be exact.
 */
#include "engine/web/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string text) {
    // The unsigned parameter matters: tolower is undefined for negative characters.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// Empty when the address has no such part.
std::string PartOf(CURLU* handle, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string result = text;
    curl_free(text);
    return result;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    // curl needs a terminated string, which a view does not promise.
    const std::string text(url);
    std::optional<WebAddress> address;
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        WebAddress parsed;
        parsed.scheme = Lower(PartOf(handle, CURLUPART_SCHEME));
        parsed.user = PartOf(handle, CURLUPART_USER);
        parsed.host = Lower(PartOf(handle, CURLUPART_HOST));
        // With the default filled in, https without a port equals https with port 443.
        parsed.port = std::atoi(PartOf(handle, CURLUPART_PORT, CURLU_DEFAULT_PORT).c_str());
        if (!parsed.scheme.empty() && !parsed.host.empty()) address = std::move(parsed);
    }
    curl_url_cleanup(handle);
    return address;
}

bool WebAddress::IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

bool WebAddress::IsSecureOrThisMachine(std::string_view url) {
    const std::optional<WebAddress> address = Parse(url);
    if (!address || !address->user.empty()) return false;
    if (address->scheme == "https") return true;
    return address->scheme == "http" && address->IsLoopback();
}

bool WebAddress::IsSafeRedirectFrom(const WebAddress& from) const {
    // The port check alone would miss a downgrade between addresses naming the same port. It does
    // refuse plain HTTP to HTTPS on default ports, 80 against 443.
    const bool isDowngrade = from.scheme == "https" && scheme != "https";
    return host == from.host && port == from.port && !isDowngrade && (scheme == "http" || scheme == "https");
}

}  // namespace engine
