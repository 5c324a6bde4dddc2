#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

/// The running application: the platform it believes it runs on, its identifier, frame rate and quit.
class Application {
public:
    static RuntimePlatform Platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }
    /// True on Android and iPhone.
    static bool IsMobile() { return _platform == RuntimePlatform::Android || _platform == RuntimePlatform::IPhone; }
    /// "android", "iphone" or "desktop" to a platform; nullopt-like false when unknown.
    static bool ParsePlatform(std::string_view text, RuntimePlatform& platform);

    /// The application identifier, reverse-domain form.
    static const std::string& Identifier() { return _identifier; }
    static void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    /// Frames per second the window aims at; -1 means the display's own rate.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Asks the running loop to quit after the current frame (the quit sequence runs then).
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

    /// Asks the window for a picture of the current frame, written as PNG once the frame is drawn. A run without
    /// a window takes no pictures.
    static void RequestScreenshot(std::string file) { _screenshots.push_back(std::move(file)); }
    /// The pictures asked for since the last call, oldest first; the window calls this after each frame.
    static std::vector<std::string> TakeScreenshotRequests() { return std::exchange(_screenshots, {}); }

    /// Opens a link with the desktop's opener, without a shell. Only http, https and market links are opened.
    /// Starts the opener and returns at once (it is reaped when it ends); returns false, with an error line,
    /// when the link is refused or the opener cannot be started.
    static bool OpenURL(std::string_view url);
    /// Replaces how links are opened (tests record them, runs without a window log them).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener) { _opener = std::move(opener); }

private:
    static inline RuntimePlatform _platform = RuntimePlatform::Desktop;
    static inline std::string _identifier = "com.tarvik.islands";
    static inline int _targetFrameRate = -1;
    static inline bool _quitRequested = false;
    static inline std::function<bool(const std::string&)> _opener;
    static inline std::vector<std::string> _screenshots;
};

} // namespace Engine
