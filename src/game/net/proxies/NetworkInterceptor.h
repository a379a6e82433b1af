#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "game/Prelude.h"

namespace hollowmere {

class Command;
template <class T>
class CommandTargeted;

// Marks a world operation whose call through a proxy becomes a command, which fills and sends itself.
struct NetworkMethodAttribute {
    std::type_index targetType;  // the command class
    std::string methodName;      // the command's operation
    List<std::any> parameters;   // none in this game
};

// What a marked operation turns into: the command class, the command operation that takes the call's arguments, and
// the type of object the command targets, when it targets one.
struct InterceptorInfo {
    using CommandOperation = std::function<void(const Ref<Command>&, const List<std::any>&)>;
    using CommandMaker = std::function<Ref<Command>(const Ref<Object>&)>;

    std::type_index targetType;
    std::string targetMethod;
    CommandOperation invoke;
    int parameterCount = 0;
    std::optional<std::type_index> baseGenericArgumentType;
    CommandMaker make;
};

// The marked operations of the world records, by the name of the operation ("WorldData.AddWgoData").
class InterceptorCache {
    template <class T>
    static T* TargetOfCommand(const CommandTargeted<T>*);
    static void* TargetOfCommand(const void*);

public:
    static const InterceptorInfo* GetInterceptorInfo(std::string_view operation);

    // The class a command targets, found on its base chain as the argument of the targeted command it derives from;
    // void for a command that targets nothing.
    template <class TCommand>
    using BaseGenericTypeArgument = std::remove_pointer_t<decltype(TargetOfCommand(static_cast<TCommand*>(nullptr)))>;

    template <class TCommand>
    static std::optional<std::type_index> GetBaseGenericTypeArguments() {
        using Target = BaseGenericTypeArgument<TCommand>;
        if constexpr (std::is_void_v<Target>) {
            return std::nullopt;
        } else {
            return std::type_index(typeid(Target));
        }
    }

private:
    static const std::map<std::string, InterceptorInfo, std::less<>>& Cache();
};

// One call through a proxy: which operation, with which arguments, for which real object, and how to run the
// operation itself.
struct NetworkInvocation {
    std::string operation;
    List<std::any> arguments;
    Ref<Object> target;
    std::function<void()> proceed;
    // The command that the call became, when it was a marked one.
    Ref<Command> madeCommand;
};

// Turns the marked calls of a proxy into commands and lets every other call through.
class NetworkInterceptor : public Object {
public:
    void SetContextData(List<std::any> values) { contextData = std::move(values); }
    virtual void Intercept(NetworkInvocation& invocation);

private:
    List<std::any> contextData;
};

// Hands a proxy's call to its first interceptor, or lets it run when the proxy has none.
void ForwardToInterceptors(const List<Ref<NetworkInterceptor>>& interceptors, NetworkInvocation& invocation);

}  // namespace hollowmere
