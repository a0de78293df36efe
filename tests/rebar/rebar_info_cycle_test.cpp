/*
 * Measures, picks, stores and copies a bar given by a start, up to two bend points, an end and an
 * optional extension. A bend point at the origin counts as unset, and the lengths, the picking and
 * the shape recognition must all skip it. BentBar supplies the figure for most length tests, and
 * BarArchive writes the stored layout of any version for the loading and copying tests.
 */
#include "underspan/rebar/rebar_info_cycle.h"

#include "support/archives.h"
#include "support/shapes.h"
#include "underspan/rebar/rebar_type.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// Up 500, round a quarter circle about the origin, and left 900.
CRebarInfoCycle BentBar() {
    CRebarInfoCycle bar;
    bar.m_xyStt = {100, -500};
    bar.m_xyMid1 = {100, 0};
    bar.m_xyMid2 = {0, 100};
    bar.m_xyEnd = {-900, 100};
    bar.m_dRadMid = 100;
    return bar;
}

TEST(CycleBar, AddsUpItsLegsAndBend) {
    const CRebarInfoCycle unset;
    EXPECT_EQ(unset.GetLength(FALSE) + unset.GetLengthMid(TRUE) + unset.GetLengthMidExt(TRUE), 0);
    CRebarInfoCycle bar = BentBar();
    // Each part is rounded to a whole number: the quarter circle of radius 100 is 157.08 long and
    // counts as 157.
    EXPECT_EQ(bar.GetLength(FALSE), 500 + 157 + 900);
    // A new bar has m_bReverseMid set, and TRUE asks for it to be respected. The bend then goes
    // the long way round, 628.32 - 157.08 = 471.24. As a straight it is the chord, 141.42.
    EXPECT_EQ(bar.GetLengthMid(TRUE), 471);
    bar.m_bReverseMid = FALSE;
    EXPECT_EQ(bar.GetLengthMid(TRUE), 157);
    bar.m_bStraightMid = TRUE;
    EXPECT_EQ(bar.GetLengthMid(TRUE), 141);
    bar.m_xyMid2 = {};
    // With the second bend point unset, the end leg runs from (100, 0) to (-900, 100), which is
    // 1004.99. With both unset, one straight from start to end is left.
    EXPECT_EQ(bar.GetLength(FALSE), 500 + 1005);
    bar.m_xyMid1 = {};
    EXPECT_EQ(bar.GetLength(FALSE), 1166);
    // TRUE brings in m_dLengthFactor, and nothing comes out until that is set. The path below is
    // 150.25 long and gives 300.5 with a factor of 2, so it is not rounded to a whole number.
    EXPECT_EQ(bar.GetLength(TRUE), 0);

    bar.m_bUseTvArr = TRUE;
    bar.m_tvArrRebar = OpenPath({{0, 0}, {100.25, 0}, {100.25, 50}});
    bar.m_dLengthFactor = 2;
    EXPECT_EQ(bar.GetLength(TRUE), 300.5);
    EXPECT_EQ(bar.GetWeigth(TRUE), 601);
}

TEST(CycleBar, LengthsRunAlongTheSetPointsOnly) {
    const CDPoint unset;
    // A radius makes a bend only between two set points. With one bend point the bar has two
    // straight legs, 900 down and 800 across, whatever the radius.
    const struct {
        const char* what;
        CDPoint mid1, mid2;
        double radius, start, bend, end;
    } cases[] = {
        {"second bend point alone", unset, {0, 100}, 0, 900, 0, 800},
        {"second bend point alone, with a radius", unset, {0, 100}, 100, 900, 0, 800},
        {"first bend point alone", {0, 100}, unset, 100, 900, 0, 800},
        {"straight", unset, unset, 100, 1000, 0, 0},
    };
    for (const auto& [what, mid1, mid2, radius, start, bend, end] : cases) {
        SCOPED_TRACE(what);
        CRebarInfoCycle bar;
        bar.m_xyStt = {0, 1000};
        bar.m_xyMid1 = mid1;
        bar.m_xyMid2 = mid2;
        // These ends keep the distances whole: 600 across and 800 down make a straight of 1000.
        bar.m_xyEnd = mid1.IsZero() && mid2.IsZero() ? CDPoint(600, 200) : CDPoint(800, 100);
        bar.m_dRadMid = radius;
        EXPECT_EQ(bar.GetLengthStt(), start);
        EXPECT_EQ(bar.GetLengthMid(FALSE), bend);
        EXPECT_EQ(bar.GetLengthMid(TRUE), bend);
        EXPECT_EQ(bar.GetLengthEnd(), end);
        EXPECT_EQ(bar.GetLength(FALSE), start + bend + end);

        // Recognition measures the same chain.
        CRebarType shapes;
        shapes.SetRebar(&bar);
        // The path is not rounded, but as the lengths are whole both ways of measuring must agree.
        EXPECT_NEAR(shapes.m_tvArr.GetLength(), start + bend + end, 1e-9);
    }
}

TEST(CycleBar, SkewCorrectsHorizontalDistances) {
    // The sine of 30 degrees is 0.5, so dividing doubles the horizontal parts and multiplying
    // halves them, 78.54 being rounded to 79. The vertical start leg keeps its 500. With both
    // flags set the length is unchanged, and the 2 shows that any nonzero flag counts as set.
    const struct {
        BOOL multiply, divide;
        double length;
    } cases[] = {{FALSE, FALSE, 1557},
                 {2, TRUE, 1557},
                 {FALSE, TRUE, 500 + 314 + 1800},
                 {TRUE, FALSE, 500 + 79 + 450}};
    for (const auto& [multiply, divide, length] : cases) {
        CRebarInfoCycle bar = BentBar();
        bar.m_dAngleSkew = 30;
        bar.m_bSkewMultiply = multiply;
        bar.m_bSkewDivide = divide;
        EXPECT_EQ(bar.GetLength(FALSE), length);
    }
}

TEST(CycleBar, ExtensionEntersLengthsAndExtents) {
    CRebarInfoCycle bar = BentBar();
    bar.m_xyExt2 = {-1100, -700};
    // Without the first extension point the extension runs straight from (-900, 100) to (-1100,
    // -700), which is 824.6. Setting that point splits it into 282.8 and 600.
    EXPECT_EQ(bar.GetLengthExt(), 825);
    EXPECT_EQ(bar.GetLengthMidExt(FALSE), 0);
    EXPECT_FALSE(bar.IsExtendedRebar());
    bar.m_xyExt1 = {-1100, -100};
    EXPECT_TRUE(bar.IsExtendedRebar());
    EXPECT_EQ(bar.GetLengthExt(), 600 + 283);
    EXPECT_EQ(bar.GetLengthMidExt(FALSE), 283);

    bar.m_xyExt3 = bar.m_xyCen = {-900, -100};
    bar.m_dRadExt = 200;
    EXPECT_EQ(bar.GetLength(FALSE), 1557 + 600 + 157);
    // End and first extension point lie a quarter circle of radius 200 apart about (-900, -100),
    // which is 314. The long way round is 942.
    EXPECT_EQ(bar.GetLengthMidExt(FALSE), 314);
    EXPECT_EQ(bar.GetLengthMidExt(TRUE), 942);

    EXPECT_EQ(CDPoint(bar.GetMidX(), bar.GetMidY()), CDPoint(-400, -300));
    // The extension's x of -1100 enters the minimum with this flag.
    bar.m_bExtended = TRUE;
    EXPECT_EQ(bar.GetMinX(), -1100);
}

TEST(CycleBar, AnExtendedBarBelongsToBothWalls) {
    CRebarInfoCycle bar(1, 4, 0, 0, TRUE);
    EXPECT_TRUE(bar.IsWallPosRebar(FALSE));
    EXPECT_FALSE(bar.IsWallPosRebar(TRUE));
    bar.m_bExtended = TRUE;
    EXPECT_TRUE(bar.IsWallPosRebar(TRUE));
    bar.m_nPosEnd = 2;
    EXPECT_FALSE(bar.IsWallPosRebar(FALSE));
}

TEST(CycleBar, IsPickedAlongItsSetPoints) {
    CRebarInfoCycle bar;
    bar.m_xyStt = {1000, 1000};
    bar.m_xyMid1 = {2000, 2000};
    bar.m_xyEnd = {3000, 2000};
    // The click is a box reaching 50 to each side. From (1550, 1450) its corner (1500, 1500)
    // touches the diagonal, and one unit further right it misses. The last click would lie on a
    // line from the first bend point to the unset second one at the origin.
    const struct {
        const char* what;
        CDPoint click;
        BOOL picked;
    } cases[] = {
        {"on the diagonal", {1500, 1500}, TRUE},
        {"box corner on the diagonal", {1550, 1450}, TRUE},
        {"beside the diagonal", {1551, 1450}, FALSE},
        {"by the end leg", {2500, 2050}, TRUE},
        {"past the end", {3051, 2000}, FALSE},
        {"towards the origin", {500, 500}, FALSE},
    };
    for (const auto& [what, click, picked] : cases) {
        EXPECT_EQ(bar.IsSelect(click), picked) << what;
        // The call also stores its answer, so a miss clears an earlier selection.
        EXPECT_EQ(bar.m_bSelect, picked) << what;
    }
}

/// A bar of the given version in which no two neighbouring fields are alike.
Bytes BarArchive(long version) {
    return Written([version](CArchive& ar) {
        // Writes the values if the version is later than the given one, so -1 means every version.
        // Later additions sit between older fields, so the order of these calls is the layout
        // itself. The types matter too, as they decide how many bytes are written.
        const auto after = [&](long last, auto... values) {
            if (version > last) (ar << ... << values);
        };
        after(-1, version, 0.5, 1.5, 3, 4, CDPoint(1, 2), CDPoint(3, 4), CDPoint(5, 6));
        after(14, CDPoint(7, 8), CDPoint(9, 10));
        after(-1, CDPoint(11, 12));
        after(0, CDPoint(13, 14), 21);
        after(10, 22);
        after(-1, 100.0);
        after(10, 200.0);
        after(-1, 23, CString("a"), CString("b"));
        after(9, CString("c"));
        after(12, 24, 25, 26);
        after(13, 60.0, 27, 28);
        after(1, CDPoint(15, 16), CDPoint(17, 18), CDPoint(19, 20));
        after(8, 29, 30, 31);
        after(11, 32, 33);
        after(2, 34, 35, 36);
        after(3, 37);
        after(4, 38);
        after(5, 39, 40, 41);
        // The 1 is the number of path elements, and the two vectors and three strings are that one
        // element.
        after(6, 42, 1, CVector(1, 2), CVector(3, 4), CString("h"), CString("v"), CString("leg"));
        after(7, 43);
    });
}

TEST(CycleBar, LoadsEveryVersion) {
    for (long version = 0; version <= 15; ++version) {
        SCOPED_TRACE(version);
        CRebarInfoCycle bar;
        Load(bar, BarArchive(version));
        EXPECT_EQ(bar.m_xyEnd, CDPoint(11, 12));
        EXPECT_EQ(bar.m_sTag2, "b");
        EXPECT_EQ(bar.m_nTag4, version > 7 ? 43 : -1);
        EXPECT_EQ(bar.m_dAngleSkew, version > 13 ? 60 : 90);
        // Versions 9 and 10 know of the extension's bend, which was like the middle one.
        EXPECT_EQ(bar.m_dRadExt, version > 10 ? 200 : version > 8 ? 100 : 0);
        EXPECT_EQ(bar.m_bStraightExt, version > 10 ? 22 : version > 8 ? 21 : 0);
    }
    ExpectTruncationsRaise<CRebarInfoCycle>(BarArchive(15));
}

TEST(CycleBar, CopiesAndResetsAllButTheSelection) {
    CRebarInfoCycle source, copy, blank;
    EXPECT_FALSE(blank.m_bSelect);
    // The box must be replaced by the loaded path; if it stayed, the copy's bytes below would not
    // match.
    source.m_tvArrRebar = Box(0, 0, 1, 1);
    Load(source, BarArchive(15));
    copy.m_bSelect = TRUE;
    copy = source;
    EXPECT_EQ(Stored(copy), BarArchive(15));
    copy.InitInfoCycle();
    EXPECT_EQ(Stored(copy), Stored(blank));
    // The fixed size gives away a stored field that is added or dropped by accident.
    EXPECT_EQ(Stored(blank).size(), 311u);
    EXPECT_TRUE(copy.m_bSelect);
}

}  // namespace
