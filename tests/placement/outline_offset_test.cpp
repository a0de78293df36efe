#include <algorithm>
#include <optional>
#include <random>

#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

using Offsetter = void (*)(CTwinVectorArray&, double);

/// The two offsets, where they should agree.
const struct {
    const char* what;
    Offsetter offset;
} kBothOffsets[] = {
    {"by cover",
     [](CTwinVectorArray& outline, double distance) {
         CRebarPlacing::GetOffsetTvArray(outline, distance, FALSE, kChainTolerance);
     }},
    {"tapered",
     [](CTwinVectorArray& outline, double distance) {
         CRebarPlacing::GetOffsetTvArray(outline, distance, distance, FALSE);
     }},
};

CTwinVectorArray StartingAt(CTwinVectorArray outline, int first) {
    std::rotate(outline.begin(), outline.begin() + first, outline.end());
    return outline;
}

/// The start of every element, then the last end.
CDPointArray Corners(const CTwinVectorArray& outline) {
    CDPointArray corners;
    for (const CTwinVector& element : outline) corners.Add(StartOf(element));
    corners.Add(EndOf(outline[outline.GetUpperBound()]));
    return corners;
}

bool IsLoop(const CTwinVectorArray& outline) {
    const CDPointArray corners = Corners(outline);
    return IsChained(outline) &&
           AlmostEqual(corners[0], corners[corners.GetUpperBound()], kChainTolerance);
}

/// Counter-clockwise, with a fillet at every corner.
CTwinVectorArray Filleted(const std::vector<CDPoint>& corners, double radius) {
    CTwinVectorArray fillets, outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CDPoint back =
            Direction(corners[i], corners[(i + corners.size() - 1) % corners.size()]);
        const CDPoint ahead = Direction(corners[i], corners[(i + 1) % corners.size()]);
        const double tangent = radius / std::tan(std::acos(back.GetDot(ahead)) / 2);
        fillets.Add(ShortArc(corners[i] + back * tangent, corners[i] + ahead * tangent, radius));
    }
    for (int i = 0; i < fillets.GetSize(); ++i) {
        outline.Add(fillets[i]);
        outline.Add(Segment(EndOf(fillets[i]), StartOf(fillets[(i + 1) % fillets.GetSize()])));
    }
    return outline;
}

TEST(OffsetOutline, SkewedSlabKeepsItsCoverAndNamesFromAnyStart) {
    const double skew = 12000 / std::tan(ToRadian(60));
    const CDPoint a(0, 0), b(skew, 12000), c(skew + 6000, 12000), d(6000, 0);
    const CTwinVectorArray slab{Segment(a, b, "base"),  Segment(b, b, "haunch"),
                                Segment(b, c, "left"),  Segment(c, d, "end"),
                                Segment(d, a, "right"), Segment(a, a, "haunch")};
    for (const auto& [what, offset] : kBothOffsets) {
        for (int first = 0; first < slab.GetSize(); ++first) {
            SCOPED_TRACE(testing::Message() << what << " from " << first);
            CTwinVectorArray cover = StartingAt(slab, first);
            offset(cover, 100);
            ASSERT_EQ(cover.GetSize(), 4);
            EXPECT_TRUE(IsLoop(cover));
            for (const char* name : {"base", "left", "end", "right"}) {
                const CTwinVector face = slab.GetTvByInfo(name), bar = cover.GetTvByInfo(name);
                const CDPoint inwards = face.GetXyDir(FALSE).RotateInv90();
                EXPECT_NEAR((StartOf(bar) - StartOf(face)).GetDot(inwards), 100, 1e-7);
                EXPECT_NEAR((EndOf(bar) - StartOf(face)).GetDot(inwards), 100, 1e-7);
            }
        }
    }
}

TEST(OffsetOutline, FilletsShrinkOrVanishFromAnyStartInEitherSense) {
    // A parallelogram of 60 degrees: the half-angle tangents of its corners add up to this.
    const double tangents = 2 * (std::tan(ToRadian(30)) + std::tan(ToRadian(60)));
    const CDPoint slope = ToDPointFromDegree(60) * 12000;
    const std::vector<CDPoint> corners{{0, 0}, {6000, 0}, slope + CDPoint(6000, 0), slope};
    for (const double radius : {40, 100, 300}) {
        const double remaining = std::max(radius - 100, 0.0);
        const double perimeter = 36000 - 2 * tangents * (100 + remaining) + kTwoPi * remaining;
        for (const auto& [what, offset] : kBothOffsets) {
            for (int first = 0; first < 8; ++first) {
                for (const bool clockwise : {false, true}) {
                    SCOPED_TRACE(testing::Message() << what << ", R " << radius << " from " << first
                                                    << (clockwise ? ", clockwise" : ""));
                    CTwinVectorArray outline = StartingAt(Filleted(corners, radius), first);
                    if (clockwise) CRebarPlacing::ReverseRebar(outline);
                    const bool lastSurvives =
                        offset != kBothOffsets[0].offset && radius < 100 && IsArc(outline[7]);
                    if (lastSurvives) continue;
                    offset(outline, clockwise ? 100 : -100);
                    EXPECT_EQ(outline.GetSize(), 8);
                    EXPECT_TRUE(IsLoop(outline));
                    EXPECT_NEAR(outline.GetLength(), perimeter, 0.01);
                }
            }
        }
    }
}

TEST(OffsetOutline, CornersOfSmallFigures) {
    const struct {
        const char* what;
        CTwinVectorArray outline;
        double distance;
        std::vector<CDPoint> corners;
    } cases[] = {
        {"one element", OpenPath({{0, 0}, {100, 0}}), 10, {{0, -10}, {100, -10}}},
        {"first two turned",
         {Segment({100, 0}, {0, 0}), Segment({100, 100}, {100, 0}), Segment({0, 100}, {100, 100})},
         10,
         {{0, -10}, {110, -10}, {110, 110}, {0, 110}}},
        {"first arc turned",
         {ShortArc({100, 100}, {0, 0}, -100), Segment({100, 100}, {100, 500})},
         10,
         {{0, -10}, {110, 100}, {110, 500}}},
        {"fillet of three shrinks to a point",
         {Segment({-500, 0}, {0, 0}), ShortArc({0, 0}, {100, 100}, 100),
          Segment({100, 100}, {100, 500})},
         -100,
         {{-500, 100}, {0, 100}, {0, 100}, {0, 500}}},
        {"step as high as the distance",
         OpenPath({{0, 0}, {500, 0}, {500, 100}, {900, 100}}),
         -100,
         {{0, 100}, {400, 100}, {400, 200}, {900, 200}}},
        {"slanted jog shorter than its corners' mitres",
         OpenPath({{0, 0}, {1000, 0}, {1020, -20}, {2020, -20}}),
         100,
         {{0, -100},
          {1100 - 100 * std::sqrt(2), -100},
          {1120 - 100 * std::sqrt(2), -120},
          {2020, -120}}},
        {"line into an arc at a corner",
         {Segment({0, 0}, {500, 0}), ShortArc({500, 0}, {0, 500}, 500)},
         -100,
         {{0, 100}, {std::sqrt(150000), 100}, {0, 400}}},
    };
    for (const auto& [how, offset] : kBothOffsets) {
        for (auto [what, outline, distance, corners] : cases) {
            SCOPED_TRACE(testing::Message() << how << ": " << what);
            offset(outline, distance);
            EXPECT_TRUE(IsChained(outline));
            EXPECT_TRUE(AllNear(Corners(outline), corners, 1e-4));
        }
    }
}

TEST(OffsetOutline, AVanishingChamferLeavesTheSharpCorner) {
    const struct {
        CTwinVectorArray outline;
        double area;
    } cases[] = {
        {ClosedPath({{0, 40}, {40, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}), 1600 * 600},
        // The inscribed circle of this triangle shrinks from 1000 to 800.
        {ClosedPath({{0, 40}, {40, 0}, {4000, 0}, {0, 3000}}), 6e6 * 0.8 * 0.8},
    };
    for (const auto& [what, offset] : kBothOffsets) {
        for (const auto& [chamfered, area] : cases) {
            for (int first = 0; first < chamfered.GetSize(); ++first) {
                SCOPED_TRACE(testing::Message() << what << ", " << area << " from " << first);
                CTwinVectorArray outline = StartingAt(chamfered, first);
                offset(outline, -200);
                EXPECT_TRUE(IsLoop(outline));
                EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), area, 1e-4);
            }
        }
    }
}

TEST(OffsetOutline, AnOpenOutlineLosesEveryCornerPieceButNeitherEnd) {
    // The fillets shrink to points, which leaves three elements standing.
    const CTwinVectorArray hook{Segment({0, 900}, {0, 40}), Segment({0, 40}, {40, 0}),
                                Segment({40, 0}, {500, 0}), ShortArc({500, 0}, {600, 100}, 100)};
    for (const auto& [what, offset] : kBothOffsets) {
        CTwinVectorArray outline = hook;
        offset(outline, -100);
        EXPECT_NEAR(outline.GetLength(), 800 + 400, 1e-4) << what;

        outline = Filleted({{0, 0}, {3000, 0}, {2000, 1000}, {500, 1000}}, 100);
        outline.RemoveAt(0, 3);
        const double straightLength =
            outline.GetLength() - outline[1].GetLength(FALSE) - outline[3].GetLength(FALSE);
        offset(outline, -100);
        EXPECT_NEAR(outline.GetLength(), straightLength, 1e-4) << what;
    }
}

TEST(OffsetOutline, ALongSideStaysWhenItsNeighboursCrossAtTheFarEnd) {
    // Only the last side of this wedge vanishes, but the moved sides round it are all entangled.
    const CTwinVectorArray wedge =
        ClosedPath({{2997, 62}, {-1342, -1341}, {2586, -760}, {2963, -235}, {2989, -130}});
    for (int first = 0; first < wedge.GetSize(); ++first) {
        CTwinVectorArray outline = StartingAt(wedge, first);
        kBothOffsets[0].offset(outline, -156);
        CDPointArray corners;
        outline.GetToPointArray(corners);
        EXPECT_NEAR(CRebarPlacing::GetMinDistTvArrAndXyArr(wedge, corners, FALSE), -156, 1e-6)
            << first;
        EXPECT_LT(outline.GetXyLeft().x, 1000) << first;
    }
}

TEST(OffsetOutline, ArcsKeepTheirBodyWhenANeighbourIsSwallowed) {
    // A quarter disc whose corner at (1000, 0) is chamfered.
    const CDPoint onArc = ToDPointFromDegree(1) * 1000;
    const CTwinVectorArray disc{Segment({0, 0}, {980, 0}), Segment({980, 0}, onArc),
                                ShortArc(onArc, {0, 1000}, 1000), Segment({0, 1000}, {0, 0})};
    const double perimeter =
        2 * (std::sqrt(800000) - 100) + 900 * (kPi / 2 - 2 * std::asin(1.0 / 9));
    for (int first = 0; first < disc.GetSize(); ++first) {
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(testing::Message() << first << (clockwise ? ", clockwise" : ""));
            CTwinVectorArray outline = StartingAt(disc, first);
            if (clockwise) CRebarPlacing::ReverseRebar(outline);
            kBothOffsets[0].offset(outline, clockwise ? 100 : -100);
            EXPECT_TRUE(IsLoop(outline));
            EXPECT_NEAR(outline.GetLength(), perimeter, 0.01);
        }
    }
}

/// The perimeter of what lies above `height` of a circle about the origin.
double CapPerimeter(double radius, double height) {
    return 2 * std::sqrt(radius * radius - height * height) +
           2 * radius * std::acos(height / radius);
}

TEST(OffsetOutline, ALineAndAnArcAreLeftOfACapWhoseCornersVanish) {
    const auto mirrored = [](CDPoint point) { return CDPoint(-point.x, point.y); };
    // A cap of radius 2000 above y = 1000, with chamfers (radius 0) or fillets at its corners.
    for (const double radius : {0, 40, 100}) {
        const double inset = std::max(radius, 40.0);
        const double reach = 2000 - inset, rise = 1000 + inset;
        const CDPoint centre(std::sqrt(reach * reach - rise * rise), rise);
        const CDPoint foot(centre.x, 1000), onArc = centre.Unit() * 2000;
        const auto corner = [&](CDPoint from, CDPoint to) {
            return radius > 0 ? ShortArc(from, to, radius) : Segment(from, to);
        };
        const CTwinVectorArray cap{Segment(mirrored(foot), foot), corner(foot, onArc),
                                   ShortArc(onArc, mirrored(onArc), 2000),
                                   corner(mirrored(onArc), mirrored(foot))};
        for (int first = 0; first < cap.GetSize(); ++first) {
            for (const bool clockwise : {false, true}) {
                SCOPED_TRACE(testing::Message() << "R " << radius << " from " << first
                                                << (clockwise ? ", clockwise" : ""));
                CTwinVectorArray outline = StartingAt(cap, first);
                if (clockwise) CRebarPlacing::ReverseRebar(outline);
                kBothOffsets[0].offset(outline, clockwise ? 100 : -100);
                EXPECT_TRUE(IsLoop(outline));
                EXPECT_NEAR(outline.GetLength(), CapPerimeter(1900, 1100), 0.01);
            }
        }
    }
}

TEST(OffsetOutline, AnArcThatPassesHalfATurnStaysOnItsCircle) {
    for (const auto& [what, offset] : kBothOffsets) {
        for (const double height : {40, -40}) {
            const CDPoint right(std::sqrt(500 * 500 - height * height), height);
            const CDPoint left(-right.x, height);
            const long code = height > 0 ? kArcCentreLeft : kArcCentreRight;
            CTwinVectorArray cap{Segment(left, right), CTwinVector(right, left, code, 500)};
            const double distance = height > 0 ? 100 : -100;
            offset(cap, distance);
            EXPECT_NEAR(cap.GetLength(), CapPerimeter(500 + distance, height - distance), 0.01)
                << what << ", " << height;
        }
    }
}

TEST(OffsetOutline, NoCoverLeavesACapAsItIs) {
    // At a few heights rounding hides one of the two corners from the intersection.
    for (double height = 1; height < 500; ++height) {
        const CDPoint right(std::sqrt(500 * 500 - height * height), height), left(-right.x, height);
        CTwinVectorArray cap{Segment(left, right), ShortArc(right, left, 500)};
        kBothOffsets[0].offset(cap, 0);
        EXPECT_TRUE(AllNear(Corners(cap), {left, right, left})) << height;
    }
}

TEST(OffsetOutline, UnequalCoversAreBridgedByAStraightElement) {
    CTwinVectorArray outline{ShortArc({0, 0}, {100, 100}, 100),
                             ShortArc({100, 100}, {200, 200}, -100)};
    CRebarPlacing::SetCoverForTv(&outline[1], 30);
    CRebarPlacing::GetOffsetTvArray(outline, 10.0, TRUE, kChainTolerance);
    ASSERT_EQ(outline.GetSize(), 3);
    EXPECT_EQ(outline[1].m_strInfo, "자동추가"_kr);
    EXPECT_TRUE(AllNear(Corners(outline), {{0, -10}, {110, 100}, {130, 100}, {200, 170}}));
    EXPECT_EQ(outline[1].m_v1.z, 0);
    EXPECT_EQ(outline[1].m_v2.z, 0);
}

TEST(OffsetOutline, DegenerateOutlinesReturn) {
    for (const auto& [what, offset] : kBothOffsets) {
        CTwinVectorArray points = OpenPath({{5, 5}, {5, 5}, {5, 5}});
        offset(points, 10);
        EXPECT_TRUE(points.IsEmpty()) << what;

        CTwinVectorArray broken = ClosedPath({{0, 0}, {100, 0}, {kNaN, 100}, {0, 100}});
        offset(broken, 10);
        EXPECT_LT(broken.GetSize(), 8) << what;
    }
}

TEST(OffsetOutline, AShortFaceUnderADeepCoverStandsWhereverItStarts) {
    // Counter-clockwise; the face from (4000, 2000) runs 100 at 120 degrees and carries the cover
    // 300, the others 100, all inwards (to the left).
    const double root3 = std::sqrt(3.0);
    const CDPoint shortFrom(4000, 2000), shortTo(3950, 2000 + 50 * root3);
    const CDPoint slopeTo(3950 - 1500 * root3, 3500 + 50 * root3);
    const CTwinVectorArray slab = ClosedPath(
        {{-4000, -4000}, {4000, -4000}, shortFrom, shortTo, slopeTo, {-4000, slopeTo.y}});
    // The moved lines y = -3900, x = 3900, sqrt(3) x + y = 4000 sqrt(3) + 1400,
    // x + sqrt(3) y = 3900 + 2000 sqrt(3), y = 3400 + 50 sqrt(3) and x = -3900 meet in turn at:
    const std::vector<CDPoint> corners{{-3900, -3900},
                                       {3900, -3900},
                                       {3900, 1400 + 100 * root3},
                                       {4050 - 300 * root3, 2300 - 50 * root3},
                                       {3750 - 1400 * root3, 3400 + 50 * root3},
                                       {-3900, 3400 + 50 * root3}};
    for (int first = 0; first < slab.GetSize(); ++first) {
        SCOPED_TRACE(testing::Message() << "from " << first);
        CTwinVectorArray outline = StartingAt(slab, first);
        CRebarPlacing::SetCoverForTv(&outline[(2 - first + 6) % 6], -300);
        CRebarPlacing::GetOffsetTvArray(outline, -100.0, FALSE, kChainTolerance);
        ASSERT_EQ(outline.GetSize(), 6);
        std::vector<CDPoint> expected;
        for (int i = 0; i <= 6; ++i) expected.push_back(corners[(first + i) % 6]);
        EXPECT_TRUE(AllNear(Corners(outline), expected, 1e-6));
    }
}

TEST(OffsetOutline, TwoShortChamfersInARowBothVanishWhereverTheOutlineStarts) {
    // Counter-clockwise squares whose lower right corner is cut by two short chamfers. Moved in
    // by the cover, the sides meet at (size - cover, cover), farther than the cover from both
    // chamfer faces: (60 + 300) / sqrt(10) = 113.8 from each of the first square's, beyond 100;
    // (104 + 2 * 154) / sqrt(5) = 184.3 and (1440 + 134) / sqrt(101) = 156.6 from the second
    // square's, beyond 154.
    const struct {
        double size, cover;
        CDPoint cutFrom, between, cutTo;
    } cases[] = {
        {2000, 100, {1960, 0}, {1990, 10}, {2000, 40}},
        {4000, 154, {3950, 0}, {3990, 20}, {4000, 120}},
    };
    for (const auto& [size, cover, cutFrom, between, cutTo] : cases) {
        const CTwinVectorArray square =
            ClosedPath({{0, 0}, cutFrom, between, cutTo, {size, size}, {0, size}});
        const double inset = size - cover;
        // The start of each element; both chamfers stay as points at the corner of the sides.
        const std::vector<CDPoint> starts{{cover, cover}, {inset, cover}, {inset, cover},
                                          {inset, cover}, {inset, inset}, {cover, inset}};
        for (int first = 0; first < square.GetSize(); ++first) {
            SCOPED_TRACE(testing::Message() << size << " from " << first);
            CTwinVectorArray outline = StartingAt(square, first);
            CRebarPlacing::GetOffsetTvArray(outline, -cover, FALSE, kChainTolerance);
            ASSERT_EQ(outline.GetSize(), 6);
            std::vector<CDPoint> expected;
            for (int i = 0; i <= 6; ++i) expected.push_back(starts[(first + i) % 6]);
            EXPECT_TRUE(AllNear(Corners(outline), expected, 1e-6));
        }
    }
}

TEST(OffsetOutline, AShortArcBetweenSidesCloserThanTheirCoversVanishesWhereverTheOutlineStarts) {
    // Clockwise, so that the cover 100 moves inwards (to the right): a slab end 30 across, a
    // haunch from (10, -5) to the origin and an arc of radius 50,000 on to (0, 25), bulging out or
    // in, between a bottom side along y = -5 and a side that widens to (10000, 2500). The moved
    // bottom y = 95 meets the moved side, 2475 x - 10000 y = 100 sqrt(10000^2 + 2475^2) - 250000,
    // at x = (100 sqrt(169801) + 28000) / 99 = 699.06, far beyond the moved haunch and arc near
    // x = 100: both vanish there, and the side meets the moved end x = 9900 at
    // y = 2475.25 - sqrt(169801) / 4.
    const double root = std::sqrt(169801.0);
    const CDPoint meeting((100 * root + 28000) / 99, 95);
    const std::vector<CDPoint> starts{
        meeting, meeting, meeting, {9900, 2475.25 - root / 4}, {9900, 95}};
    for (const double radius : {-50000.0, 50000.0}) {
        CTwinVectorArray slab;
        slab.Add(Segment({10, -5}, {0, 0}));
        slab.Add(ShortArc({0, 0}, {0, 25}, radius));
        slab.Add(Segment({0, 25}, {10000, 2500}));
        slab.Add(Segment({10000, 2500}, {10000, -5}));
        slab.Add(Segment({10000, -5}, {10, -5}));
        for (int first = 0; first < slab.GetSize(); ++first) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << " from " << first);
            CTwinVectorArray outline = StartingAt(slab, first);
            CRebarPlacing::GetOffsetTvArray(outline, 100.0, FALSE, kChainTolerance);
            ASSERT_EQ(outline.GetSize(), 5);
            std::vector<CDPoint> expected;
            for (int i = 0; i <= 5; ++i) expected.push_back(starts[(first + i) % 5]);
            EXPECT_TRUE(AllNear(Corners(outline), expected, 1e-6));
        }
    }
}

TEST(OffsetOutline, AShortArcStaysWhereItsNeighboursLinesWouldPassItsOtherCornerWithinCover) {
    // Clockwise: a short arc of radius 454.396 turns sharply left out of the bottom side and then
    // sharply right into the next side, and its moved copy lies wholly beyond that side's moved
    // line. Were it to vanish, the two sides' moved lines would join and pass the arc's first
    // corner 51 from it under a cover of 247.101; the arc's moved circle, about the same centre
    // and 247.101 wider, keeps every cover line at least the cover from that corner. From every
    // start but the arc's own: an arc that starts the array takes another joint where the outline
    // closes, which this case does not test.
    const double cover = 247.101;
    const CDPoint corner(16783.8858, -6633.0112);
    CTwinVectorArray slab = ClosedPath({{15895.8891, -6562.2524},
                                        corner,
                                        {16537.3670, -6518.6297},
                                        {18237.7914, -5851.3395},
                                        {18954.0226, -7657.4747},
                                        {17399.1911, -9698.1001},
                                        {15431.9210, -9358.4104},
                                        {15486.9565, -9127.0163},
                                        {15857.3416, -6548.3058}});
    slab[1] = ShortArc(corner, {16537.3670, -6518.6297}, 454.396);
    slab[3].SetCover(318.119064);
    const CTwinVector arc = slab[1];
    const auto clearance = [&](const CTwinVector& element) {
        const CDPoint from = StartOf(element);
        const CDPoint along = EndOf(element) - from;
        const double share =
            std::clamp((corner - from).GetDot(along) / along.GetDot(along), 0.0, 1.0);
        return Distance(corner, from + along * share);
    };
    for (int first = 0; first < slab.GetSize(); ++first) {
        if (first == 1) continue;
        SCOPED_TRACE(testing::Message() << "from " << first);
        CTwinVectorArray outline = StartingAt(slab, first);
        CRebarPlacing::GetOffsetTvArray(outline, cover, FALSE, kChainTolerance);
        int arcs = 0;
        for (const CTwinVector& element : outline) {
            if (IsArc(element)) {
                ++arcs;
                EXPECT_TRUE(Near(element.GetXyCircleCenter(), arc.GetXyCircleCenter(), 1e-3));
                EXPECT_NEAR(RadiusOf(element), RadiusOf(arc) + cover, 1e-3);
            } else if (!AlmostEqual(StartOf(element), EndOf(element))) {
                EXPECT_GE(clearance(element), cover - 1e-6);
            }
        }
        EXPECT_EQ(arcs, 1);
    }
}

TEST(OffsetOutline, AShortArcThatJoinsItsNeighboursSoundlyStaysBeyondANeighboursCoverLine) {
    // Clockwise: the bottom side turns sharply left into a short arc of radius 4,479.536, which
    // turns sharply right into a long side with a cover of its own. The arc's moved copy lies
    // wholly beyond that side's moved line, but the bottom side's moved line meets the arc's moved
    // circle short of it, and so does the long side's: joined there, the arc keeps the covers of
    // both sides, which keep its cover. Were it to vanish, the two sides' nearly parallel moved
    // lines would meet 3,483 past the bottom side's end, beyond the long side's far end: the long
    // side would vanish too, and the bottom side's line would run on 1,793 past its end to meet
    // the next side's line, cutting off most of the room.
    const double cover = 353.581;
    const double sideCover = 417.161768;
    const CDPoint from(-493.3521, 311.9709);
    const CDPoint to(-1521.8744, 1080.5697);
    CTwinVectorArray slab = ClosedPath(
        {{-1282.6129, 349.9077}, from, to, {2634.8999, 280.6071}, {656.9079, -919.2012}});
    slab[1] = ShortArc(from, to, 4479.5363);
    slab[2].SetCover(sideCover);
    const CDPoint centre = slab[1].GetXyCircleCenter();
    const double radius = RadiusOf(slab[1]) + cover;
    // Where the side's line, moved right by `by`, meets the moved circle nearer to `toward`.
    const auto meeting = [&](const CTwinVector& side, double by, CDPoint toward) {
        const CDPoint along = Direction(StartOf(side), EndOf(side));
        const CDPoint start = StartOf(side) + CDPoint(along.y, -along.x) * by;
        const double foot = (centre - start).GetDot(along);
        const double half =
            std::sqrt(radius * radius - std::pow(Distance(start + along * foot, centre), 2));
        const CDPoint first = start + along * (foot - half);
        const CDPoint second = start + along * (foot + half);
        return Distance(first, toward) < Distance(second, toward) ? first : second;
    };
    const CDPoint movedFrom = centre + Direction(centre, from) * radius;
    const CDPoint movedTo = centre + Direction(centre, to) * radius;
    const CDPoint start = meeting(slab[0], cover, movedFrom);
    const CDPoint end = meeting(slab[2], sideCover, movedTo);
    // The arc stays on its circle, so its points keep its cover; the sides' covers are measured.
    const auto clearance = [](CDPoint point, const CTwinVector& side) {
        const CDPoint along = EndOf(side) - StartOf(side);
        const double share =
            std::clamp((point - StartOf(side)).GetDot(along) / along.GetDot(along), 0.0, 1.0);
        return Distance(point, StartOf(side) + along * share);
    };
    for (int first = 0; first < slab.GetSize(); ++first) {
        if (first == 1) continue;
        SCOPED_TRACE(testing::Message() << "from " << first);
        CTwinVectorArray outline = StartingAt(slab, first);
        CRebarPlacing::GetOffsetTvArray(outline, cover, FALSE, kChainTolerance);
        const CTwinVector* arc = nullptr;
        for (const CTwinVector& element : outline) {
            if (IsArc(element)) arc = &element;
        }
        ASSERT_NE(arc, nullptr);
        EXPECT_TRUE(Near(arc->GetXyCircleCenter(), centre, 1e-3));
        EXPECT_NEAR(RadiusOf(*arc), radius, 1e-3);
        EXPECT_TRUE(Near(StartOf(*arc), start, 1e-3));
        EXPECT_TRUE(Near(EndOf(*arc), end, 1e-3));
        // Counter-clockwise, less than half a turn.
        const CDPoint fromCentre = start - centre;
        const double sweep =
            std::atan2(fromCentre.GetCrossProduct(end - centre), fromCentre.GetDot(end - centre));
        EXPECT_GT(sweep, 0);
        for (int step = 0; step <= 20; ++step) {
            const double turn = sweep * step / 20;
            const CDPoint point =
                centre + CDPoint(fromCentre.x * std::cos(turn) - fromCentre.y * std::sin(turn),
                                 fromCentre.x * std::sin(turn) + fromCentre.y * std::cos(turn));
            EXPECT_GE(clearance(point, slab[0]), cover - 1e-6);
            EXPECT_GE(clearance(point, slab[2]), sideCover - 1e-6);
        }
    }
}

TEST(OffsetOutline, AShortArcBeyondACoverLineVanishesWhereAsJoinedItWouldComeWithinACover) {
    // Clockwise outlines, each with a short clockwise arc whose moved copy lies wholly beyond a
    // straight neighbour's moved line. Kept and joined on its moved circle, the arc would come
    // within the cover of the side after it, or, with the short side before it gone, within that
    // side's cover; so the arc vanishes, and the straight elements on either side of it meet where
    // their moved lines cross, every point of the cover outline keeping every element's cover.
    // From starts other than the arc and the short side: an array that starts at one of them takes
    // other joints where it closes, which these cases do not test.
    const struct {
        const char* what;
        std::vector<CDPoint> corners;
        int arc;
        double radius;
        double arcCover;
        double cover;
        int before;
        int after;
        std::vector<int> starts;
    } cases[] = {
        {"within the cover of the side after it",
         {{53859.4951, 37730.9973},
          {53859.5367, 37362.7227},
          {54868.0791, 34844.0332},
          {51282.2938, 36674.3634}},
         0,
         -2740.54,
         233.063008,
         339.894,
         3,
         1,
         {1, 2, 3}},
        {"within the cover of a short side before it, were that side gone",
         {{-49644.0837, 88248.1509},
          {-49695.3273, 87467.9747},
          {-51361.2327, 87577.3947},
          {-51329.0621, 88067.1875},
          {-51297.5742, 88356.7554}},
         3,
         -1144.39,
         138.956502,
         359.957,
         2,
         4,
         {0, 1, 4}},
    };
    for (const auto& [what, corners, arcAt, radius, arcCover, cover, before, after, starts] :
         cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray slab = ClosedPath(corners);
        slab[arcAt] = ShortArc(StartOf(slab[arcAt]), EndOf(slab[arcAt]), radius);
        slab[arcAt].SetCover(arcCover);
        const auto coverOf = [&](int index) { return index == arcAt ? arcCover : cover; };
        // Where the moved lines of the two straight elements cross.
        const auto movedStart = [&](int index, CDPoint along) {
            return StartOf(slab[index]) + CDPoint(along.y, -along.x) * coverOf(index);
        };
        const CDPoint alongBefore = Direction(StartOf(slab[before]), EndOf(slab[before]));
        const CDPoint alongAfter = Direction(StartOf(slab[after]), EndOf(slab[after]));
        const CDPoint fromBefore = movedStart(before, alongBefore);
        const CDPoint gap = movedStart(after, alongAfter) - fromBefore;
        const CDPoint joint = fromBefore + alongBefore * (gap.GetCrossProduct(alongAfter) /
                                                          alongBefore.GetCrossProduct(alongAfter));
        // How near a point comes to an element of the slab: the arc turns less than half a turn.
        const CDPoint centre = slab[arcAt].GetXyCircleCenter();
        const auto nearest = [&](CDPoint point, int index) {
            const CDPoint from = StartOf(slab[index]);
            const CDPoint to = EndOf(slab[index]);
            if (index == arcAt) {
                const double sweep = (from - centre).GetCrossProduct(to - centre);
                const bool faces = (from - centre).GetCrossProduct(point - centre) * sweep > 0 &&
                                   (point - centre).GetCrossProduct(to - centre) * sweep > 0;
                return faces ? std::abs(Distance(point, centre) - std::abs(radius))
                             : std::min(Distance(point, from), Distance(point, to));
            }
            const CDPoint along = to - from;
            const double share =
                std::clamp((point - from).GetDot(along) / along.GetDot(along), 0.0, 1.0);
            return Distance(point, from + along * share);
        };
        for (const int first : starts) {
            SCOPED_TRACE(testing::Message() << "from " << first);
            CTwinVectorArray outline = StartingAt(slab, first);
            CRebarPlacing::GetOffsetTvArray(outline, cover, FALSE, kChainTolerance);
            bool jointFound = false;
            for (const CTwinVector& element : outline) {
                EXPECT_FALSE(IsArc(element));
                jointFound = jointFound || Near(EndOf(element), joint, 1e-6);
                for (int step = 0; step <= 40; ++step) {
                    const CDPoint point =
                        StartOf(element) + (EndOf(element) - StartOf(element)) * (step / 40.0);
                    for (int index = 0; index < slab.GetSize(); ++index) {
                        EXPECT_GE(nearest(point, index), coverOf(index) - 1e-6) << index;
                    }
                }
            }
            EXPECT_TRUE(jointFound);
        }
    }
}

TEST(OffsetOutline, AnOpenOutlineJoinsNothingAcrossItsFreeEnds) {
    const double root89 = std::sqrt(89.0);
    const struct {
        const char* what;
        std::vector<CDPoint> path;
        std::vector<CDPoint> corners;
    } cases[] = {
        // The last element ends 4 short of the first start; its moved line meets the one before
        // it at (15, 15 - 10 sqrt(2)), a little past its own moved end.
        {"nearly closed",
         {{0, 0}, {1000, 0}, {1000, 1000}, {5, 5}, {5, 1}},
         {{0, 10},
          {990, 10},
          {990, 990 - 10 * std::sqrt(2)},
          {15, 15 - 10 * std::sqrt(2)},
          {15, 1}}},
        // The last element crosses the second; the moved last line is 5x + 8y = 5500 + 10 sqrt(89).
        {"last crosses the second",
         {{0, 0}, {100, 0}, {100, 1000}, {-500, 1000}, {300, 500}},
         {{0, 10},
          {90, 10},
          {90, 990},
          {-484 + 2 * root89, 990},
          {300 + 50 / root89, 500 + 80 / root89}}},
    };
    for (const auto& [what, path, corners] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline = OpenPath(path);
        CRebarPlacing::GetOffsetTvArray(outline, -10.0, FALSE, kChainTolerance);
        ASSERT_EQ(outline.GetSize(), 4);
        EXPECT_TRUE(AllNear(Corners(outline), corners, 1e-6));
    }
}

/// Where the line through `a` along `alongA` meets the line through `b` along `alongB`.
CDPoint LinesMeet(CDPoint a, CDPoint alongA, CDPoint b, CDPoint alongB) {
    const double across = alongA.x * alongB.y - alongA.y * alongB.x;
    const CDPoint between = b - a;
    const double t = (between.x * alongB.y - between.y * alongB.x) / across;
    return a + alongA * t;
}

/// Whether the segments a-b and c-d have a point in common.
bool SegmentsTouch(CDPoint a, CDPoint b, CDPoint c, CDPoint d) {
    const auto side = [](CDPoint from, CDPoint to, CDPoint point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    return side(a, b, c) * side(a, b, d) <= 0 && side(c, d, a) * side(c, d, b) <= 0;
}

/// A random straight outline, its covers and the corners of its moved lines, where every moved
/// line keeps its direction between its neighbours and the moved outline does not cross itself.
struct CoveredOutline {
    CTwinVectorArray outline;
    std::vector<CDPoint> corners;
};

std::optional<CoveredOutline> RandomCoveredOutline(std::mt19937& random) {
    std::uniform_int_distribution<int> cornerCount(3, 10);
    std::uniform_real_distribution<double> unit(0, 1);
    const int count = cornerCount(random);
    const bool convex = unit(random) < 0.5, open = unit(random) < 0.25;
    std::vector<double> angles;
    for (int i = 0; i < count; ++i) angles.push_back(unit(random) * kTwoPi);
    std::ranges::sort(angles);
    std::vector<CDPoint> points;
    for (const double angle : angles) {
        const double radius = convex ? 5000 : 1000 + 5000 * unit(random);
        points.push_back(ToDPointFromRadian(angle) * radius);
    }
    if (unit(random) < 0.5) std::ranges::reverse(points);
    if (!open) points.push_back(points.front());

    const int elements = static_cast<int>(points.size()) - 1;
    std::vector<CDPoint> along, through;
    CTwinVectorArray outline;
    for (int i = 0; i < elements; ++i) {
        // Whole millimetres, which the cover tag holds exactly.
        const double cover = std::round(800 * unit(random)) - 400;
        const CDPoint direction = (points[i + 1] - points[i]).Unit();
        const CDPoint right(direction.y, -direction.x);
        along.push_back(direction);
        through.push_back(points[i] + right * cover);
        outline.Add(Segment(points[i], points[i + 1]));
        CRebarPlacing::SetCoverForTv(&outline[i], cover);
    }

    std::vector<CDPoint> corners;
    for (int i = 0; i < elements; ++i) {
        const int before = (i + elements - 1) % elements;
        if (open && i == 0) {
            corners.push_back(through[0]);
            continue;
        }
        const double across = along[before].x * along[i].y - along[before].y * along[i].x;
        if (std::abs(across) < std::sin(ToRadian(5))) return std::nullopt;
        corners.push_back(LinesMeet(through[before], along[before], through[i], along[i]));
    }
    corners.push_back(open ? through.back() + (points.back() - points[elements - 1])
                           : corners.front());
    for (int i = 0; i < elements; ++i) {
        if ((corners[i + 1] - corners[i]).GetDot(along[i]) < 1) return std::nullopt;
        for (int j = i + 2; j < elements; ++j) {
            if (!open && i == 0 && j == elements - 1) continue;
            if (SegmentsTouch(corners[i], corners[i + 1], corners[j], corners[j + 1])) {
                return std::nullopt;
            }
        }
    }
    return CoveredOutline{outline, corners};
}

TEST(OffsetOutline, StraightOutlinesMeetAtTheCornersOfTheirMovedLines) {
    std::mt19937 random(20261229);
    int checked = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const std::optional<CoveredOutline> drawn = RandomCoveredOutline(random);
        if (!drawn) continue;
        ++checked;
        CTwinVectorArray outline = drawn->outline;
        CRebarPlacing::GetOffsetTvArray(outline, 0.0, FALSE, kChainTolerance);
        ASSERT_EQ(outline.GetSize(), drawn->outline.GetSize()) << attempt;
        ASSERT_TRUE(AllNear(Corners(outline), drawn->corners, 1e-5)) << attempt;
    }
    EXPECT_GT(checked, 1000);
}

/// A convex counter-clockwise outline whose corners are often cut by one or two short chamfers.
std::optional<CTwinVectorArray> RandomChamferedOutline(std::mt19937& random) {
    std::uniform_int_distribution<int> cornerCount(3, 7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> angles(cornerCount(random));
    for (double& angle : angles) angle = unit(random) * kTwoPi;
    std::ranges::sort(angles);
    const double across = 2000 + 6000 * unit(random), up = 1000 + 7000 * unit(random);
    std::vector<CDPoint> sharp;
    for (const double angle : angles)
        sharp.emplace_back(across * std::cos(angle), up * std::sin(angle));

    std::vector<CDPoint> corners;
    const std::size_t count = sharp.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CDPoint before = sharp[(i + count - 1) % count], corner = sharp[i];
        const CDPoint after = sharp[(i + 1) % count];
        if (unit(random) < 0.3) {
            corners.push_back(corner);
            continue;
        }
        const double back = std::min(5 + 245 * unit(random), Distance(before, corner) / 3);
        const double ahead = std::min(5 + 245 * unit(random), Distance(corner, after) / 3);
        const CDPoint cutFrom = corner + Direction(corner, before) * back;
        const CDPoint cutTo = corner + Direction(corner, after) * ahead;
        corners.push_back(cutFrom);
        if (unit(random) < 0.6) {
            // A second chamfer: a point between the first chamfer and the corner it cuts.
            const CDPoint onChord = cutFrom + (cutTo - cutFrom) * (0.1 + 0.8 * unit(random));
            corners.push_back(onChord + (corner - onChord) * (0.15 + 0.7 * unit(random)));
        }
        corners.push_back(cutTo);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CDPoint from = corners[i], at = corners[(i + 1) % corners.size()];
        const CDPoint to = corners[(i + 2) % corners.size()];
        const double turn = (at - from).x * (to - at).y - (at - from).y * (to - at).x;
        if (turn <= 1e-6 * Distance(from, at) * Distance(at, to)) return std::nullopt;
    }
    return ClosedPath(corners);
}

/// What lies on the inner side of every line of a counter-clockwise convex outline moved inwards by
/// `cover`: a large square cut by each moved line in turn.
std::vector<CDPoint> InsideEveryMovedLine(const CTwinVectorArray& outline, double cover) {
    std::vector<CDPoint> inside{{-1e5, -1e5}, {1e5, -1e5}, {1e5, 1e5}, {-1e5, 1e5}};
    for (const CTwinVector& element : outline) {
        const CDPoint inwards = element.GetXyDir(FALSE).Rotate90();
        const auto depth = [&](CDPoint point) {
            return (point - StartOf(element)).GetDot(inwards) - cover;
        };
        std::vector<CDPoint> kept;
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const CDPoint from = inside[i], to = inside[(i + 1) % inside.size()];
            if (depth(from) >= 0) kept.push_back(from);
            if ((depth(from) >= 0) != (depth(to) >= 0)) {
                kept.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
            }
        }
        inside = kept;
    }
    return inside;
}

double AreaOf(const std::vector<CDPoint>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CDPoint from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    return twice / 2;
}

TEST(OffsetOutline, ConvexChamferedOutlinesShrinkToWhatLiesInsideEveryMovedLine) {
    // Short chamfers next to each other often vanish together, as on an approach slab.
    std::mt19937 random(20261230);
    int checked = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const std::optional<CTwinVectorArray> drawn = RandomChamferedOutline(random);
        if (!drawn) continue;
        const double cover =
            30 + std::round(270 * std::uniform_real_distribution<double>(0, 1)(random));
        const double area = AreaOf(InsideEveryMovedLine(*drawn, cover));
        // Where almost nothing is left the moved lines no longer make an outline.
        if (area < 1e4) continue;
        ++checked;
        const int first = std::uniform_int_distribution<int>(0, drawn->GetUpperBound())(random);
        CTwinVectorArray outline = StartingAt(*drawn, first);
        CRebarPlacing::GetOffsetTvArray(outline, -cover, FALSE, kChainTolerance);
        ASSERT_EQ(outline.GetSize(), drawn->GetSize()) << attempt;
        ASSERT_TRUE(IsLoop(outline)) << attempt;
        for (const CTwinVector& face : *drawn) {
            const CDPoint inwards = face.GetXyDir(FALSE).Rotate90();
            for (const CTwinVector& element : outline) {
                ASSERT_GE((StartOf(element) - StartOf(face)).GetDot(inwards), cover - 1e-6)
                    << attempt;
            }
        }
        ASSERT_NEAR(std::abs(CRebarPlacing::GetAreaTvArr(outline)), area, 1e-6 * area) << attempt;
    }
    EXPECT_GT(checked, 1000);
}

TEST(OffsetOutline, ATaperCutsOffTheFirstElementWhereTheLastCrossesTheSecondEvenWhenOpen) {
    // The open chain whose last element crosses its second, moved 10 to the left all along: the
    // moved last line 5x + 8y = 5500 + 10 sqrt(89) crosses the moved second line x = 90 at X.
    const double root89 = std::sqrt(89.0);
    const CDPoint cut(90, 631.25 + 1.25 * root89);
    CTwinVectorArray outline = OpenPath({{0, 0}, {100, 0}, {100, 1000}, {-500, 1000}, {300, 500}});
    CRebarPlacing::GetOffsetTvArray(outline, -10.0, -10.0, FALSE);
    ASSERT_EQ(outline.GetSize(), 4);
    EXPECT_TRUE(
        AllNear(Corners(outline), {cut, cut, {90, 990}, {-484 + 2 * root89, 990}, cut}, 1e-6));
}

TEST(OffsetOutline, TaperGrowsWithTheLength) {
    CTwinVectorArray line = OpenPath({{0, 0}, {100, 0}, {400, 0}});
    CRebarPlacing::GetOffsetTvArray(line, 10.0, 50.0, TRUE);
    EXPECT_TRUE(AllNear(Corners(line), {{0, -10}, {100, -20}, {400, -50}}));

    CTwinVector arc = ShortArc({0, 100}, {100, 0}, -100);
    CRebarPlacing::Offset(arc, 10, 30);
    const CDPoint middle = ToDPointFromDegree(45) * 80;
    EXPECT_TRUE(AllNear(Corners({arc}), {{0, 90}, {70, 0}}));
    EXPECT_LT(SignedRadiusOf(arc), 0);
    EXPECT_NEAR(Distance(arc.GetXyCircleCenter(), middle), RadiusOf(arc), 1e-3);
}

TEST(OffsetOutline, ATaperKeepsALineThatIsCutBackWhileItsNeighbourGrows) {
    // The distance grows by 0.2 a unit of length, to 200 at the slight right turn. The first line
    // moves to y = -x / 5 and overshoots the corner of the two moved lines; the second falls short.
    CTwinVectorArray bend = OpenPath({{0, 0}, {1000, 0}, {1990, -200}});
    CRebarPlacing::GetOffsetTvArray(bend, 0.0, 402.0, FALSE);
    EXPECT_TRUE(AllNear(Corners(bend),
                        {{0, 0}, {12250.0 / 13, -2450.0 / 13}, {192950.0 / 101, -59998.0 / 101}},
                        1e-6));
}

TEST(ModifyCover, PositiveCoversPointInwardsInEitherSense) {
    for (const bool clockwise : {false, true}) {
        CTwinVectorArray outline = Box(0, 0, 2000, 1000);
        if (clockwise) CRebarPlacing::ReverseRebar(outline);
        for (CTwinVector& side : outline) side.SetCover(50);
        CRebarPlacing::ModifyCover(outline);
        CRebarPlacing::GetOffsetTvArray(outline, 7.0, FALSE, kChainTolerance);
        EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), 1900 * 900, 1e-6);
    }
    CTwinVectorArray untagged = Box(0, 0, 2000, 1000);
    CRebarPlacing::ModifyCover(untagged);
    EXPECT_EQ(CRebarPlacing::GetCoverByTv(untagged[0], 7), 0);
}

}  // namespace
