#pragma once
#include "platform/input/InputSource.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ScriptLineReader;

/// A timeline of input that replays itself frame by frame, for tests and for playing a whole game without a person.
///
/// Frame numbers count the snapshots taken since the source was added to Input, starting at 1. A time in seconds
/// ("12.5s") is the first frame by which that much game time has passed: the frame whose update runs at game time
/// 12.5 or later. Each line is one gesture; its later steps count frames from the frame it began. Steps of one
/// frame play in the order their gestures were added; the snapshot rules then apply to them exactly as to a
/// window's events (a press and release in the same frame show as two frames). The pointer gestures (tap, drag,
/// hold, path) use finger 0 on mobile platforms and mouse button 0 elsewhere, decided when the step plays; pinch
/// always uses fingers 0 and 1.
///
/// Text form, one gesture per line, `#` starts a comment, TIME is a frame number or seconds ("2.5s"):
///   TIME tap POS                        press and release at one spot within one frame
///   TIME hold POS N                     press, release N frames later at the same spot
///   TIME drag POS POS FRAMES            press at the first, move over FRAMES frames, release one frame later
///   TIME path POS DX,DY ...             press at POS, pointer at POS+DXi,DYi in frame i after; the last is the release
///   TIME pinch POS FROM TO FRAMES       two fingers FROM pixels apart spread to TO over FRAMES frames
///   TIME mouse move POS | mouse down BUTTON POS | mouse up BUTTON POS
///   TIME wheel NOTCHES
///   TIME touch down FINGER POS | touch move FINGER POS | touch up FINGER POS | touch cancel FINGER
///   TIME key down KEY | key up KEY | press KEY FRAMES   (KEY as in KeyName: A, Space, LeftArrow, ...)
///   TIME pad axis AXIS VALUE | pad down BUTTON | pad up BUTTON   (controller 0; names as in InputTypes.h)
///   TIME screenshot FILE                a picture of that frame (window and screenshot runs only)
///   TIME quit                           asks the application to quit
/// POS is `X Y` in screen pixels or an anchor, resolved once when its gesture begins (see AnchorResolver):
///   @PATH      an object by its slash path of whole names from the scene root (`**/` matches any depth):
///              a point of its collider (or its descendants') that a tap reaches, or a UI element's centre
///   @@PATH     the plain projected centre of the object, reachable or not (for taps meant to be blocked)
///   @id:GUID   the object whose stored `Id` field holds this text
/// A word with spaces is quoted: `@"Island Rig/House"`. An anchor that cannot be resolved logs
/// "<source>:<line>: cannot reach @PATH (<why>)", drops its gesture, asks the application to quit and makes
/// Unreachable() true (the program then exits with status 3).
/// Limits, each refused with a line of its own: frames up to MaxFrame, seconds up to MaxSeconds, gestures
/// spanning at most MaxGestureFrames, MaxSteps steps in all and files of at most MaxFileBytes.
class ScriptedInput : public InputSource {
public:
    static constexpr int MaxFrame = 10'000'000;
    static constexpr double MaxSeconds = 150'000.0;
    static constexpr int MaxGestureFrames = 100'000;
    static constexpr std::size_t MaxSteps = 1'000'000;
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    /// Where a scripted position aims; Text is the anchor as written ("@Island/House").
    struct Anchor {
        enum class Kind { Reachable, Centre, Id };
        Kind Aim = Kind::Reachable;
        std::string Target;
        std::string Text;
    };
    /// A resolved anchor: the screen point, or why there is none ("inactive", "off screen", ...).
    struct AnchorResult {
        std::optional<Vector2> Point;
        std::string Why;
    };
    /// Resolves anchors at the input snapshot of the frame their gesture begins (see ScriptAnchors).
    using AnchorResolver = std::function<AnchorResult(const Anchor&)>;

    /// Reads a timeline in the text form; on a mistake logs "<sourceName>:<line>: <what>" and returns nullopt.
    static std::optional<ScriptedInput> Parse(std::string_view text, std::string_view sourceName = "input script");
    /// Reads a timeline file (at most MaxFileBytes); errors are logged with the file name and line.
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

    /// Sets what turns anchors into screen points; without one, every anchor is unreachable.
    void SetAnchorResolver(AnchorResolver resolver) { _resolver = std::move(resolver); }

    /// Plays the steps of the next frame.
    void Pump(InputQueue& queue) override;
    /// Snapshots seen so far; the frame number of the last one played.
    int FramesPlayed() const { return _frame; }
    /// The highest frame number with a step among gestures timed by frame; 0 when there is none.
    int LastFrame() const;
    bool Finished() const;
    /// True once an anchor could not be resolved.
    bool Unreachable() const { return _unreachable; }

    /// A position of a gesture: a screen point, or an anchor.
    struct Position {
        std::optional<Anchor> Aim;
        Vector2 Point;
    };
    /// When a gesture begins: a frame, or seconds of game time when Seconds is set.
    struct When {
        int Frame = 1;
        std::optional<double> Seconds;
    };

private:
    enum class StepKind { Raw, Pointer, Quit, Screenshot };
    struct Step {
        Step(int offset, StepKind kind, const InputEvent& event, int from = -1, int to = -1, float t = 0,
             Vector2 delta = {})
            : Offset(offset), Kind(kind), Event(event), From(from), To(to), T(t), Delta(delta) {}
        int Offset;
        StepKind Kind;
        InputEvent Event;
        // Where a positioned event goes: Lerp(point From, point To, T) + Delta, the points being the gesture's.
        int From = -1;
        int To = -1;
        float T = 0;
        Vector2 Delta;
        std::string File;
    };
    struct Gesture {
        When Start;
        std::string Source;
        int Line = 0;
        std::vector<Position> Points;
        std::vector<Vector2> Resolved;
        std::vector<Step> Steps;
        int Began = 0;
        std::size_t Next = 0;
    };
    static bool ReadStep(ScriptLineReader& in, ScriptedInput& script);

    Gesture& NewGesture(When start);
    Gesture& LiteralGesture(int frame, std::initializer_list<Vector2> points);
    /// Queues the gesture added last.
    void Schedule();
    static void ShapeTap(Gesture& gesture);
    static void ShapeHold(Gesture& gesture, int frames);
    static void ShapeDrag(Gesture& gesture, int frames);
    static void ShapePath(Gesture& gesture, const std::vector<Vector2>& offsets);
    static void ShapePinch(Gesture& gesture, float fromSpread, float toSpread, int frames);
    bool Begin(Gesture& gesture);
    void Play(Gesture& gesture, const Step& step, InputQueue& queue, bool mobile);

    std::vector<Gesture> _gestures;
    std::vector<std::size_t> _byFrame;   // gestures timed by frame, by start frame (stable)
    std::vector<std::size_t> _bySeconds; // gestures timed by seconds, by start time (stable)
    std::size_t _nextByFrame = 0;
    std::size_t _nextBySeconds = 0;
    std::vector<std::size_t> _active; // begun with steps left, by gesture index
    std::size_t _stepCount = 0;
    int _frame = 0;
    bool _unreachable = false;
    AnchorResolver _resolver;
};

} // namespace Engine
