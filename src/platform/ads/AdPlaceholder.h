#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

#include <functional>
#include <string>

namespace Engine {

class Scene;

/// The simulated SDK's full-screen advertisement: a canvas above every other, covering the window (so the
/// pointer is over the UI and nothing under it takes taps) with a title and a countdown. It closes itself
/// after its time, in real time, or at a click, then runs its close action and goes.
class AdPlaceholder final : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(AdPlaceholder, "Engine.AdPlaceholder")
public:
    /// The sort order of its canvas: above any canvas of the game.
    static constexpr int SortOrder = 30000;

    AdPlaceholder() = default;

    /// Builds and shows a placeholder in scene for an ad unit; onClosed runs once when it closes.
    static AdPlaceholder* Open(Scene& scene, const std::string& adUnitId, float seconds,
                               std::function<void()> onClosed);

    /// Seconds until it closes by itself.
    float Remaining() const { return _remaining; }
    /// Closes it now (a click does this).
    void Close();

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _remaining = 0;
    bool _closed = false;
    std::function<void()> _onClosed;
};

} // namespace Engine
