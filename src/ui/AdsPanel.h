#pragma once
#include "platform/ads/AdTypes.h"
#include "platform/ads/InterstitialAd.h"
#include "ui/UIPanel.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvik {

/// Keeps one interstitial advertisement loaded and shows it on request; a panel only so that the panel set
/// prepares it with the others, it shows nothing of its own. Loads run on every platform; after a failed load
/// nothing is loaded again for the run. Main thread only (the SDK completes on the main loop).
///
/// | State   | Entered by                      | ShowInterstitial                             |
/// |---------|---------------------------------|----------------------------------------------|
/// | none    | start, a failed load            | error line, nothing else                     |
/// | loading | Initialize, a show              | error line, nothing else                     |
/// | ready   | a successful load               | show, then the next load (-> loading)        |
class AdsPanel : public UIPanel {
    ENGINE_COMPONENT(AdsPanel, "Tarvik.AdsPanel")
public:
    /// Base Initialize, then the first load.
    void Initialize() override;
    /// Shows the held advertisement if it can be shown and loads the next; returns at once either way.
    void ShowInterstitial();

    /// The ad unit every load names: the scene's Engine.AdsSettings.
    const std::string& IntersID() const { return _IntersID; }
    /// Whether an advertisement is held.
    bool HasInterstitial() const { return static_cast<bool>(_interstitial); }

protected:
    void OnDestroy() override;

private:
    void LoadInterstitial();
    void OnLoaded(std::shared_ptr<Engine::InterstitialAd> ad, const std::optional<Engine::AdError>& error);

    std::shared_ptr<Engine::InterstitialAd> _interstitial;
    std::string _IntersID;
};

} // namespace Tarvik
