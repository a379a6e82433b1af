#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {

struct WebRequest::State {
    std::atomic<bool> done = false;
    // Written by the request's thread before `done` is set, and only read after it.
    std::string error;
    std::string text;
    long statusCode = 0;
};

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const size_t bytes = size * count;
    if (state->text.size() + bytes > WebRequest::MAX_RESPONSE_BYTES) return 0;  // makes curl stop with an error
    state->text.append(data, bytes);
    return bytes;
}

std::string Escape(CURL* curl, const std::string& text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

void Perform(const std::shared_ptr<WebRequest::State>& state, const std::string& url, const std::string& formBody,
             bool isPost) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        state->error = "the request could not be made";
        state->done = true;
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, WebRequest::TIMEOUT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
    if (isPost) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(formBody.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state->statusCode);
    if (code != CURLE_OK) {
        state->error = curl_easy_strerror(code);
    } else if (state->statusCode < 200 || state->statusCode >= 300) {
        state->error = "HTTP " + std::to_string(state->statusCode);
    }
    curl_easy_cleanup(curl);
    state->done = true;
}

}  // namespace

Ref<WebRequest> WebRequest::PostForm(std::string url, Fields fields) {
    InitialiseCurlOnce();
    std::string body;
    CURL* escaper = curl_easy_init();
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escape(escaper, name) + "=" + Escape(escaper, value);
    }
    curl_easy_cleanup(escaper);
    Ref<WebRequest> request = New<WebRequest>();
    request->Start(std::move(url), std::move(body), true);
    return request;
}

Ref<WebRequest> WebRequest::Get(std::string url) {
    InitialiseCurlOnce();
    Ref<WebRequest> request = New<WebRequest>();
    request->Start(std::move(url), {}, false);
    return request;
}

void WebRequest::Start(std::string url, std::string formBody, bool isPost) {
    state = std::make_shared<State>();
    std::thread(&Perform, state, std::move(url), std::move(formBody), isPost).detach();
}

bool WebRequest::IsDone() const { return state && state->done; }

std::string WebRequest::Error() const { return IsDone() ? state->error : std::string(); }

std::string WebRequest::Text() const { return IsDone() ? state->text : std::string(); }

long WebRequest::StatusCode() const { return IsDone() ? state->statusCode : 0; }

}  // namespace engine
