#include "core/StringTools.h"

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

// A hand-written scan instead of a regular expression: the words are a capital with its lowercase
// tail or a run of digits, matched left to right without overlap, and each gets a blank in front.
std::string StringTools::DividePascalCase(std::string_view input) {
    std::string result;
    result.reserve(input.size() * 2);
    std::size_t position = 0;
    while (position < input.size()) {
        const char c = input[position];
        std::size_t end = position + 1;
        if (IsUpper(c)) {
            while (end < input.size() && IsLower(input[end]))
                ++end;
        } else if (IsDigit(c)) {
            while (end < input.size() && IsDigit(input[end]))
                ++end;
        } else {
            result.push_back(c);
            ++position;
            continue;
        }
        result.push_back(' ');
        result.append(input.substr(position, end - position));
        position = end;
    }
    std::size_t first = 0;
    while (first < result.size() && IsSpace(result[first]))
        ++first;
    std::size_t last = result.size();
    while (last > first && IsSpace(result[last - 1]))
        --last;
    return result.substr(first, last - first);
}
