#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineRectangle.h"

#include <string>
#include <vector>

namespace Tarvik {

class Chest;

/// The ocean gift: counts fixed-step time while no chest is open and shows the chest when the count passes
/// the wait, re-placing an untapped chest at every later expiry; sizes the chest path to each island; after
/// an opening draws the next wait. The count is zeroed only when a chest shows. Main thread only.
class OceanGiftManager : public MonoSingleton<OceanGiftManager> {
    ENGINE_COMPONENT(OceanGiftManager, "Tarvik.OceanGiftManager")
public:
    /// The first wait, seconds of fixed-step time.
    static constexpr float FirstWaitTime = 30.0f;
    /// Seconds from an opening to the reset.
    static constexpr float ResetDelay = 3.0f;

    /// The chest path.
    Engine::Ref<Engine::Spline> BendraSpline;
    /// Shapes BendraSpline as a square around the island.
    Engine::Ref<Engine::SplineRectangle> Rectangle;
    Engine::Ref<Tarvik::Chest> Chest;

    /// The chest opened: the count pauses, and the reset comes ResetDelay of game time later.
    void OnOpen();

    /// The count of fixed-step seconds since the last showing, and the wait it must pass.
    float Count() const { return _Timer; }
    float WaitTime() const { return waitTime; }
    bool IsOpen() const { return _open; }

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
    void FixedUpdate() override;

private:
    void AfterCreateMap();
    void ResetChest();

    bool _open = false;
    float waitTime = FirstWaitTime;
};

} // namespace Tarvik
