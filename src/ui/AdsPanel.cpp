#include "ui/AdsPanel.h"

#include "platform/ads/AdsSdk.h"
#include "platform/ads/AdsSettings.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/MainThread.h"

namespace Tarvik {

void AdsPanel::Initialize() {
    UIPanel::Initialize();
    Engine::Scene& scene = gameObject()->GetScene();
    // The SDK hands its results to the main loop; the scene must drain them wherever it runs.
    Engine::MainThread::Attach(scene);
    _IntersID = Engine::AdsSettings::InterstitialUnitIdOf(scene);
    LoadInterstitial();
}

void AdsPanel::LoadInterstitial() {
    if (_interstitial) {
        _interstitial->Destroy();
        _interstitial.reset();
    }
    Engine::Log::Info("Loading the interstitial ad.");
    // A completion may come after this panel is gone; the weak handle tells.
    Engine::Ref<AdsPanel> self(this);
    Engine::AdsSdk::Current().LoadInterstitial(
        _IntersID, Engine::AdRequest{},
        [self](std::shared_ptr<Engine::InterstitialAd> ad, std::optional<Engine::AdError> error) {
            if (!self) {
                if (ad) ad->Destroy();
                return;
            }
            self->OnLoaded(std::move(ad), error);
        });
}

void AdsPanel::OnLoaded(std::shared_ptr<Engine::InterstitialAd> ad, const std::optional<Engine::AdError>& error) {
    if (!ad || error) {
        if (ad) ad->Destroy();
        Engine::Log::Error("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : ""));
        return;
    }
    const std::optional<Engine::ResponseInfo> info = ad->GetResponseInfo();
    Engine::Log::Info("Interstitial ad loaded with response : " + (info ? info->ToString() : ""));
    // Only one load is asked for at a time, but an older advertisement must never be dropped still loaded.
    if (_interstitial && _interstitial != ad) _interstitial->Destroy();
    _interstitial = std::move(ad);
}

void AdsPanel::ShowInterstitial() {
    if (_interstitial && _interstitial->CanShowAd()) {
        Engine::Log::Info("Showing interstitial ad.");
        _interstitial->Show();
        LoadInterstitial();
        return;
    }
    Engine::Log::Error("Interstitial ad is not ready yet.");
}

void AdsPanel::OnDestroy() {
    if (_interstitial) {
        _interstitial->Destroy();
        _interstitial.reset();
    }
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::AdsPanel)
