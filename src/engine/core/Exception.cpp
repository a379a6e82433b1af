/*
 * Records bare return addresses when an exception is made, and looks up the function names only
 * when a trace is asked for.
 */
#include "engine/core/Exception.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

constexpr int MAX_STACK_DEPTH = 24;

// Empty for a function that the program does not export.
std::string FunctionAt(void* address) {
    Dl_info place{};
    if (!dladdr(address, &place) || !place.dli_sname) return {};
    const std::string signature = Demangle(place.dli_sname);
    return signature.substr(0, signature.find('('));
}

}  // namespace

Exception::Exception(std::string message) : message(std::move(message)), returnAddresses(MAX_STACK_DEPTH) {
    // backtrace returns how many addresses it wrote, so a shallow stack leaves no null entries
    // behind.
    returnAddresses.resize(backtrace(returnAddresses.data(), MAX_STACK_DEPTH));
}

std::string Exception::Name() const {
    const std::string qualified = Demangle(typeid(*this).name());
    // Without a colon rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::string Exception::StackTrace() const {
    std::string trace;
    for (void* address : returnAddresses) {
        const std::string function = FunctionAt(address);
        // Leaves out the exception's own constructors, whose names end this way.
        if (function.empty() || function.ends_with("Exception")) continue;
        if (!trace.empty()) trace += '\n';
        trace += "  at " + function;
    }
    return trace;
}

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, hence free. On failure it gives null, and the symbol is
    // returned unchanged.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : symbol;
}

}  // namespace engine
