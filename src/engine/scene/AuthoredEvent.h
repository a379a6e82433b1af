#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflected.h"

namespace engine {

class ReadContext;

// A method of an object in the same tree, named by a template.
struct AuthoredCall {
    Weak<Object> target;
    std::string method;
    Document argument;  // null: the event's own arguments
};

// The part of an `AuthoredEvent` that templates fill and clones copy.
class AuthoredCalls {
public:
    int AuthoredCallCount() const { return calls.Count(); }

protected:
    void CallAuthored(const Document& eventArguments) const;

    template <class T>
    static Document ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Document::Bool(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return Document::Integer(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return Document::Double(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Document::Text(value);
        } else {
            return {};
        }
    }

private:
    REFLECTED(AuthoredCalls);

    bool Read(const Document& node, ReadContext& context);

    List<AuthoredCall> calls;
};

// An event field that a template can bind to methods by name: `onClick: /.OnClosePressed`. Those calls come first and
// survive cloning. Listeners added in code are not cloned, and only they are meant by `Clear` and `ListenerCount`.
// A bound method can take the event's arguments if they are flags, numbers or texts.
template <class... Args>
class AuthoredEvent : public AuthoredCalls, public Event<Args...> {
public:
    void operator()(Args... args) const {
        if (AuthoredCallCount() > 0) {
            Document arguments = Document::EmptyList();
            (arguments.Add(ToArgument(args)), ...);
            CallAuthored(arguments);
        }
        Event<Args...>::operator()(args...);
    }
};

}  // namespace engine
