#include "arc_polygons.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// An area with its analytic depth: positive inside, 0 on the boundary and negative outside.
struct Shape {
    const char* name;
    CVectorArray area;
    double (*depth)(CDPoint);
};

double StadiumDepth(CDPoint point) {
    return 500 - Distance(point, {std::clamp(point.x, 0.0, 2000.0), 0});
}

double LensDepth(CDPoint point) {
    return 500 - std::max(Distance(point, {0, 300}), Distance(point, {0, -300}));
}

/// A box with a slot from below, whose head is a half circle of radius 200 about (0, 0).
double ArchDepth(CDPoint point) {
    const double inBox = std::min(600 - std::abs(point.x), 400 - std::abs(point.y));
    return std::min(inBox, Distance(point, {0, std::min(point.y, 0.0)}) - 200);
}

/// A square of 1000 about the origin whose corners are rounded by 300.
double RoundedDepth(CDPoint point) {
    return 300 - Distance(point,
                          {std::clamp(point.x, -200.0, 200.0), std::clamp(point.y, -200.0, 200.0)});
}

std::vector<Shape> ShapesInBothOrientations() {
    CTwinVectorArray arch = OpenPath({{200, 0},
                                      {200, -400},
                                      {600, -400},
                                      {600, 400},
                                      {-600, 400},
                                      {-600, -400},
                                      {-200, -400},
                                      {-200, 0}});
    arch.Add(ShortArc({-200, 0}, {200, 0}, -200));
    const CVectorArray rounded{{0, -500, 2},    {500, -500, 300}, {500, -500, 2}, {500, 500, 300},
                               {500, 500, -2},  {-500, 500, 300}, {-500, 500, 2}, {-500, -500, 300},
                               {-500, -500, 2}, {0, -500, 300}};
    std::vector<Shape> shapes{{"stadium", Stadium(), StadiumDepth},
                              {"lens", Lens(), LensDepth},
                              {"arch", PolygonOf(arch), ArchDepth},
                              {"rounded", rounded, RoundedDepth}};
    for (Shape shape : std::vector(shapes)) {
        CRebarPlacing::InvertVectorArray(shape.area);
        shapes.push_back(shape);
    }
    return shapes;
}

CDPointArray Clipped(CDPointArray bar, CVectorArray area, BOOL inside, BOOL alongEdges = FALSE) {
    CRebarPlacing::GetLineXyByCrossVectorArrayArea(bar, area, inside, alongEdges);
    return bar;
}

CDPointArray HitsOf(CVector start, CVector end, CVectorArray area, BOOL skipEndHit = FALSE,
                    CLineInfoApp* road = nullptr) {
    CRebarPlacing engine;
    engine.m_pLineInfo = road;
    CDPointArray hits{{9, 9}};
    engine.GetXyMatchSegAndVectorArrayPolygon(start, end, area, hits, skipEndHit);
    return hits;
}

}  // namespace

TEST(AreaPointTest, AgreesWithTheAnalyticShapeBoundaryIncluded) {
    for (auto [name, area, depth] : ShapesInBothOrientations()) {
        for (double x = -700; x <= 2600; x += 20) {
            for (double y = -600; y <= 600; y += 20) {
                const double d = depth({x, y});
                ASSERT_EQ(CRebarPlacing::CheckXyByVectorArrayArea({x, y}, area, TRUE, TRUE),
                          d > -1e-9)
                    << name << " " << x << " " << y;
                ASSERT_EQ(CRebarPlacing::CheckXyByVectorArrayArea({x, y}, area, FALSE, FALSE),
                          d < 1e-9)
                    << name << " " << x << " " << y;
            }
        }
    }
}

TEST(AreaPointTest, IsNotMisledByVerticesOnItsRayOrByEdgesListedTwice) {
    CVectorArray notched =
        PolygonOf(ClosedPath({{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}}));
    const CDPoint ray = ToDPointFromDegree(3.34);
    EXPECT_TRUE(
        CRebarPlacing::CheckXyByVectorArrayArea(CDPoint(50, 40) - ray * 20, notched, TRUE, TRUE));
    EXPECT_FALSE(
        CRebarPlacing::CheckXyByVectorArrayArea(CDPoint(50, 40) - ray * 90, notched, TRUE, TRUE));

    EXPECT_TRUE(CRebarPlacing::CheckXyByPolygon(
        {2, 2}, {{0, 0}, {5, 0}, {5, 8}, {5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, TRUE));
    CVectorArray doubled = Square10();
    CRebarPlacing::InsertVector(doubled, 1, {10, 0}, {10, 10});
    EXPECT_TRUE(CRebarPlacing::CheckXyByVectorArrayArea({2, 2}, doubled, TRUE, TRUE));
}

TEST(AreaPointTest, TidiesTheAreaOnce) {
    CVectorArray area = Lens();
    CRebarPlacing::InsertVector(area, 1, {400, 0}, {400, 0});
    CVectorArray tidy = Lens();
    tidy.Add(tidy[0]);
    for (int call = 0; call < 2; ++call) {
        CDPointArray points{{0, 0}, {0, 900}, {400, 0}, {kNaN, 0}};
        CRebarPlacing::GetXyByVectorArrayArea(points, area, TRUE, FALSE);
        EXPECT_TRUE(AllNear(points, {{0, 0}}));
        EXPECT_TRUE(SamePolygon(area, tidy));
    }
}

TEST(AreaClip, InsideAndOutsidePiecesAddUpToTheBarAndLieOnTheirSides) {
    // On this grid bars run through vertices, along edges and chords, and touch arcs.
    std::vector<CDPoint> grid;
    for (const double x : {-700, -400, -200, 0, 200, 500, 600, 700, 2500}) {
        for (const double y : {-600, -500, -400, 0, 200, 400, 500}) grid.emplace_back(x, y);
    }
    for (const auto& [name, area, depth] : ShapesInBothOrientations()) {
        for (const CDPoint from : grid) {
            for (const CDPoint to : grid) {
                const auto where = [&, shape = name] {
                    return shape + testing::PrintToString(std::vector{from, to});
                };
                double total = 0;
                for (const BOOL inside : {TRUE, FALSE}) {
                    const CDPointArray pieces = Clipped({from, to}, area, inside);
                    ASSERT_EQ(pieces.GetSize() % 2, 0) << where();
                    for (int i = 0; i < pieces.GetSize(); i += 2) {
                        const CDPoint run = pieces[i + 1] - pieces[i];
                        total += run.GetDot(Direction(from, to));
                        for (const double share : {0.01, 0.3, 0.5, 0.7, 0.99}) {
                            const double d = depth(pieces[i] + run * share);
                            ASSERT_GT(inside ? d : -d, -1e-6) << where();
                        }
                    }
                }
                ASSERT_NEAR(total, Distance(from, to), 1e-6) << where();
            }
        }
    }
}

TEST(AreaClip, TreatsTheBoundaryAsInside) {
    const struct {
        const char* what;
        CDPoint from, to;
        std::vector<CDPoint> inside, outside;
    } cases[] = {
        {"grazing a vertex", {-5, 5}, {5, -5}, {}, {{-5, 5}, {5, -5}}},
        {"through the inner corner",
         {-1, 7},
         {7, -1},
         {{0, 6}, {6, 0}},
         {{-1, 7}, {0, 6}, {6, 0}, {7, -1}}},
        {"partly on an edge", {9, 3}, {-1, 3}, {{8, 3}, {0, 3}}, {{9, 3}, {8, 3}, {0, 3}, {-1, 3}}},
        {"a hair beside an edge",
         {-8, -1e-6},
         {16, -1e-6},
         {{0, -1e-6}, {8, -1e-6}},
         {{-8, -1e-6}, {0, -1e-6}, {8, -1e-6}, {16, -1e-6}}},
        {"of no length", {1, 1}, {1, 1}, {{1, 1}, {1, 1}}, {}},
    };
    const CVectorArray area = PolygonOf(LShape(8, 3));
    for (const auto& [what, from, to, inside, outside] : cases) {
        EXPECT_TRUE(AllNear(Clipped({from, to}, area, TRUE, TRUE), inside)) << what;
        EXPECT_TRUE(AllNear(Clipped({from, to}, area, FALSE, TRUE), outside)) << what;
    }
    EXPECT_TRUE(AllNear(Clipped({{9, 0}, {2, 0}}, area, TRUE, FALSE), {{8, 0}, {2, 0}}));
    EXPECT_TRUE(AllNear(Clipped({{9, 0}, {2, 0}}, area, TRUE, TRUE), {{2, 0}, {8, 0}}));
}

TEST(AreaClip, ClipsByACircleAsTheCircleClipDoes) {
    const CVectorArray circle{{10, 0, -1}, {-10, 0, 10}, {-10, 0, -1}, {10, 0, 10}};
    EXPECT_TRUE(AllNear(Clipped({{-20, 0}, {20, 0}}, circle, TRUE), {{10, 0}, {-10, 0}}));
}

TEST(AreaClip, SurvivesBadInput) {
    CVectorArray empty;
    CVectorArray square = Square10();
    CDPointArray lone{{5, 5}};
    EXPECT_FALSE(CRebarPlacing::CheckXyByVectorArrayArea({}, empty, FALSE, TRUE));
    EXPECT_FALSE(CRebarPlacing::GetLineXyByCrossVectorArrayArea(lone, square, TRUE, TRUE));
    EXPECT_TRUE(AllNear(lone, {{5, 5}}));
    EXPECT_TRUE(AllNear(Clipped({{0, 0}, {1, 1}}, empty, TRUE), {}));
    EXPECT_TRUE(AllNear(Clipped({{0, 0}, {1, 1}}, empty, FALSE), {{0, 0}, {1, 1}}));

    CDPointArray bars{{kNaN, 5}, {5, 5}, {5, 5}, {kInfinity, kInfinity}, {5, 5}, {15, 5}, {1, 1}};
    CRebarPlacing::GetLineArrayByCrossVectorArrayArea(bars, square, TRUE, FALSE);
    EXPECT_TRUE(AllNear(bars, {{5, 5}, {10, 5}}));
    EXPECT_EQ(Clipped({{-5, 5}, {15, 5}},
                      {{0, 0, -1}, {kNaN, 0, 5}, {0, 9, 2}, {9, 9, kNaN}, {9, 9}, {0, 0}}, TRUE)
                      .GetSize() %
                  2,
              0);
}

TEST(AreaClip, GivesABarTheSamePiecesWhereverItStandsAmongTheBars) {
    // A very long bar that runs almost along a far edge and stops short of it: rounding puts the
    // crossing of their lines onto the bar, 2e-5 before an upright edge that the bar does cross.
    const CDPoint farFrom(18320.997765954842, -2769.7178288117311);
    const CDPoint farTo(2701, 1239);
    const CDPoint start(-274551236.22240961, 70462790.188203722);
    const CDPoint end(2698.5935262990092, 1239.6175976713514);
    constexpr double kUpright = 2695.6610118150711;
    const CDPoint ring[] = {farFrom,          farTo,         {kUpright, 1190},
                            {kUpright, 3000}, {18321, 3000}, farFrom};
    CVectorArray area;
    for (std::size_t i = 0; i + 1 < std::size(ring); ++i) {
        area.Add(CVector(ring[i].x, ring[i].y, 0));
        area.Add(CVector(ring[i + 1].x, ring[i + 1].y, 0));
    }

    CDPointArray alone{start, end};
    CRebarPlacing::GetLineArrayByCrossVectorArrayArea(alone, area, TRUE, FALSE);
    ASSERT_EQ(alone.GetSize(), 2);
    EXPECT_NEAR(alone[0].x, kUpright, 5e-5);
    EXPECT_EQ(alone[1], end);

    CDPointArray many;
    for (int i = 0; i < 12; ++i) {
        many.Add(start);
        many.Add(end);
    }
    CRebarPlacing::GetLineArrayByCrossVectorArrayArea(many, area, TRUE, FALSE);
    ASSERT_EQ(many.GetSize(), 24);
    for (INT_PTR i = 0; i < many.GetSize(); i += 2) {
        SCOPED_TRACE(i / 2);
        EXPECT_EQ(many[i], alone[0]);
        EXPECT_EQ(many[i + 1], alone[1]);
    }
}

namespace {

/// Positive inside a rectangle, 0 on its sides and negative outside.
double RectangleDepth(CDPoint point, double left, double bottom, double right, double top) {
    return std::min({point.x - left, right - point.x, point.y - bottom, top - point.y});
}

/// A comb of 30 teeth, 20 wide and 30 apart, 300 high on a base 100 high, with a square hole
/// from (100, 20) to (160, 80) in the base: 128 edges, so that a level bar crosses 60 of them.
constexpr int kTeeth = 30;
constexpr double kTooth = 20;
constexpr double kGap = 30;
constexpr double kBase = 100;
constexpr double kTop = 400;
constexpr double kCombWidth = kTeeth * (kTooth + kGap) + kGap;

double ToothLeft(int tooth) { return kGap + tooth * (kTooth + kGap); }

double CombDepth(CDPoint point) {
    double depth = RectangleDepth(point, 0, 0, kCombWidth, kBase);
    // Each tooth reaches into the base, so that where they meet counts as inside.
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double left = ToothLeft(tooth);
        depth = std::max(depth, RectangleDepth(point, left, kBase - 1, left + kTooth, kTop));
    }
    return std::min(depth, -RectangleDepth(point, 100, 20, 160, 80));
}

/// How much of the bar lies inside the comb or on its boundary: between the places where the bar
/// meets the lines of the comb's sides, each stretch lies wholly on one side.
double LengthInside(CDPoint from, CDPoint to) {
    std::vector<double> xs{0, kCombWidth, 100, 160};
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        xs.push_back(ToothLeft(tooth));
        xs.push_back(ToothLeft(tooth) + kTooth);
    }
    std::vector<double> places{0, 1};
    const CDPoint run = to - from;
    for (const double x : xs) {
        if (run.x != 0) places.push_back((x - from.x) / run.x);
    }
    for (const double y : {0.0, 20.0, 80.0, kBase - 1, kBase, kTop}) {
        if (run.y != 0) places.push_back((y - from.y) / run.y);
    }
    std::erase_if(places, [](double place) { return place < 0 || place > 1; });
    std::ranges::sort(places);
    double inside = 0;
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        if (CombDepth(from + run * ((places[i] + places[i + 1]) / 2)) > -1e-9)
            inside += places[i + 1] - places[i];
    }
    return inside * run.GetLength();
}

CTwinVectorArray CombOutline() {
    std::vector<CDPoint> corners{{0, 0}, {kCombWidth, 0}, {kCombWidth, kBase}};
    for (int tooth = kTeeth - 1; tooth >= 0; --tooth) {
        const double left = ToothLeft(tooth);
        for (const CDPoint corner : {CDPoint(left + kTooth, kBase), CDPoint(left + kTooth, kTop),
                                     CDPoint(left, kTop), CDPoint(left, kBase)})
            corners.push_back(corner);
    }
    corners.emplace_back(0, kBase);
    CTwinVectorArray comb = ClosedPath(corners);
    comb.AddAll(ClosedPath({{100, 20}, {100, 80}, {160, 80}, {160, 20}}));
    return comb;
}

}  // namespace

TEST(AreaClip, TellsTheSidesAlongBarsThatCrossManyEdges) {
    // Bars across the teeth, along their tops and sides, through their corners and the hole's, and
    // slanted across them.
    std::vector<CDPoint> grid;
    for (const double x : {-50.0, 0.0, 40.0, 100.0, 160.0, 755.0, kCombWidth}) {
        for (const double y : {-20.0, 20.0, 50.0, 100.0, 250.0, 400.0}) grid.emplace_back(x, y);
    }
    // A side listed twice, or the hole traced again a hair off, is crossed twice at one place,
    // which a point test counts once: the sides of the stretches do not alternate there.
    const CTwinVectorArray comb = CombOutline();
    CTwinVectorArray twiceListed = comb;
    twiceListed.InsertAt(7, comb[7]);
    CTwinVectorArray tracedAgain = comb;
    constexpr double kHair = 1e-5;
    tracedAgain.AddAll(
        ClosedPath({{100 + kHair, 20}, {100 + kHair, 80}, {160 + kHair, 80}, {160 + kHair, 20}}));
    std::vector<std::pair<CVectorArray, double>> areas{
        {PolygonOf(comb), 1e-6}, {PolygonOf(twiceListed), 1e-6}, {PolygonOf(tracedAgain), 1e-4}};
    for (std::size_t i = 0; i < 3; ++i) {
        areas.push_back(areas[i]);
        CRebarPlacing::InvertVectorArray(areas.back().first);
    }
    for (const auto& [area, tolerance] : areas) {
        for (const BOOL inside : {TRUE, FALSE}) {
            CDPointArray all;
            CDPointArray allPieces;
            for (std::size_t first = 0; first < grid.size(); ++first) {
                for (std::size_t second = first + 1; second < grid.size(); ++second) {
                    const CDPoint from = grid[first];
                    const CDPoint to = grid[second];
                    const auto where = [&] {
                        return testing::PrintToString(std::vector{from, to}) +
                               (inside ? " inside " : " outside ") + std::to_string(area.GetSize());
                    };
                    const CDPointArray pieces = Clipped({from, to}, area, inside);
                    ASSERT_EQ(pieces.GetSize() % 2, 0) << where();
                    double length = 0;
                    for (int i = 0; i < pieces.GetSize(); i += 2) {
                        const CDPoint run = pieces[i + 1] - pieces[i];
                        length += run.GetLength();
                        for (const double share : {0.01, 0.3, 0.5, 0.7, 0.99}) {
                            const double depth = CombDepth(pieces[i] + run * share);
                            ASSERT_GT(inside ? depth : -depth, -tolerance) << where();
                        }
                    }
                    const double expected = LengthInside(from, to);
                    ASSERT_NEAR(length, inside ? expected : Distance(from, to) - expected,
                                tolerance)
                        << where();
                    all.Add(from);
                    all.Add(to);
                    allPieces.AddAll(pieces);
                }
            }
            // All at once, as a slab's bars are, each bar gets the pieces it gets alone.
            CVectorArray copy = area;
            CRebarPlacing::GetLineArrayByCrossVectorArrayArea(all, copy, inside, FALSE);
            ASSERT_EQ(all.GetSize(), allPieces.GetSize());
            for (int i = 0; i < all.GetSize(); ++i) ASSERT_EQ(all[i], allPieces[i]) << i;
        }
    }
}

TEST(AreaClip, KeepsWhatRunsAHairBesideATeethSideAsOnTheBoundary) {
    // A hair beside a long edge, within the tolerance yet clear of rounding, a point counts as on
    // the boundary: a bar down beside a tooth keeps the tooth's side, 300, and its 50 in the base,
    // whichever side of the tooth's side it runs.
    constexpr double kHair = 1e-4;
    const double toothSide = ToothLeft(3);
    const CVectorArray comb = PolygonOf(CombOutline());
    for (const double x : {toothSide - kHair, toothSide + kHair}) {
        SCOPED_TRACE(x);
        const CDPoint from(x, 500);
        const CDPoint to(x, 50);
        for (const BOOL inside : {TRUE, FALSE}) {
            double kept = 0;
            const CDPointArray pieces = Clipped({from, to}, comb, inside);
            for (int i = 0; i + 1 < pieces.GetSize(); i += 2)
                kept += Distance(pieces[i], pieces[i + 1]);
            const double onOrIn = (kTop - kBase) + (kBase - 50);
            EXPECT_NEAR(kept, inside ? onOrIn : Distance(from, to) - onOrIn, 1e-3);
        }
    }
}

namespace {

/// A convex polygon of 400 corners on a circle of radius 5000 about (2000, 1000), so that bars
/// of any direction meet few of its many edges.
constexpr int kCorners = 400;
constexpr double kCircleRadius = 5000;
const CDPoint kCircleCentre(2000, 1000);

CDPoint CornerOf(int corner) {
    const double angle = 2 * std::numbers::pi * corner / kCorners;
    return kCircleCentre + CDPoint(std::cos(angle), std::sin(angle)) * kCircleRadius;
}

/// How much of the bar lies inside the convex polygon or on its boundary: the bar is cut down by
/// each edge's half plane in turn.
double LengthInsideCorners(CDPoint from, CDPoint to) {
    double first = 0;
    double last = 1;
    const CDPoint run = to - from;
    for (int corner = 0; corner < kCorners; ++corner) {
        const CDPoint start = CornerOf(corner);
        const CDPoint side = CornerOf(corner + 1) - start;
        // Positive on the inner side, left of the counter-clockwise edge.
        const double atFrom = side.GetCrossProduct(from - start);
        const double rise = side.GetCrossProduct(run);
        // A bar along the edge, within rounding, runs on the boundary.
        if (std::abs(rise) <= 1e-12 * side.GetLength() * run.GetLength()) {
            if (atFrom < -1e-9 * side.GetLength()) return 0;
            continue;
        }
        const double place = -atFrom / rise;
        if (rise > 0) first = std::max(first, place);
        if (rise < 0) last = std::min(last, place);
    }
    return std::max(0.0, last - first) * run.GetLength();
}

/// Each bar clipped alone, so that the area is asked too little to sort its edges.
CDPointArray ClippedOneByOne(const CDPointArray& bars, const CVectorArray& area, BOOL inside) {
    CDPointArray pieces;
    for (int i = 0; i + 1 < bars.GetSize(); i += 2) {
        CDPointArray bar{bars[i], bars[i + 1]};
        CVectorArray copy = area;
        CRebarPlacing::GetLineArrayByCrossVectorArrayArea(bar, copy, inside, FALSE);
        pieces.AddAll(bar);
    }
    return pieces;
}

}  // namespace

TEST(AreaClip, GivesBarsOfAnyDirectionOverManyEdgesThePiecesThatEachGetsAlone) {
    // Once an area has been asked enough, a bar meets only the edges near it. Bars through the
    // corners, along the edges, stopping a hair short of them or touching a corner from outside
    // must still meet every edge that they touch, and bars far longer than the area, or too large
    // to be sorted, still get their pieces.
    std::uint64_t state = 26;
    const auto random = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    // Within the tolerance beside a corner, a bar counts as on the boundary there.
    struct Family {
        const char* what;
        double tolerance;
        std::vector<std::pair<CDPoint, CDPoint>> bars;
    };
    std::vector<Family> families{{"random directions", 1e-6, {}},
                                 {"through two corners", 1e-6, {}},
                                 {"along an edge", 1e-6, {}},
                                 {"a hair short of an edge", 1e-6, {}},
                                 {"touching a corner from outside", 1e-6, {}},
                                 {"a hair beside a corner, outside", 1e-2, {}},
                                 {"far longer than the area", 1e-6, {}}};
    for (int i = 0; i < 300; ++i) {
        const CDPoint along = ToDPointFromDegree(360 * random());
        const CDPoint middle = kCircleCentre + along.Rotate90() * (random() - 0.5) * 12000;
        families[0].bars.emplace_back(middle - along * 7000, middle + along * 7000);
    }
    for (int corner = 0; corner < kCorners; corner += 7) {
        const CDPoint start = CornerOf(corner);
        const CDPoint end = CornerOf(corner + 1);
        const CDPoint other = CornerOf(corner * 3 + 100);
        families[1].bars.emplace_back(start - (other - start) * 0.1, other + (other - start) * 0.1);
        families[2].bars.emplace_back(start - (end - start) * 0.5, end + (end - start) * 0.5);
        // From well inside, stopping 1e-4 before the middle of the edge.
        const CDPoint edgeMiddle = Midpoint(start, end);
        const CDPoint inward = Direction(edgeMiddle, kCircleCentre);
        families[3].bars.emplace_back(edgeMiddle + inward.Rotate90() * 3000 + inward * 3000,
                                      edgeMiddle + inward * 1e-4);
        // Along the tangent at the corner, which meets the polygon there alone.
        const CDPoint tangent = Direction(kCircleCentre, start).Rotate90();
        families[4].bars.emplace_back(start - tangent * 4000, start + tangent * 4000);
        const CDPoint beside = Direction(kCircleCentre, start) * 1e-4;
        families[5].bars.emplace_back(start + beside - tangent * 4000,
                                      start + beside + tangent * 4000);
        families[6].bars.emplace_back(start - (other - start) * 1e5, other + (other - start) * 1e5);
    }

    std::vector<CDPoint> corners;
    for (int corner = 0; corner < kCorners; ++corner) corners.push_back(CornerOf(corner));
    const CVectorArray area = PolygonOf(ClosedPath(corners));
    CDPointArray all;
    for (const auto& [what, tolerance, bars] : families) {
        SCOPED_TRACE(what);
        for (const auto& [from, to] : bars) {
            double kept = 0;
            const CDPointArray pieces = ClippedOneByOne({from, to}, area, TRUE);
            for (int i = 0; i + 1 < pieces.GetSize(); i += 2)
                kept += Distance(pieces[i], pieces[i + 1]);
            ASSERT_NEAR(kept, LengthInsideCorners(from, to), 1e-6 * Distance(from, to) + tolerance)
                << testing::PrintToString(std::vector{from, to});
            all.Add(from);
            all.Add(to);
        }
    }
    for (const CDPoint odd :
         {CDPoint(1e150, 3000), CDPoint(-1e150, 3001), CDPoint(kNaN, 0), CDPoint(4000, 4000)})
        all.Add(odd);

    for (const BOOL inside : {TRUE, FALSE}) {
        const CDPointArray alone = ClippedOneByOne(all, area, inside);
        CDPointArray together = all;
        CVectorArray copy = area;
        CRebarPlacing::GetLineArrayByCrossVectorArrayArea(together, copy, inside, FALSE);
        ASSERT_EQ(together.GetSize(), alone.GetSize());
        for (int i = 0; i < alone.GetSize(); ++i) {
            // NaN is never equal to itself; the same bits are.
            const CDPoint expected = alone[i];
            const CDPoint actual = together[i];
            ASSERT_EQ(std::memcmp(&actual, &expected, sizeof(CDPoint)), 0) << i;
        }
    }
}

TEST(AreaClip, GivesArcsOverManyEdgesThePiecesThatEachGetsAlone) {
    // Arcs meet only the edges near their own boxes once the area has been asked enough: arcs
    // across the polygon, from its corners, and along its circle a hair inside and outside.
    std::vector<CDPoint> corners;
    for (int corner = 0; corner < kCorners; ++corner) corners.push_back(CornerOf(corner));
    const CTwinVectorArray area = ClosedPath(corners);
    CTwinVectorArray arcs;
    for (int corner = 0; corner < kCorners; corner += 9) {
        const CDPoint start = CornerOf(corner);
        const CDPoint other = CornerOf(corner * 5 + 37);
        arcs.Add(ShortArc(start * 1.1 - kCircleCentre * 0.1, other, 0.6 * Distance(start, other)));
        arcs.Add(ShortArc(other, start, -0.8 * Distance(start, other)));
        for (const double radius : {kCircleRadius - 1e-3, kCircleRadius + 1e-3}) {
            const CDPoint from = kCircleCentre + Direction(kCircleCentre, start) * radius;
            const CDPoint to =
                kCircleCentre + Direction(kCircleCentre, CornerOf(corner + 3)) * radius;
            arcs.Add(ShortArc(from, to, radius));
        }
    }
    for (const BOOL inside : {TRUE, FALSE}) {
        CTwinVectorArray together = arcs;
        CTwinVectorArray areaCopy = area;
        CRebarPlacing().GetTvArrayByCrossTvArrayArea(together, areaCopy, inside, FALSE, FALSE);
        CTwinVectorArray alone;
        for (const CTwinVector& arc : arcs) {
            CTwinVectorArray pieces;
            pieces.Add(arc);
            areaCopy = area;
            CRebarPlacing().GetTvArrayByCrossTvArrayArea(pieces, areaCopy, inside, FALSE, FALSE);
            alone.AddAll(pieces);
        }
        ASSERT_EQ(together.GetSize(), alone.GetSize());
        for (int i = 0; i < alone.GetSize(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(together[i].m_v1, alone[i].m_v1);
            EXPECT_EQ(together[i].m_v2, alone[i].m_v2);
        }
    }
}

namespace {

/// The comb, its teeth ending in arcs: by turns half circles, and arcs of radius 20 bulging out of
/// the tooth and into it; that of tooth 7 so flat that it bulges by 5e-8.
CTwinVectorArray ArcComb() {
    CTwinVectorArray comb = CombOutline();
    for (CTwinVector& element : comb) {
        const CDPoint from = element.m_v1;
        const CDPoint to = element.m_v2;
        if (from.y != kTop || to.y != kTop) continue;
        const int tooth = static_cast<int>(std::lround((to.x - kGap) / (kTooth + kGap)));
        // The top runs from right to left, so a counter-clockwise arc bulges up.
        double radius = tooth % 3 == 0 ? kTooth / 2 : tooth % 3 == 1 ? 20 : -20;
        if (tooth == 7) radius = 1e9;
        element = ShortArc(from, to, radius);
    }
    return comb;
}

/// The circle of an arc element, and whether a point of it lies in the arc's span.
struct ElementArc {
    explicit ElementArc(const CTwinVector& element)
        : radius(std::abs(element.m_v2.z)),
          centre(CRebarPlacing::GetXyCircleCenter(element.m_v1, element.m_v2, element.m_v2.z,
                                                  element.m_v1.z == -1)),
          first((CDPoint(element.m_v1) - centre).GetAngleDegree()),
          last((CDPoint(element.m_v2) - centre).GetAngleDegree()) {
        if (element.m_v2.z < 0) std::swap(first, last);
        if (first > last) last += 360;
    }
    bool Spans(CDPoint onCircle) const {
        const double degrees = (onCircle - centre).GetAngleDegree();
        return (first <= degrees && degrees <= last) ||
               (first <= degrees + 360 && degrees + 360 <= last);
    }

    double radius;
    CDPoint centre;
    double first;
    double last;
};

/// Whether a point test's ray from `point`, at 3.34 degrees, meets the elements an odd number of
/// times, meetings within 5e-5 of one another counted once. Nothing where the point lies within
/// 1e-3 of an element, or the ray passes that near an element's end or the touch of an arc's
/// circle, where rounding decides.
std::optional<bool> RayMeetsOddly(CDPoint point, const CTwinVectorArray& outline) {
    constexpr double kClear = 1e-3;
    const CDPoint ray = ToDPointFromDegree(3.34);
    std::vector<double> meetings;
    for (const CTwinVector& element : outline) {
        const CDPoint from = element.m_v1;
        const CDPoint to = element.m_v2;
        for (const CDPoint end : {from, to}) {
            const CDPoint towards = end - point;
            if (towards.GetDot(ray) > -kClear && std::abs(ray.GetCrossProduct(towards)) < kClear)
                return std::nullopt;
        }
        if (element.m_v1.z == 0) {
            const CDPoint run = to - from;
            const double along = run.GetDot(point - from) / run.GetDot(run);
            if (Distance(point, from + run * std::clamp(along, 0.0, 1.0)) < kClear)
                return std::nullopt;
            const double sine = ray.GetCrossProduct(run);
            if (sine == 0) continue;
            const double onRay = (from - point).GetCrossProduct(run) / sine;
            const double onEdge = (from - point).GetCrossProduct(ray) / sine;
            if (onRay > 0 && onEdge > 0 && onEdge < 1) meetings.push_back(onRay);
            continue;
        }
        const ElementArc arc(element);
        const double radius = arc.radius;
        const CDPoint centre = arc.centre;
        const auto inSpan = [&](CDPoint onCircle) { return arc.Spans(onCircle); };
        if (std::abs(Distance(point, centre) - radius) < kClear && inSpan(point))
            return std::nullopt;
        const double foot = ray.GetDot(centre - point);
        const double across = std::abs(ray.GetCrossProduct(centre - point));
        if (std::abs(across - radius) < kClear) return std::nullopt;
        if (across > radius) continue;
        const double half = std::sqrt((radius - across) * (radius + across));
        for (const double onRay : {foot - half, foot + half}) {
            if (onRay > 0 && inSpan(point + ray * onRay)) meetings.push_back(onRay);
        }
    }
    std::ranges::sort(meetings);
    std::size_t count = 0;
    for (std::size_t i = 0; i < meetings.size(); ++i) {
        if (i == 0 || meetings[i] - meetings[i - 1] > 5e-5) ++count;
    }
    return count % 2 == 1;
}

/// Where along the bar it meets the elements, or passes within 2e-3 of an element's end or of
/// touching an arc's circle, each with whether it does the latter, where rounding decides how the
/// bar is cut. Ordered along the bar, from its start to its end.
std::vector<std::pair<double, bool>> MeetingsAlong(CDPoint from, CDPoint to,
                                                   const CTwinVectorArray& outline) {
    constexpr double kNear = 2e-3;
    const double length = Distance(from, to);
    const CDPoint heading = (to - from) / length;
    std::vector<std::pair<double, bool>> meetings{{0, false}, {length, false}};
    for (const CTwinVector& element : outline) {
        for (const CDPoint end : {CDPoint(element.m_v1), CDPoint(element.m_v2)}) {
            if (std::abs(heading.GetCrossProduct(end - from)) < kNear)
                meetings.push_back({heading.GetDot(end - from), true});
        }
        if (element.m_v1.z == 0) {
            const CDPoint run = CDPoint(element.m_v2) - CDPoint(element.m_v1);
            const double sine = heading.GetCrossProduct(run);
            if (sine == 0) continue;
            const CDPoint start = element.m_v1;
            const double onBar = (start - from).GetCrossProduct(run) / sine;
            const double onEdge = (start - from).GetCrossProduct(heading) / sine;
            if (onEdge >= 0 && onEdge <= 1) meetings.push_back({onBar, false});
            continue;
        }
        const ElementArc arc(element);
        const double foot = heading.GetDot(arc.centre - from);
        const double across = std::abs(heading.GetCrossProduct(arc.centre - from));
        if (std::abs(across - arc.radius) < kNear) meetings.push_back({foot, true});
        if (across >= arc.radius) continue;
        const double half = std::sqrt((arc.radius - across) * (arc.radius + across));
        for (const double onBar : {foot - half, foot + half}) {
            if (arc.Spans(from + heading * onBar)) meetings.push_back({onBar, false});
        }
    }
    std::ranges::sort(meetings);
    return meetings;
}

}  // namespace

TEST(AreaClip, TellsTheSidesAlongBarsAcrossArcsAndOpenRings) {
    // Level bars across the arcs, along their chords and so through their ends, a hair above and
    // below, and touching their tops or nearly; slanted and upright ones through ends and tops.
    // The comb is also taken with a tooth's top left off, so that its ring is open and bars pass
    // behind its loose ends, where a point test's ray passes them; with a side listed twice the
    // same way, which a point test counts once; and with a side listed once more each way.
    const double right = kCombWidth + 60;
    const double semicircleTop = kTop + kTooth / 2;
    const double shallowTop = kTop + 20 - std::sqrt(300.0);
    std::vector<std::pair<CDPoint, CDPoint>> bars;
    for (const double y :
         {-10.0, 50.0, kBase - 1, 250.0, kTop - 6, kTop - 5, kTop - 1e-7, kTop, kTop + 1e-7,
          kTop + 1.5, shallowTop, shallowTop + 1e-4, semicircleTop - 1e-9, semicircleTop,
          semicircleTop + 1e-9, semicircleTop + 1e-4})
        bars.push_back({{-60, y}, {right, y}});
    bars.push_back({{-60, kTop - 30}, {right, kTop + 12}});
    bars.push_back({{right, kTop + 8}, {-60, kTop - 80}});
    bars.push_back({{-60, -80}, {right, kTop + 3}});
    for (const int tooth : {3, 4, 5, 7}) {
        const double left = ToothLeft(tooth);
        bars.push_back({{left + kTooth / 2, -50}, {left + kTooth / 2, kTop + 50}});
        bars.push_back({{left, -50}, {left, kTop + 50}});
    }

    const CTwinVectorArray comb = ArcComb();
    CTwinVectorArray open = comb;
    for (int i = 0; i < open.GetSize(); ++i) {
        if (open[i].m_v1.x == ToothLeft(20) + kTooth && open[i].m_v1.y == kTop) {
            open.RemoveAt(i);
            break;
        }
    }
    ASSERT_EQ(open.GetSize(), comb.GetSize() - 1);
    CTwinVectorArray twice = comb;
    twice.InsertAt(9, comb[9]);
    CTwinVectorArray eachWay = comb;
    eachWay.Add(comb[13]);
    eachWay.Add(CTwinVector(comb[13].m_v2, comb[13].m_v1));
    ASSERT_EQ(comb[9].m_v1.z, 0);
    ASSERT_EQ(comb[13].m_v1.z, 0);

    for (const CTwinVectorArray& outline : {comb, open, twice, eachWay}) {
        for (const bool inverted : {false, true}) {
            CVectorArray area = PolygonOf(outline);
            if (inverted) CRebarPlacing::InvertVectorArray(area);
            int told = 0;
            for (const auto& [from, to] : bars) {
                for (const BOOL inside : {TRUE, FALSE}) {
                    SCOPED_TRACE(testing::PrintToString(std::vector{from, to}) +
                                 (inside ? " inside " : " outside ") +
                                 std::to_string(outline.GetSize()) + (inverted ? " inverted" : ""));
                    const CDPointArray pieces = Clipped({from, to}, area, inside);
                    ASSERT_EQ(pieces.GetSize() % 2, 0);
                    const CDPoint run = to - from;
                    const double length = run.GetLength();
                    const auto meetings = MeetingsAlong(from, to, outline);
                    constexpr int kSamples = 300;
                    for (int sample = 0; sample < kSamples; ++sample) {
                        const double at = length * (sample + 0.5) / kSamples;
                        // The side of the stretch between the meetings about it is that of its
                        // middle.
                        const auto next = std::ranges::upper_bound(meetings, std::pair(at, true));
                        if (next == meetings.begin() || next == meetings.end()) continue;
                        const auto [low, lowNear] = *std::prev(next);
                        const auto [high, highNear] = *next;
                        if (lowNear || highNear || high - low < 1e-3) continue;
                        const CDPoint point = from + run * (at / length);
                        const CDPoint middle = from + run * ((low + high) / 2 / length);
                        bool kept = false;
                        bool nearEnd = false;
                        for (int i = 0; i < pieces.GetSize(); i += 2) {
                            const double start = run.GetDot(pieces[i] - from) / length;
                            const double end = run.GetDot(pieces[i + 1] - from) / length;
                            nearEnd =
                                nearEnd || std::abs(at - start) < 1e-3 || std::abs(at - end) < 1e-3;
                            kept = kept || (std::min(start, end) < at && at < std::max(start, end));
                        }
                        const std::optional<bool> odd = RayMeetsOddly(middle, outline);
                        if (nearEnd || !odd) continue;
                        ++told;
                        ASSERT_EQ(kept, *odd == static_cast<bool>(inside))
                            << point.x << " " << point.y;
                    }
                }
            }
            EXPECT_GT(told, 5000);
        }
    }
}

TEST(AreaClip, TellsTheSidesAlongBarsAcrossArcsWhoseEndsMissTheirCircles) {
    // An arc whose radius falls short of half its chord, or lies within the tolerance of it, has
    // its centre at the chord's middle and its ends off its circle, and a point test's answer
    // changes where a bar crosses the chord outside the circle. Bars through the teeth's tops,
    // arcs of radius 5 and 9, there get what point tests alone give them: their pieces over the
    // comb with two sides far behind every ray, a hair apart and running the same way, which no
    // point test meets but which keep the sides from being told along a bar.
    for (const double radius : {5.0, 9.0}) {
        CTwinVectorArray comb = CombOutline();
        for (CTwinVector& element : comb) {
            if (element.m_v1.y == kTop && element.m_v2.y == kTop)
                element = ShortArc(element.m_v1, element.m_v2, radius);
        }
        CTwinVectorArray pointTested = comb;
        pointTested.Add(Segment({-1e6, 0}, {-1e6, 1000}));
        pointTested.Add(Segment({-1e6 + 1e-7, 0}, {-1e6 + 1e-7, 1000}));
        const CVectorArray area = PolygonOf(comb);
        const CVectorArray alone = PolygonOf(pointTested);
        for (int tooth = 0; tooth < kTeeth; ++tooth) {
            const double left = ToothLeft(tooth);
            for (const double x : {left + 0.5, left + kTooth - 0.5}) {
                for (const double slope : {0.02, -0.5, 3.0}) {
                    const CDPoint from(x - 1000, kTop - 1000 * slope);
                    const CDPoint to(x + 1000, kTop + 1000 * slope);
                    for (const BOOL inside : {TRUE, FALSE}) {
                        SCOPED_TRACE(testing::PrintToString(std::vector{from, to}) +
                                     (inside ? " inside " : " outside ") + std::to_string(radius));
                        const CDPointArray pieces = Clipped({from, to}, area, inside);
                        const CDPointArray expected = Clipped({from, to}, alone, inside);
                        ASSERT_EQ(pieces.GetSize(), expected.GetSize());
                        for (int i = 0; i < pieces.GetSize(); ++i)
                            ASSERT_EQ(pieces[i], expected[i]) << i;
                    }
                }
            }
        }
    }
}

TEST(AreaHits, ListsHitsInTheOrderOfThePieces) {
    const CVectorArray quadrant{{0, -10, -1}, {10, 0, 10}};
    const CVectorArray corners{{0, 0, 2}, {10, 0, 5}, {10, 0, 2}, {10, 20, 5}};
    const struct {
        const char* what;
        CVector start, end;
        CVectorArray area;
        BOOL skipEndHit;
        std::vector<CDPoint> hits;
    } cases[] = {
        {"across", {-5, 5}, {15, 5}, Square10(), FALSE, {{10, 5}, {0, 5}}},
        {"a vertex", {5, 5}, {15, 15}, Square10(), FALSE, {{10, 10}, {10, 10}}},
        {"along an edge", {2, 0}, {8, 0}, Square10(), FALSE, {{8, 0}}},
        {"along an edge, skipped", {2, 0}, {8, 0}, Square10(), TRUE, {}},
        {"from edge to edge, skipped", {0, 5}, {10, 5}, Square10(), TRUE, {{0, 5}}},
        {"an arc", {5, 0, -1}, {-5, 0, 5}, PolygonOf(Box(-9, 3, 9, 9)), FALSE, {{4, 3}, {-4, 3}}},
        {"arc on arc", {8, -5, 1}, {8, 5, -5}, {{5, 0, -1}, {-5, 0, 5}}, FALSE, {{4, 3}}},
        {"along an arc's chord",
         {-500, 0},
         {500, 0},
         Lens(),
         FALSE,
         {{400, 0}, {-400, 0}, {400, 0}, {-400, 0}}},
        {"to an arc's end", {-1, 0}, {20, 0}, quadrant, FALSE, {{10, 0}}},
        {"short of an arc's end", {-1, 0}, {5, 0}, quadrant, FALSE, {}},
        {"a rounding", {0, 1}, {20, 1}, corners, FALSE, {{8, 1}}},
        {"a last corner piece", {0, 15}, {20, 15}, corners, FALSE, {{10, 15}}},
        {"ending on a leg's line", {-5, 5}, {-5, 0}, corners, FALSE, {}},
    };
    for (const auto& [what, start, end, area, skipEndHit, hits] : cases)
        EXPECT_TRUE(AllNear(HitsOf(start, end, area, skipEndHit), hits, 1e-6)) << what;
}

TEST(AreaHits, FollowsTheAlignmentAndItsProfile) {
    // A left curve of radius 1000 about (0, 1000); 300 to its right the radius is 1300.
    CLineInfoApp road;
    road.SetStart({0, 0}, {1, 0}, 0);
    road.AddCurve(0, 1000, 500 * kPi, 0, +1);
    const CVector start(0, -300, 4);
    const CVector end(1300, 1000, 300);
    EXPECT_TRUE(AllNear(HitsOf(start, end, PolygonOf(Box(500, -900, 1200, 900)), FALSE, &road),
                        {{1200, 500}, {500, -200}}, 1e-5));
    const CVectorArray bulges[] = {{{400, -300, -1}, {400, -100, 100}},
                                   {{400, -100, 1}, {400, -300, -100}}};
    for (const CVectorArray& bulge : bulges)
        EXPECT_TRUE(AllNear(HitsOf(start, end, bulge, FALSE, &road), {{500, -200}}, 1e-5));

    road.AddGradePoint(0, 50);
    road.AddGradePoint(100, 60);
    EXPECT_TRUE(AllNear(HitsOf({-10, 2, 5}, {5, 0}, Square10(), FALSE, &road), {{0, 3}}));
    EXPECT_TRUE(AllNear(HitsOf(start, end, Square10()), {}));
}

TEST(StraightPolygon, SelectsPointsAndClipsBars) {
    CDPointArray points{{5, 5}, {10, 5}, {15, 5}};
    CRebarPlacing::GetXyByPolygon(points, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, FALSE);
    EXPECT_TRUE(AllNear(points, {{15, 5}}));
    EXPECT_FALSE(CRebarPlacing::CheckXyByPolygon({}, {}, FALSE));

    const CDPointArray edges{{0, 0}, {10, 0}, {10, 0}, {0, 10}, {0, 10}, {0, 0}, {99, 99}};
    CDPointArray bars{{-5, 4}, {15, 4}, {15, 0}, {5, 0}};
    CRebarPlacing::GetLineArrayByCrossPolygonArea(bars, edges, TRUE);
    EXPECT_TRUE(AllNear(bars, {{0, 4}, {6, 4}, {5, 0}, {10, 0}}));
    CDPointArray bar{{-5, 4}, {15, 4}};
    CRebarPlacing::GetLineXyByCrossPolygonArea(bar, edges, FALSE);
    EXPECT_TRUE(AllNear(bar, {{-5, 4}, {0, 4}, {6, 4}, {15, 4}}));
}

TEST(StraightPolygon, ExtendsBarsWhateverTheOrderOfTheEdges) {
    const CDPointArray edges{{7, 5}, {7, 6}, {9, -1}, {9, 1}, {-12, -1}, {-12, 1}, {5, -1}, {5, 1}};
    const auto extended = [&](auto... farthest) {
        CDPointArray bars{{0, 0}, {1, 0}, {0, 3}, {1, 3}};
        CRebarPlacing::ExtendLineArrayByPolygon(bars, edges, farthest...);
        return bars;
    };
    EXPECT_TRUE(AllNear(extended(TRUE), {{0, 0}, {-12, 0}, {0, 3}, {1, 3}}));
    EXPECT_TRUE(AllNear(extended(FALSE), {{0, 0}, {5, 0}, {0, 3}, {1, 3}}));
    EXPECT_TRUE(AllNear(extended(), {{0, 0}, {5, 0}, {0, 3}, {1, 3}}));
}

TEST(StraightPolygon, FindsDirectionsBetweenTwoOthers) {
    for (const double degrees : {0, 45, 90, 91, 180, 225, 359}) {
        EXPECT_EQ(CRebarPlacing::IsIncludeAcuteAngle(ToDPointFromDegree(degrees), {1, 0}, {0, 1}),
                  degrees <= 90)
            << degrees;
    }
}
