#pragma once

#include <memory>

namespace engine {

// A second OpenGL context of the window's pixel format, on a hidden window of its own, for a worker thread that
// builds the driver's code beside the frames. It shares no objects with the window's context. It is made and
// destroyed on the main thread, while the window is open; the worker makes it current and lets it go before it ends.
class WorkerContext {
public:
    // None when no window is open or the driver will not make another context; the window's context stays current.
    static std::unique_ptr<WorkerContext> Open();
    ~WorkerContext();
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;

    // On the worker thread. False when the driver refuses.
    bool MakeCurrent();
    // On the worker thread as it ends, whether or not `MakeCurrent` succeeded.
    void Release();

private:
    struct Handles;

    explicit WorkerContext(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

}  // namespace engine
