/*
 * Imitates an advertising SDK: a load draws a delay and a fill result, and a filled one yields an
 * advertisement that opens an AdPlaceholder when shown. With Immediate set, LoadInterstitial calls
 * Complete directly; otherwise a worker thread waits out the delay and calls it. Either way the
 * callback is posted to MainThread. _mutex guards the random generator, the served count, the
 * worker list and the stop flag.
 */
#include "platform/ads/SimulatedAdsSdk.h"

#include "platform/ads/AdPlaceholder.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/MainThread.h"

#include <algorithm>
#include <chrono>

namespace Engine {

namespace {
class SimulatedInterstitial final : public InterstitialAd, public std::enable_shared_from_this<SimulatedInterstitial> {
public:
    SimulatedInterstitial(std::string adUnitId, ResponseInfo info, float showSeconds)
        : _adUnitId(std::move(adUnitId)), _info(std::move(info)), _showSeconds(showSeconds) {}

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override { return !_shown && !_destroyed; }

    void Show() override {
        Scene* scene = Scene::Current();
        if (!CanShowAd() || !scene) {
            // Destruction is tested first, so an advertisement both shown and destroyed is
            // reported as destroyed.
            Log::Warning("The advertisement cannot be shown: " + std::string(_destroyed ? "it was destroyed"
                                                                             : _shown   ? "it was shown already"
                                                                                        : "there is no scene"));
            return;
        }
        _shown = true;
        // The placeholder may outlive this handle (the game destroys it right after showing), so the close
        // action holds the advertisement.
        auto self = shared_from_this();
        AdPlaceholder::Open(*scene, _adUnitId, _showSeconds, [self] {
            // OnClosed is read at the close, so a handler set after Show still runs, even once
            // Destroy was called.
            if (self->OnClosed) self->OnClosed();
        });
    }

    void Destroy() override { _destroyed = true; }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        if (_destroyed) return std::nullopt;
        return _info;
    }

private:
    std::string _adUnitId;
    ResponseInfo _info;
    float _showSeconds;
    bool _shown = false;
    bool _destroyed = false;
};
} // namespace

SimulatedAdsSdk::SimulatedAdsSdk(SimulatedAdsOptions options)
    : _options(options), _random(static_cast<std::mt19937::result_type>(Random::SeedApart(0xAD))) {}

SimulatedAdsSdk::~SimulatedAdsSdk() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so a worker about to wait cannot miss both the flag and the
        // wake-up.
        _stopping = true;
    }
    _wake.notify_all();
    // Joined without the lock, because a waking worker needs _mutex to finish. No worker is left
    // to use the members once they are destroyed.
    for (std::thread& worker : _workers)
        worker.join();
}

void SimulatedAdsSdk::Initialize(AdsInitializeCallback onDone) {
    if (onDone) MainThread::Post(std::move(onDone));
}

void SimulatedAdsSdk::Complete(const std::string& adUnitId, int milliseconds, bool filled,
                               InterstitialLoadCallback onLoaded) {
    if (!onLoaded) return;
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    // An empty id wins over the fill result, so it gives code 1 even when the draw was no fill.
    if (adUnitId.empty()) {
        error = AdError{1, "Invalid ad unit id."};
    } else if (!filled) {
        error = AdError{3, "No fill."};
    } else {
        int served = 0;
        {
            std::lock_guard lock(_mutex);
            // Several workers can complete at the same time, hence the lock. Failures do not
            // count, so the ids run "sim-1", "sim-2" without gaps.
            served = ++_served;
        }
        ad = std::make_shared<SimulatedInterstitial>(
            adUnitId, ResponseInfo{"sim-" + std::to_string(served), "Simulated", milliseconds}, _options.ShowSeconds);
    }
    MainThread::Post([onLoaded = std::move(onLoaded), ad, error] { onLoaded(ad, error); });
}

void SimulatedAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                                       InterstitialLoadCallback onLoaded) {
    float seconds = 0;
    bool filled = true;
    {
        std::lock_guard lock(_mutex);
        // Keeps the range valid for the distribution: a minimum of 3 with a maximum of 1 gives 1
        // to 1, and two negative values give 0 to 0.
        const float low = std::max(0.0f, std::min(_options.MinLoadSeconds, _options.MaxLoadSeconds));
        const float high = std::max(low, _options.MaxLoadSeconds);
        seconds = std::uniform_real_distribution<float>(low, high)(_random);
        // A rate of 0 never fills, and 0.25 fills about one load in four.
        filled = std::uniform_real_distribution<float>(0, 1)(_random) < _options.FillRate;
    }
    // The lock above has ended by here, since Complete takes _mutex itself.
    if (_options.Immediate) {
        Complete(adUnitId, 0, filled, std::move(onLoaded));
        return;
    }
    // Fractions are cut off: 1.2345 seconds becomes 1234 ms.
    const auto milliseconds = static_cast<int>(seconds * 1000.0f);
    std::lock_guard lock(_mutex);
    // Finished workers are not reaped one by one: the few loads of a run keep the list short.
    _workers.emplace_back([this, adUnitId, milliseconds, filled, onLoaded = std::move(onLoaded)]() mutable {
        {
            std::unique_lock wait(_mutex);
            // The wait releases _mutex while it sleeps. True means the SDK is stopping, and the
            // load then ends without calling onLoaded.
            if (_wake.wait_for(wait, std::chrono::milliseconds(milliseconds), [this] { return _stopping; })) return;
        }
        // Outside the block that held the lock, as Complete would otherwise lock the same mutex
        // twice.
        Complete(adUnitId, milliseconds, filled, std::move(onLoaded));
    });
}

} // namespace Engine
