#pragma once
#include "platform/base/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <functional>

namespace Tarvik {

class GameManager;
class EventManager;
class UIManager;
class LevelIndexManager;
class StreamingManager;
class AudioManager;
class InputManager;

/// A spare component base that nothing derives from: settable manager references (never filled by the class),
/// stored start values and a few trivial helpers.
class CustomBehaviour : public Engine::Component {
    ENGINE_COMPONENT(CustomBehaviour, "Tarvik.CustomBehaviour")
public:
    /// Manager references a user may set; weak handles, so a destroyed manager reads as missing.
    Engine::Ref<Tarvik::GameManager> GameManager;
    Engine::Ref<Tarvik::EventManager> EventManager;
    Engine::Ref<Tarvik::UIManager> UiManager;
    Engine::Ref<Tarvik::LevelIndexManager> LevelIndexManager;
    Engine::Ref<Tarvik::StreamingManager> StreamingManager;
    Engine::Ref<Tarvik::AudioManager> AudioManager;
    Engine::Ref<Tarvik::InputManager> InputManager;
    Engine::Vector3 InitialPos{};
    Engine::Vector3 InitialLocalPos{};
    Engine::Vector3 InitialScale{};
    bool IsEnabled = false;
    int Counter = 0;

    Engine::Vector3 Position() const;
    /// The object's own UI parts, looked up the first time they are asked for while missing, then kept.
    Engine::RectTransform* RectTransform() { return Cached(_rectTransform); }
    Engine::Text* Text() { return Cached(_text); }
    Engine::Image* Image() { return Cached(_image); }
    /// Sets IsEnabled and does nothing else with its argument.
    virtual void Initialize(Tarvik::GameManager* gameManager);
    virtual void Initialize();
    virtual void Enable() { IsEnabled = true; }
    virtual void Disable() { IsEnabled = false; }

    int P1(int value = 0) const { return value + 1; }
    int PlusOne(int value) const { return value + 1; }
    void ActOnCondition(bool condition, const std::function<void()>& whenTrue,
                        const std::function<void()>& whenFalse) const {
        if (condition) {
            if (whenTrue) whenTrue();
        } else if (whenFalse) {
            whenFalse();
        }
    }

private:
    template <class T> T* Cached(Engine::Ref<T>& cache) {
        if (!cache) cache = GetComponent<T>();
        return cache.Get();
    }
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _image;
};

} // namespace Tarvik
