#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// Shows the current island with the play screen: once at start-up and at every move to the next island.
/// Main thread only.
class StreamingManager : public MonoSingleton<StreamingManager> {
    ENGINE_COMPONENT(StreamingManager, "Tarvik.StreamingManager")
public:
    bool IsMovieBlocked() const { return _isMovieBlocked; }
    /// Stores the value and raises "MovieBlocked" with it.
    void SetIsMovieBlocked(bool value);

    /// Input on, play screen, current island built; each step runs to its end before the next, with no wait.
    void Decide();

private:
    bool _isMovieBlocked = false;
};

} // namespace Tarvik
