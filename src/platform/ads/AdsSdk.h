#pragma once
#include "platform/ads/AdTypes.h"
#include "platform/ads/InterstitialAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// Completion of Initialize.
using AdsInitializeCallback = std::function<void()>;
/// Completion of a load: an advertisement and no error, or no advertisement and an error.
using InterstitialLoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

/// The advertising SDK the game talks to. Completions always run on the main loop (posted through
/// MainThread), never on a thread of the SDK, and each load completes at most once.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    /// Starts the SDK; onDone runs once it is ready. Loads may be asked for before that.
    virtual void Initialize(AdsInitializeCallback onDone) = 0;
    /// Loads one interstitial for an ad unit; onLoaded runs once with the result.
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;

    /// The SDK in use: the one installed, else a simulated SDK that completes at once (as headless runs want).
    static AdsSdk& Current();
    /// Installs the SDK in use; nullptr goes back to the default.
    static void SetCurrent(std::shared_ptr<AdsSdk> sdk);
};

} // namespace Engine
