#pragma once
#include "core/ManagerBase.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <string>

/// One instance per manager type T (T derives from MonoSingleton<T> and declares its type text).
///
/// Instance: the recorded instance while it lives; else the first T the scene's search finds (recorded even when
/// nothing is found); else a new object "Temp Instance of <type text>" carrying a T, after a warning.
/// Wake (common routine): records itself if nothing live is recorded; a second live T logs an error and is
/// destroyed at once (the component only). Quit (common routine): forgets the record.
template <class T> class MonoSingleton : public Tarvik::ManagerBase {
public:
    static T* Instance() {
        if (T* recorded = m_Instance.Get()) return recorded;
        const std::string typeText(T::TypeText);
        Engine::Scene* scene = Engine::Scene::Current();
        if (scene) {
            m_Instance = scene->template FindObjectOfType<T>();
            if (T* found = m_Instance.Get()) return found;
            Engine::Log::Warning("No instance of " + typeText + ", a temporary one is created.");
            Engine::GameObject* holder = scene->CreateGameObject("Temp Instance of " + typeText);
            holder->template AddComponent<T>();
            m_Instance = holder->template GetComponent<T>();
        }
        if (!m_Instance) Engine::Log::Error("Problem during the creation of " + typeText);
        return m_Instance.Get();
    }

    /// Whether a live instance is recorded now (without searching or making one).
    static bool HasRecord() { return static_cast<bool>(m_Instance); }

protected:
    /// The common wake routine; managers with a wake routine of their own override it and may skip it.
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* recorded = m_Instance.Get();
        if (!recorded) {
            m_Instance = self;
            return;
        }
        if (recorded != self) {
            Engine::Log::Error("Another instance of " + GetType().Name + " is already exist! Destroying self...");
            gameObject()->GetScene().DestroyImmediate(this);
        }
    }

    /// The common quit routine: the record is emptied. EventManager and SessionGiftManager replace it.
    void OnApplicationQuit() override { m_Instance.Reset(); }

    /// True while this component was kept by the common wake routine (an own-after-common override tests it).
    bool KeptByWake() const { return IsAlive(); }

    static inline Engine::Ref<T> m_Instance;
};
