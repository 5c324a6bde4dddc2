#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/ui/PointerEvents.h"
#include "ui/CallbackList.h"

namespace Tarvik {

/// The game's button: answers the UI event system's pointer events itself and forwards each to the callbacks
/// its owner installs, only while IsEnabled. Also plays the short press pulse of the buy button.
/// Main thread only.
class CustomButton : public InstanceBehaviour,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(CustomButton, "Tarvik.CustomButton")
public:
    using ClickCallbacks = CallbackList<>;
    using PointerCallbacks = CallbackList<const Engine::PointerEventData&>;

    /// The button forwards events only while true; false until an Initialize... call or the owner sets it.
    bool IsEnabled = false;

    /// Pointer handlers, called by the UI event system; each runs its list only while IsEnabled.
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    /// A press that began on the button ended over it; runs the click callbacks without argument.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    /// Each replaces its whole list by this one callback and sets IsEnabled.
    virtual void InitializeClick(ClickCallbacks::Callback callback);
    virtual void InitializeEnter(PointerCallbacks::Callback callback);
    virtual void InitializeDown(PointerCallbacks::Callback callback);
    virtual void InitializeUp(PointerCallbacks::Callback callback);
    virtual void InitializeExit(PointerCallbacks::Callback callback);

    /// The lists themselves, to subscribe or unsubscribe one callback without touching IsEnabled.
    ClickCallbacks& OnClick() { return _OnClick; }
    PointerCallbacks& OnPointerEnterCallbacks() { return _OnPointerEnter; }
    PointerCallbacks& OnPointerDownCallbacks() { return _OnPointerDown; }
    PointerCallbacks& OnPointerUpCallbacks() { return _OnPointerUp; }
    PointerCallbacks& OnPointerExitCallbacks() { return _OnPointerExit; }

    void Reflect(Engine::FieldVisitor& visitor) override;

protected:
    /// The press pulse: completes the transform's running animations, then scales to 0.9 and back in 0.2 s.
    void Animate();

private:
    ClickCallbacks _OnClick;
    PointerCallbacks _OnPointerEnter;
    PointerCallbacks _OnPointerDown;
    PointerCallbacks _OnPointerUp;
    PointerCallbacks _OnPointerExit;
};

} // namespace Tarvik
