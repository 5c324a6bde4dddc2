// The scene and template loader on arbitrary text. A file it accepts is saved, the saved text loads
// again, and saving that gives the same text.
#include "FuzzSupport.h"
#include "platform/scene/Scene.h"
#include "platform/serializer/JsonSerializer.h"

namespace {

std::string Save(const Engine::TreeLoadResult& loaded) {
    std::vector<const Engine::GameObject*> roots(loaded.Roots.begin(), loaded.Roots.end());
    return Engine::JsonSerializer::ToText(Engine::JsonSerializer::SaveObjects(roots, &loaded.Ids));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Engine::Scene scene{"Fuzz"};
    const Engine::TreeLoadResult first = Engine::JsonSerializer::LoadText(Fuzz::Text(data, size), scene, "fuzz.json");
    if (!first.Ok()) return 0;
    const std::string saved = Save(first);
    Engine::Scene again{"Again"};
    const Engine::TreeLoadResult second = Engine::JsonSerializer::LoadText(saved, again, "saved.json");
    if (!second.Ok()) Fuzz::Fail();
    if (Save(second) != saved) Fuzz::Fail();
    Fuzz::Quiet();
    return 0;
}
