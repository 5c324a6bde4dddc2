/*
 * Plays back scripted load results and logs the calls for tests to compare. LoadInterstitial picks
 * an outcome, and Deliver runs the completion at once or through the main loop. The advertisements
 * write to the SDK's own log, so the calls of both stand in one order. A shown advertisement stays
 * open until CloseShown ends it.
 */
#include "platform/ads/FakeAdsSdk.h"

#include "platform/tasks/MainThread.h"

namespace Engine {

namespace {
// _shown and _destroyed never go back to false, while _open lasts from Show to Close.
class FakeInterstitial final : public InterstitialAd {
public:
    // The log is shared by ownership, so an advertisement that outlives the SDK can still write to
    // it.
    FakeInterstitial(std::string adUnitId, int number, std::shared_ptr<std::vector<std::string>> calls)
        : _adUnitId(std::move(adUnitId)), _name("#" + std::to_string(number)), _calls(std::move(calls)) {}

    const std::string& AdUnitId() const override { return _adUnitId; }
    bool CanShowAd() const override {
        const bool can = !_shown && !_destroyed;
        _calls->push_back("CanShowAd(" + _name + ") -> " + (can ? "true" : "false"));
        return can;
    }
    void Show() override {
        // Logged before the check, so a refused Show appears in the log too.
        _calls->push_back("Show(" + _name + ")");
        if (_shown || _destroyed) return;
        _shown = true;
        _open = true;
    }
    void Destroy() override {
        _calls->push_back("Destroy(" + _name + ")");
        // _open is left alone: an advertisement destroyed while on show can still close and run
        // OnClosed.
        _destroyed = true;
    }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        _calls->push_back("GetResponseInfo(" + _name + ")");
        if (_destroyed) return std::nullopt;
        // Drops the leading "#", so "#2" gives "fake-2".
        return ResponseInfo{"fake-" + _name.substr(1), "Fake", 0};
    }
    bool Close() {
        if (!_open) return false;
        // Cleared before OnClosed runs, so a callback that calls CloseShown cannot close this one
        // again.
        _open = false;
        if (OnClosed) OnClosed();
        return true;
    }

private:
    std::string _adUnitId;
    std::string _name;
    std::shared_ptr<std::vector<std::string>> _calls;
    bool _shown = false;
    bool _destroyed = false;
    bool _open = false;
};
} // namespace

void FakeAdsSdk::Deliver(std::function<void()> call) {
    if (CompleteOnMainLoop)
        MainThread::Post(std::move(call));
    else
        call();
}

void FakeAdsSdk::Initialize(AdsInitializeCallback onDone) {
    _calls->push_back("Initialize");
    if (onDone) Deliver(std::move(onDone));
}

void FakeAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoadCallback onLoaded) {
    _calls->push_back("LoadInterstitial(" + adUnitId + ")");
    FakeLoadOutcome outcome = Default;
    if (!Script.empty()) {
        // The entry is used up even when the load never completes or has no callback.
        outcome = Script.front();
        Script.pop_front();
    }
    if (outcome == FakeLoadOutcome::NeverReady || !onLoaded) return;
    if (outcome == FakeLoadOutcome::Failure) {
        Deliver([onLoaded] { onLoaded(nullptr, AdError{3, "No fill."}); });
        return;
    }
    // Numbered by advertisements served: after two of them and one failure, the next is #3.
    auto ad = std::make_shared<FakeInterstitial>(adUnitId, static_cast<int>(_served.size()) + 1, _calls);
    _served.push_back(ad);
    Deliver([onLoaded, ad] { onLoaded(ad, std::nullopt); });
}

bool FakeAdsSdk::CloseShown() {
    // Searched from the newest back. The cast holds because LoadInterstitial adds only
    // FakeInterstitial objects to _served.
    for (auto it = _served.rbegin(); it != _served.rend(); ++it)
        if (static_cast<FakeInterstitial*>(it->get())->Close()) return true;
    return false;
}

} // namespace Engine
