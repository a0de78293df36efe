/*
 * Checks the engine's operations on areas bounded by loose straight and arc elements:
 * intersection, union, difference, cutting by a line and finding overlaps. Most results are
 * measured rather than compared element by element. EnclosedArea and AreaOf sweep straight
 * outlines, while AreaWithArcs and AreaOfLoops chain the elements and add the segments beyond the
 * chords. Random pairs must satisfy two identities: union + intersection = first + second, and
 * difference = first - intersection. The overlap tests mainly compare the end points of the
 * stretches left.
 */
#include <random>

#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

const CRebarPlacing engine;

CTwinVectorArray Combined(auto operation, CTwinVectorArray first, CTwinVectorArray second) {
    // The result starts out filled, so an operation that adds to its output instead of replacing
    // it is noticed: this box brings an extra area of 1 and a perimeter of 4.
    CTwinVectorArray result = Box(-9, -9, -8, -8);
    (engine.*operation)(first, second, result);
    return result;
}

// Go by these constants, not by the member names: SubTractTvArrAndTvArr gives the common area, and
// RelativeTvArrAndTvArr gives first minus second, so its argument order matters. For a 2 by 2 box
// nested in a 10 by 10 one, the perimeters are 8 and 40 + 8 = 48.
constexpr auto kIntersection = &CRebarPlacing::SubTractTvArrAndTvArr;
constexpr auto kUnion = &CRebarPlacing::UnionTvArrAndTvArr;
constexpr auto kDifference = &CRebarPlacing::RelativeTvArrAndTvArr;

/// The area that loose straight elements enclose, by the even-odd rule; NaN when they leave a gap.
/// Between two neighbouring corner heights the width changes linearly.
double EnclosedArea(const CTwinVectorArray& boundary) {
    std::vector<double> heights;
    for (const CDPoint end : Ends(boundary)) heights.push_back(end.y);
    for (const CTwinVector& element : boundary) {
        for (const CTwinVector& other : boundary) {
            // Where two regions meet in a point, their edges may have been merged into a cross.
            if (CDPoint hit; element.GetXyMatchbyTwinVector(other, hit)) heights.push_back(hit.y);
        }
    }
    std::ranges::sort(heights);
    double area = 0;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        if (AlmostEqual(heights[i - 1], heights[i])) continue;
        const double y = (heights[i - 1] + heights[i]) / 2;
        std::vector<double> crossings;
        for (const CTwinVector& element : boundary) {
            const CDPoint from = StartOf(element);
            const CDPoint to = EndOf(element);
            // Passes over elements that do not cross the line at y, horizontal ones among them, so
            // the division below cannot have a zero divisor.
            if ((from.y < y) == (to.y < y)) continue;
            crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
        }
        if (crossings.size() % 2 != 0) return kNaN;
        std::ranges::sort(crossings);
        for (std::size_t j = 0; j < crossings.size(); j += 2) {
            // The width halfway up a band is its mean width, which makes the product exact. A box
            // from (0, 0) to (10, 10) has one band, crossed at x = 0 and x = 10 for y = 5, and
            // gives 10 * 10 = 100.
            area += (crossings[j + 1] - crossings[j]) * (heights[i] - heights[i - 1]);
        }
    }
    return area;
}

/// The same, provided that sweeping the other way agrees, which checks the horizontal elements.
double AreaOf(CTwinVectorArray boundary) {
    const double area = EnclosedArea(boundary);
    boundary.Rotate({}, {0, 1});
    return AlmostEqual(area, EnclosedArea(boundary), 1e-2) ? area : kNaN;
}

}  // namespace

TEST(Booleans, AreasAddUp) {
    const CTwinVectorArray shapes[] = {Box(0, 0, 800, 800), Box(0, 0, 300, 200), LShape(800, 300),
                                       UShape(), ClosedPath({{0, 0}, {600, 0}, {300, 300}})};
    // The seed is fixed, and the braces around the two steps below evaluate them from left to
    // right, so a trial number stands for the same pair of shapes in each run.
    std::mt19937 random(1);
    const auto anyShape = [&] {
        CTwinVectorArray shape = shapes[random() % std::size(shapes)];
        const auto step = [&] { return 100.0 * static_cast<double>(random() % 7); };
        shape.Move({step(), step()});
        if (random() % 2) std::ranges::for_each(shape, ReverseElement);
        return shape;
    };
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        CTwinVectorArray first = anyShape();
        CTwinVectorArray second = anyShape();
        if (trial % 2) {
            first.Rotate({}, ToDPointFromDegree(trial));
            second.Rotate({}, ToDPointFromDegree(trial));
        }
        const double common = AreaOf(Combined(kIntersection, first, second));
        ASSERT_NEAR(AreaOf(Combined(kUnion, first, second)) + common,
                    AreaOf(first) + AreaOf(second), 1e-2);
        ASSERT_NEAR(AreaOf(Combined(kDifference, first, second)), AreaOf(first) - common, 1e-2);
    }
}

// Perimeters show edges that are left inside or given twice. For the boxes side by side, the
// shared edge must vanish from the union: 40 + 40 - 2 * 10 = 60. Each circle of radius 300 has a
// third of its turn, 200 pi, inside the other, so the lens measures 400 pi, the union 800 pi and
// the difference 400 pi + 200 pi.
TEST(Booleans, GiveEachStretchOfBoundaryOnce) {
    const struct {
        const char* what;
        CTwinVectorArray first, second;
        double intersection, both, difference;
    } perimeters[] = {
        {"overlapping", Box(0, 0, 10, 10), Box(5, 5, 15, 15), 20, 60, 40},
        {"side by side", Box(0, 0, 10, 10), Box(10, 0, 20, 10), 0, 60, 40},
        {"equal", Box(0, 0, 10, 10), Box(0, 0, 10, 10), 40, 40, 0},
        {"nested", Box(0, 0, 10, 10), Box(2, 2, 4, 4), 8, 40, 48},
        {"with nothing", Box(0, 0, 10, 10), {}, 0, 40, 40},
        // Circles through each other's centre: the two arcs of the lens have the same ends.
        {"circles", Circle({0, 0}, 300), Circle({0, 300}, 300), 400 * kPi, 800 * kPi, 600 * kPi},
        {"circle and box", Circle({0, 0}, 100), Box(-200, 0, 200, 200), 200 + 100 * kPi,
         1000 + 100 * kPi, 200 + 100 * kPi},
    };
    for (const auto& [what, first, second, intersection, both, difference] : perimeters) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(Combined(kIntersection, first, second).GetLength(), intersection, 1e-2);
        EXPECT_NEAR(Combined(kUnion, first, second).GetLength(), both, 1e-2);
        EXPECT_NEAR(Combined(kDifference, first, second).GetLength(), difference, 1e-2);
    }
}

/// The area within a chained loop whose arcs each bulge beyond their chord by less than a half
/// turn.
double AreaWithArcs(CTwinVectorArray loop) {
    loop.Sort(kChainTolerance, FALSE);
    // Holds twice the area: the cross products of the chords plus, for each arc, the segment
    // between chord and arc. For a disc of two half turns about the origin the chords add 0 and
    // each segment adds pi * r * r, so half the sum is the disc.
    double twice = 0;
    for (const CTwinVector& element : loop) {
        twice += StartOf(element).GetCrossProduct(EndOf(element));
        if (!IsArc(element)) continue;
        const double radius = RadiusOf(element);
        // Rounding can put the chord slightly above twice the radius, where asin would give NaN.
        // As asin goes no further than a quarter turn, a sweep of more than a half turn would come
        // out too small.
        const double sweep = 2 * std::asin(std::min(1.0, element.GetDist() / (2 * radius)));
        const double segment = radius * radius * (sweep - std::sin(sweep));
        // In a counter-clockwise loop a positive radius bulges outward and adds area. A loop run
        // the other way flips the sign of both terms, which the absolute value below removes.
        twice += SignedRadiusOf(element) > 0 ? segment : -segment;
    }
    return std::abs(twice / 2);
}

/// The same for every loop of loose elements that chain into loops side by side.
double AreaOfLoops(CTwinVectorArray elements) {
    // After sorting, a loop ends where an element's end no longer meets the next start. Each loop
    // counts as a positive amount, so a hole would be added rather than taken off.
    elements.Sort(kChainTolerance, FALSE);
    double area = 0;
    CTwinVectorArray loop;
    for (int i = 0; i < elements.GetSize(); ++i) {
        loop.Add(elements[i]);
        const bool closes = i == elements.GetUpperBound() ||
                            !Near(EndOf(elements[i]), StartOf(elements[i + 1]), kChainTolerance);
        if (!closes) continue;
        EXPECT_TRUE(Near(EndOf(loop[loop.GetUpperBound()]), StartOf(loop[0]), kChainTolerance));
        area += AreaWithArcs(loop);
        loop.RemoveAll();
    }
    return area;
}

TEST(Booleans, AreasWithArcsAddUpInAnyFrame) {
    const CTwinVectorArray shapes[] = {
        Circle({0, 0}, 300),
        Box(0, 0, 500, 400),
        {Segment({0, 0}, {600, 0}), ShortArc({600, 0}, {600, 600}, 400),
         Segment({600, 600}, {0, 600}), Segment({0, 600}, {0, 0})}};
    std::mt19937 random(2117);
    int tried = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        CTwinVectorArray first = shapes[random() % std::size(shapes)];
        CTwinVectorArray second = shapes[random() % std::size(shapes)];
        second.Move({130.0 * static_cast<double>(random() % 9) - 520,
                     110.0 * static_cast<double>(random() % 9) - 440});
        // Now and then an area is laid on itself, which the others meet only by chance.
        const bool onItself = random() % 6 == 0;
        if (onItself) second = first;
        if (random() % 2) std::ranges::for_each(second, ReverseElement);
        // A hole in the difference would need the loops' nesting: leave nested areas out.
        const CDRect one = first.GetRect(), other = second.GetRect();
        // Compares bounding rectangles, so a pair may be left out without being truly nested.
        // Equal rectangles count as nested, which is why an area laid on itself is exempt from the
        // skip.
        const auto holds = [](const CDRect& outer, const CDRect& inner) {
            return outer.left <= inner.left && inner.right <= outer.right &&
                   std::min(outer.top, outer.bottom) <= std::min(inner.top, inner.bottom) &&
                   std::max(inner.top, inner.bottom) <= std::max(outer.top, outer.bottom);
        };
        if (!onItself && (holds(one, other) || holds(other, one))) continue;
        ++tried;
        const double firstArea = AreaOfLoops(first), secondArea = AreaOfLoops(second);
        const double tolerance = 1e-6 * (firstArea + secondArea);
        // Filled in the pass with turned false and compared in the next one, so false has to come
        // first in the loop below.
        double unturned[3] = {};
        for (const bool turned : {false, true}) {
            CTwinVectorArray a = first, b = second;
            if (turned) {
                for (CTwinVectorArray* area : {&a, &b}) {
                    area->Rotate({}, ToDPointFromDegree(trial));
                    area->Move({4e5, -7e5});
                }
            }
            const double common = AreaOfLoops(Combined(kIntersection, a, b));
            const double both = AreaOfLoops(Combined(kUnion, a, b));
            const double difference = AreaOfLoops(Combined(kDifference, a, b));
            EXPECT_NEAR(both + common, firstArea + secondArea, tolerance);
            EXPECT_NEAR(difference, firstArea - common, tolerance);
            const double areas[3] = {common, both, difference};
            for (int i = 0; i < 3; ++i) {
                if (turned) {
                    EXPECT_NEAR(areas[i], unturned[i], tolerance);
                }
                unturned[i] = areas[i];
            }
        }
    }
    EXPECT_GT(tried, 200);
}

TEST(Booleans, AnAreaBoundedByArcsCombinedWithItself) {
    const struct {
        const char* what;
        CTwinVectorArray area;
        double expected;
    } cases[] = {
        {"disc", Circle({500, 0}, 500), 250000 * kPi},
        {"three arcs",
         {ShortArc({-50, 850}, {-850, -450}, 1415.2582178925243),
          ShortArc({-850, -450}, {850, -450}, 1754.7991358274783),
          ShortArc({850, -450}, {-50, 850}, 2135.2735328804138)},
         // The triangle of 1,105,000 and three segments beyond its sides.
         1105000 + 644518.87721355},
        {"square with an arc side",
         {Segment({0, 0}, {1000, 0}), ShortArc({1000, 0}, {1000, 1000}, 600),
          Segment({1000, 1000}, {0, 1000}), Segment({0, 1000}, {0, 0})},
         // Beyond the side, a segment of 2 asin(5/6) at a radius of 600.
         1e6 + 180000 * (2 * std::asin(5.0 / 6) - std::sin(2 * std::asin(5.0 / 6)))},
    };
    for (const auto& [what, area, expected] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray movedOff = area;
        movedOff.Rotate({}, ToDPointFromDegree(37));
        movedOff.Move({3e5, -7e5});
        for (const CTwinVectorArray& framed : {area, movedOff}) {
            ASSERT_NEAR(AreaWithArcs(framed), expected, 1e-3);
            const CTwinVectorArray common = Combined(kIntersection, framed, framed);
            // An equal count means that coinciding edges are neither split nor doubled, and the
            // difference has to be empty, not merely of no area.
            EXPECT_EQ(common.GetSize(), framed.GetSize());
            EXPECT_NEAR(AreaWithArcs(common), expected, 1e-3);
            EXPECT_NEAR(AreaWithArcs(Combined(kUnion, framed, framed)), expected, 1e-3);
            EXPECT_TRUE(Combined(kDifference, framed, framed).IsEmpty());
        }
    }
    // The same disc with its arcs run the other way.
    CTwinVectorArray reversed = Circle({500, 0}, 500);
    std::ranges::for_each(reversed, ReverseElement);
    EXPECT_NEAR(AreaWithArcs(Combined(kIntersection, Circle({500, 0}, 500), reversed)),
                250000 * kPi, 1e-3);
    EXPECT_TRUE(Combined(kDifference, Circle({500, 0}, 500), reversed).IsEmpty());
    // Half of a disc of the same circle shares its arc: what is left is the other half.
    CTwinVectorArray half = Circle({500, 0}, 500);
    half.RemoveAt(1);
    half.Add(Segment({0, 0}, {1000, 0}));
    EXPECT_NEAR(AreaWithArcs(Combined(kDifference, Circle({500, 0}, 500), half)), 125000 * kPi,
                1e-3);
    EXPECT_NEAR(AreaWithArcs(Combined(kIntersection, Circle({500, 0}, 500), half)), 125000 * kPi,
                1e-3);
}

TEST(Booleans, AnAreaThatOnlyTouchesTheOtherLeavesNoPieceOfNoLength) {
    // The square's left side is an arc from (0, 600) to (0, 0) that bulges in to x = 67.2; the
    // upper area's bottom is an arc from (900, 400) to (0, 400) that rises to y = 483.8, and its
    // left side, along x = 0, meets the square at (0, 600) alone.
    const CTwinVectorArray square{Segment({0, 0}, {900, 0}), Segment({900, 0}, {900, 600}),
                                  Segment({900, 600}, {0, 600}),
                                  CTwinVector(CVector(0, 600, 1), CVector(0, 0, -703.232))};
    const CTwinVectorArray upper{CTwinVector(CVector(900, 400, -1), CVector(0, 400, 1250.78)),
                                 Segment({900, 900}, {900, 400}), Segment({0, 900}, {900, 900}),
                                 Segment({0, 400}, {0, 900})};
    for (const auto operation : {kIntersection, kDifference}) {
        const CTwinVectorArray result = Combined(operation, square, upper);
        EXPECT_TRUE(std::ranges::none_of(
            result, [](const CTwinVector& element) { return element.GetLength(FALSE) < 1e-3; }));
        CTwinVectorArray chained = result;
        chained.Sort(kChainTolerance, FALSE);
        EXPECT_TRUE(IsChained(chained));
    }
}

// The L-shape has the extent and the perimeter of the box but lacks a corner of it. Treating the
// two as equal on those measures could return the L-shape instead of the full 640,000.
TEST(Booleans, EqualExtentAndPerimeterDoNotMakeEqualAreas) {
    EXPECT_NEAR(AreaOf(Combined(kUnion, LShape(800, 300), Box(0, 0, 800, 800))), 800 * 800, 1e-6);
}

// Left and right are seen along the direction of the line. At y = 500 the left part is the tops of
// the two legs, 2 * 300 * 300 = 180,000. A line that ends inside cuts nothing, so either choice
// returns the whole 570,000.
TEST(CutAreaByLine, ClosesEachPartAlongTheLine) {
    const struct {
        const char* what;
        CDPoint from, to;
        double left, right;
    } cases[] = {
        {"across both legs", {-50, 500}, {950, 500}, 180'000, 390'000},
        {"along the notch", {-50, 300}, {950, 300}, 300'000, 270'000},
        {"along an outer edge", {-50, 0}, {950, 0}, 570'000, 0},
        {"through corners", {-50, -50}, {950, 950}, 215'000, 355'000},
        {"ending inside", {-50, 100}, {450, 100}, 570'000, 570'000},
    };
    for (const auto& [what, from, to, left, right] : cases) {
        SCOPED_TRACE(what);
        for (const BOOL keepRight : {TRUE, FALSE}) {
            CTwinVectorArray part;
            engine.SubtractLineAndTvArr(UShape(), Segment(from, to), part, keepRight);
            EXPECT_NEAR(AreaOf(part), keepRight ? right : left, 1e-3);
            for (const CTwinVector& element : part) EXPECT_GT(element.GetDist(), 1);
        }
    }
}

TEST(Overlap, OfOneElementWithAnother) {
    const struct {
        const char* what;
        CDPoint from, to;
        bool overlaps;
        std::vector<CDPoint> shared, rest;
    } cases[] = {
        {"inner", {5, 0}, {3, 0}, true, {{3, 0}, {5, 0}}, {{0, 0}, {3, 0}, {5, 0}, {10, 0}}},
        {"outer", {-1, 0}, {10, 0}, true, {{0, 0}, {10, 0}}, {}},
        {"over the start", {-1, 0}, {4, 0}, true, {{0, 0}, {4, 0}}, {{4, 0}, {10, 0}}},
        {"over the end", {12, 0}, {4, 0}, true, {{4, 0}, {10, 0}}, {{0, 0}, {4, 0}}},
        {"from the start", {0, 0}, {4, 0}, true, {{0, 0}, {4, 0}}, {{4, 0}, {10, 0}}},
        {"within the tolerance", {0, 0.1}, {10, 0.1}, true, {{0, 0}, {10, 0}}, {}},
        {"beside", {0, 0.3}, {10, 0.3}, false, {}, {{0, 0}, {10, 0}}},
        {"touching", {10, 0}, {20, 0}, false, {}, {{0, 0}, {10, 0}}},
        {"crossing", {5, 0}, {6, 1}, false, {}, {{0, 0}, {10, 0}}},
    };
    for (const auto& [what, from, to, overlaps, shared, rest] : cases) {
        SCOPED_TRACE(what);
        for (const BOOL keepShared : {TRUE, FALSE}) {
            CTwinVectorArray one{Segment({0, 0}, {10, 0})};
            const CTwinVector other = Segment(from, to);
            EXPECT_EQ(engine.CheckOverlapTvByTvArea(one, &other, keepShared, FALSE, TRUE, 0.2),
                      overlaps);
            EXPECT_TRUE(AllNear(Ends(one), keepShared ? shared : rest));
        }
    }
}

TEST(Overlap, WithEveryEdgeOfAnOutline) {
    // The bar runs along the tops of both legs, from 0 to 300 and from 600 to 900. Removing those
    // stretches leaves three pieces, and the last still carries the bar's text.
    const CTwinVector bar = Segment({-100, 800}, {1000, 800}, "bar");
    CTwinVectorArray pieces{bar};
    EXPECT_TRUE(engine.CheckOverlapTvByTvArrArea(pieces, UShape(), FALSE, FALSE, FALSE, 0));
    EXPECT_TRUE(AllNear(Ends(pieces),
                        {{-100, 800}, {0, 800}, {300, 800}, {600, 800}, {900, 800}, {1000, 800}}));
    EXPECT_EQ(pieces[2].m_strInfo, "bar");

    // The pieces left share nothing with the outline: removing shared stretches again reports
    // FALSE, while keeping only shared ones empties the list and reports TRUE.
    EXPECT_FALSE(engine.CheckOverlapTvByTvArrArea(pieces, UShape(), FALSE, FALSE, FALSE, 0));
    EXPECT_TRUE(engine.CheckOverlapTvByTvArrArea(pieces, UShape(), TRUE, FALSE, FALSE, 0));
    EXPECT_TRUE(pieces.IsEmpty());

    // Each of the two equal bars shares 600 with the legs, yet the total is 600 and not 1200, so
    // repeated stretches are given once.
    pieces = {bar, bar};
    EXPECT_TRUE(engine.CheckOverlapLineByTvArr(pieces, UShape(), TRUE, TRUE));
    EXPECT_NEAR(pieces.GetLength(), 600, 1e-9);
}

// The stretches take their ID from the first list but run against the elements of the second: 5 to
// 15 gives 10 to 5, and 10 to 0 gives 0 to 10. The inner element from 2 to 5 and the perpendicular
// one at (10, 0) add nothing to the list.
TEST(Overlap, ListedStretchesRunFromEndToEnd) {
    CTwinVectorArray first{Segment({0, 0}, {10, 0})};
    first[0].m_nID = 3;
    const CTwinVectorArray second{Segment({5, 0}, {15, 0}), Segment({10, 0}, {0, 0}),
                                  Segment({2, 0}, {5, 0}), Segment({10, 0}, {10, 5})};
    CTwinVectorArray shared;
    engine.GetTvArrOverlapTvArrAndTvArr(first, second, shared);
    EXPECT_TRUE(AllNear(Ends(shared), {{10, 0}, {5, 0}, {0, 0}, {10, 0}}));
    EXPECT_EQ(shared[1].m_nID, 3);
}
