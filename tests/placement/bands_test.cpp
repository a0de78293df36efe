/*
 * Cuts outlines into level bands with the two separators of CRebarPlacing and checks that the
 * pieces close and add up to the region. A test passes a region, in most cases from EveryListing,
 * to OutlineBands or PolygonBands, which put the results of the element form and the point form
 * into one Bands value. Bands::Area hands that value to TotalArea, which splits the flat list of
 * pieces by their kinds, so a miscounted kind, an open piece or a missing area shows up in the
 * same way for both forms. The last test groups bars by length and uses none of these helpers.
 */
#include <numeric>
#include <random>

#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// The area of all pieces, each of which must close once it is chained.
double TotalArea(CTwinVectorArray pieces, const CDoubleArray& kinds) {
    // A kind is the number of elements in its piece, so the kinds must add up to the length of the
    // flat list: {4, 3} goes with seven elements. The loops below rely on this, as they take
    // elements from the front until a piece has as many as its kind says.
    EXPECT_EQ(std::accumulate(kinds.begin(), kinds.end(), 0.0), pieces.GetSize());
    double area = 0;
    for (const double kind : kinds) {
        CTwinVectorArray piece;
        while (piece.GetSize() < kind) {
            // Taking from the front makes the next kind start where this one ended. The list is a
            // by-value copy, so the caller's pieces stay whole and Area() can be called again.
            piece.Add(pieces[0]);
            pieces.RemoveAt(0);
        }
        // The piece is cleared with a least length of 0 and sorted before it is tested, so this
        // helper does not notice elements that come out of order. The random test with cut corners
        // checks the order as delivered.
        CRebarPlacing::RemoveMinLengthLine(piece, 0);
        piece.Sort(kChainTolerance, FALSE);
        EXPECT_TRUE(IsChained(piece));
        area += CRebarPlacing::GetAreaTvArr(piece);
    }
    return area;
}

// The pieces lie end to end in one list with no mark between them, and piece i starts at the sum
// of the kinds before it. With kinds {4, 4, 3} the pieces start at 0, 4 and 8, which is how the
// tests below pick single elements.
struct Bands {
    CTwinVectorArray pieces;
    CDoubleArray kinds;
    double Area() const { return TotalArea(pieces, kinds); }
};

// The element form reports success as 0, so each call through this helper also asserts that the
// region was accepted. A band thinner than minSize may be dropped; tests whose regions have very
// low bands pass 0 to keep the areas exact.
Bands OutlineBands(CTwinVectorArray region, BOOL split = FALSE, BOOL merge = TRUE,
                   double minSize = 1) {
    Bands bands;
    EXPECT_EQ(CRebarPlacing::SeperatorTwinVectorArea(region, bands.pieces, bands.kinds, minSize,
                                                     split, merge),
              0);
    return bands;
}

// The point form differs in two ways that this helper evens out: it works on vectors instead of
// elements, and it returns the number of pieces where the element form returns 0. The result is
// converted back so that the same area and kind checks serve both.
Bands PolygonBands(const CTwinVectorArray& outline) {
    CVectorArray region, pieces;
    outline.GetToVectorArray(region);
    Bands bands;
    const long count = CRebarPlacing::SeperatorVectorArea(region, pieces, bands.kinds);
    EXPECT_EQ(count, bands.kinds.GetSize());
    bands.pieces.SetFromVectorArray(pieces);
    return bands;
}

/// The outline from every corner, in both senses.
std::vector<CTwinVectorArray> EveryListing(std::vector<CDPoint> corners) {
    std::vector<CTwinVectorArray> listings;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The rotation accumulates: the first pass starts at the second corner and the last pass
        // is back at the given order. A polygon of n corners gives 2n listings, so the cut must
        // not depend on which corner comes first or on the sense of the outline.
        std::ranges::rotate(corners, corners.begin() + 1);
        listings.push_back(ClosedPath(corners));
        listings.push_back(ClosedPath({corners.rbegin(), corners.rend()}));
    }
    return listings;
}

// Each expected area is worked out from the shape. The L is 800 x 300 + 300 x 500 = 390000. The
// steps are three level strips of heights 110.1, 220.6 and 369.3, less the triangle left of the
// slope from (0, 0) to (130, 700), which is 130 x 700 / 2.
TEST(Bands, AddUpToConvexAndSteppedRegions) {
    const struct {
        const char* what;
        std::vector<CDPoint> corners;
        double area;
    } cases[] = {
        {"rectangle", {{0, 0}, {900, 0}, {900, 400}, {0, 400}}, 360000},
        {"triangle on its tip", {{300, 0}, {900, 400}, {0, 700}}, 270000},
        {"kite", {{300, 0}, {900, 200}, {300, 700}, {0, 500}}, 315000},
        {"sheared trapezoid", {{0, 0}, {300, 0}, {900, 400}, {700, 400}}, 100000},
        {"overhanging trapezoid", {{200, 0}, {500, 0}, {900, 400}, {0, 400}}, 240000},
        {"L", {{0, 0}, {800, 0}, {800, 300}, {300, 300}, {300, 800}, {0, 800}}, 390000},
        {"T",
         {{300, 0}, {500, 0}, {500, 400}, {900, 400}, {900, 600}, {0, 600}, {0, 400}, {300, 400}},
         260000},
        {"steps against a slope",
         {{0, 0},
          {900, 0},
          {900, 110.1},
          {700, 110.1},
          {700, 330.7},
          {500, 330.7},
          {500, 700},
          {130, 700}},
         900 * 110.1 + 700 * 220.6 + 500 * 369.3 - 130 * 350},
    };
    for (const auto& [what, corners, area] : cases) {
        SCOPED_TRACE(what);
        for (const CTwinVectorArray& region : EveryListing(corners)) {
            // Splitting and merging change how the region is divided but not what it covers, so
            // one area holds for all four calls.
            EXPECT_NEAR(OutlineBands(region).Area(), area, 1e-5);
            EXPECT_NEAR(OutlineBands(region, TRUE).Area(), area, 1e-5);
            EXPECT_NEAR(OutlineBands(region, FALSE, FALSE).Area(), area, 1e-5);
            EXPECT_NEAR(PolygonBands(region).Area(), area, 1e-5);
        }
    }
}

// The area is 1000 x 500 + 800 x 400 / 2 = 660000. The corner (0, 500) is level with the step, so
// the cut at 500 meets the level edge from (1000, 500) to (800, 500). The element form is asked
// with merging on in both calls.
TEST(Bands, ASlopeFromAStepAddsUpOnceLevelEdgesAreMerged) {
    // A rectangle of 1000 x 500 under a triangle of 800 x 400 that rises from the step's corner.
    for (const CTwinVectorArray& region :
         EveryListing({{0, 0}, {1000, 0}, {1000, 500}, {800, 500}, {400, 900}, {0, 500}})) {
        EXPECT_NEAR(OutlineBands(region).Area(), 660000, 1e-5);
        EXPECT_NEAR(OutlineBands(region, TRUE).Area(), 660000, 1e-5);
        EXPECT_NEAR(PolygonBands(region).Area(), 660000, 1e-5);
    }
}

TEST(Bands, KindsAndOrderOfPieces) {
    // The right side ends at 4 while the left one goes on to 8, so the cut at 4 leaves a
    // four-sided band and a triangle on top of it, hence kinds {4, 3}.
    CTwinVectorArray gable = ClosedPath({{0, 0}, {10, 0}, {10, 4}, {0, 8}});
    // Element 3 is the left side from (0, 8) to (0, 0). The cut divides it at (0, 4), and its
    // lower part must still carry the text.
    gable[3].m_strInfo = "wall";
    const Bands bands = OutlineBands(gable);
    // Asserted, not just expected, because the indices below mean something only with a first
    // piece of four elements.
    ASSERT_EQ(bands.kinds, (CDoubleArray{4, 3}));
    EXPECT_EQ(bands.pieces[2], Segment({10, 4}, {0, 4}));
    EXPECT_EQ(bands.pieces[3], Segment({0, 4}, {0, 0}, "wall"));

    // With split on, the trapezoid is also cut upright at the ends of its top, x = 10 and x = 70:
    // a triangle, a rectangle and a triangle.
    EXPECT_EQ(OutlineBands(ClosedPath({{0, 0}, {90, 0}, {70, 40}, {10, 40}}), TRUE).kinds,
              (CDoubleArray{3, 4, 3}));
    // The tip above the cut at 4 is 0.5 high, less than the default least size of 1, so just the
    // four-sided band is left.
    EXPECT_EQ(OutlineBands(ClosedPath({{0, 0}, {10, 0}, {10, 4}, {0, 4.5}})).kinds,
              CDoubleArray{4});
}

// The arc belongs to the circle of radius 500 about the origin. The left corners at heights 300
// and 400 put the cuts there, and the arc is met at (400, 300) and (300, 400), both exactly 500
// from the centre. A cut taken on the chord instead would miss these points.
TEST(Bands, ArcSidesAreCutOnTheArc) {
    const CTwinVectorArray sail{Segment({0, 0}, {500, 0}), ShortArc({500, 0}, {0, 500}, 500),
                                Segment({0, 500}, {-100, 400}), Segment({-100, 400}, {-100, 300}),
                                Segment({-100, 300}, {0, 0})};
    for (const bool clockwise : {false, true}) {
        CTwinVectorArray region = sail;
        if (clockwise) CRebarPlacing::ReverseRebar(region);
        for (const Bands& bands : {OutlineBands(region), PolygonBands(region)}) {
            ASSERT_EQ(bands.kinds, (CDoubleArray{4, 4, 3}));
            // Elements 2 and 6 are the third ones of the first and second band, their tops, as
            // both bands have four elements.
            EXPECT_TRUE(Near(bands.pieces[2].GetXyRight(), {400, 300}, 1e-6));
            EXPECT_TRUE(Near(bands.pieces[6].GetXyRight(), {300, 400}, 1e-6));
        }
        // Reversing the outline moves the arc side from second to last place within the band. Its
        // lower part spans the angle from 0 to asin(300 / 500), so its length is about 321.75; a
        // straight piece to (400, 300) would be about 316.2.
        const CTwinVector lowerPart = OutlineBands(region).pieces[clockwise ? 3 : 1];
        EXPECT_NEAR(lowerPart.GetLength(FALSE), 500 * std::asin(0.6), 1e-2);
    }
}

// Each notch is open at the top, so above its floor the region goes on in two separate parts. The
// square notch takes 300 x 400 from 900 x 600 and leaves 420000; the pointed one takes half as
// much and leaves 480000.
TEST(Bands, NotchesFromAboveAreCutRound) {
    const std::vector<CDPoint> square{{0, 0},     {900, 0},   {900, 600}, {600, 600},
                                      {600, 200}, {300, 200}, {300, 600}, {0, 600}};
    const std::vector<CDPoint> pointed{{0, 0},     {900, 0},   {900, 600}, {600, 600},
                                       {400, 200}, {300, 600}, {0, 600}};
    for (const auto& region : EveryListing(square)) {
        EXPECT_NEAR(OutlineBands(region).Area(), 420000, 1e-5);
        EXPECT_NEAR(OutlineBands(region, FALSE, FALSE).Area(), 420000, 1e-5);
        EXPECT_NEAR(PolygonBands(region).Area(), 420000, 1e-5);
    }
    for (const auto& region : EveryListing(pointed)) {
        EXPECT_NEAR(OutlineBands(region).Area(), 480000, 1e-5);
        EXPECT_NEAR(OutlineBands(region, FALSE, FALSE).Area(), 480000, 1e-5);
        EXPECT_NEAR(PolygonBands(region).Area(), 480000, 1e-5);
    }
}

// The three pieces are triangles: the lowest stands on the point (0, 0), and the two upper ones
// run out in the tips (0, 600) and (2100, 600). There is nothing here for merging to join, so the
// kinds are the same with and without it.
TEST(Bands, ABandStopsBelowACornerThatReachesIntoIt) {
    // The corner (500, 300) reaches down between the sides of the lowest band, which rise to 600:
    // the band ends at 300, and above it the region goes on in two parts that touch there.
    for (const CTwinVectorArray& region :
         EveryListing({{0, 0}, {2100, 600}, {500, 300}, {0, 600}})) {
        for (const BOOL merge : {TRUE, FALSE}) {
            const Bands bands = OutlineBands(region, FALSE, merge);
            EXPECT_EQ(bands.kinds, (CDoubleArray{3, 3, 3}));
            // 1050 x 300 / 2 below, then 550 x 300 / 2 and 500 x 300 / 2 beside the corner.
            EXPECT_NEAR(bands.Area(), 315000, 1e-5);
        }
        EXPECT_NEAR(PolygonBands(region).Area(), 315000, 1e-5);
    }
}

// The cut at 300 is 1014.29 wide, so the triangle below it, down to (800, -100), has about 202857.
// The sliver above is 14.29 wide and 300 high and adds about 2143, which makes 205000.
TEST(Bands, UnmergedTopsThatRunBackAlongAnEdgeClose) {
    // The band's top runs from (-114.29, 300) to (900, 300), back along the edge from (900, 300)
    // to (-100, 300): what lies above is the sliver up to (-800, 600).
    for (const CTwinVectorArray& region :
         EveryListing({{900, 300}, {-100, 300}, {-800, 600}, {800, -100}})) {
        EXPECT_NEAR(OutlineBands(region, FALSE, FALSE).Area(), 205000, 1e-5);
        EXPECT_NEAR(OutlineBands(region).Area(), 205000, 1e-5);
    }
}

/// The area within a closed polygon through `corners`, by the shoelace formula.
double PolygonArea(const std::vector<CDPoint>& corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The index wraps so that the last corner is joined to the first. Each term is twice the
        // signed area of a triangle with the origin, and the absolute value of the sum makes both
        // senses of the outline give the same result.
        twice += corners[i].GetCrossProduct(corners[(i + 1) % corners.size()]);
    }
    return std::abs(twice) / 2;
}

TEST(Bands, EdgesTooShortForTheirCornersKeepTheRegionWhole) {
    // Edges of 1e-5 to 2e-5 are dropped, and their neighbours must then meet at one corner that
    // keeps a level or plumb neighbour so; edges up to 0.001 long touch a joint at both ends and
    // must keep their place and sense in the chain. Whatever the listing, the bands cover the
    // polygon, less slivers thinner than the least size.
    const struct {
        const char* what;
        std::vector<CDPoint> corners;
    } cases[] = {
        {"a triangle whose corner an edge of 1.5e-5 cuts off",
         {{0, 0}, {-16000, 8760}, {-11500, -985}, {0, 1.5e-5}}},
        {"level and plumb edges beside dropped ones",
         {{-10320.268873576075, 4443.8469699256748},
          {-10320.268857269053, 4443.846961556018},
          {-10840.308098128122, -5883.2939840255322},
          {-10840.308099320804, -5883.2939723211202},
          {-5638.8591666136435, -5883.2939723211202},
          {-5638.8591791651088, -5883.2939829265661},
          {9819.0956411859916, -5883.2939829265661}}},
        {"a level edge broken by dropped edges",
         {{689.76939231371546, 227.25772009177265},
          {375.90328653947176, 1966.5841986043465},
          {-1175.6210676949995, -612.30164899394879},
          {-829.14688919311118, -1765.5067168154658},
          {-234.90707575563636, -1765.5067168154658},
          {-234.90707358537068, -1765.5067030616096},
          {-50.952571926010052, -1765.5067030616096},
          {-50.952571926010052, -1765.5067131210615}}},
        {"plumb edges dropped at the tops of level ones",
         {{3630.2757253599348, 39.457018174132166},
          {1217.4620025444722, 2502.7962865663644},
          {1217.4620025444722, 2502.7962751446739},
          {-58.512061615898645, 6576.4322940696347},
          {-58.512061615898645, 6576.4322816358499},
          {-2707.6241078122189, 4426.5104905655517},
          {-1975.6366600458327, 4426.5104905655517},
          {-1975.6366394094916, 4426.5105009768149},
          {2302.645959055008, -463.75840035441229}}},
        {"two dropped edges side by side at one corner",
         {{3530.6859308446465, -2755.580843931742},
          {3530.6863652383204, -2755.5799831917466},
          {4946.0982379997786, -3469.9025037276265},
          {4946.0982465801862, -3469.9025205348516},
          {2956.9569758675234, 1863.105439249076},
          {520.60283372364495, 3092.6716632053945},
          {-941.40772030177527, 2363.5153031394748},
          {-941.40773262481343, 2363.5153093586},
          {-941.40774121129243, 2363.5153191305699},
          {-5898.0325400716993, -4537.8631684034481},
          {-5898.0326676254917, -4537.8633460035344}}},
        {"a triangle with its corners cut off by edges under 0.001",
         {{-4404.3940006560542, -7872.6649912749863},
          {-4404.3933503256776, -7872.6652880226675},
          {4110.5362197866934, -574.51144316496334},
          {4110.5368536955748, -574.5117468587473},
          {1206.3334061532482, 1038.1479387789605},
          {1206.3330901336426, 1038.1473696661856}}},
    };
    for (const auto& [what, corners] : cases) {
        SCOPED_TRACE(what);
        // The area is taken from the corners as listed, short edges included. The tolerance grows
        // with it: the first case covers about 58250000, so the bands may miss some 58, far more
        // than the dropped edges take away but far less than a lost band.
        const double area = PolygonArea(corners);
        for (const CTwinVectorArray& region : EveryListing(corners)) {
            EXPECT_NEAR(OutlineBands(region).Area(), area, 1e-6 * area);
            EXPECT_NEAR(OutlineBands(region, TRUE).Area(), area, 1e-6 * area);
            EXPECT_NEAR(OutlineBands(region, FALSE, FALSE).Area(), area, 1e-6 * area);
        }
    }
}

TEST(Bands, TileRandomSimpleRegionsInAnyFrame) {
    // Corners round the origin at rising angles less than half a turn apart make a simple
    // polygon; most of them are not y-monotone.
    std::mt19937 random(2114);
    // A share below 0.9 leaves a gap between neighbouring angles, so they keep rising. The widest
    // step is under 1.9 sectors, which for four corners is 171 degrees and so still less than half
    // a turn.
    std::uniform_real_distribution<double> turn(0, 360), share(0, 0.9), reach(100, 1100);
    for (int trial = 0; trial < 200; ++trial) {
        const int count = 4 + static_cast<int>(random() % 7);
        std::vector<CDPoint> corners;
        for (int i = 0; i < count; ++i) {
            const double angle = (i + share(random)) * 360 / count;
            const double radius = reach(random);
            corners.push_back({std::round(radius * std::cos(ToRadian(angle))),
                               std::round(radius * std::sin(ToRadian(angle)))});
        }
        CTwinVectorArray region = ClosedPath(corners);
        CRebarPlacing::RemoveMinLengthLine(region, 1);
        const double area = CRebarPlacing::GetAreaTvArr(region);
        CTwinVectorArray movedOff = region;
        // The turn is drawn from the same generator as the corners, so adding or removing a draw
        // changes all the later trials.
        const CDPoint turned = ToDPointFromRadian(ToRadian(turn(random)));
        movedOff.Rotate({}, turned);
        movedOff.Move({1e6, -2e6});
        // The same polygon with some corners cut off by edges too short to keep, or short
        // enough for both ends to touch one joint.
        std::mt19937 cutting(trial);
        std::vector<CDPoint> cut;
        for (long i = 0; i < region.GetSize(); ++i) {
            const CTwinVector& edge = region[i];
            // Adding the upper bound steps one back round the outline, so the first edge gets the
            // last one as its neighbour.
            const CTwinVector& before = region[(i + region.GetUpperBound()) % region.GetSize()];
            const CDPoint corner = StartOf(edge);
            // The length is drawn before the corner may be left whole, so a kept corner uses up
            // its draw too. The two ranges match the two cases: edges that are dropped and edges
            // that stay but have both ends at one joint.
            const double length = cutting() % 2
                                      ? std::uniform_real_distribution(1e-5, 2e-5)(cutting)
                                      : std::uniform_real_distribution(2e-5, 1e-3)(cutting);
            if (cutting() % 3 == 0) {
                cut.push_back(corner);
                continue;
            }
            // The corner gives way to one point on the edge before it and one on the edge after
            // it, in that order, which keeps the sense of the outline.
            cut.push_back(corner + Direction(corner, StartOf(before)) * length);
            cut.push_back(corner + Direction(corner, EndOf(edge)) * length);
        }
        CTwinVectorArray cutOff = ClosedPath(cut);
        cutOff.Rotate({}, turned);
        cutOff.Move({1e6, -2e6});
        // Taken before the shift, which does not change the area: near the origin the products
        // stay small, while at 1e6 and -2e6 they would be about 2e12 and cost digits in the
        // difference.
        const double cutArea = PolygonArea(cut);
        for (const CTwinVectorArray& framed : {ClosedPath(cut), cutOff}) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << ", corners cut");
            // Both ends of a short side touch one joint, so the pieces are taken as they come.
            for (const BOOL merge : {TRUE, FALSE}) {
                const Bands bands = OutlineBands(framed, FALSE, merge, 0);
                double total = 0;
                // The index runs on from piece to piece. Unlike TotalArea this loop neither drops
                // nor sorts elements, so the separator itself has to deliver each piece in chain
                // order.
                for (long at = 0; const double kind : bands.kinds) {
                    CTwinVectorArray piece;
                    for (int k = 0; k < kind; ++k) piece.Add(bands.pieces[at++]);
                    EXPECT_TRUE(IsChained(piece));
                    total += CRebarPlacing::GetAreaTvArr(piece);
                }
                EXPECT_NEAR(total, cutArea, 1e-6 * cutArea);
            }
        }
        for (const CTwinVectorArray& framed : {region, movedOff}) {
            SCOPED_TRACE(testing::Message() << "trial " << trial);
            // Corners a unit apart in height make slivers that a least size would drop.
            const double tolerance = 1e-6 * area;
            EXPECT_NEAR(OutlineBands(framed, FALSE, TRUE, 0).Area(), area, tolerance);
            EXPECT_NEAR(OutlineBands(framed, FALSE, FALSE, 0).Area(), area, tolerance);
            EXPECT_NEAR(PolygonBands(framed).Area(), area, tolerance);
            // Equal totals alone could hide an overlap that makes up for a gap, so the midpoint of
            // each element is tested against the region as well.
            const Bands bands = OutlineBands(framed, FALSE, TRUE, 0);
            // Pieces that add up to the region and lie within it do not overlap.
            for (const CTwinVector& element : bands.pieces) {
                EXPECT_TRUE(CRebarPlacing::CheckXyByTvArrayArea(element.GetXyMid(), framed, TRUE));
            }
        }
    }
}

// Two arcs alone join (0, 0) and (0, 100), so a piece made of them has two sides. The list must
// still hold as many elements as the kind says, here three, or whoever reads the pieces by their
// kinds would lose step.
TEST(Bands, APolygonPieceOfTwoSidesIsPaddedToThreeEdges) {
    const Bands bands = PolygonBands({ShortArc({0, 0}, {0, 100}, 80), Segment({0, 100}, {50, 200}),
                                      Segment({50, 200}, {-50, 200}), Segment({-50, 200}, {0, 100}),
                                      ShortArc({0, 100}, {0, 0}, -80)});
    EXPECT_EQ(bands.kinds, CDoubleArray{3});
    EXPECT_EQ(bands.pieces.GetSize(), 3);
}

TEST(Bands, EdgesAddedToAPolygonAreStraight) {
    // The side that is missing, and the top of the first band, both start at the end of an arc.
    CVectorArray region, pieces;
    // The outline stops at (500, 100), so the side up to (500, 300) has to be added. With cuts at
    // 100 and 300 the kinds are {4, 4, 3}.
    CTwinVectorArray{Segment({500, 300}, {0, 800}), Segment({0, 800}, {0, 0}),
                     Segment({0, 0}, {400, 0}), ShortArc({400, 0}, {500, 100}, 100)}
        .GetToVectorArray(region);
    region.Add(region[0]);  // As the point tests leave it.
    CDoubleArray kinds;
    CRebarPlacing::SeperatorVectorArea(region, pieces, kinds);
    ASSERT_EQ(kinds, (CDoubleArray{4, 4, 3}));
    // The indices fit two vectors to an element: 4 starts element 2, the top of the first band,
    // and 10 starts element 5, the added side. Both begin where the arc ends, and z must be 0
    // there, not a value left from the arc.
    EXPECT_EQ(pieces[4], CVector(500, 100, 0));
    EXPECT_EQ(pieces[10], CVector(500, 100, 0));
}

// No area can be expected of a corner that is not a number or lies at infinity. What counts is
// that the calls come back, report success through the helpers and give no more pieces than the
// outline has corners.
TEST(Bands, BrokenRegionsReturn) {
    for (const CDPoint broken : {CDPoint(kNaN, 300), CDPoint(900, kNaN), CDPoint(kInfinity, 300)}) {
        for (const auto& region :
             EveryListing({{300, 0}, broken, {500, 700}, {0, 500}, {0, 200}})) {
            EXPECT_LE(OutlineBands(region).kinds.GetSize(), 5);
            EXPECT_LE(PolygonBands(region).kinds.GetSize(), 5);
        }
    }
    // Four equal points make a path with no extent, which must give no piece at all.
    EXPECT_TRUE(OutlineBands(OpenPath({{1, 1}, {1, 1}, {1, 1}, {1, 1}})).kinds.IsEmpty());
}

// The lengths 100, 200 and 300 grow by 100 and make the first group, 600 in total. The step to 500
// is 200, so a new group starts there and takes 700, which makes 1200. The last bar of 50 breaks
// the growth and appears in neither sum.
TEST(SeparateVarTvArr, GroupsLengthsThatGrowEvenly) {
    CTwinVectorArray bars;
    for (const double length : {100, 200, 300, 500, 700, 50})
        bars.Add(Segment({0, 0}, {length, 0}));
    CTwinVectorArrayArray groups;
    CRebarPlacing::SeparateVarTvArr(bars, &groups);
    ASSERT_EQ(groups.GetSize(), 2);
    EXPECT_EQ(groups[0]->GetLength(), 600);
    EXPECT_EQ(groups[1]->GetLength(), 1200);
}

}  // namespace
