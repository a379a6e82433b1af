/*
 * Binds the events of templates to methods by name and calls them when the event is raised. `Read`
 * takes one entry or a list, and `ReadCall` finds the receiver of each and checks that it has the
 * method, so a wrong name fails at reading and not at the event. `CallAuthored` then makes the
 * calls in the order of the list.
 */
#include "engine/scene/AuthoredEvent.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool HasMethod(const Object& object, std::string_view method) { return TypeOf(object).FindMethod(method) != nullptr; }

// A scene object answers with the first of its components that has the method, and only then by itself.
Ref<Object> FindReceiver(const Ref<Object>& target, std::string_view method) {
    if (const Ref<SceneObject> object = As<SceneObject>(target)) {
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            if (HasMethod(*component, method)) return component;
        }
    }
    return target && HasMethod(*target, method) ? target : nullptr;
}

AuthoredCall ReadCall(const Document& node, ReadContext& context) {
    if (node.IsMap()) node.AllowOnly({"call", "with"});
    const Document& spelling = node.IsMap() ? node.Require("call") : node;
    const std::string& text = spelling.AsText();
    // The last dot divides path and method, so the path may have dots of its own:
    // `/.OnClosePressed` gives `/` and `OnClosePressed`. With nothing before the dot, the path
    // becomes `.`.
    const size_t dot = text.rfind('.');
    if (dot == text.npos) spelling.Fail(Format("expected Path.Method, found '{0}'", text));

    Document path = Document::Text(dot == 0 ? "." : text.substr(0, dot));
    path.SetSource(spelling);
    AuthoredCall call{.method = text.substr(dot + 1)};
    call.target = FindReceiver(context.Resolve(path, TypeOf<Object>()), call.method);
    if (!call.target) spelling.Fail(Format("nothing at '{0}' has a METHOD({1})", path.AsText(), call.method));
    if (node.IsMap()) call.argument = node["with"];
    return call;
}

void Invoke(const AuthoredCall& call, const Document& eventArguments) {
    const MethodInfo& method = *TypeOf(*call.target).FindMethod(call.method);
    // An argument written in the template takes the place of the event's own.
    if (!call.argument.IsNull()) {
        method.Invoke(*call.target, call.argument);
    } else if (method.parameterCount == 0 || eventArguments.Count() == 0) {
        method.Invoke(*call.target);
    } else {
        // A method with one parameter gets the first argument by itself, and one with more gets
        // the whole list. For an event with 3 and 7, that is 3 or the list of both.
        method.Invoke(*call.target, method.parameterCount == 1 ? eventArguments.At(0) : eventArguments);
    }
}

}  // namespace

REFLECT(AuthoredCall) {
    FIELD(target);
    FIELD(method);
    FIELD(argument);
}

REFLECT(AuthoredCalls) {
    FIELD(calls);
    READ_WITH(Read);
}

bool AuthoredCalls::Read(const Document& node, ReadContext& context) {
    // Reading replaces earlier calls, and a null node leaves none.
    calls.Clear();
    if (node.IsList()) {
        for (const Document& entry : node) calls.Add(ReadCall(entry, context));
    } else if (!node.IsNull()) {
        calls.Add(ReadCall(node, context));
    }
    return true;
}

void AuthoredCalls::CallAuthored(const Document& eventArguments) const {
    for (const AuthoredCall& call : calls) {
        // The target is held weakly and may be gone by now; its call is then skipped.
        if (call.target) Invoke(call, eventArguments);
    }
}

}  // namespace engine
