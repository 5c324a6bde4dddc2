#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace Engine {

/// What the event system knows of one pointer when it sends an event.
struct PointerEventData {
    /// The mouse is EventSystem::MousePointerId; a finger is its finger id.
    int PointerId = 0;
    /// Screen pixels, origin at the bottom left.
    Vector2 Position;
    /// Movement since the previous frame, pixels.
    Vector2 Delta;
    /// Where the current press began.
    Vector2 PressPosition;
    /// Mouse button 0 (left); fingers count as 0.
    int Button = 0;
    /// True from the press to the release.
    bool IsPressed = false;
    /// The raycast target under the pointer (the element hit, not the handler).
    Ref<GameObject> Hovered;
    /// The object that took the current press (its down handler, or else its click handler).
    Ref<GameObject> PressTarget;
    /// The raycast target the press began on.
    Ref<GameObject> RawPressTarget;
};

/// Components implement these to hear the UI event system; see EventSystem for when each arrives.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

} // namespace Engine
