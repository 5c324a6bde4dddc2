#pragma once
#include "platform/ads/AdTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// A loaded full-screen advertisement, owned by whoever holds the handle. Main thread only.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual const std::string& AdUnitId() const = 0;
    /// True only while Show would present it: loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    /// Presents it over the whole window and returns at once; OnClosed runs on the main loop when it closes.
    /// Does nothing (with a warning) when it cannot be shown.
    virtual void Show() = 0;
    /// Releases it; it cannot be shown afterwards. A shown advertisement still closes on its own.
    virtual void Destroy() = 0;
    /// Where it came from; nullopt once destroyed.
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    /// Runs on the main loop when a shown advertisement closes.
    std::function<void()> OnClosed;
};

} // namespace Engine
