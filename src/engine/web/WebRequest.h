#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Object.h"

namespace engine {

// One HTTP request, sent on a thread of its own so that the frame goes on meanwhile. Look at `IsDone` each frame;
// the results are read only once it is done. Only http and https addresses are used, and a redirect is followed only
// to the same host without leaving HTTPS; one that sends a body on as a bodiless GET is not followed at all. Any other
// redirect is the answer.
class WebRequest : public Object {
public:
    using Fields = List<std::pair<std::string, std::string>>;

    // A longer answer is refused: no reply the game asks for comes near it.
    static constexpr size_t MAX_RESPONSE_BYTES = 64 * 1024 * 1024;
    static constexpr long TIMEOUT_SECONDS = 30;

    // One section of a "multipart/form-data" body: a plain field without a file name, else a file.
    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string bytes;
    };

    // The fields go as "application/x-www-form-urlencoded", in their order.
    static Ref<WebRequest> PostForm(std::string url, Fields fields);
    // The parts go as "multipart/form-data", in their order.
    static Ref<WebRequest> PostMultipart(std::string url, List<Part> parts, long timeoutSeconds = TIMEOUT_SECONDS);
    static Ref<WebRequest> Get(std::string url, long timeoutSeconds = TIMEOUT_SECONDS);

    // How many requests are still on their way, answered or not: a request counts until its thread has ended, which is
    // after it is done. Tests, which run the frames themselves, wait on it.
    static int RunningCount();

    // Gives the request up soon: it ends with an error and status 0 unless its answer was already there.
    void Cancel();

    bool IsDone() const;
    // Empty when the request went through and the answer was 2xx.
    std::string Error() const;
    std::string Text() const;
    long StatusCode() const;
    // A header of the answer, by its name in any case; empty when there is none.
    std::string ResponseHeader(std::string_view name) const;

    struct State;
    struct Body;

private:
    void Start(std::string url, std::shared_ptr<Body> body, long timeoutSeconds);

    std::shared_ptr<State> state;
};

}  // namespace engine
