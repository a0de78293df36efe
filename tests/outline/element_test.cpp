/*
 * Exercises a single outline element, straight or arc: copying and comparing, the texts that
 * record its extents, loading from an archive, arc geometry, relations to other lines, picking and
 * dragging. Each test builds elements from their ends, plus a code and signed radius for arcs, and
 * checks results worked out by hand. Several expected values carry small offsets that come from
 * rounding inside the element, so they are not the ideal geometric figures.
 */
#include "support/archives.h"
#include "support/shapes.h"

namespace underspan::test {
namespace {

// The two ways of copying differ: a copy-constructed element has a step of zero, while assignment
// leaves the target's own step of 100 in place. The link and the selection do come across.
TEST(Element, CopiesLeaveTheMoveStepBehind) {
    double linked = 0;
    CTwinVector source = Segment({1, 2}, {3, 4}, "edge");
    source.m_xyMoveStep = {5, 5};
    source.m_pMoveX = &linked;
    source.SetSelectedMid(TRUE, 2);

    const CTwinVector copy = source;
    CTwinVector assigned;
    assigned = source;
    EXPECT_EQ(copy.m_xyMoveStep, CDPoint(0, 0));
    EXPECT_EQ(assigned.m_xyMoveStep, CDPoint(100, 100));
    EXPECT_TRUE(copy.m_pMoveX == &linked && copy.IsSelectedMid(TRUE));
    // Equal although the copy is linked and selected and the fresh segment is not: neither takes
    // part in the comparison, whereas the text does, down to its case.
    EXPECT_EQ(copy, Segment({1, 2}, {3, 4}, "edge"));
    EXPECT_NE(copy, Segment({1, 2}, {3, 4}, "Edge"));
}

TEST(Element, ComparesAndCopiesTheHostsNumbersButNotTheSelection) {
    CTwinVector source = Segment({1, 2}, {3, 4}, "edge");
    source.m_dExtra[2] = 0.5;
    source.m_bSelected[1][3] = TRUE;
    CTwinVector copy;
    copy = source;
    EXPECT_EQ(copy.m_dExtra[2], 0.5);
    EXPECT_TRUE(copy.IsSelectedV2(TRUE));

    copy.m_bSelected[1][3] = FALSE;
    EXPECT_TRUE(copy == source && !(copy != source));
    copy.m_dExtra[2] = 0.25;
    EXPECT_TRUE(copy != source && !(copy == source));
}

TEST(Element, ExpressionsStartFromTheExtentBeforeTheChange) {
    CTwinVector element = Segment({0, 0}, {100, 0});
    // Stretching from 100 to 150 writes the old extent and the factor, 100*1.5. The vertical text
    // gets the same factor although its extent is 0.
    element.ChangeV2({150, 0});
    EXPECT_EQ(element.GetHor() + element.GetVer(), "(100*1.5)(0*1.5)");

    element = Segment({0, 0}, {100, 0});
    element += Segment({0, 0}, {50, 20});
    element -= Segment({0, 0}, {30, 0});
    // Widths add up as 100 + 50 - 30 = 120 and heights as 0 + 20 - 0 = 20, and the texts keep each
    // term.
    EXPECT_EQ(element, CTwinVector({0, 0}, {120, 20}, "100+50-30", "0+20-0"));

    element.Init();
    element.ChangeV2({5, 0});
    // After Init there is no earlier extent to start from, so the change leaves no text behind.
    EXPECT_EQ(element, Segment({0, 0}, {5, 0}));

    // The cover is kept as text in m_strHor and read back from it; a text without the prefix, such
    // as "100", reads as 0.
    element.SetCover(62.5);
    EXPECT_EQ(element.m_strHor, "cover:62.500000");
    EXPECT_EQ(element.GetCover(), 62.5);
    EXPECT_EQ(CTwinVector({}, {}, "100", "").GetCover(), 0);
}

TEST(Element, LoadsEveryVersion) {
    for (long version = 0; version <= 6; ++version) {
        SCOPED_TRACE(version);
        // A string of 300 characters is past the length that an archive stores in a single byte,
        // so the longer form of the length is read too.
        CTwinVector expected({1, 2, -1}, {3, 4, 9}, "h", CString('v', 300), "기준면"_kr);
        // Builds the bytes of each version by hand. A field is set in expected at the moment it is
        // written, so for versions without it the default is expected. The order in the stream is
        // not the order of the versions: the extra text of version 6 comes before the number of
        // version 1.
        const Bytes bytes = Written([&](CArchive& ar) {
            ar << version << expected.m_v1 << expected.m_v2;
            ar << CString("h") << CString('v', 300) << "기준면"_kr;
            if (version >= 6) ar << (expected.m_strExtra = "extra");
            if (version >= 1) ar << (expected.m_nID = 11);
            if (version >= 3) ar << 0.0 << 0.0 << (expected.m_dExtra[2] = 0.5);
            if (version >= 5) ar << (expected.m_bExtra = TRUE);
            if (version >= 3) ar << (expected.m_nExtra1 = 21);
            if (version >= 4) ar << (expected.m_nExtra2 = 22) << (expected.m_nExtra3 = 23);
            if (version >= 2) ar << (expected.m_nExtra4 = 24);
            ar << (expected.m_bSkew = TRUE) << (expected.m_dSkewAngle = 70);
            ar << (expected.m_vExtra1 = CVector(5, 6, 7)) << CVector() << CDPoint(10, 20);
            ar << (expected.m_xyRCenter = {8, 9});
        });

        CTwinVector loaded;
        Load(loaded, bytes);
        EXPECT_EQ(loaded, expected);
        EXPECT_EQ(loaded.m_nVersion, version);
        // Checked separately because the move step is loaded from the stream but plays no part in
        // the comparison above.
        EXPECT_EQ(loaded.m_xyMoveStep, CDPoint(10, 20));
        // Storing writes the layout of version 6 whatever version was loaded, so the bytes match
        // for that version alone.
        EXPECT_EQ(Stored(loaded) == bytes, version == 6);
        ExpectTruncationsRaise<CTwinVector>(bytes);
    }
}

TEST(Element, ArcsKeepTheirShapeWhenReversed) {
    // Half the chord of 600 over the radius of 500 is 0.6, which gives a sweep of about 1.287
    // radians and a length of about 643.5.
    const double shortSweep = 2 * std::asin(0.6);
    const struct {
        long code;
        // The sign works together with the code: 500 with the centre on the left takes the short
        // way round, and -500 with the same code takes the long way. A radius of 300 is half the
        // chord, so the centre falls on the chord's middle.
        double radius;
        CDPoint centre, middle;
        double sweep;
    } cases[] = {
        {kArcCentreLeft, 500, {300, 400}, {300, -100}, shortSweep},
        {kArcCentreRight, -500, {300, -400}, {300, 100}, shortSweep},
        {kArcCentreLeft, -500, {300, 400}, {300, 900}, kTwoPi - shortSweep},
        {kArcCentreLeft, 300, {300, 0}, {300, -300}, kPi},
    };
    for (const auto& [code, radius, centre, middle, sweep] : cases) {
        SCOPED_TRACE(testing::PrintToString(middle));
        CTwinVector arc({0, 0}, {600, 0}, code, radius);
        const double length = sweep * std::abs(radius);
        for (const BOOL descending : {FALSE, TRUE}) {
            EXPECT_EQ(StartOf(arc.Sort(TRUE, descending)).x, descending ? 600 : 0);
            EXPECT_TRUE(Near(arc.GetXyCircleCenter(), centre));
            EXPECT_TRUE(Near(arc.GetXyMid(), middle));
            EXPECT_NEAR(arc.GetLength(FALSE), length, 1e-9);
            EXPECT_TRUE(Near(arc.GetXyDistFromStt(length / 2), middle));
            // Over 0.01 of arc at a radius of 300 or more, chord and tangent differ by less than
            // 0.00002 radian, well within the tolerance.
            EXPECT_TRUE(
                Near(arc.GetXyDir(TRUE), Direction(arc.GetXyDistFromStt(0.01), arc.m_v1), 1e-4));
            EXPECT_TRUE(Near(arc.GetXyDir(FALSE),
                             Direction(arc.GetXyDistFromStt(length - 0.01), arc.m_v2), 1e-4));

            // The middle mirrored through the centre lies on the same circle but off the arc, such
            // as (300, 900) in the first case. A test of distance from the centre alone would
            // accept it.
            const CDPoint opposite = centre * 2 - middle;
            EXPECT_TRUE(arc.IsXyOnTv(&middle, 0) && arc.IsSelect(middle, FALSE));
            EXPECT_FALSE(arc.IsXyOnTv(&opposite, 0) || arc.IsSelect(opposite, FALSE));
        }
    }
}

TEST(Element, TheCentreComesFromTheRoundedHalfChord) {
    // The half chord, 7.0710678, is rounded to 7.071, which puts the centre slightly too far from
    // the chord. The length comes out as 15.70787 where a true quarter circle has 15.70796.
    EXPECT_NEAR(ShortArc({10, 0}, {0, 10}, 10).GetLength(FALSE), 15.70787, 1e-5);
    EXPECT_EQ(ShortArc({0, 0}, {10, 0}, 2).GetXyCircleCenter(), CDPoint(5, 0));
    EXPECT_EQ(ShortArc({3, 4}, {10, 0}, 0).GetXyDistFromStt(0), CDPoint(3, 4));
}

TEST(Element, ThreePointsGiveTheShortArcOrALine) {
    CTwinVector element;
    element.SetFromPoint({0, 0}, {3, 1}, {6, 0});
    EXPECT_EQ(CodeOf(element), kArcCentreRight);
    // With a half chord of 3 and a rise of 1, the radius is (9 + 1) / 2 = 5, negative because the
    // arc bends to the right.
    EXPECT_NEAR(SignedRadiusOf(element), -5, 1e-12);

    // Three points in line have no circle through them, so a plain segment from first to last
    // results.
    element.SetFromPoint({0, 0}, {1000, 1000}, {4000, 4000});
    EXPECT_EQ(element, Segment({0, 0}, {4000, 4000}));
}

TEST(Element, TellsItsDirectionsAndRelations) {
    const CTwinVector level = Segment({5, 0}, {0, 0});
    const CTwinVector opposite = Segment({0, 1}, {5, 1});
    const CTwinVector tilted = Segment({0, 0}, ToDPointFromDegree(0.02) * 100);
    EXPECT_TRUE(level.IsLevel() && Segment({2, 9}, {2, 1}).IsVertical());
    EXPECT_FALSE(Segment({0, 0}, {5, 0.000001}).IsLevel() || level.IsVertical());
    // Direction does not matter, and the tolerance is in degrees: a tilt of 0.02 passes at 0.03
    // and fails at 0.01.
    EXPECT_TRUE(level.IsParallel(&opposite, 0.01) && level.IsParallel(&tilted, 0.03));
    EXPECT_FALSE(level.IsParallel(&tilted, 0.01) || level.IsParallel(nullptr, 180));

    // An end within 0.00005 counts; the hit is where the lines meet either way.
    CDPoint hit;
    EXPECT_TRUE(opposite.GetXyMatchbyLine({5.00004, -5}, {0, 2}, hit));
    EXPECT_FALSE(opposite.GetXyMatchbyLine({5.0001, -5}, {0, 2}, hit));
    EXPECT_TRUE(Near(hit, {5.0001, 1}));
    EXPECT_TRUE(level.GetXyMatchbyTwinVector(Segment({1, -1}, {1, 1}), hit));
    EXPECT_TRUE(Near(hit, {1, 0}));

    // The quarter arc's centre lies about 0.000048 off the origin on both axes.
    CDPoint centre(7, 7);
    // Marker values, to show that a straight element returns FALSE and leaves all three outputs as
    // they were.
    double start = -1, end = -1;
    EXPECT_FALSE(level.GetInfoArc(centre, start, end));
    EXPECT_TRUE(centre == CDPoint(7, 7) && start == -1 && end == -1);
    EXPECT_TRUE(ShortArc({10, 0}, {0, 10}, 10).GetInfoArc(centre, start, end));
    EXPECT_TRUE(Near(centre, {-0.000048, -0.000048}, 1e-6));
    EXPECT_NEAR(start, 0.0003, 1e-4);
    EXPECT_NEAR(end, 89.9997, 1e-4);
    // The same arc drawn the other way round gives the same start angle, so the angles follow the
    // counter-clockwise sense and not the element's direction.
    EXPECT_TRUE(ShortArc({0, 10}, {10, 0}, -10).GetInfoArc(centre, start, end));
    EXPECT_NEAR(start, 0.0003, 1e-4);

    // Of a radius too short for its chord, the centre is the chord's middle.
    const CTwinVector flat({0, 0}, {10, 0}, kArcCentreLeft, 0);
    EXPECT_EQ(flat.GetXyDir(FALSE), CDPoint(0, -1));
    EXPECT_EQ(flat.GetVAngTan(FALSE), CDPoint(0, 1));
    EXPECT_EQ(flat.GetXyDir(TRUE), CDPoint(0, 1));
    EXPECT_EQ(flat.GetVAngTan(TRUE), CDPoint(0, 1));

    const CTwinVectorArray box = Box(0, 0, 10, 10);
    const CDPoint corner(10, 10);
    // Two sides of the box meet at the corner and both are counted.
    EXPECT_EQ(box.GetCountXyOnTvArr(&corner, kTolerance), 2);
    EXPECT_EQ(box.GetCountXyOnTvArr(nullptr, kTolerance), 0);
}

TEST(Element, IsMeasuredAlongOrSquareToItsSkew) {
    CTwinVector element = Segment({10, 0}, {110, 0});
    element.m_dSkewAngle = 30;
    // At 30 degrees the sine is 0.5, so the length along the skew is 100 / 0.5 = 200. With m_bSkew
    // at 2 the plain 100 is returned, and the horizontal length is 100 * 0.5 = 50.
    EXPECT_NEAR(element.GetLength(TRUE), 200, 1e-9);
    element.m_bSkew = 2;
    EXPECT_EQ(element.GetLength(TRUE), 100);
    EXPECT_NEAR(element.GetHorLength(FALSE), 50, 1e-9);
}

// The box reaches 50 to each side of the picked point, edges included. The line from (0, -80) to
// (80, 0) passes (40, -40), inside the corner; the one from (0, -120) passes (60, -60), outside
// it. Neither end need lie in the box.
TEST(Element, IsPickedWhereItPassesThroughTheBox) {
    const struct {
        const char* what;
        CDPoint from, to;
        bool picked;
    } cases[] = {
        {"level", {-1000, 30}, {1000, 30}, true},
        {"clear above", {-1000, 60}, {1000, 60}, false},
        {"upright", {20, 500}, {20, -500}, true},
        {"across a corner", {0, -80}, {80, 0}, true},
        {"past a corner", {0, -120}, {120, 0}, false},
        {"through opposite corners", {-200, -200}, {200, 200}, true},
        {"ending on the edge", {50, 0}, {500, 0}, true},
    };
    for (const auto& [what, from, to, picked] : cases) {
        CTwinVector element = Segment(from, to);
        EXPECT_EQ(element.IsSelect({0, 0}, TRUE), picked) << what;
        EXPECT_FALSE(element.IsSelected(FALSE) || element.IsSelectedV1(TRUE)) << what;
    }
}

TEST(Element, DragsMoveLinkedNumbersInWholeSteps) {
    double width = 1000;
    CTwinVector element;
    element.m_pMoveX = &width;
    // With the default step of 100, a drag of 250 makes two whole steps, so width grows by 200 and
    // 50 is handed back for the next drag. The y part is dropped because nothing is linked to it.
    EXPECT_EQ(element.MoveValue({250, 30}), CDPoint(50, 0));
    EXPECT_EQ(width, 1200);

    element.m_bMoveInvX = TRUE;
    // Inverted, a drag of -130 is one step that adds 100, giving 1300, with -30 left over.
    EXPECT_EQ(element.MoveValue({-130, 0}), CDPoint(-30, 0));
    // A copy has a step of zero, so it moves nothing and returns the whole drag, though it shares
    // the link to width.
    EXPECT_EQ(CTwinVector(element).MoveValue({250, 0}), CDPoint(250, 0));
    EXPECT_EQ(width, 1300);
}

}  // namespace
}  // namespace underspan::test
