#pragma once
#include "platform/ads/AdsSdk.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// What a scripted load does.
enum class FakeLoadOutcome {
    Success,    ///< completes with an advertisement
    Failure,    ///< completes with the error "No fill." (code 3)
    NeverReady, ///< never completes
};

/// A scripted SDK for tests: each load takes the next outcome of Script (Default once it runs out), and every
/// call, the advertisements' included, is written to one call log. Completions are posted to the main loop,
/// as the real ones are, unless CompleteOnMainLoop is false (then they run inside the call).
class FakeAdsSdk final : public AdsSdk {
public:
    std::deque<FakeLoadOutcome> Script;
    FakeLoadOutcome Default = FakeLoadOutcome::Success;
    bool CompleteOnMainLoop = true;

    void Initialize(AdsInitializeCallback onDone) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;

    /// Every call in order: "Initialize", "LoadInterstitial(unit)", "CanShowAd(#1) -> true", "Show(#1)",
    /// "Destroy(#1)", "GetResponseInfo(#1)"; advertisements are numbered from 1 in the order served.
    const std::vector<std::string>& Calls() const { return *_calls; }
    void ClearCalls() { _calls->clear(); }
    /// The advertisements served so far, in order.
    const std::vector<std::shared_ptr<InterstitialAd>>& Served() const { return _served; }
    /// Closes the advertisement shown last (runs its OnClosed); false when none is open.
    bool CloseShown();

private:
    void Deliver(std::function<void()> call);

    std::shared_ptr<std::vector<std::string>> _calls = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<InterstitialAd>> _served;
};

} // namespace Engine
