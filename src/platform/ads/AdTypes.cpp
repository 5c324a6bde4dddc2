/*
 * Joins the fields of a load error or an advertisement's origin into labelled text, with numbers
 * in decimal.
 */
#include "platform/ads/AdTypes.h"

namespace Engine {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(Code) + ", Message: " + Message;
}

std::string ResponseInfo::ToString() const {
    return "ResponseId: " + ResponseId + ", Adapter: " + Adapter + ", Latency: " + std::to_string(LoadMilliseconds) +
           " ms";
}

} // namespace Engine
