#include "platform/save/SaveCommitHook.h"

#include "platform/save/SaveStore.h"
#include "platform/scene/Scene.h"

namespace Engine {

int AttachSaveCommitHook(Scene& scene) {
    // Last among the end-of-frame hooks, so whatever they write still lands in this frame's transaction.
    return scene.AddHook(
        Phase::EndOfFrame,
        [] {
            ISaveStore& store = SaveStore::Current();
            if (store.Dirty()) store.Commit();
        },
        1000);
}

} // namespace Engine
