#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"

#include <vector>

namespace Tarvik {

class Fish;

/// Makes fish from its templates, which it leaves as the scene holds them. Main thread only.
class AnimalContractor : public MonoSingleton<AnimalContractor> {
    ENGINE_COMPONENT(AnimalContractor, "Tarvik.AnimalContractor")
public:
    /// The fish templates; set in the editor.
    std::vector<Engine::Ref<Tarvik::Fish>> Fishes;

    /// A copy of a drawn template on a random fish waypoint; nothing, with one error, without templates.
    void CreateFish();

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;
};

} // namespace Tarvik
