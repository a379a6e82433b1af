#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// Stands in the owner's place for a function that needs no object to stay alive.
inline constexpr struct UnownedTag {
} Unowned;

// Names a method where a callback is made, so that calling it is a single call rather than a call that then goes
// through a member pointer: `Callback<>(this, Method<&Door::Open>)`. It compares, and is removed, as the member
// pointer `&Door::Open` does.
template <auto METHOD>
    requires std::is_member_function_pointer_v<decltype(METHOD)>
struct MethodTag {};

template <auto METHOD>
inline constexpr MethodTag<METHOD> Method{};

template <class Function>
inline constexpr bool IsMethodTag = false;
template <auto METHOD>
inline constexpr bool IsMethodTag<MethodTag<METHOD>> = true;

namespace detail {

// The untyped half of a callback. Copies of a Callback share it.
class CallbackBody {
public:
    virtual ~CallbackBody() = default;

    // One read through a pointer that is set once, since an event tests every listener before each call.
    bool IsAlive() const { return *alive; }
    bool IsOwnedBy(const Object* object) const { return owned && owner.Target() == object; }
    // Closures are only the same as their own copies; methods and functions are compared by address.
    bool IsSameAs(const CallbackBody& other) const;

    void SetOwner(Object* object);

    // The function that calls the body, with its arguments' types taken off; `Invocable` puts them back. A field
    // rather than a virtual call, so that an event can keep it beside each listener and reach the function at once.
    using ErasedCall = void (*)();
    ErasedCall Caller() const { return call; }
    const bool* AliveFlag() const { return alive; }

    // A closure's body holds what the closure captured, and its function reads that while it runs; yet an event calls
    // its lone listener without taking a hold on it, and the listener may drop the event meanwhile. So a closure counts
    // the closure calls under way on its thread: a body whose last holder lets go while any is under way is not freed
    // but put aside, with the others let go meanwhile, until the outermost closure call ends. A method or a function
    // is read from its body before it is called and the body is never read again, so those calls count nothing and
    // their raise writes nothing at all.
    class ClosureCall {
    public:
        [[gnu::always_inline]] ClosureCall() : count(CountOfThisThread()), callsAround(*count) {
            *count = callsAround + 1;
        }
        ClosureCall(const ClosureCall&) = delete;
        ClosureCall& operator=(const ClosureCall&) = delete;
        // Written out where the call ends, should the closure throw too. Calls end in the order they began, so each
        // puts back the count it found rather than reading it anew after the call.
        [[gnu::always_inline]] ~ClosureCall() {
            *count = callsAround;
            if (callsAround == 0 && letGoMeanwhile) [[unlikely]]
                FreeLetGoMeanwhile();
        }

    private:
        friend class CallbackBody;

        // The count is reached through a plain pointer, taken once: read and written through the thread's segment at
        // every call, it made most raises of a lone listener slower by a third.
        [[gnu::always_inline]] static int* CountOfThisThread() {
            int* threadCount = &callsUnderWay;
            asm("" : "+r"(threadCount));
            return threadCount;
        }
        static void FreeLetGoMeanwhile();

        int* count;
        int callsAround;
        static inline constinit thread_local int callsUnderWay = 0;
        // Those let go during the calls under way, each leading to the next.
        static inline constinit thread_local CallbackBody* letGoMeanwhile = nullptr;
    };

protected:
    explicit CallbackBody(ErasedCall call) : call(call) {}

    // The address of the function or method that the body calls, which it knows from its type or its fields rather
    // than holding it a second time; false for a closure.
    using Address = std::array<std::uint64_t, 2>;
    virtual bool TryGetAddress(Address& address) const = 0;
    template <class Pointer>
    static Address AddressOf(const Pointer& pointer) {
        static_assert(sizeof pointer <= sizeof(Address));
        Address address{};
        std::memcpy(address.data(), &pointer, sizeof pointer);
        return address;
    }

private:
    friend class SharedBody;

    static constexpr bool ALWAYS = true;
    static constexpr bool NEVER = false;

    // The last holder let go: the body goes now, or once the closure calls under way on this thread have ended.
    void LetGoOfLastHold();
    static void Free(CallbackBody* body);

    ErasedCall call;
    int holders = 0;
    bool owned = false;
    // The owner's flag while it has one; an unowned function always lives, one owned by none never.
    const bool* alive = &ALWAYS;
    WeakLink owner;
    CallbackBody* nextLetGo = nullptr;
};

class SharedBody {
public:
    SharedBody() = default;
    explicit SharedBody(CallbackBody* body);
    SharedBody(const SharedBody& other) : SharedBody(other.body) {}
    SharedBody(SharedBody&& other) noexcept : body(other.body) { other.body = nullptr; }
    SharedBody& operator=(SharedBody other) noexcept {
        std::swap(body, other.body);
        return *this;
    }
    ~SharedBody();

    CallbackBody* Get() const { return body; }
    // Gives up this hold on the body without letting go of it, for a holder that keeps the bare pointer; `Adopt`
    // takes such a hold back.
    CallbackBody* Release() && { return std::exchange(body, nullptr); }
    static SharedBody Adopt(CallbackBody* body) {
        SharedBody adopted;
        adopted.body = body;
        return adopted;
    }
    bool IsAlive() const { return body && body->IsAlive(); }
    bool operator==(const SharedBody& other) const;

private:
    CallbackBody* body = nullptr;
};

// A body that can be called with Args.
template <class R, class... Args>
struct Invocable : CallbackBody {
    using Call = R (*)(Invocable& body, Args... args);

    explicit Invocable(Call call) : CallbackBody(reinterpret_cast<ErasedCall>(call)) {}

    static Call CallOf(ErasedCall call) { return reinterpret_cast<Call>(call); }
    R Invoke(Args... args) { return CallOf(Caller())(*this, static_cast<Args&&>(args)...); }
};

template <class Function, class R, class... Args>
struct FunctionBody final : Invocable<R, Args...> {
    explicit FunctionBody(Function function) : Invocable<R, Args...>(&Call), function(std::move(function)) {}
    static R Call(Invocable<R, Args...>& body, Args... args) {
        auto& self = static_cast<FunctionBody&>(body);
        if constexpr (std::is_pointer_v<Function>) {
            return static_cast<R>(self.function(static_cast<Args&&>(args)...));
        } else {
            const CallbackBody::ClosureCall running;
            return static_cast<R>(self.function(static_cast<Args&&>(args)...));
        }
    }
    bool TryGetAddress([[maybe_unused]] CallbackBody::Address& address) const override {
        if constexpr (std::is_pointer_v<Function>) {
            address = CallbackBody::AddressOf(function);
            return true;
        } else {
            return false;
        }
    }

    Function function;
};

template <class Owner, class Method, class R, class... Args>
struct MethodBody final : Invocable<R, Args...> {
    MethodBody(Owner* target, Method method) : Invocable<R, Args...>(&Call), target(target), method(method) {}
    static R Call(Invocable<R, Args...>& body, Args... args) {
        const auto& self = static_cast<MethodBody&>(body);
        return static_cast<R>((self.target->*self.method)(static_cast<Args&&>(args)...));
    }
    bool TryGetAddress(CallbackBody::Address& address) const override {
        address = CallbackBody::AddressOf(method);
        return true;
    }

    Owner* target;
    Method method;
};

template <class Owner, auto METHOD, class R, class... Args>
struct KnownMethodBody final : Invocable<R, Args...> {
    explicit KnownMethodBody(Owner* target) : Invocable<R, Args...>(&Call), target(target) {}
    static R Call(Invocable<R, Args...>& body, Args... args) {
        return static_cast<R>((static_cast<KnownMethodBody&>(body).target->*METHOD)(static_cast<Args&&>(args)...));
    }
    // The same address as a body made from the member pointer, so that either form removes the other.
    bool TryGetAddress(CallbackBody::Address& address) const override {
        constexpr auto method = METHOD;
        address = CallbackBody::AddressOf(method);
        return true;
    }

    Owner* target;
};

}  // namespace detail

template <class Signature = void()>
class Callback;

// A function that is skipped once its owner is destroyed or freed. The owner is held weakly.
//
//     Callback<> onDone{this, &Door::Open};
//     Callback<> onShut{this, Method<&Door::Close>};   // the same, called without the member pointer
//     Callback<bool(int)> fits{this, [this](int count) { return count <= room; }};
//     Callback<> report{Unowned, [] { Log::Message("Done"); }};
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(const Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Adopt(new detail::MethodBody<Owner, Function, R, Args...>(const_cast<Owner*>(owner), function));
        } else {
            Wrap(std::move(function));
        }
        body.Get()->SetOwner(detail::ObjectOf(owner));
    }

    template <class Owner, auto METHOD>
    Callback(const Owner* owner, MethodTag<METHOD>) {
        Adopt(new detail::KnownMethodBody<Owner, METHOD, R, Args...>(const_cast<Owner*>(owner)));
        body.Get()->SetOwner(detail::ObjectOf(owner));
    }

    template <class Owner, class Link, class Function>
    Callback(const Handle<Owner, Link>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    template <class Function>
    Callback(UnownedTag, Function function) {
        Wrap(std::move(function));
    }

    // An empty or orphaned callback does nothing and gives R's default.
    R operator()(Args... args) const {
        if (!body.IsAlive()) return R();
        const detail::SharedBody running = body;  // the function may reassign this very callback
        return static_cast<detail::Invocable<R, Args...>*>(running.Get())->Invoke(static_cast<Args&&>(args)...);
    }

    // Whether a call would reach a function.
    explicit operator bool() const { return body.IsAlive(); }
    bool operator==(const Callback& other) const { return body == other.body; }

private:
    template <class...>
    friend class Event;

    void Adopt(detail::CallbackBody* newBody) { body = detail::SharedBody(newBody); }

    template <class Function>
    void Wrap(Function function) {
        Adopt(new detail::FunctionBody<Function, R, Args...>(std::move(function)));
    }

    detail::SharedBody body;
};

}  // namespace engine
