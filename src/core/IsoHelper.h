#pragma once
#include "platform/base/Log.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarvik {

/// Writes log lines made of several values.
class IsoHelper {
public:
    /// Writes one info line: each value's text followed by ", ", so the line ends in ", " and no
    /// values give an empty line. See ToText for how a value becomes text.
    template <typename... Values> static void Log(const Values&... values) {
        std::string line;
        ((line += ToText(values), line += ", "), ...);
        Engine::Log::Info(line);
    }

    /// The text form of one value. A null value (nullptr, a null pointer or smart pointer, an
    /// empty optional) gives the empty text; a pointer or optional otherwise gives its target's
    /// text. Text is copied, char is one character, bool is "true"/"false", numbers and enums are
    /// in decimal (floating point in the shortest form that reads back the same), a type with a
    /// ToString() member gives that, anything else is written with operator<<.
    template <typename T> static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return SignedText(static_cast<long long>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return UnsignedText(static_cast<unsigned long long>(value));
        } else if constexpr (std::is_enum_v<T>) {
            return ToText(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatText(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return DoubleText(static_cast<double>(value));
        } else if constexpr (std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (IsNullable<T>::value) {
            return value ? ToText(*value) : std::string();
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else {
            static_assert(
                requires(std::ostream & stream) { stream << value; },
                "IsoHelper::ToText: the type has no ToString() and no operator<<");
            std::ostringstream stream;
            stream << value;
            return stream.str();
        }
    }

private:
    template <typename T> struct IsNullable : std::false_type {};
    template <typename T> struct IsNullable<T*> : std::bool_constant<!std::is_void_v<T>> {};
    template <typename T> struct IsNullable<std::optional<T>> : std::true_type {};
    template <typename T, typename D> struct IsNullable<std::unique_ptr<T, D>> : std::true_type {};
    template <typename T> struct IsNullable<std::shared_ptr<T>> : std::true_type {};

    static std::string SignedText(long long value);
    static std::string UnsignedText(unsigned long long value);
    static std::string FloatText(float value);
    static std::string DoubleText(double value);
};

} // namespace Tarvik
