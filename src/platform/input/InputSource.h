#pragma once
#include "platform/input/InputEvent.h"

namespace Engine {

/// Something that produces raw input events frame by frame: a recorded timeline, a test, a network peer.
/// The window backend does not need one: it pushes its events into Input as they arrive.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Called once per frame at the very start of the input snapshot; appends this frame's events to queue.
    virtual void Pump(InputQueue& queue) = 0;
};

} // namespace Engine
