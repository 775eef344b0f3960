#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The log. With arguments the text is a format (`{}` or `{0}`); any thread may write.
namespace Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view text);
/// Lines below this severity are not printed; captures still see them.
void SetPrintThreshold(Severity severity);

inline void Info(std::string_view text) {
    Write(Severity::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Severity::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Severity::Error, text);
}

void WriteFormatted(Severity severity, fmt::string_view format, fmt::format_args args);

template <class First, class... Rest>
void Info(std::string_view format, const First& first, const Rest&... rest) {
    WriteFormatted(Severity::Info, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Warning(std::string_view format, const First& first, const Rest&... rest) {
    WriteFormatted(Severity::Warning, format, fmt::make_format_args(first, rest...));
}
template <class First, class... Rest>
void Error(std::string_view format, const First& first, const Rest&... rest) {
    WriteFormatted(Severity::Error, format, fmt::make_format_args(first, rest...));
}

/// Collects what is logged while it exists.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    /// The lines of one severity since the last take.
    std::vector<std::string> Take(Severity severity = Severity::Error);

private:
    friend void Write(Severity severity, std::string_view text);

    std::vector<std::pair<Severity, std::string>> _lines;
};

}  // namespace Log

/// Calls a function and logs its exception instead of passing it on. False when it threw.
template <class Function>
bool Guarded(std::string_view context, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} threw an exception: {}", context, error.what());
        return false;
    }
}
