#pragma once

namespace Engine {

class Scene;

/// Commits the current save store at the end of every frame that changed something, and at quit (the quit
/// sequence runs the end-of-frame hooks last). Returns the hook's id.
int AttachSaveCommitHook(Scene& scene);

} // namespace Engine
