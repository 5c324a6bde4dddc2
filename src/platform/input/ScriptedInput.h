#pragma once
#include "platform/input/InputSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A timeline of input that replays itself frame by frame, for tests and for playing a whole game without a person.
///
/// Frame numbers count the snapshots taken since the source was added to Input, starting at 1. Steps of one frame
/// are played in the order they were added; the snapshot rules then apply to them exactly as to a window's events
/// (a press and release in the same frame show as two frames). The pointer gestures (Tap, Drag) use finger 0 on
/// mobile platforms and mouse button 0 elsewhere, decided when the step plays; Pinch always uses fingers 0 and 1.
///
/// Text form, one step per line, `#` starts a comment:
///   FRAME tap X Y                       press and release at one spot within one frame
///   FRAME drag X1 Y1 X2 Y2 FRAMES       press at FRAME, move over FRAMES frames, release one frame later
///   FRAME pinch CX CY FROM TO FRAMES    two fingers FROM pixels apart spread to TO over FRAMES frames
///   FRAME mouse move X Y | mouse down BUTTON X Y | mouse up BUTTON X Y
///   FRAME wheel NOTCHES
///   FRAME touch down FINGER X Y | touch move FINGER X Y | touch up FINGER X Y | touch cancel FINGER
///   FRAME key down KEY | key up KEY | press KEY FRAMES   (KEY as in KeyName: A, Space, LeftArrow, ...)
///   FRAME pad axis AXIS VALUE | pad down BUTTON | pad up BUTTON   (controller 0; names as in InputTypes.h)
///   FRAME quit                          asks the application to quit
class ScriptedInput : public InputSource {
public:
    /// Reads a timeline in the text form; on a mistake logs "<sourceName>:<line>: <what>" and returns nullopt.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string_view sourceName = "input script");
    /// Reads a timeline file; errors are logged with the file name and line.
    static std::optional<ScriptedInput> LoadFile(const std::string& path);

    /// Adds a raw event at a frame (1 or later).
    ScriptedInput& At(int frame, const InputEvent& event);
    ScriptedInput& MouseMove(int frame, Vector2 position) { return At(frame, InputEvent::MouseMove(position)); }
    ScriptedInput& MouseDown(int frame, int button, Vector2 position) {
        return At(frame, InputEvent::MouseDown(button, position));
    }
    ScriptedInput& MouseUp(int frame, int button, Vector2 position) {
        return At(frame, InputEvent::MouseUp(button, position));
    }
    ScriptedInput& Wheel(int frame, float notches) { return At(frame, InputEvent::Wheel(notches)); }
    ScriptedInput& TouchDown(int frame, int finger, Vector2 position) {
        return At(frame, InputEvent::FingerDown(finger, position));
    }
    ScriptedInput& TouchMove(int frame, int finger, Vector2 position) {
        return At(frame, InputEvent::FingerMove(finger, position));
    }
    ScriptedInput& TouchUp(int frame, int finger, Vector2 position) {
        return At(frame, InputEvent::FingerUp(finger, position));
    }
    ScriptedInput& TouchCancel(int frame, int finger) { return At(frame, InputEvent::FingerCancel(finger)); }
    ScriptedInput& KeyDown(int frame, KeyCode key) { return At(frame, InputEvent::KeyDown(key)); }
    ScriptedInput& KeyUp(int frame, KeyCode key) { return At(frame, InputEvent::KeyUp(key)); }
    /// Key down at frame, up holdFrames later.
    ScriptedInput& Press(int frame, KeyCode key, int holdFrames);

    /// Pointer press and release at one spot, both in this frame.
    ScriptedInput& Tap(int frame, Vector2 position);
    /// Pointer press at `from`, even steps reaching `to` in frame + frames, release one frame after that.
    ScriptedInput& Drag(int frame, Vector2 from, Vector2 to, int frames);
    /// Fingers 0 and 1 on a horizontal line through center, fromSpread pixels apart, spreading evenly to
    /// toSpread by frame + frames, lifted one frame after that.
    ScriptedInput& Pinch(int frame, Vector2 center, float fromSpread, float toSpread, int frames);
    /// Application::Quit() when this frame plays.
    ScriptedInput& Quit(int frame);

    /// Plays the steps of the next frame.
    void Pump(InputQueue& queue) override;
    /// Snapshots seen so far; the frame number of the last one played.
    int FramesPlayed() const { return _frame; }
    /// The highest frame number with a step; 0 for an empty timeline.
    int LastFrame() const { return _steps.empty() ? 0 : _steps.back().Frame; }
    bool Finished() const { return _next >= _steps.size(); }

private:
    enum class StepKind { Raw, Pointer, Quit };
    struct Step {
        int Frame;
        StepKind Kind;
        InputEvent Event;
    };
    ScriptedInput& Insert(int frame, StepKind kind, const InputEvent& event);

    std::vector<Step> _steps;
    size_t _next = 0;
    int _frame = 0;
};

} // namespace Engine
