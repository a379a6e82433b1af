/*
 * Runs each HTTP request on a detached thread with its own curl handle. The factories build a Body
 * and call Start, whose thread goes through Perform and sends once per hop, while curl's callbacks
 * fill the State. That State is shared by the thread and the request object, so either may go
 * first. The getters give empty or zero results until `done` is set, which the thread does as its
 * last write to the State.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>
#include <strings.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/web/WebAddress.h"

namespace engine {

// The two flags run in opposite directions: the thread sets `done`, the owner sets `cancelled`.
// The other fields have no lock; the atomic store and load of `done` make them visible to the
// reader.
struct WebRequest::State {
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
    // Written by the request's thread before `done` is set, and only read after it.
    std::string error;
    std::string text;
    long statusCode = 0;
    List<std::pair<std::string, std::string>> headers;
};

// What a request sends: nothing for a GET, a urlencoded form, or multipart sections.
struct WebRequest::Body {
    bool isPost = false;
    std::string form;
    List<Part> parts;
};

namespace {

constexpr int MAX_REDIRECTS = 5;

// Requests whose thread has not ended yet.
std::atomic<int> runningRequests = 0;

// The global setup has to come before any curl handle is made, so every factory calls this first,
// and the once flag covers calls from several threads.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the text never grows past the limit; an answer of exactly the
    // limit passes.
    if (state->text.size() + bytes > WebRequest::MAX_RESPONSE_BYTES) return 0;  // makes curl stop with an error
    state->text.append(data, bytes);
    return bytes;
}

// curl hands over one line at a time, unterminated, including the status line and the closing
// blank line. Lines without a colon are skipped but still reported as consumed, since a smaller
// count would abort the transfer. Only the first colon splits, so a value may contain others.
size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const std::string_view line(data, size * count);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return size * count;
    std::string value(line.substr(colon + 1));
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    state->headers.Add({std::string(line.substr(0, colon)), value});
    return size * count;
}

// The parts' bytes stay with the body until curl has sent them.
curl_mime* MakeMime(CURL* curl, const List<WebRequest::Part>& parts) {
    curl_mime* mime = curl_mime_init(curl);
    for (const WebRequest::Part& part : parts) {
        curl_mimepart* section = curl_mime_addpart(mime);
        curl_mime_name(section, part.name.c_str());
        // The length is passed along, so the bytes may contain zeros.
        curl_mime_data(section, part.bytes.data(), part.bytes.size());
        if (!part.fileName.empty()) curl_mime_filename(section, part.fileName.c_str());
        if (!part.contentType.empty()) curl_mime_type(section, part.contentType.c_str());
    }
    return mime;
}

// Returning non-zero makes curl give up the transfer.
int AbortWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // curl also calls this while no data moves, so a stalled transfer can be cancelled too.
    return static_cast<WebRequest::State*>(user)->cancelled ? 1 : 0;
}

// Where an answer sends the request on, when it may be followed: to the same host only, never from HTTPS down to
// HTTP, and for a request with a body only by the codes that send the body again unchanged. Any other redirect is
// handed to the caller as the answer it is.
std::string NextHop(CURL* curl, const std::string& url, bool isPost, long status) {
    // An empty result means that the answer at hand is final.
    if (status < 300 || status >= 400) return {};
    if (isPost && status != 307 && status != 308) return {};
    char* location = nullptr;
    // curl has already resolved a relative location against the address just sent to. The string
    // belongs to the handle; the return copies it.
    if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) return {};
    const std::optional<WebAddress> from = WebAddress::Parse(url);
    const std::optional<WebAddress> to = WebAddress::Parse(location);
    if (!from || !to || !to->IsSafeRedirectFrom(*from)) return {};
    return location;
}

// Percent-encodes the text, so that an '&' or '=' inside a value cannot be taken for a separator:
// "x&y" becomes "x%26y".
std::string Escape(CURL* curl, const std::string& text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

void SetCommonOptions(CURL* curl, WebRequest::State* state, long timeoutSeconds) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // If curl followed redirects by itself, they would bypass the checks in NextHop.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // The limit holds for each send, so a redirected request may take longer in all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, state);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &AppendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, state);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state);
    // Progress is off by default, and curl would then never call AbortWhenCancelled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

// Sends to `url`, and again to each safe place the answers send it on, up to a few hops.
CURLcode PerformFollowingSafeRedirects(CURL* curl, WebRequest::State& state, std::string url, bool isPost) {
    CURLcode code = CURLE_OK;
    // The first send and up to five more. If the sixth answer is a redirect as well, it stays as
    // the result with its 3xx status.
    for (int hop = 0; hop <= MAX_REDIRECTS; ++hop) {
        // The callbacks only append, so the previous hop's body and headers must go first.
        state.text.clear();
        state.headers.Clear();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        code = curl_easy_perform(curl);
        state.statusCode = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state.statusCode);
        if (code != CURLE_OK) return code;
        std::string next = NextHop(curl, url, isPost, state.statusCode);
        if (next.empty()) return code;
        url = std::move(next);
    }
    return code;
}

// The body of the request's thread. Each way out sets `done`, and only after the error and results
// are in place, since a reader may look the moment it is set.
void Perform(const std::shared_ptr<WebRequest::State>& state, const std::string& url,
             const std::shared_ptr<WebRequest::Body>& body, long timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        state->error = "the request could not be made";
        state->done = true;
        return;
    }
    SetCommonOptions(curl, state.get(), timeoutSeconds);
    curl_mime* mime = nullptr;
    if (!body->parts.IsEmpty()) {
        mime = MakeMime(curl, body->parts);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (body->isPost) {
        // The size must be set before the copy, because curl then copies that many bytes instead
        // of stopping at the first zero.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->form.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body->form.c_str());
    }
    const CURLcode code = PerformFollowingSafeRedirects(curl, *state, url, body->isPost);
    // Every hop sends the same sections, so they are freed only after the last.
    if (mime) curl_mime_free(mime);
    if (code != CURLE_OK) {
        state->error = state->cancelled ? std::string("the request was cancelled") : curl_easy_strerror(code);
    } else if (state->statusCode < 200 || state->statusCode >= 300) {
        // The body and headers of such an answer stay readable: a 404 gives "HTTP 404" along with
        // its text.
        state->error = "HTTP " + std::to_string(state->statusCode);
    }
    curl_easy_cleanup(curl);
    state->done = true;
}

}  // namespace

Ref<WebRequest> WebRequest::PostForm(std::string url, Fields fields) {
    InitialiseCurlOnce();
    std::string body;
    // This handle sends nothing; it serves only the escaping. Fields a = "1 2" and b = "x&y"
    // become "a=1%202&b=x%26y".
    CURL* escaper = curl_easy_init();
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escape(escaper, name) + "=" + Escape(escaper, value);
    }
    curl_easy_cleanup(escaper);
    auto sent = std::make_shared<Body>();
    sent->isPost = true;
    sent->form = std::move(body);
    Ref<WebRequest> request = New<WebRequest>();
    request->Start(std::move(url), std::move(sent), TIMEOUT_SECONDS);
    return request;
}

Ref<WebRequest> WebRequest::PostMultipart(std::string url, List<Part> parts, long timeoutSeconds) {
    InitialiseCurlOnce();
    auto sent = std::make_shared<Body>();
    sent->isPost = true;
    sent->parts = std::move(parts);
    Ref<WebRequest> request = New<WebRequest>();
    request->Start(std::move(url), std::move(sent), timeoutSeconds);
    return request;
}

Ref<WebRequest> WebRequest::Get(std::string url, long timeoutSeconds) {
    InitialiseCurlOnce();
    Ref<WebRequest> request = New<WebRequest>();
    request->Start(std::move(url), std::make_shared<Body>(), timeoutSeconds);
    return request;
}

void WebRequest::Start(std::string url, std::shared_ptr<Body> body, long timeoutSeconds) {
    state = std::make_shared<State>();
    // Counted before the thread exists, so the count never misses a request that is starting. If
    // the thread cannot be created, nothing else would count it down again, hence the catch.
    ++runningRequests;
    try {
        // The thread owns all it uses and holds no pointer to the request object, which may be
        // destroyed meanwhile.
        std::thread([state = state, url = std::move(url), body = std::move(body), timeoutSeconds] {
            Perform(state, url, body, timeoutSeconds);
            --runningRequests;
        }).detach();
    } catch (...) {
        --runningRequests;
        throw;
    }
}

int WebRequest::RunningCount() { return runningRequests; }

void WebRequest::Cancel() {
    // Only raises the flag; the thread stops at curl's next progress call.
    if (state) state->cancelled = true;
}

bool WebRequest::IsDone() const { return state && state->done; }

std::string WebRequest::Error() const { return IsDone() ? state->error : std::string(); }

std::string WebRequest::Text() const { return IsDone() ? state->text : std::string(); }

long WebRequest::StatusCode() const { return IsDone() ? state->statusCode : 0; }

std::string WebRequest::ResponseHeader(std::string_view name) const {
    if (!IsDone()) return {};
    for (const auto& [key, value] : state->headers) {
        // Lengths are compared first, since the prefix comparison alone would match "Content" with
        // "Content-Type". Of repeated headers the first is returned.
        if (key.size() == name.size() && strncasecmp(key.c_str(), std::string(name).c_str(), key.size()) == 0) {
            return value;
        }
    }
    return {};
}

}  // namespace engine
