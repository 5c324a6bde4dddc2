/*
 * Plays scripted input: gestures built in code or parsed from text become raw events, quits or
 * screenshots at given frames or times. Each builder fills the Steps of one gesture and then calls
 * Schedule, which files it in a list ordered by start. Pump runs once per frame: it begins the
 * gestures that are due, resolves their points and plays the steps whose offset has come. Parse
 * cuts text into lines, ScriptLineReader checks the words of one line, and ReadStep builds the
 * gesture, sharing the Shape functions with the builders. One bad line means no script.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Engine {

// Adds an empty gesture at the end. The caller fills in its steps and then calls Schedule, which
// works on the last gesture in the list, so no other gesture may be added in between.
ScriptedInput::Gesture& ScriptedInput::NewGesture(When start) {
    _gestures.emplace_back();
    _gestures.back().Start = start;
    return _gestures.back();
}

// Files the newest gesture by index in _bySeconds or _byFrame, both sorted by start; upper_bound
// keeps equal starts in the order they were added. The search begins at the first entry not yet
// played: with _nextByFrame at 3, a gesture for a long past frame lands at position 3 and starts
// on the next Pump. Call it once per gesture and after its steps are in, since it also adds them
// to _stepCount.
void ScriptedInput::Schedule() {
    const std::size_t index = _gestures.size() - 1;
    const Gesture& gesture = _gestures[index];
    _stepCount += gesture.Steps.size();
    // A gesture for a time already played goes first in line for the next frame instead of being lost.
    if (gesture.Start.Seconds) {
        const double at = *gesture.Start.Seconds;
        auto place =
            std::upper_bound(_bySeconds.begin() + static_cast<std::ptrdiff_t>(_nextBySeconds), _bySeconds.end(), at,
                             [&](double value, std::size_t other) { return value < *_gestures[other].Start.Seconds; });
        _bySeconds.insert(place, index);
    } else {
        const int at = gesture.Start.Frame;
        auto place =
            std::upper_bound(_byFrame.begin() + static_cast<std::ptrdiff_t>(_nextByFrame), _byFrame.end(), at,
                             [&](int value, std::size_t other) { return value < _gestures[other].Start.Frame; });
        _byFrame.insert(place, index);
    }
}

// A start below 1 is raised to 1 where asserts are compiled out. The points hold no anchor, so
// Begin takes them as they are.
ScriptedInput::Gesture& ScriptedInput::LiteralGesture(int frame, std::initializer_list<Vector2> points) {
    assert(frame >= 1 && "ScriptedInput frames count from 1");
    Gesture& gesture = NewGesture(When{std::max(frame, 1), std::nullopt});
    for (Vector2 point : points)
        gesture.Points.push_back(Position{std::nullopt, point});
    return gesture;
}

ScriptedInput& ScriptedInput::At(int frame, const InputEvent& event) {
    LiteralGesture(frame, {}).Steps.push_back(Step{0, StepKind::Raw, event});
    Schedule();
    return *this;
}

ScriptedInput& ScriptedInput::Quit(int frame) {
    LiteralGesture(frame, {}).Steps.push_back(Step{0, StepKind::Quit, InputEvent()});
    Schedule();
    return *this;
}

// With holdFrames 1 the key goes down in the given frame and up in the one after it.
ScriptedInput& ScriptedInput::Press(int frame, KeyCode key, int holdFrames) {
    assert(holdFrames >= 1 && "ScriptedInput::Press holds for at least one frame");
    Gesture& gesture = LiteralGesture(frame, {});
    gesture.Steps.push_back(Step{0, StepKind::Raw, InputEvent::KeyDown(key)});
    gesture.Steps.push_back(Step{std::max(holdFrames, 1), StepKind::Raw, InputEvent::KeyUp(key)});
    Schedule();
    return *this;
}

// Down and up share offset 0, yet they show in two frames, since InputFrame lets a control change
// once per frame and keeps the up queued.
void ScriptedInput::ShapeTap(Gesture& gesture) {
    gesture.Steps.push_back(Step{0, StepKind::Pointer, InputEvent::MouseDown(0, {}), 0});
    gesture.Steps.push_back(Step{0, StepKind::Pointer, InputEvent::MouseUp(0, {}), 0});
}

void ScriptedInput::ShapeHold(Gesture& gesture, int frames) {
    gesture.Steps.push_back(Step{0, StepKind::Pointer, InputEvent::MouseDown(0, {}), 0});
    gesture.Steps.push_back(Step{frames, StepKind::Pointer, InputEvent::MouseUp(0, {}), 0});
}

// The pointer stays at the start for the first frame, moves in equal parts and lifts one frame
// after arriving. With frames 4, the moves use t 0.25, 0.5, 0.75 and 1 at offsets 1 to 4, and the
// up comes at offset 5 on point 1. Callers pass at least 1.
void ScriptedInput::ShapeDrag(Gesture& gesture, int frames) {
    gesture.Steps.push_back(Step{0, StepKind::Pointer, InputEvent::MouseDown(0, {}), 0});
    for (int step = 1; step <= frames; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        gesture.Steps.push_back(Step{step, StepKind::Pointer, InputEvent::MouseMove({}), 0, 1, t});
    }
    gesture.Steps.push_back(Step{frames + 1, StepKind::Pointer, InputEvent::MouseUp(0, {}), 1});
}

// Each offset is measured from the start, not from the one before, and takes one frame. The last
// one becomes the up: three offsets give moves at 1 and 2 and the lift at 3. An empty list would
// press without a release, so ReadStep refuses it.
void ScriptedInput::ShapePath(Gesture& gesture, const std::vector<Vector2>& offsets) {
    gesture.Steps.push_back(Step{0, StepKind::Pointer, InputEvent::MouseDown(0, {}), 0});
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const bool last = i + 1 == offsets.size();
        const InputEvent event = last ? InputEvent::MouseUp(0, {}) : InputEvent::MouseMove({});
        gesture.Steps.push_back(Step{static_cast<int>(i + 1), StepKind::Pointer, event, 0, -1, 0, offsets[i]});
    }
}

// The two fingers sit half the spread left and right of point 0. From 100 to 200 in 4 frames the
// spreads are 125, 150, 175 and 200, so finger 0 goes from -50 to -100. These are raw finger
// events, which InputFrame drops unless it runs as mobile.
void ScriptedInput::ShapePinch(Gesture& gesture, float fromSpread, float toSpread, int frames) {
    auto offset = [](int finger, float spread) { return Vector2(finger == 0 ? -spread * 0.5f : spread * 0.5f, 0); };
    for (int finger = 0; finger < 2; ++finger)
        gesture.Steps.push_back(
            Step{0, StepKind::Raw, InputEvent::FingerDown(finger, {}), 0, -1, 0, offset(finger, fromSpread)});
    for (int step = 1; step <= frames; ++step) {
        const float spread =
            Mathf::LerpUnclamped(fromSpread, toSpread, static_cast<float>(step) / static_cast<float>(frames));
        for (int finger = 0; finger < 2; ++finger)
            gesture.Steps.push_back(
                Step{step, StepKind::Raw, InputEvent::FingerMove(finger, {}), 0, -1, 0, offset(finger, spread)});
    }
    for (int finger = 0; finger < 2; ++finger)
        gesture.Steps.push_back(
            Step{frames + 1, StepKind::Raw, InputEvent::FingerUp(finger, {}), 0, -1, 0, offset(finger, toSpread)});
}

ScriptedInput& ScriptedInput::Tap(int frame, Vector2 position) {
    ShapeTap(LiteralGesture(frame, {position}));
    Schedule();
    return *this;
}

ScriptedInput& ScriptedInput::Drag(int frame, Vector2 from, Vector2 to, int frames) {
    assert(frames >= 1 && "ScriptedInput::Drag takes at least one frame");
    ShapeDrag(LiteralGesture(frame, {from, to}), std::max(frames, 1));
    Schedule();
    return *this;
}

ScriptedInput& ScriptedInput::Pinch(int frame, Vector2 center, float fromSpread, float toSpread, int frames) {
    assert(frames >= 1 && "ScriptedInput::Pinch takes at least one frame");
    ShapePinch(LiteralGesture(frame, {center}), fromSpread, toSpread, std::max(frames, 1));
    Schedule();
    return *this;
}

// Steps are added with offsets that do not fall, so the last step is the latest: a drag of 5
// frames from frame 10 ends at 16. Gestures started by seconds are left out, as their frame is
// unknown until they begin.
int ScriptedInput::LastFrame() const {
    int last = 0;
    for (const Gesture& gesture : _gestures)
        if (!gesture.Start.Seconds && !gesture.Steps.empty())
            last = std::max(last, gesture.Start.Frame + gesture.Steps.back().Offset);
    return last;
}

// Both positions past the end mean that no gesture is left to begin; an empty _active means that
// none has steps left to play.
bool ScriptedInput::Finished() const {
    return _nextByFrame >= _byFrame.size() && _nextBySeconds >= _bySeconds.size() && _active.empty();
}

// Fixes the gesture's first frame and turns its points into positions once, at the start, so an
// anchor that moves later does not pull the gesture along. Returns false when an anchor has no
// position, after logging it, setting _unreachable and asking the application to quit.
bool ScriptedInput::Begin(Gesture& gesture) {
    gesture.Began = _frame;
    gesture.Resolved.clear();
    for (const Position& point : gesture.Points) {
        if (!point.Aim) {
            gesture.Resolved.push_back(point.Point);
            continue;
        }
        AnchorResult result = _resolver ? _resolver(*point.Aim) : AnchorResult{std::nullopt, "no anchor resolver"};
        if (!result.Point) {
            const std::string where = gesture.Source.empty() ? std::string("input script")
                                                             : gesture.Source + ":" + std::to_string(gesture.Line);
            Log::Error(where + ": cannot reach " + point.Aim->Text + " (" + result.Why + ")");
            // Tapping empty space instead would make a check pass or fail for the wrong reason.
            gesture.Next = gesture.Steps.size();
            _unreachable = true;
            Application::Quit();
            return false;
        }
        gesture.Resolved.push_back(*result.Point);
    }
    return true;
}

void ScriptedInput::Play(Gesture& gesture, const Step& step, InputQueue& queue, bool mobile) {
    InputEvent event = step.Event;
    if (step.From >= 0) {
        const Vector2 from = gesture.Resolved[static_cast<std::size_t>(step.From)];
        const Vector2 to = step.To >= 0 ? gesture.Resolved[static_cast<std::size_t>(step.To)] : from;
        event.Position = from + (to - from) * step.T + step.Delta;
    }
    switch (step.Kind) {
    case StepKind::Raw:
        queue.push_back(event);
        return;
    case StepKind::Quit:
        Application::Quit();
        return;
    case StepKind::Screenshot:
        Application::RequestScreenshot(step.File);
        return;
    case StepKind::Pointer:
        // Pointer steps are written as mouse events and become finger 0 on mobile, because
        // InputFrame reads just one of the two kinds per platform.
        if (!mobile) {
            queue.push_back(event);
        } else if (event.Type == InputEvent::Kind::MouseDown) {
            queue.push_back(InputEvent::FingerDown(0, event.Position));
        } else if (event.Type == InputEvent::Kind::MouseUp) {
            queue.push_back(InputEvent::FingerUp(0, event.Position));
        } else {
            queue.push_back(InputEvent::FingerMove(0, event.Position));
        }
        return;
    }
}

// The frame count rises first, so the first call plays the gestures of frame 1.
void ScriptedInput::Pump(InputQueue& queue) {
    ++_frame;
    // The game time this frame's update will run at: the snapshot comes before the frame's time is added.
    const double now = Time::GameTimeExact() + static_cast<double>(Time::UnscaledDeltaTime());
    // Keeps _active sorted by gesture index, so events of the same frame enter the queue in the
    // order the gestures were added, whichever began first.
    auto activate = [&](std::size_t index) {
        if (!Begin(_gestures[index])) return;
        _active.insert(std::lower_bound(_active.begin(), _active.end(), index), index);
    };
    while (_nextByFrame < _byFrame.size() && _gestures[_byFrame[_nextByFrame]].Start.Frame <= _frame)
        activate(_byFrame[_nextByFrame++]);
    // The small margin absorbs rounding in the summed time: a start at 2.5s still fires when now
    // is 2.4999999.
    while (_nextBySeconds < _bySeconds.size() && *_gestures[_bySeconds[_nextBySeconds]].Start.Seconds <= now + 1e-6)
        activate(_bySeconds[_nextBySeconds++]);

    const bool mobile = Application::IsMobile();
    for (std::size_t index : _active) {
        Gesture& gesture = _gestures[index];
        // Offsets count from Began, not from the planned start, so a gesture that starts late
        // keeps its spacing. The loop plays all steps due in this frame, such as both halves of a
        // tap.
        while (gesture.Next < gesture.Steps.size() && gesture.Began + gesture.Steps[gesture.Next].Offset <= _frame)
            Play(gesture, gesture.Steps[gesture.Next++], queue, mobile);
    }
    std::erase_if(_active, [&](std::size_t index) {
        const Gesture& gesture = _gestures[index];
        return gesture.Next >= gesture.Steps.size();
    });
}

// ---------------------------------------------------------------------------------------------------------
// The text form

class ScriptLineReader {
public:
    // Reads the words of one line from left to right. The first mistake is logged and sets
    // _failed; later ones stay silent and the readers hand back values without meaning, so check
    // Failed before using a result. The words are owned, but source is kept as a view and must
    // outlive the reader.
    ScriptLineReader(std::vector<std::string> words, std::string_view source, int line)
        : _words(std::move(words)), _source(source), _line(line) {}

    bool Failed() const { return _failed; }
    bool AtEnd() const { return _at >= _words.size(); }
    int Line() const { return _line; }
    std::string_view Source() const { return _source; }

    std::string Word(std::string_view what) {
        if (AtEnd()) {
            Fail("expected " + std::string(what));
            return {};
        }
        return _words[_at++];
    }
    std::string_view Peek() const { return AtEnd() ? std::string_view() : std::string_view(_words[_at]); }
    // The number must fill the word: 12x and 1.5 are refused because from_chars stops early, and
    // so is +3, as from_chars takes no plus sign.
    std::int64_t Whole(std::string_view what) {
        const std::string word = Word(what);
        if (_failed) return 0;
        std::int64_t value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            Fail("expected " + std::string(what) + ", found \"" + word + "\"");
        return value;
    }
    int Int(std::string_view what) {
        const std::int64_t value = Whole(what);
        if (!_failed && (value < INT32_MIN || value > INT32_MAX)) Fail(std::string(what) + " out of range");
        return _failed ? 0 : static_cast<int>(value);
    }
    float Number(std::string_view what) {
        const std::string word = Word(what);
        if (_failed) return 0;
        return ParseFloat(word, what);
    }
    // from_chars accepts inf and nan, so isfinite has to turn them away; otherwise they would
    // spread into positions.
    float ParseFloat(std::string_view word, std::string_view what) {
        float value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("expected " + std::string(what) + ", found \"" + std::string(word) + "\"");
        return value;
    }
    // 2.5s sets Seconds and 120 sets Frame. A lone s has no digits before it and falls through to
    // the frame branch, whose message names both forms.
    ScriptedInput::When Time() {
        const std::string word = Word("a frame number or seconds (2.5s)");
        ScriptedInput::When when;
        if (_failed) return when;
        if (word.size() > 1 && word.back() == 's') {
            double seconds = 0;
            auto [end, error] = std::from_chars(word.data(), word.data() + word.size() - 1, seconds);
            if (error != std::errc() || end != word.data() + word.size() - 1 || !std::isfinite(seconds)) {
                Fail("expected seconds such as 2.5s, found \"" + word + "\"");
            } else if (seconds < 0 || seconds > ScriptedInput::MaxSeconds) {
                Fail("times run from 0s to " + std::to_string(static_cast<int>(ScriptedInput::MaxSeconds)) + "s");
            } else {
                when.Seconds = seconds;
            }
            return when;
        }
        std::int64_t frame = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), frame);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail("expected a frame number or seconds (2.5s), found \"" + word + "\"");
        } else if (frame < 1) {
            Fail("frame numbers start at 1");
        } else if (frame > ScriptedInput::MaxFrame) {
            Fail("frame numbers end at " + std::to_string(ScriptedInput::MaxFrame));
        } else {
            when.Frame = static_cast<int>(frame);
        }
        return when;
    }
    // Takes either two numbers or one anchor word. @@Name is a Centre anchor, @id:name an Id
    // anchor, and @Path keeps the default kind. The prefix is cut off, so Target holds just the
    // name, while Text keeps the whole word for messages.
    ScriptedInput::Position Pos(std::string_view what) {
        ScriptedInput::Position position;
        const std::string_view next = Peek();
        if (!next.starts_with('@')) {
            const float x = Number(std::string(what) + " x");
            const float y = Number(std::string(what) + " y");
            position.Point = {x, y};
            return position;
        }
        const std::string word = Word(what);
        ScriptedInput::Anchor anchor;
        anchor.Text = word;
        if (word.starts_with("@@")) {
            anchor.Aim = ScriptedInput::Anchor::Kind::Centre;
            anchor.Target = word.substr(2);
        } else if (word.starts_with("@id:")) {
            anchor.Aim = ScriptedInput::Anchor::Kind::Id;
            anchor.Target = word.substr(4);
        } else {
            anchor.Target = word.substr(1);
        }
        if (anchor.Target.empty()) Fail("the anchor " + word + " names nothing");
        position.Aim = std::move(anchor);
        return position;
    }
    // The upper limit bounds how many steps one drag or pinch can create, since they add steps for
    // each frame.
    int Count(std::string_view what) {
        const int value = Int(what);
        if (_failed) return value;
        if (value < 1) Fail(std::string(what) + " must be 1 or more");
        if (value > ScriptedInput::MaxGestureFrames)
            Fail(std::string(what) + " must be at most " + std::to_string(ScriptedInput::MaxGestureFrames));
        return value;
    }
    int MouseButton() {
        const int value = Int("a mouse button 0-2");
        if (!_failed && (value < 0 || value >= MouseButtonCount)) Fail("mouse button must be 0, 1 or 2");
        return value;
    }
    KeyCode Key() {
        const std::string word = Word("a key name");
        if (_failed) return KeyCode::None;
        auto key = KeyFromName(word);
        if (!key) Fail("unknown key \"" + word + "\"");
        return key.value_or(KeyCode::None);
    }
    // Catches leftover words, so tap 10 20 30 is an error rather than a tap that ignores the 30.
    void End() {
        if (!_failed && !AtEnd()) Fail("unexpected \"" + _words[_at] + "\" at the end of the line");
    }
    bool Fail(const std::string& what) {
        if (!_failed) Log::Error(std::string(_source) + ":" + std::to_string(_line) + ": " + what);
        _failed = true;
        return false;
    }

private:
    std::vector<std::string> _words;
    std::string_view _source;
    int _line;
    std::size_t _at = 0;
    bool _failed = false;
};

namespace {
// Splits at blanks; a double quote keeps blanks inside a word ("@\"Island Rig/House\"") and is dropped.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        if (at >= line.size()) break;
        std::string word;
        // A quote switches a mode rather than starting a word, so it may open in the middle of
        // one, and a pair with nothing inside gives an empty word. One still open at the end of
        // the line makes the result nullopt.
        bool quoted = false;
        while (at < line.size() && (quoted || !std::isspace(static_cast<unsigned char>(line[at])))) {
            if (line[at] == '"')
                quoted = !quoted;
            else
                word += line[at];
            ++at;
        }
        if (quoted) return std::nullopt;
        words.push_back(std::move(word));
    }
    return words;
}

InputEvent MouseEvent(std::string_view action, int button) {
    return action == "down" ? InputEvent::MouseDown(button, {}) : InputEvent::MouseUp(button, {});
}
} // namespace

// Reads one gesture; false (with the error logged) when the line is wrong.
bool ScriptedInput::ReadStep(ScriptLineReader& in, ScriptedInput& script) {
    // The gesture is built apart from the script and moved in at the end, so a bad line leaves
    // nothing behind in it.
    const When when = in.Time();
    if (in.Failed()) return false;
    Gesture gesture;
    gesture.Start = when;
    gesture.Source = std::string(in.Source());
    gesture.Line = in.Line();
    // Returns the index the point will have in Resolved, which is what a step's From refers to.
    auto point = [&](std::string_view what) {
        gesture.Points.push_back(in.Pos(what));
        return static_cast<int>(gesture.Points.size() - 1);
    };
    auto positioned = [&](int offset, StepKind kind, const InputEvent& event, int from) {
        gesture.Steps.push_back(Step{offset, kind, event, from});
    };
    const std::string command = in.Word("a command");
    if (command == "tap") {
        point("tap");
        in.End();
        if (!in.Failed()) ShapeTap(gesture);
    } else if (command == "hold") {
        point("hold");
        const int frames = in.Count("hold frames");
        in.End();
        if (!in.Failed()) ShapeHold(gesture, frames);
    } else if (command == "drag") {
        point("drag start");
        point("drag end");
        const int frames = in.Count("drag frames");
        in.End();
        // Shaped only when the line has no mistake: Count hands back a number past its limit after
        // failing, and a drag of that length would add that many steps.
        if (!in.Failed()) ShapeDrag(gesture, frames);
    } else if (command == "path") {
        point("path start");
        std::vector<Vector2> offsets;
        while (!in.Failed() && !in.AtEnd()) {
            const std::string word = in.Word("an offset dx,dy");
            // 10,-5 gives dx 10 and dy -5. A second comma lands in dy and is refused there, as the
            // number must fill the text.
            const std::size_t comma = word.find(',');
            if (comma == std::string::npos) return in.Fail("expected an offset dx,dy, found \"" + word + "\"");
            const float dx = in.ParseFloat(std::string_view(word).substr(0, comma), "an offset dx");
            const float dy = in.ParseFloat(std::string_view(word).substr(comma + 1), "an offset dy");
            offsets.push_back({dx, dy});
            if (offsets.size() > static_cast<std::size_t>(MaxGestureFrames))
                return in.Fail("a path has at most " + std::to_string(MaxGestureFrames) + " offsets");
        }
        if (!in.Failed() && offsets.empty()) return in.Fail("a path needs at least one offset dx,dy");
        if (!in.Failed()) ShapePath(gesture, offsets);
    } else if (command == "pinch") {
        point("pinch centre");
        const float from = in.Number("pinch start spread");
        const float to = in.Number("pinch end spread");
        const int frames = in.Count("pinch frames");
        in.End();
        if (!in.Failed()) ShapePinch(gesture, from, to, frames);
    } else if (command == "mouse") {
        const std::string action = in.Word("move, down or up");
        if (in.Failed()) return false;
        if (action == "move") {
            const int at = point("mouse");
            in.End();
            positioned(0, StepKind::Raw, InputEvent::MouseMove({}), at);
        } else if (action == "down" || action == "up") {
            const int button = in.MouseButton();
            const int at = point("mouse");
            in.End();
            positioned(0, StepKind::Raw, MouseEvent(action, button), at);
        } else {
            return in.Fail("mouse takes move, down or up, not \"" + action + "\"");
        }
    } else if (command == "wheel") {
        const float notches = in.Number("wheel notches");
        in.End();
        positioned(0, StepKind::Raw, InputEvent::Wheel(notches), -1);
    } else if (command == "touch") {
        const std::string action = in.Word("down, move, up or cancel");
        if (in.Failed()) return false;
        if (action != "down" && action != "move" && action != "up" && action != "cancel")
            return in.Fail("touch takes down, move, up or cancel, not \"" + action + "\"");
        const int finger = in.Int("a finger number");
        // A cancel carries no position, so it adds no point and gets -1.
        const int at = action == "cancel" ? -1 : point("touch");
        in.End();
        const InputEvent event = action == "down"   ? InputEvent::FingerDown(finger, {})
                                 : action == "move" ? InputEvent::FingerMove(finger, {})
                                 : action == "up"   ? InputEvent::FingerUp(finger, {})
                                                    : InputEvent::FingerCancel(finger);
        positioned(0, StepKind::Raw, event, at);
    } else if (command == "key") {
        const std::string action = in.Word("down or up");
        if (in.Failed()) return false;
        if (action != "down" && action != "up") return in.Fail("key takes down or up, not \"" + action + "\"");
        const KeyCode key = in.Key();
        in.End();
        positioned(0, StepKind::Raw, action == "down" ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key), -1);
    } else if (command == "press") {
        const KeyCode key = in.Key();
        const int frames = in.Count("press frames");
        in.End();
        // A press of 3 frames that starts in frame 10 goes down in 10 and up in 13.
        positioned(0, StepKind::Raw, InputEvent::KeyDown(key), -1);
        positioned(frames, StepKind::Raw, InputEvent::KeyUp(key), -1);
    } else if (command == "pad") {
        const std::string action = in.Word("axis, down or up");
        if (in.Failed()) return false;
        if (action == "axis") {
            const std::string name = in.Word("a controller axis name");
            const float value = in.Number("an axis value");
            in.End();
            if (in.Failed()) return false;
            auto axis = ControllerAxisFromName(name);
            if (!axis) return in.Fail("unknown controller axis \"" + name + "\"");
            // Scripts drive one controller, device 0; the text form has no word for another.
            positioned(0, StepKind::Raw, InputEvent::ControllerAxisMotion(0, *axis, value), -1);
        } else if (action == "down" || action == "up") {
            const std::string name = in.Word("a controller button name");
            in.End();
            if (in.Failed()) return false;
            auto button = ControllerButtonFromName(name);
            if (!button) return in.Fail("unknown controller button \"" + name + "\"");
            positioned(0, StepKind::Raw,
                       action == "down" ? InputEvent::ControllerDown(0, *button) : InputEvent::ControllerUp(0, *button),
                       -1);
        } else {
            return in.Fail("pad takes axis, down or up, not \"" + action + "\"");
        }
    } else if (command == "screenshot") {
        const std::string file = in.Word("a file name");
        in.End();
        // A pair of quotes with nothing inside is a word too, so Word succeeds and the empty name
        // has to be caught here.
        if (!in.Failed() && file.empty()) return in.Fail("expected a file name");
        gesture.Steps.push_back(Step{0, StepKind::Screenshot, InputEvent()});
        gesture.Steps.back().File = file;
    } else if (command == "quit") {
        in.End();
        gesture.Steps.push_back(Step{0, StepKind::Quit, InputEvent()});
    } else if (!in.Failed()) {
        return in.Fail("unknown command \"" + command + "\"");
    }
    if (in.Failed()) return false;
    if (script._stepCount + gesture.Steps.size() > MaxSteps)
        return in.Fail("the script has more than " + std::to_string(MaxSteps) + " steps");
    script._gestures.push_back(std::move(gesture));
    script.Schedule();
    return true;
}

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view sourceName) {
    ScriptedInput script;
    int lineNumber = 0;
    bool ok = true;
    std::size_t at = 0;
    // The <= lets the piece after the last newline count as a line, even when empty; at then
    // becomes text.size() + 1 and the loop ends.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Cut before the words are split, so a # inside quotes starts a comment too.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (!words) {
            Log::Error(std::string(sourceName) + ":" + std::to_string(lineNumber) + ": a quote is not closed");
            ok = false;
            continue;
        }
        // Blank lines and comment lines leave no words; the carriage return of a Windows line end
        // counts as a blank.
        if (words->empty()) continue;
        ScriptLineReader reader(std::move(*words), sourceName, lineNumber);
        // Every line is read even after a mistake, so one run reports all of them.
        if (!ReadStep(reader, script)) ok = false;
    }
    if (!ok) return std::nullopt;
    return script;
}

std::optional<ScriptedInput> ScriptedInput::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot open input script \"" + path + "\"");
        return std::nullopt;
    }
    // Read at most one byte past the limit, so an endless device or a huge file is refused without reading it all.
    std::string text(MaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Reaching the end before the buffer is full sets failbit and eofbit, which is the normal case
    // here, so only bad is tested.
    if (file.bad()) {
        Log::Error("Cannot read input script \"" + path + "\"");
        return std::nullopt;
    }
    // Cutting to gcount, the bytes really read, drops the zero padding; a result one byte over the
    // limit then shows that the file is too large.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxFileBytes) {
        Log::Error("Input script \"" + path + "\" is larger than " + std::to_string(MaxFileBytes >> 20) + " MiB");
        return std::nullopt;
    }
    return Parse(text, path);
}

} // namespace Engine
