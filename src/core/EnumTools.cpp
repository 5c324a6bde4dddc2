#include "core/EnumTools.h"

namespace Tarvik {

std::mt19937& EnumTools::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace Tarvik
