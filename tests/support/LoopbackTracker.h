#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "game/Prelude.h"
#include "support/BackgroundWork.h"

namespace hollowmere {

// The tracker as the reporter sees it, on the loopback address: it answers each report with the next planned status.
class LoopbackTracker {
public:
    struct Received {
        std::string report;
        List<std::string> files;  // "field:file name"
        std::string screenshot;   // the picture's bytes, when one came
    };

    explicit LoopbackTracker(List<std::pair<int, std::string>> planned) : answers(std::move(planned)) {
        port = server.bind_to_any_port("127.0.0.1");
        server.Post("/api/v1/hm2/reports", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            Received received;
            for (const auto& [name, file] : request.files) {
                if (name == "report") {
                    received.report = file.content;
                    continue;
                }
                received.files.Add(name + ":" + file.filename);
                if (name == "screenshot") received.screenshot = file.content;
            }
            requests.Add(received);
            if (isHoldingAnswers) HoldUntilReleased(lock);
            if (isSilent || isClosing) {
                const HeldUnanswered held;
                released.wait(lock, [this] { return isClosing; });
                return;
            }
            const auto [status, body] = next < answers.Count() ? answers[next++] : std::pair{201, std::string("{}")};
            response.status = status;
            response.set_content(body, status == 200 && body.starts_with("<") ? "text/html" : "application/json");
            if (!location.empty()) response.set_header("Location", location);
        });
        server.Get("/api/v1/hm2/meta", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            if (meta.empty()) {
                response.status = 404;
                return;
            }
            response.set_content(meta, "application/json");
        });
        thread = std::thread([this] { server.listen_after_bind(); });
    }

    ~LoopbackTracker() {
        {
            const std::lock_guard lock(mutex);
            isClosing = true;
        }
        released.notify_all();
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
        thread.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    // What the tracker answers when asked for its kinds of problem; empty: it does not know that question.
    void SetMeta(std::string json) {
        const std::lock_guard lock(mutex);
        meta = std::move(json);
    }

    // Each planned answer also sends the client on to this address.
    void SetLocation(std::string address) {
        const std::lock_guard lock(mutex);
        location = std::move(address);
    }

    // Takes each report and never answers, until the tracker goes away.
    void NeverAnswer() {
        const std::lock_guard lock(mutex);
        isSilent = true;
    }

    // Takes each report but keeps its answer back until ReleaseAnswers, so that the player's wait can be seen
    // however quickly the loopback would answer.
    void HoldAnswers() {
        const std::lock_guard lock(mutex);
        isHoldingAnswers = true;
    }

    // Returns once every held report has been let go, so that the next frame waits for its answer again.
    void ReleaseAnswers() {
        std::unique_lock lock(mutex);
        isHoldingAnswers = false;
        released.notify_all();
        letGo.wait(lock, [this] { return heldAnswers == 0; });
    }

    List<Received> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    // The frames pass over a held report instead of waiting for its answer; the lock is held on entry and on return.
    void HoldUntilReleased(std::unique_lock<std::mutex>& lock) {
        {
            const HeldUnanswered held;
            ++heldAnswers;
            released.wait(lock, [this] { return !isHoldingAnswers || isClosing; });
            --heldAnswers;
        }
        letGo.notify_all();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    List<std::pair<int, std::string>> answers;
    int next = 0;
    List<Received> requests;
    std::string meta;
    std::string location;
    bool isSilent = false;
    bool isHoldingAnswers = false;
    int heldAnswers = 0;
    bool isClosing = false;
    std::condition_variable released;
    std::condition_variable letGo;
};

}  // namespace hollowmere
