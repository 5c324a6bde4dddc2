/*
 * Passes each request for a character to the sub-contractor for its kind, and gives characters a
 * randomly drawn material. Awake prepares the sub-contractors before they are needed. A
 * sub-contractor that is not set makes its requests do nothing.
 */
#include "population/CharacterContractor.h"

#include "core/EnumTools.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/Reflection.h"
#include "population/SubContractors.h"

namespace Tarvik {

void CharacterContractor::Reflect(Engine::FieldVisitor& visitor) {
    MonoSingleton::Reflect(visitor);
    visitor.Field("CustomerSubContractor", CustomerSubContractor);
    visitor.Field("SittingSubContractor", SittingSubContractor);
    visitor.Field("TravellerSubContractor", TravellerSubContractor);
    visitor.Field("CharacterMaterialsDict", CharacterMaterialsDict);
}

void CharacterContractor::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!CustomerSubContractor) fieldNames.emplace_back("CustomerSubContractor");
    if (!SittingSubContractor) fieldNames.emplace_back("SittingSubContractor");
    if (!TravellerSubContractor) fieldNames.emplace_back("TravellerSubContractor");
    // Goes through the enum's names and not the dictionary, so that a look with no entry is
    // reported as well as one with an empty material. The null pointer only carries the enum type.
    for (const auto& value : EngineEnumNames(static_cast<CharacterType*>(nullptr))) {
        auto found = CharacterMaterialsDict.find(static_cast<CharacterType>(value.Value));
        if (found == CharacterMaterialsDict.end() || !found->second)
            fieldNames.push_back("CharacterMaterialsDict[" + std::string(value.Name) + "]");
    }
}

void CharacterContractor::Awake() {
    MonoSingleton::Awake();
    // The base Awake has to run first, since this asks for its outcome; an instance that is not
    // kept leaves the sub-contractors alone.
    if (!KeptByWake()) return;
    if (CustomerSubContractor) CustomerSubContractor->Initialize();
    if (SittingSubContractor) SittingSubContractor->Initialize();
    if (TravellerSubContractor) TravellerSubContractor->Initialize();
}

void CharacterContractor::CreateCustomer(Building& building) {
    if (CustomerSubContractor) CustomerSubContractor->Create(building);
}

void CharacterContractor::CreateSitting(Engine::Transform& chair) {
    if (SittingSubContractor) SittingSubContractor->Create(chair);
}

void CharacterContractor::CreateTraveller() {
    if (TravellerSubContractor) TravellerSubContractor->Create();
}

void CharacterContractor::SetMaterialToCharacter(SkinnedBase& skinnedBase) {
    // The draw is over the enum, not the dictionary, so a look without a material can come up.
    // There is no second draw in that case.
    const CharacterType look = EnumTools::GetRandomEnumValue<CharacterType>();
    auto found = CharacterMaterialsDict.find(look);
    if (found == CharacterMaterialsDict.end() || !found->second) {
        // insert reports true only when the look is new to the set, so this object warns once per
        // look, however many characters draw it.
        if (_warnedLooks.insert(look).second)
            Engine::Log::Warning("Tarvik.CharacterContractor: look " + std::to_string(static_cast<int>(look)) +
                                 " has no material; the character keeps its template's");
        return;
    }
    skinnedBase.SetMaterial(found->second);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::CharacterContractor)
