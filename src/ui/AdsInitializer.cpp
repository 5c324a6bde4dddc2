/*
 * Starts the advertising SDK with a completion callback that does nothing.
 */
#include "ui/AdsInitializer.h"

#include "platform/ads/AdsSdk.h"

namespace Tarvik {

void AdsInitializer::Start() {
    Engine::AdsSdk::Current().Initialize([] {});
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AdsInitializer)
