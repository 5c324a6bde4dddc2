/*
 * Finds a control point's neighbours by working out its index and stepping one place either way.
 * The index is read from the point's name and checked against the spline; the point's real place
 * is used only when the spline does not hold this point there. Both neighbour functions share that
 * lookup and wrap at the ends only on a closed spline.
 */
#include "population/BendraHelper.h"

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik::BendraHelper {

namespace {

// A whole number with optional surrounding white space and one leading sign; 0 for anything else.
int ParseWhole(std::string_view text) {
    // std::isspace is undefined for negative char values, hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so the plus is taken off by hand. "+-5" has to
    // be refused separately, since the remaining "-5" would parse.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses as 12 but stops before the end, and a number too large for int reports an
    // error; both give 0.
    return (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

// The point's index in its spline's list: the name's index when it addresses this point, else its real place.
int PlaceOf(const Engine::ControlPoint& coming, const Engine::Spline& spline) {
    const int named = GetIndex(coming);
    if (spline.GetPoint(named) == &coming) return named;
    // The list outlives the call so that a point is warned about once; entries of destroyed points
    // are dropped first.
    static std::vector<Engine::Ref<Engine::ControlPoint>> warned;
    std::erase_if(warned, [](const auto& point) { return !point; });
    if (std::find(warned.begin(), warned.end(), &coming) == warned.end()) {
        warned.emplace_back(const_cast<Engine::ControlPoint*>(&coming));
        Engine::Log::Warning("Control point " + coming.Name() + " of " + spline.Name() + " is at place " +
                             std::to_string(coming.Index()) + ", not at the index its name gives; its place is used");
    }
    return coming.Index();
}

} // namespace

int GetIndex(const Engine::ControlPoint& coming) {
    const std::string& name = coming.Name();
    const std::size_t first = name.find("CP");
    if (first == std::string::npos) return 0;
    const std::size_t begin = first + 2;
    const std::size_t second = name.find("CP", begin);
    // "CP0012" gives 12, and "CP3 CP7" reads "3 " and gives 3. Without a second "CP" the length is
    // npos, which takes the rest of the name.
    return ParseWhole(std::string_view(name).substr(begin, second == std::string::npos ? second : second - begin));
}

Engine::ControlPoint* PreviousControlPoint(const Engine::ControlPoint& coming) {
    const Engine::Spline* spline = coming.GetSpline();
    if (!spline) return nullptr;
    const int index = PlaceOf(coming, *spline);
    if (index < 0) return nullptr;
    // On a closed spline with a single point, that point is its own neighbour.
    if (index == 0) return spline->Closed() ? spline->GetPoint(spline->PointCount() - 1) : nullptr;
    return spline->GetPoint(index - 1);
}

Engine::ControlPoint* NextControlPoint(const Engine::ControlPoint& coming) {
    const Engine::Spline* spline = coming.GetSpline();
    if (!spline) return nullptr;
    const int index = PlaceOf(coming, *spline);
    if (index < 0) return nullptr;
    if (index + 1 != spline->PointCount()) return spline->GetPoint(index + 1);
    return spline->Closed() ? spline->GetPoint(0) : nullptr;
}

} // namespace Tarvik::BendraHelper
