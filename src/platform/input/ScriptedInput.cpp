#include "platform/input/ScriptedInput.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

ScriptedInput& ScriptedInput::Insert(int frame, StepKind kind, const InputEvent& event) {
    assert(frame >= 1 && "ScriptedInput frames count from 1");
    auto at = std::upper_bound(_steps.begin(), _steps.end(), frame,
                               [](int value, const Step& step) { return value < step.Frame; });
    // A step for a frame already played goes first in line for the next one instead of being lost.
    auto firstUnplayed = _steps.begin() + static_cast<std::ptrdiff_t>(_next);
    if (at < firstUnplayed) at = firstUnplayed;
    _steps.insert(at, Step{frame, kind, event});
    return *this;
}

ScriptedInput& ScriptedInput::At(int frame, const InputEvent& event) {
    return Insert(frame, StepKind::Raw, event);
}

ScriptedInput& ScriptedInput::Press(int frame, KeyCode key, int holdFrames) {
    assert(holdFrames >= 1 && "ScriptedInput::Press holds for at least one frame");
    KeyDown(frame, key);
    return KeyUp(frame + std::max(holdFrames, 1), key);
}

ScriptedInput& ScriptedInput::Tap(int frame, Vector2 position) {
    Insert(frame, StepKind::Pointer, InputEvent::MouseDown(0, position));
    return Insert(frame, StepKind::Pointer, InputEvent::MouseUp(0, position));
}

ScriptedInput& ScriptedInput::Drag(int frame, Vector2 from, Vector2 to, int frames) {
    assert(frames >= 1 && "ScriptedInput::Drag takes at least one frame");
    frames = std::max(frames, 1);
    Insert(frame, StepKind::Pointer, InputEvent::MouseDown(0, from));
    for (int step = 1; step <= frames; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        Insert(frame + step, StepKind::Pointer, InputEvent::MouseMove(from + (to - from) * t));
    }
    return Insert(frame + frames + 1, StepKind::Pointer, InputEvent::MouseUp(0, to));
}

ScriptedInput& ScriptedInput::Pinch(int frame, Vector2 center, float fromSpread, float toSpread, int frames) {
    assert(frames >= 1 && "ScriptedInput::Pinch takes at least one frame");
    frames = std::max(frames, 1);
    auto place = [&](int finger, float spread) {
        const float half = spread * 0.5f;
        return center + Vector2(finger == 0 ? -half : half, 0.0f);
    };
    for (int finger = 0; finger < 2; ++finger)
        TouchDown(frame, finger, place(finger, fromSpread));
    for (int step = 1; step <= frames; ++step) {
        const float spread =
            Mathf::LerpUnclamped(fromSpread, toSpread, static_cast<float>(step) / static_cast<float>(frames));
        for (int finger = 0; finger < 2; ++finger)
            TouchMove(frame + step, finger, place(finger, spread));
    }
    for (int finger = 0; finger < 2; ++finger)
        TouchUp(frame + frames + 1, finger, place(finger, toSpread));
    return *this;
}

ScriptedInput& ScriptedInput::Quit(int frame) {
    return Insert(frame, StepKind::Quit, InputEvent());
}

void ScriptedInput::Pump(InputQueue& queue) {
    ++_frame;
    const bool mobile = Application::IsMobile();
    while (_next < _steps.size() && _steps[_next].Frame <= _frame) {
        const Step& step = _steps[_next++];
        switch (step.Kind) {
        case StepKind::Raw:
            queue.push_back(step.Event);
            break;
        case StepKind::Quit:
            Application::Quit();
            break;
        case StepKind::Pointer: {
            if (!mobile) {
                queue.push_back(step.Event);
                break;
            }
            const Vector2 at = step.Event.Position;
            if (step.Event.Type == InputEvent::Kind::MouseDown)
                queue.push_back(InputEvent::FingerDown(0, at));
            else if (step.Event.Type == InputEvent::Kind::MouseUp)
                queue.push_back(InputEvent::FingerUp(0, at));
            else
                queue.push_back(InputEvent::FingerMove(0, at));
            break;
        }
        }
    }
}

namespace {

class LineReader {
public:
    LineReader(std::vector<std::string_view> words, std::string_view source, int line)
        : _words(std::move(words)), _source(source), _line(line) {}

    bool Failed() const { return _failed; }
    bool AtEnd() const { return _at >= _words.size(); }

    std::string_view Word(std::string_view what) {
        if (AtEnd()) {
            Fail("expected " + std::string(what));
            return {};
        }
        return _words[_at++];
    }
    int Int(std::string_view what) {
        std::string_view word = Word(what);
        if (_failed) return 0;
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            Fail("expected " + std::string(what) + ", found \"" + std::string(word) + "\"");
        return value;
    }
    float Number(std::string_view what) {
        std::string_view word = Word(what);
        if (_failed) return 0;
        float value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
            Fail("expected " + std::string(what) + ", found \"" + std::string(word) + "\"");
        return value;
    }
    Vector2 Point(std::string_view what) {
        const float x = Number(std::string(what) + " x");
        const float y = Number(std::string(what) + " y");
        return {x, y};
    }
    int Count(std::string_view what) {
        const int value = Int(what);
        if (!_failed && value < 1) Fail(std::string(what) + " must be 1 or more");
        return value;
    }
    int MouseButton() {
        const int value = Int("a mouse button 0-2");
        if (!_failed && (value < 0 || value >= MouseButtonCount)) Fail("mouse button must be 0, 1 or 2");
        return value;
    }
    KeyCode Key() {
        std::string_view word = Word("a key name");
        if (_failed) return KeyCode::None;
        auto key = KeyFromName(word);
        if (!key) Fail("unknown key \"" + std::string(word) + "\"");
        return key.value_or(KeyCode::None);
    }
    void End() {
        if (!_failed && !AtEnd()) Fail("unexpected \"" + std::string(_words[_at]) + "\" at the end of the line");
    }
    bool Fail(const std::string& what) {
        if (!_failed) Log::Error(std::string(_source) + ":" + std::to_string(_line) + ": " + what);
        _failed = true;
        return false;
    }

private:
    std::vector<std::string_view> _words;
    std::string_view _source;
    int _line;
    size_t _at = 0;
    bool _failed = false;
};

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Reads one step; false (with the error logged) when the line is wrong.
bool ReadStep(LineReader& in, ScriptedInput& script) {
    const int frame = in.Int("a frame number");
    if (in.Failed()) return false;
    if (frame < 1) return in.Fail("frame numbers start at 1");
    const std::string_view command = in.Word("a command");
    if (command == "tap") {
        const Vector2 at = in.Point("tap");
        in.End();
        if (!in.Failed()) script.Tap(frame, at);
    } else if (command == "drag") {
        const Vector2 from = in.Point("drag start");
        const Vector2 to = in.Point("drag end");
        const int frames = in.Count("drag frames");
        in.End();
        if (!in.Failed()) script.Drag(frame, from, to, frames);
    } else if (command == "pinch") {
        const Vector2 center = in.Point("pinch centre");
        const float from = in.Number("pinch start spread");
        const float to = in.Number("pinch end spread");
        const int frames = in.Count("pinch frames");
        in.End();
        if (!in.Failed()) script.Pinch(frame, center, from, to, frames);
    } else if (command == "mouse") {
        const std::string_view action = in.Word("move, down or up");
        if (action == "move") {
            const Vector2 at = in.Point("mouse");
            in.End();
            if (!in.Failed()) script.MouseMove(frame, at);
        } else if (action == "down" || action == "up") {
            const int button = in.MouseButton();
            const Vector2 at = in.Point("mouse");
            in.End();
            if (!in.Failed())
                action == "down" ? script.MouseDown(frame, button, at) : script.MouseUp(frame, button, at);
        } else if (!in.Failed()) {
            return in.Fail("mouse takes move, down or up, not \"" + std::string(action) + "\"");
        }
    } else if (command == "wheel") {
        const float notches = in.Number("wheel notches");
        in.End();
        if (!in.Failed()) script.Wheel(frame, notches);
    } else if (command == "touch") {
        const std::string_view action = in.Word("down, move, up or cancel");
        if (in.Failed()) return false;
        if (action != "down" && action != "move" && action != "up" && action != "cancel")
            return in.Fail("touch takes down, move, up or cancel, not \"" + std::string(action) + "\"");
        const int finger = in.Int("a finger number");
        const Vector2 at = action == "cancel" ? Vector2() : in.Point("touch");
        in.End();
        if (in.Failed()) return false;
        if (action == "down")
            script.TouchDown(frame, finger, at);
        else if (action == "move")
            script.TouchMove(frame, finger, at);
        else if (action == "up")
            script.TouchUp(frame, finger, at);
        else
            script.TouchCancel(frame, finger);
    } else if (command == "key") {
        const std::string_view action = in.Word("down or up");
        if (in.Failed()) return false;
        if (action != "down" && action != "up")
            return in.Fail("key takes down or up, not \"" + std::string(action) + "\"");
        const KeyCode key = in.Key();
        in.End();
        if (!in.Failed()) action == "down" ? script.KeyDown(frame, key) : script.KeyUp(frame, key);
    } else if (command == "press") {
        const KeyCode key = in.Key();
        const int frames = in.Count("press frames");
        in.End();
        if (!in.Failed()) script.Press(frame, key, frames);
    } else if (command == "pad") {
        const std::string_view action = in.Word("axis, down or up");
        if (in.Failed()) return false;
        if (action == "axis") {
            const std::string_view name = in.Word("a controller axis name");
            const float value = in.Number("an axis value");
            in.End();
            if (in.Failed()) return false;
            auto axis = ControllerAxisFromName(name);
            if (!axis) return in.Fail("unknown controller axis \"" + std::string(name) + "\"");
            script.At(frame, InputEvent::ControllerAxisMotion(0, *axis, value));
        } else if (action == "down" || action == "up") {
            const std::string_view name = in.Word("a controller button name");
            in.End();
            if (in.Failed()) return false;
            auto button = ControllerButtonFromName(name);
            if (!button) return in.Fail("unknown controller button \"" + std::string(name) + "\"");
            script.At(frame,
                      action == "down" ? InputEvent::ControllerDown(0, *button) : InputEvent::ControllerUp(0, *button));
        } else {
            return in.Fail("pad takes axis, down or up, not \"" + std::string(action) + "\"");
        }
    } else if (command == "quit") {
        in.End();
        if (!in.Failed()) script.Quit(frame);
    } else if (!in.Failed()) {
        return in.Fail("unknown command \"" + std::string(command) + "\"");
    }
    return !in.Failed();
}

} // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string_view sourceName) {
    ScriptedInput script;
    int lineNumber = 0;
    bool ok = true;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        LineReader reader(std::move(words), sourceName, lineNumber);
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
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        Log::Error("Cannot read input script \"" + path + "\"");
        return std::nullopt;
    }
    return Parse(text.str(), path);
}

} // namespace Engine
