#include "core/EnumTools.h"

namespace Tarvik {

std::mt19937& EnumTools::Detail::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace Tarvik
