#pragma once
#include "core/MonoSingleton.h"
#include "platform/base/Ref.h"
#include "population/CharacterType.h"

#include <map>
#include <memory>
#include <set>

namespace Engine {
class Material;
class Transform;
} // namespace Engine

namespace Tarvik {

class Building;
class CustomerSubContractor;
class SittingSubContractor;
class SkinnedBase;
class TravellerSubContractor;

/// Makes characters through its three sub-contractors and gives each a random look. Main thread only.
class CharacterContractor : public MonoSingleton<CharacterContractor> {
    ENGINE_COMPONENT(CharacterContractor, "Tarvik.CharacterContractor")
public:
    /// The three sub-contractors; set in the editor.
    Engine::Ref<Tarvik::CustomerSubContractor> CustomerSubContractor;
    Engine::Ref<Tarvik::SittingSubContractor> SittingSubContractor;
    Engine::Ref<Tarvik::TravellerSubContractor> TravellerSubContractor;
    /// The material of each look.
    std::map<CharacterType, std::shared_ptr<Engine::Material>> CharacterMaterialsDict;

    /// Forwards to the sub-contractors (nothing when one is missing).
    void CreateCustomer(Building& building);
    void CreateSitting(Engine::Transform& chair);
    void CreateTraveller();
    /// A look drawn from the enumeration's own generator; a look without a material keeps the template's, with
    /// one warning per look.
    void SetMaterialToCharacter(SkinnedBase& skinnedBase);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void MissingEditorData(std::vector<std::string>& fieldNames) const override;

protected:
    /// The common wake routine, then the three sub-contractors hide their templates (a missing one is skipped).
    void Awake() override;

private:
    std::set<CharacterType> _warnedLooks;
};

} // namespace Tarvik
