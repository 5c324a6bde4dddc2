#pragma once
#include "platform/base/Object.h"
#include "platform/base/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;
class FieldVisitor;
class Scene;
class OperationTable;

/// What a component found wrong in its own stored data: the field as files name it ("levels[2].cost") and why.
struct DataFault {
    std::string Field;
    std::string Message;
};

/// Base of every component. The scene calls the lifecycle moments below; a component never calls them itself.
///
/// Moments, per component, in this order:
/// | moment          | when                                                                        |
/// |-----------------|-----------------------------------------------------------------------------|
/// | Awake           | once, when the component first finds its object active in the hierarchy     |
/// | OnEnable        | right after Awake, and whenever it becomes enabled and active again         |
/// | Start           | once, before its first Update or FixedUpdate (also for later activations)   |
/// | FixedUpdate     | every fixed step, while enabled and active                                  |
/// | Update          | every frame, while enabled and active                                       |
/// | LateUpdate      | every frame after every Update, while enabled and active                    |
/// | OnDisable       | paired with each OnEnable                                                   |
/// | OnDestroy       | once, when destroyed, if it was ever woken                                  |
/// | OnApplicationQuit | at quit, before anything is disabled                                      |
/// Reset, OnValidate and OnDrawGizmos are editor moments that only tools call.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The full type text, for example "Tarvik.PoolTracker".
    virtual const TypeInfo& GetType() const = 0;
    /// Visits every stored field: loading, saving, cloning and the island tool all use this one description.
    virtual void Reflect(FieldVisitor& visitor);
    /// Visits run-time state that scene dumps show beside the stored fields, for checks from outside the program
    /// (a speed set in code, a distance travelled). Never loaded, saved or copied; the visitor only reads.
    virtual void ReflectState(FieldVisitor& /*visitor*/) {}

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    /// The object's name.
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    /// Enables or disables; OnEnable/OnDisable run at once when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Another component of this component's object.
    template <class T> T* GetComponent() const;

    /// Adds the names of the stored fields this component cannot work without that the scene left empty; a
    /// loaded scene reports each one with the object's path, instead of failing later.
    virtual void MissingEditorData(std::vector<std::string>& /*fieldNames*/) const {}
    /// Lists the operations that editor bindings (PersistentCall) may call on this type, private ones included;
    /// overrides call their base first.
    virtual void Operations(OperationTable& /*table*/) {}

    /// Checks this component's stored data when its scene or template file is loaded. It runs once the whole
    /// file is built (inert: references set, nothing woken), so it may look at its object's children. A fault
    /// refuses the file: every object of it is destroyed before anything runs, and the loader reports
    /// "file: object/path: Type.field: message" ("Scene refused: ..." or "Template refused: ..."). An
    /// exception thrown here counts as a fault. The default accepts.
    virtual std::optional<DataFault> CheckLoadedData() const { return std::nullopt; }

    bool WasWoken() const { return _woken; }
    bool WasStarted() const { return _started; }
    /// True between an OnEnable and its OnDisable: the component is enabled and its object active.
    bool EnableCalled() const { return _enableCalled; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing; each notes that it ran, so the scene passes over a component whose type
    // leaves that moment alone in every later frame instead of calling nothing thousands of times a frame.
    virtual void Update() { _noUpdate = true; }
    virtual void FixedUpdate() { _noFixedUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    /// Focus and pause notices from the window (desktop focus, mobile background).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

public:
    virtual void Reset() {}
    virtual void OnValidate() {}
    virtual void OnDrawGizmos() {}

private:
    friend class Scene;
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _woken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyQueued = false;
    bool _inStartQueue = false;
    bool _noUpdate = false;
    bool _noFixedUpdate = false;
    bool _noLateUpdate = false;
};

} // namespace Engine
