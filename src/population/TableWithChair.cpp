/*
 * Sets out a table with a random share of its chairs taken. The table first hides its chairs, then
 * initialises the chosen ones, and each of these shows itself and asks PrimeContractor for a guest
 * at its point. Chairs that are not chosen stay hidden, so an empty seat is not seen as an empty
 * chair.
 */
#include "population/TableWithChair.h"

#include "core/GenericTools.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "population/PrimeContractor.h"

namespace Tarvik {

void Chair::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("CharacterPoint", CharacterPoint);
}

void Chair::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!CharacterPoint) fieldNames.emplace_back("CharacterPoint");
}

void Chair::Initialize() {
    gameObject()->SetActive(true);
    if (!CharacterPoint) return;
    if (auto* prime = PrimeContractor()) prime->CreateSitting(*CharacterPoint);
}

void TableWithChair::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Chairs", Chairs);
}

void TableWithChair::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (Chairs.empty()) fieldNames.emplace_back("Chairs");
    for (size_t i = 0; i < Chairs.size(); ++i)
        if (!Chairs[i]) fieldNames.emplace_back("Chairs[" + std::to_string(i) + "]");
}

void TableWithChair::Initialize() {
    gameObject()->SetActive(true);
    for (const auto& chair : Chairs)
        if (chair) chair->gameObject()->SetActive(false);
    if (Chairs.empty()) return;
    if (Chairs[0]) Chairs[0]->Initialize();
    // The upper bound is exclusive, hence the + 1. Four chairs give Range(1, 5), so n is 1 to 4;
    // with n = 3 chairs 1 and 2 each toss a coin, which ends in one to three taken chairs. A
    // single chair gives n = 1 and the loop does not run.
    const int n = Engine::Random::Range(1, static_cast<int>(Chairs.size()) + 1);
    for (int j = 1; j < n; ++j)
        if (GenericTools::CoinToss() && Chairs[static_cast<size_t>(j)]) Chairs[static_cast<size_t>(j)]->Initialize();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::Chair)
ENGINE_REGISTER(Tarvik::TableWithChair)
