#pragma once
#include "platform/ads/AdsSdk.h"

#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace Engine {

/// How the simulated SDK behaves.
struct SimulatedAdsOptions {
    /// Completes loads at once on the main loop, with no worker thread (headless runs and tests).
    bool Immediate = false;
    /// A load on the worker takes a random time in this range, seconds.
    float MinLoadSeconds = 0.3f;
    float MaxLoadSeconds = 1.5f;
    /// The share of loads that find an advertisement; the rest fail with "No fill.".
    float FillRate = 1.0f;
    /// A shown placeholder closes itself after this long, seconds of real time (or at a tap).
    float ShowSeconds = 3.0f;
};

/// An SDK of our own that serves placeholder advertisements: loads run on a worker thread after a short random
/// delay (or at once) and complete on the main loop; showing covers the window with a placeholder that closes
/// after a few seconds or when tapped. An empty ad unit id fails the load as an invalid request.
class SimulatedAdsSdk final : public AdsSdk {
public:
    explicit SimulatedAdsSdk(SimulatedAdsOptions options = {});
    /// Stops the workers; loads still waiting never complete.
    ~SimulatedAdsSdk() override;
    SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
    SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

    void Initialize(AdsInitializeCallback onDone) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;

    const SimulatedAdsOptions& Options() const { return _options; }

private:
    void Complete(const std::string& adUnitId, int milliseconds, bool filled, InterstitialLoadCallback onLoaded);

    SimulatedAdsOptions _options;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::vector<std::thread> _workers;
    std::mt19937 _random;
    int _served = 0;
};

} // namespace Engine
