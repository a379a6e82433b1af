/*
 * Turns certain game operations into commands instead of running them on the spot. Intercept looks
 * the operation up by name in a fixed table, joins the call's arguments with the context data,
 * makes the command for the target and leaves it in the invocation for the caller. An operation
 * that is not in the table simply proceeds.
 */
#include "game/net/proxies/NetworkInterceptor.h"

#include "game/items/Item.h"
#include "game/net/commands/GameCommands.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

template <class T>
T ArgumentAt(const List<std::any>& arguments, int index) {
    // any_cast wants the exact type: a double is not read as a float, and an empty value throws
    // std::bad_any_cast.
    return std::any_cast<T>(arguments[index]);
}

InterceptorInfo WorldDataOperation(std::string method, int parameterCount,
                                   void (WorldDataCommand::*operation)(const Ref<WgoData>&)) {
    return {
        .targetType = typeid(WorldDataCommand),
        .targetMethod = std::move(method),
        .invoke =
            [operation](const Ref<Command>& command, const List<std::any>& arguments) {
                (As<WorldDataCommand>(command).Get()->*operation)(ArgumentAt<Ref<WgoData>>(arguments, 0));
            },
        .parameterCount = parameterCount,
        .baseGenericArgumentType = InterceptorCache::GetBaseGenericTypeArguments<WorldDataCommand>(),
        .make = [](const Ref<Object>& target) { return Ref<Command>(New<WorldDataCommand>(As<WorldData>(target))); },
    };
}

// A tool hit says whether it is the first, which the command does not carry; the caller gives the rate and the tool
// as context, after it.
InterceptorInfo ApplyToolOperation() {
    return {
        .targetType = typeid(WgoDataCommand),
        .targetMethod = "ApplyTool",
        .invoke =
            [](const Ref<Command>& command, const List<std::any>& arguments) {
                // Position 0 holds the flag for the first hit and is passed over; the rate is at 1
                // and the tool at 2.
                As<WgoDataCommand>(command)->ApplyTool(ArgumentAt<float>(arguments, 1),
                                                       ArgumentAt<Ref<Item>>(arguments, 2));
            },
        .parameterCount = 3,
        .baseGenericArgumentType = InterceptorCache::GetBaseGenericTypeArguments<WgoDataCommand>(),
        .make = [](const Ref<Object>& target) { return Ref<Command>(New<WgoDataCommand>(As<WgoData>(target))); },
    };
}

}  // namespace

const std::map<std::string, InterceptorInfo, std::less<>>& InterceptorCache::Cache() {
    // Built once, on the first call, and never changed, so the pointers GetInterceptorInfo gives
    // out stay valid. The keys are the names callers use, which may differ from the command's
    // method: "WorldData.AddWgoData" leads to AddWgoDataToGameScene.
    static const std::map<std::string, InterceptorInfo, std::less<>> cache = {
        {"WorldData.AddWgoData",
         WorldDataOperation("AddWgoDataToGameScene", 1, &WorldDataCommand::AddWgoDataToGameScene)},
        {"WorldData.RemoveWgoDataFromGameScene",
         WorldDataOperation("RemoveWgoDataFromGameScene", 1, &WorldDataCommand::RemoveWgoDataFromGameScene)},
        {"WgoData.NotifyApplyTool", ApplyToolOperation()},
    };
    return cache;
}

const InterceptorInfo* InterceptorCache::GetInterceptorInfo(std::string_view operation) {
    const auto found = Cache().find(operation);
    return found == Cache().end() ? nullptr : &found->second;
}

void NetworkInterceptor::Intercept(NetworkInvocation& invocation) {
    const InterceptorInfo* info = InterceptorCache::GetInterceptorInfo(invocation.operation);
    if (!info) {
        if (invocation.proceed) invocation.proceed();
        return;
    }
    List<std::any> arguments = invocation.arguments;
    // Context goes after the call's own arguments, and the table's operations read by position. A
    // tool hit with one argument and two context values makes exactly the three expected.
    for (const std::any& value : contextData.Items()) arguments.Add(value);
    if (arguments.Count() > info->parameterCount) {
        throw ArgumentException(
            Format("{0} takes {1} arguments, not {2}", info->targetMethod, info->parameterCount, arguments.Count()));
    }
    while (arguments.Count() < info->parameterCount) arguments.Add({});
    // Missing arguments were filled with empty values above, which fail only if the operation
    // reads them. The command gets the target only when its entry has a generic argument type,
    // otherwise null.
    const Ref<Command> command = info->make(info->baseGenericArgumentType ? invocation.target : nullptr);
    info->invoke(command, arguments);
    // proceed is not called on this path: the command stands in for the operation, and the caller
    // has to pick it up here.
    invocation.madeCommand = command;
}

void ForwardToInterceptors(const List<Ref<NetworkInterceptor>>& interceptors, NetworkInvocation& invocation) {
    // With no interceptors, proceed must be set, as it is called unchecked. Otherwise the first
    // interceptor alone decides whether the operation runs or becomes a command.
    if (interceptors.IsEmpty()) {
        invocation.proceed();
        return;
    }
    interceptors[0]->Intercept(invocation);
}

}  // namespace hollowmere
