#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace Tarvik {

class Building;
class WorksiteLocation;

/// Sells the sites of the island on show one after another, in list order: prices the next one, keeps the
/// marker on it at every money change, and makes it stand when the marker is tapped. Main thread only.
class WorksiteManager : public MonoSingleton<WorksiteManager> {
    ENGINE_COMPONENT(WorksiteManager, "Tarvik.WorksiteManager")
public:
    /// The marker; set in the editor.
    Engine::Ref<Tarvik::WorksiteLocation> WorksiteLocation;

    /// List index of the next site to buy, the first that does not stand (the standing count while they form a
    /// prefix); the site count once all stand; -1 without an island.
    int NextBuildingIndex() const;
    /// The money reaches the next site's price.
    bool NextBuildingAvailable() const;
    /// The next site's price: 51,000 x (standing sites + 1).
    int BuildingCost() const;

    /// Buys the next site: nothing unless it is affordable, every site does not already stand, and the marker
    /// does not stand over a site that stands already.
    void CreateNextBuilding();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Handler of "MoneyAmountChanged": places, prices and shows the marker, or hides it once all sites stand.
    void TryToActivate();
    /// The next site, or nullptr without an island or once every site stands.
    Building* NextBuilding() const;

    // The site the marker was last placed over.
    Engine::Ref<Building> _markedBuilding;
};

} // namespace Tarvik
