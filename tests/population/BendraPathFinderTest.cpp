/*
 * Checks route finding over the control points of splines, along with the helpers it relies on.
 * GetPath takes the control points nearest to the start and the end, walks between them along
 * splines and across connections, and drops points that nearly coincide. The helpers read an index
 * from a point's name and find its neighbours, and a selector component decides where a spline
 * controller goes at a connection. Many results are checked through the captured log, so the
 * number and wording of messages count as behaviour here.
 */
#include "population/BendraPathFinder.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineConnection.h"
#include "platform/spline/SplineController.h"
#include "population/BendraHelper.h"
#include "population/TarvikBendraConnection.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvik;
using Engine::ControlPoint;
using Engine::Spline;
using Engine::Vector3;

namespace {

class BendraPathFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The captured log is shared by all tests, so it is emptied here; otherwise the exact
        // counts below would include earlier messages.
        Engine::Log::SetEcho(false);
        Engine::Log::ClearCapture();
    }
    Engine::Scene scene{"Splines"};

    Spline* MakeSpline(const std::string& name, const std::vector<Vector3>& points, bool closed = false) {
        auto* spline = scene.CreateGameObject(name)->AddComponent<Spline>();
        spline->SetClosed(closed);
        // The points get the names CP0, CP1 and so on in the order given, and the expected routes
        // are written with those names.
        spline->AddPoints(points, Engine::SplineSpace::World);
        return spline;
    }

    // "CP0@Road CP1@Road ..." for a route.
    static std::string Names(const std::vector<ControlPoint*>& route) {
        std::string names;
        for (const ControlPoint* point : route)
            names += (names.empty() ? "" : " ") + point->Name() + "@" + point->GetSpline()->Name();
        return names;
    }
};

TEST_F(BendraPathFinderTest, RouteCrossesAConnectionAndKeepsTheSharedPositionOnce) {
    Spline* road = MakeSpline("Road", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Spline* lane = MakeSpline("Lane", {{20, 0, 0}, {20, 0, 10}, {20, 0, 20}});
    Engine::SplineConnection::Connect({road->GetPoint(2), lane->GetPoint(0)}, true, false);

    // The start is nearest to CP0 of Road and the end to CP2 of Lane. CP0 of Lane lies at (20, 0,
    // 0) just like CP2 of Road, so the later of the two is dropped from the route.
    auto route = BendraPathFinder::GetPath({-1, 0, 0}, {21, 0, 21}, {road, lane});
    EXPECT_EQ(Names(route), "CP0@Road CP1@Road CP2@Road CP1@Lane CP2@Lane");
    EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Info, "Removed CP0 because it's too close to CP2"), 1);
    // The removal is the only message; a route that is found gives no warning. This has to be read
    // before the next search.
    EXPECT_EQ(Engine::Log::Captured().size(), 1u);

    // The same connection into a spline left out of the search is passed over.
    EXPECT_EQ(Names(BendraPathFinder::GetPath({-1, 0, 0}, {21, 0, 21}, {road})), "CP0@Road CP1@Road CP2@Road");
}

TEST_F(BendraPathFinderTest, ClosedSplineWrapsWhenThatIsShorter) {
    Spline* ring = MakeSpline("Ring", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {5, 0, 15}, {0, 0, 10}}, true);
    // Across the closing segment CP4 is 10 away from CP0; the other way round is 10 + 10 + 7.07 +
    // 7.07, about 34.
    EXPECT_EQ(Names(BendraPathFinder::GetPath({0, 0, 0}, {0, 0, 10}, {ring})), "CP0@Ring CP4@Ring");
    ring->SetClosed(false);
    EXPECT_EQ(Names(BendraPathFinder::GetPath({0, 0, 0}, {0, 0, 10}, {ring})),
              "CP0@Ring CP1@Ring CP2@Ring CP3@Ring CP4@Ring");
    // An open spline has no neighbour before its first point or after its last, and the helpers
    // answer null there.
    EXPECT_EQ(BendraHelper::PreviousControlPoint(*ring->GetPoint(0)), nullptr);
    EXPECT_EQ(BendraHelper::NextControlPoint(*ring->GetPoint(4)), nullptr);
    // Both ends are nearest to CP0, at distance 1, and a route that starts and ends at the same
    // point holds it once.
    EXPECT_EQ(Names(BendraPathFinder::GetPath({1, 0, 0}, {-1, 0, 0}, {ring})), "CP0@Ring");
}

TEST_F(BendraPathFinderTest, NoRouteWarns) {
    Spline* one = MakeSpline("One", {{0, 0, 0}, {10, 0, 0}});
    Spline* two = MakeSpline("Two", {{50, 0, 0}, {60, 0, 0}});
    Spline* bare = MakeSpline("Bare", {});
    struct Case {
        const char* Name;
        std::vector<Spline*> Splines;
    };
    // Two splines without a connection, a spline without points and an empty search list all end
    // alike: an empty route and one warning.
    for (const Case& c : {Case{"apart", {one, two}}, Case{"no points", {bare}}, Case{"no splines", {}}}) {
        Engine::Log::ClearCapture();
        EXPECT_TRUE(BendraPathFinder::GetPath({0, 0, 0}, {60, 0, 0}, c.Splines).empty()) << c.Name;
        EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Warning, "Yol bulunamadı."), 1) << c.Name;
    }
}

TEST_F(BendraPathFinderTest, RemoveClosePairDropsAnyLaterPointNearAnEarlierOne) {
    // CP2 and CP5 lie 0.005 and 0.009 from CP0, and CP3 lies 0.001 from CP1. None of these pairs
    // are neighbours in the list, so comparing adjacent points alone would miss them.
    Spline* s = MakeSpline("S", {{0, 0, 0}, {5, 0, 0}, {0.005f, 0, 0}, {5, 0, 0.001f}, {9, 0, 0}, {0, 0, 0.009f}});
    // This is a copy of the pointers, so dropping entries from it leaves the spline's own list as
    // it was.
    std::vector<ControlPoint*> list = s->Points();
    BendraPathFinder::RemoveClosePair(list);
    EXPECT_EQ(Names(list), "CP0@S CP1@S CP4@S");
    std::vector<std::string> lines;
    for (const auto& line : Engine::Log::Captured())
        lines.push_back(line.Text);
    // The order shows the passes: everything near CP0 goes first, and only then is CP1 compared
    // with the points after it.
    EXPECT_EQ(lines, (std::vector<std::string>{"Removed CP2 because it's too close to CP0",
                                               "Removed CP5 because it's too close to CP0",
                                               "Removed CP3 because it's too close to CP1"}));
}

TEST_F(BendraPathFinderTest, IndexComesFromTheName) {
    Spline* s = MakeSpline("S", {{0, 0, 0}});
    ControlPoint* point = s->GetPoint(0);
    struct Case {
        const char* Name;
        int Index;
    };
    // The text after the first "CP", up to a second one if there is one, has to be a whole
    // integer, with spaces around it and a single sign allowed. Anything else gives 0, including a
    // fraction or a number too large for an int, so 0 does not prove that the name held a zero.
    for (const Case& c :
         {Case{"CP0007", 7}, Case{"CPabc", 0}, Case{"CP 3 ", 3}, Case{"CP-2", -2}, Case{"CP+4", 4}, Case{"CP+-4", 0},
          Case{"Point", 0}, Case{"CP", 0}, Case{"xCP5CP9", 5}, Case{"CP1.5", 0}, Case{"CP99999999999", 0}}) {
        point->gameObject()->SetName(c.Name);
        EXPECT_EQ(BendraHelper::GetIndex(*point), c.Index) << c.Name;
    }
}

// A gap left by a destroyed point or a renamed point would make the name's index address another point (or
// none): the point's real place is used, with one warning per point.
TEST_F(BendraPathFinderTest, NeighboursFollowTheRealPlaceWhenTheNameMisleads) {
    Spline* s = MakeSpline("S", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The points left are CP0, CP2 and CP3 at places 0, 1 and 2; they keep their names, so from
    // here name and place disagree.
    scene.DestroyImmediate(s->GetPoint(1)->gameObject());
    ControlPoint* cp2 = s->GetPoint(1);
    ASSERT_EQ(cp2->Name(), "CP2");
    // Going by the name, index 2, the previous point would be place 1, which is CP2 itself, and
    // the next would be place 3, which does not exist.
    EXPECT_EQ(BendraHelper::PreviousControlPoint(*cp2), s->GetPoint(0));
    EXPECT_EQ(BendraHelper::NextControlPoint(*cp2), s->GetPoint(2));
    s->GetPoint(2)->gameObject()->SetName("Corner");
    // "Corner" reads as index 0, which would make CP2 its next point; its real place is the last,
    // so there is none.
    EXPECT_EQ(BendraHelper::NextControlPoint(*s->GetPoint(2)), nullptr);
    EXPECT_EQ(BendraHelper::PreviousControlPoint(*s->GetPoint(2)), cp2);
    int warnings = 0;
    for (const auto& line : Engine::Log::Captured())
        warnings += line.Level == Engine::LogLevel::Warning;
    // Four lookups on two misnamed points give two warnings, not four.
    EXPECT_EQ(warnings, 2);
}

TEST_F(BendraPathFinderTest, ConnectionSelectorTakesTheLastPointWhateverTheCurrent) {
    Spline* a = MakeSpline("A", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    Spline* b = MakeSpline("B", {{5, 0, 0}, {5, 0, 5}});
    auto* connection = Engine::SplineConnection::Connect({a->GetPoint(1), b->GetPoint(0)}, true, false);
    auto* selector = scene.CreateGameObject("Selector")->AddComponent<TarvikBendraConnection>();
    // The selector is given no controller here; its answer depends on the connection and, when
    // that is empty, on the current point.
    EXPECT_EQ(selector->SelectConnectedControlPoint(nullptr, connection, a->GetPoint(1)), b->GetPoint(0));
    EXPECT_EQ(selector->SelectConnectedControlPoint(nullptr, connection, b->GetPoint(0)), b->GetPoint(0));
    // Each selection logs the connection once, which lets the count show how often the selector
    // was asked.
    EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Info, connection->ToString() + ", "), 2);

    // A controller that names the selector moves over to the other spline at the connection.
    auto* unit = scene.CreateGameObject("Unit")->AddComponent<Engine::SplineController>();
    unit->Selector = selector;
    unit->SetSpline(a);
    // The connection sits at CP1, 5 along A, so advancing by 6 passes it and the selector is asked
    // exactly once more.
    unit->Advance(6);
    EXPECT_EQ(unit->GetSpline(), b);
    EXPECT_EQ(Engine::Log::Count(Engine::LogLevel::Info, connection->ToString() + ", "), 3);

    connection->Remove(a->GetPoint(1));
    connection->Remove(b->GetPoint(0));
    // With no points left in the connection there is no last one to take, so the current point
    // comes back.
    EXPECT_EQ(selector->SelectConnectedControlPoint(nullptr, connection, a->GetPoint(1)), a->GetPoint(1));
}

} // namespace
