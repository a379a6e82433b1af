#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base of all that the engine and the game throw. It remembers where it was made, for the log.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {});

    // The unqualified name of the concrete type, such as "NullReferenceException".
    std::string Name() const;
    const char* what() const noexcept override { return message.c_str(); }
    // One indented "at Function" line for each call, innermost first.
    std::string StackTrace() const;

private:
    std::string message;
    std::vector<void*> returnAddresses;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};
struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct DivideByZeroException : Exception {
    using Exception::Exception;
};
struct FormatException : Exception {
    using Exception::Exception;
};
struct InvalidCastException : Exception {
    using Exception::Exception;
};
struct InvalidOperationException : Exception {
    using Exception::Exception;
};
struct IOException : Exception {
    using Exception::Exception;
};
struct KeyNotFoundException : Exception {
    using Exception::Exception;
};
struct NotImplementedException : Exception {
    using Exception::Exception;
};
struct NotSupportedException : Exception {
    using Exception::Exception;
};
struct NullReferenceException : Exception {
    using Exception::Exception;
};
struct OverflowException : Exception {
    using Exception::Exception;
};
struct OperationCanceledException : Exception {
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : Exception(std::move(message)) {}
};

// A compiler's symbol or type name as it is written in the source.
std::string Demangle(const char* symbol);

}  // namespace engine
