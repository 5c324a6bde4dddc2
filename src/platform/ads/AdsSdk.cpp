/*
 * Keeps one shared SDK pointer for the process and creates the simulated default on first use.
 */
#include "platform/ads/AdsSdk.h"

#include "platform/ads/SimulatedAdsSdk.h"

namespace Engine {

namespace {
std::shared_ptr<AdsSdk>& Installed() {
    static std::shared_ptr<AdsSdk> sdk;
    return sdk;
}
} // namespace

AdsSdk& AdsSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_shared<SimulatedAdsSdk>(SimulatedAdsOptions{.Immediate = true});
    return *sdk;
}

void AdsSdk::SetCurrent(std::shared_ptr<AdsSdk> sdk) {
    // Drops this holder's share of the previous SDK, so references from earlier Current calls may
    // dangle.
    Installed() = std::move(sdk);
}

} // namespace Engine
