#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Tarvik {

/// One chair of a table; its guest sits at CharacterPoint. Shares the file with its table. Main thread only.
class Chair : public InstanceBehaviour {
    ENGINE_COMPONENT(Chair, "Tarvik.Chair")
public:
    /// Where the seated guest is placed, position and rotation; set in the template.
    Engine::Ref<Engine::Transform> CharacterPoint;
    /// Shows the chair and seats a guest at its point (a chair without a point shows empty).
    void Initialize();
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

/// A table standing on a building's upgrade point, with one to all of its chairs taken.
class TableWithChair : public InstanceBehaviour {
    ENGINE_COMPONENT(TableWithChair, "Tarvik.TableWithChair")
public:
    /// The chairs, the first always taken; set in the template.
    std::vector<Engine::Ref<Chair>> Chairs;
    /// Shows the table, hides every chair, then seats the first chair and each of the next n - 1 on a coin toss,
    /// n drawn from 1 to the chair count. A table without chairs shows with no guest.
    void Initialize();
    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
