#include <algorithm>
#include <numbers>

#include "approach_slab/slabs.h"

using namespace underspan;
using namespace underspan::test;
using namespace underspan::test::mat_slabs;

namespace {

const double kRoot2 = std::sqrt(2.0);
const double kRoot137 = std::sqrt(137.0);

/// Distances along a row of `total`: its start, `first` on, `count` spacings more, and its end.
std::vector<double> EndGapsRow(double first, double spacing, long count, double total) {
    std::vector<double> row{0};
    for (long i = 0; i <= count; ++i) row.push_back(first + i * spacing);
    row.push_back(total);
    return row;
}

/// Distances of `count` spacings from the start, without end gaps.
std::vector<double> EvenRow(double spacing, long count) {
    std::vector<double> row;
    for (long i = 0; i <= count; ++i) row.push_back(i * spacing);
    return row;
}

/// The row's end bars stand 22.5 in from its ends.
std::vector<double> PulledIn(std::vector<double> row) {
    if (!row.empty()) row.front() += 22.5;
    if (row.size() > 1) row.back() -= 22.5;
    return row;
}

std::vector<double> Coordinates(const CDPointArray& points, bool y) {
    std::vector<double> values;
    for (const CDPoint& point : points) values.push_back(y ? point.y : point.x);
    return values;
}

void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << "at " << i;
    }
}

bool Contains(const std::vector<double>& values, double value) {
    return std::ranges::any_of(values, [&](double v) { return AlmostEqual(v, value, 1e-9); });
}

std::vector<double> Lengths(const CTwinVectorArray& lines) {
    std::vector<double> lengths;
    for (const CTwinVector& line : lines) lengths.push_back(Length(line));
    return lengths;
}

void ExpectNamedFrom(const CTwinVectorArray& lines, long first) {
    for (long i = 0; i < lines.GetSize(); ++i) {
        CString name;
        name.Format("%d", first + i);
        EXPECT_EQ(lines[i].m_strInfo, name);
    }
}

CTwinVectorArray MainLines(CApsApp& slab, long zone, BOOL upper) {
    CTwinVectorArray lines;
    EXPECT_TRUE(slab.GetTvRebarPlanMain(lines, zone, upper)) << zone;
    ExpectNamedFrom(lines, 0);
    return lines;
}

CTwinVectorArray SupLines(CApsApp& slab, long zone, BOOL upper) {
    CTwinVectorArray lines;
    EXPECT_TRUE(slab.GetTvRebarPlanSup(lines, zone, upper)) << zone;
    ExpectNamedFrom(lines, 1);
    return lines;
}

bool AllFinite(const CTwinVectorArray& lines) {
    return std::ranges::all_of(lines, [](const CTwinVector& line) {
        return std::isfinite(Length(line)) && std::isfinite(line.m_v1.x) &&
               std::isfinite(line.m_v1.y);
    });
}

}  // namespace

TEST(FrontMainPositions, TheDenserLayerLaysABarOnEveryBarOfTheSparserOne) {
    // The front cover line of a rectangle runs 100 inside its width, at x = -5920 above and
    // x = -5680 below; the bars stand 22.5 outside it.
    const struct {
        const char* what;
        double width;
        std::vector<double> upper, lower;
    } cases[] = {
        {"whole spacings", 5200, EvenRow(250, 20), EvenRow(125, 40)},
        {"a remainder under 200 takes a spacing", 5350, EndGapsRow(200, 250, 19, 5150),
         EndGapsRow(200, 125, 38, 5150)},
        {"a remainder of 200 stays", 5400, EndGapsRow(100, 250, 20, 5200),
         EndGapsRow(100, 125, 40, 5200)},
    };
    for (const auto& [what, width, upper, lower] : cases) {
        SCOPED_TRACE(what);
        auto slab = RectangleSlab(width);
        CDPointArray above, below;
        slab->GetXyRebarFrontMain(above, TRUE);
        slab->GetXyRebarFrontMain(below, FALSE);

        std::vector<double> upperY = PulledIn(upper), lowerY = PulledIn(lower);
        for (double& y : upperY) y += 100;
        for (double& y : lowerY) y += 100;
        ExpectValues(Coordinates(above, true), upperY);
        ExpectValues(Coordinates(below, true), lowerY);
        ExpectValues(Coordinates(above, false), std::vector<double>(upperY.size(), -5942.5));
        ExpectValues(Coordinates(below, false), std::vector<double>(lowerY.size(), -5657.5));
        for (const double y : upperY) EXPECT_TRUE(Contains(lowerY, y)) << y;
    }
}

TEST(FrontMainPositions, HalfTheSparserSpacingPairsWhateverItsRoundingNoise) {
    // 200.2 is twice 100.1, but 3 × 200.2 / 100.1 comes out just below 6. On a row of 900 the
    // upper layer takes end gaps of 149.7 and 3 spacings; the lower one fits 6 spacings into the
    // same span, so that every upper bar lies on a lower one.
    auto slab = RectangleSlab(1100);
    SetArray(slab->m_dCTCMain, {200.2, 100.1});
    CDPointArray above, below;
    slab->GetXyRebarFrontMain(above, TRUE);
    slab->GetXyRebarFrontMain(below, FALSE);

    std::vector<double> upperY = PulledIn(EndGapsRow(149.7, 200.2, 3, 900));
    std::vector<double> lowerY = PulledIn(EndGapsRow(149.7, 100.1, 6, 900));
    for (double& y : upperY) y += 100;
    for (double& y : lowerY) y += 100;
    ExpectValues(Coordinates(above, true), upperY);
    ExpectValues(Coordinates(below, true), lowerY);
}

TEST(FrontMainPositions, ALayerWithoutAUsableSpacingHasNoBarsButTheSideEdges) {
    // The skewed slab's sides run along the slab, so they stay as main bars of the strip. With
    // the other layer's spacing unusable, a layer divides its row by its own spacing alone: the
    // lower one then lays 86 bars at y = 187.5 + 125k instead of 85 on the upper layer's span.
    const struct {
        double upper, lower;
        BOOL unusable;
        long upperLines, lowerLines;
    } cases[] = {
        {0, 125, TRUE, 2, 88},         {-250, 125, TRUE, 2, 88},  {kNaN, 125, TRUE, 2, 88},
        {kInfinity, 125, TRUE, 2, 88}, {250, kNaN, FALSE, 45, 2}, {250, 1e-6, FALSE, 45, 2},
    };
    for (const auto& [upper, lower, unusable, upperLines, lowerLines] : cases) {
        SCOPED_TRACE(testing::Message() << upper << " " << lower);
        auto slab = SkewedSlab();
        SetArray(slab->m_dCTCMain, {upper, lower});
        CDPointArray positions;
        slab->GetXyRebarFrontMain(positions, unusable);
        EXPECT_EQ(positions.GetSize(), 0);

        const CTwinVectorArray above = MainLines(*slab, 0, TRUE);
        const CTwinVectorArray below = MainLines(*slab, 0, FALSE);
        EXPECT_EQ(above.GetSize(), upperLines);
        EXPECT_EQ(below.GetSize(), lowerLines);
        EXPECT_TRUE(AllFinite(above));
        EXPECT_TRUE(AllFinite(below));
    }
}

TEST(SideSupPositions, LowerBarsPairWithTheUpperOnesUnlessTheSpacingsAgree) {
    // A rectangle 1670 long: the side cover line runs 1470 from the far-end face, at x = -1570,
    // at y = 620 above and y = 380 below; the bars stand 22.5 inside it.
    const struct {
        const char* what;
        double upperSpacing, lowerSpacing;
        std::vector<double> upper, lower;
    } cases[] = {
        {"defaults", 300, 150, EndGapsRow(285, 300, 3, 1470), EndGapsRow(135, 150, 8, 1470)},
        {"spacings within 0.1 are not paired", 150, 150.05, EndGapsRow(210, 150, 7, 1470),
         EndGapsRow(209.825, 150.05, 7, 1470)},
        {"no upper spacing: no pairing", 0, 150, {}, EndGapsRow(210, 150, 7, 1470)},
        {"NaN upper spacing", kNaN, 150, {}, EndGapsRow(210, 150, 7, 1470)},
        {"no lower spacing: no end gap", 300, 0, EndGapsRow(135, 300, 4, 1470), {}},
        {"NaN lower spacing", 300, kNaN, {}, {}},
    };
    for (const auto& [what, upperSpacing, lowerSpacing, upper, lower] : cases) {
        SCOPED_TRACE(what);
        auto slab = RectangleSlab(5200, 1670);
        SetArray(slab->m_dCTCSup, {upperSpacing, lowerSpacing});
        CDPointArray above, below;
        slab->GetXyRebarSideSup(above, TRUE);
        slab->GetXyRebarSideSup(below, FALSE);

        std::vector<double> upperX = PulledIn(upper), lowerX = PulledIn(lower);
        for (double& x : upperX) x -= 1570;
        for (double& x : lowerX) x -= 1570;
        ExpectValues(Coordinates(above, false), upperX);
        ExpectValues(Coordinates(below, false), lowerX);
        ExpectValues(Coordinates(above, true), std::vector<double>(upperX.size(), 597.5));
        ExpectValues(Coordinates(below, true), std::vector<double>(lowerX.size(), 402.5));
    }
    auto slab = RectangleSlab(5200, 1670);
    CDPointArray above, below;
    slab->GetXyRebarSideSup(above, TRUE);
    slab->GetXyRebarSideSup(below, FALSE);
    const std::vector<double> lowerX = Coordinates(below, false);
    for (const double x : Coordinates(above, false)) EXPECT_TRUE(Contains(lowerX, x)) << x;
}

TEST(SideSupPositions, EndBarsStayBetweenTheCoversOfAVeryShortSlab) {
    // A slab without a haunch whose side view keeps `room` between the start face's cover line,
    // 100 from it, and the far end's: the row runs that long from the far end's cover line. No
    // spacing fits, so the end gaps share it: a bar at each end and one in the middle. Each end
    // bar moves in by 22.5, or by the row's whole length where it is shorter, onto its other
    // end; it never stands past a cover line. Both orientations mirror each other in x = 0.
    const struct {
        const char* what;
        double room;
        std::vector<double> fromStart;  // distances of the bars from the start face
    } cases[] = {
        {"room for the offset", 30, {107.5, 115, 122.5}},
        {"less room than the offset", 10, {100, 105, 110}},
        {"a millimetre of room", 1, {100, 100.5, 101}},
        // The row is divided as if it were 10 long, whole millimetres: its middle bar stands 5
        // from the far end's cover line and its last one 10, which moves onto that line.
        {"room that is no whole number of millimetres", 10.4, {100, 105.4, 110.4}},
    };
    for (const auto& [what, room, fromStart] : cases) {
        for (const BOOL atStart : {TRUE, FALSE}) {
            SCOPED_TRACE(std::string(what) + (atStart ? ", at the start" : ", at the end"));
            const CDPoint baseFrom = atStart ? CDPoint(0, 0) : CDPoint(0, 10000);
            const CDPoint baseTo = atStart ? CDPoint(0, 10000) : CDPoint(0, 0);
            auto slab = SlabFrom({{u8"기준면", baseFrom, baseTo}}, 0, [&](CApsApp& shortSlab) {
                SetSideSection(shortSlab, {.lenHor1 = room,
                                           .lenSlope = 0,
                                           .lenHor2 = 200,
                                           .thick = 400,
                                           .heightHunch = 0});
                if (!atStart) {
                    shortSlab.m_bStt = FALSE;
                    shortSlab.m_xyDir = {1, 0};
                }
            });
            std::vector<double> x = fromStart;
            for (double& value : x) value *= atStart ? -1 : 1;
            CDPointArray above, below;
            slab->GetXyRebarSideSup(above, TRUE);
            slab->GetXyRebarSideSup(below, FALSE);
            ExpectValues(Coordinates(above, false), x);
            ExpectValues(Coordinates(below, false), x);
        }
    }
}

TEST(PlanMainLines, FillTheStripAndTheZonesBesideIt) {
    // Square slab: main bars lie at y = 250 + 250k above and 250 + 125k below; the strip spans
    // y from 380 + 120√2 to 10620 - 120√2 and x from -5920 to -120. Beside it a bar at y reaches
    // the haunch at x = y - 500 - 120√2; the side edge at y = 120 is the first bar there.
    auto slab = SquareSlab();
    const double haunch = 5420 - 120 * kRoot2;
    const CTwinVectorArray strip = MainLines(*slab, 0, TRUE);
    ASSERT_EQ(strip.GetSize(), 39);
    for (int i = 0; i < strip.GetSize(); ++i) {
        EXPECT_TRUE(Near(StartOf(strip[i]), {-5920, 750 + 250.0 * i}, 1e-6));
        EXPECT_TRUE(Near(EndOf(strip[i]), {-120, 750 + 250.0 * i}, 1e-6));
    }
    EXPECT_EQ(MainLines(*slab, 0, FALSE).GetSize(), 79);

    ExpectValues(Lengths(MainLines(*slab, 1, TRUE)), {haunch + 120, haunch + 250, haunch + 500});
    ExpectValues(Lengths(MainLines(*slab, 1, FALSE)),
                 {haunch + 120, haunch + 250, haunch + 375, haunch + 500});
    // On the right the side edge comes last.
    ExpectValues(Lengths(MainLines(*slab, 2, TRUE)), {haunch + 500, haunch + 250, haunch + 120});

    // Skewed slab: both side edges lie on the strip's boundary and are its outer bars.
    auto skewed = SkewedSlab();
    const CTwinVectorArray above = MainLines(*skewed, 0, TRUE);
    ASSERT_EQ(above.GetSize(), 45);
    for (const double length : Lengths(above))
        EXPECT_NEAR(length, 6000 - 200 * kRoot137 / 11, 1e-6);
    EXPECT_NEAR(StartOf(above[0]).y, 120, 1e-9);
    EXPECT_NEAR(StartOf(above[44]).y, 10880, 1e-9);
    EXPECT_EQ(MainLines(*skewed, 0, FALSE).GetSize(), 87);
}

TEST(PlanMainLines, RunFromCoverLineToCoverLineOnAWideSlabAtAnySkew) {
    // A base line 26000 long along a slab 2500 long. Every bar of the strip runs from cover line
    // to cover line, the slab's length less a side cover over the cosine of the skew at each end.
    struct Case {
        const char* name;
        double skew;
        /// How near each bar's length must come.
        double within;
    };
    const Case cases[] = {
        // At 68 degrees off square the base line runs 24107 along the slab: the strip reaches
        // farther from the far end than ten slab lengths.
        {"skewed far from square", 68 * std::numbers::pi / 180, 1e-6},
        // Leaning 0.02 to 0.4 over its length, it leaves the far end's cover line, 25800 long,
        // off square by as little: bars laid from its farthest point stood that far beyond it at
        // its other end, less than the clip's reach along so long an edge. They keep to the joint
        // tolerance of 0.001.
        {"leaning 0.02", std::asin(0.02 / 26000), 1e-3},
        {"leaning 0.1", std::asin(0.1 / 26000), 1e-3},
        {"leaning 0.4", std::asin(0.4 / 26000), 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slab = SlabFrom(SkewedInput({26000 * std::sin(c.skew), 26000 * std::cos(c.skew)}), 0,
                             [](CApsApp& skewed) { skewed.m_dLenHor1 = 1800; });
        const double expected = 2500 - 200 / std::cos(c.skew);
        for (const BOOL upper : {TRUE, FALSE}) {
            const CTwinVectorArray strip = MainLines(*slab, 0, upper);
            ASSERT_GT(strip.GetSize(), 0);
            for (const double length : Lengths(strip)) EXPECT_NEAR(length, expected, c.within);
        }
    }
}

TEST(PlanMainLines, ASideThatTheCoversShrinkToAPointIsNoBar) {
    // Base line on x = 0 from y = 0 to 10000, no margins, the right haunch running 5950 along the
    // slab and 500 out, so that the right side, at y = 10500, is 50 long to the far end at
    // x = -6000. The haunch's cover, 100 inside it on the line y = 10000 - 500 x / 5950 - 100.352,
    // meets the far end's cover x = -5900 at y = 10395.446, below the side's cover y = 10400:
    // the covers shrink the side to a point, and no main bar stands on it. The left side runs
    // along the slab and is a bar, 5800 long.
    auto slab = SlabFrom(
        {{u8"기준면", {0, 0}, {0, 10000}}, {u8"우측날개벽헌치", {0, 10000}, {-5950, 10500}}}, 0);
    ASSERT_GT(slab->m_tvArrPlan.GetSize(), 0);
    EXPECT_NEAR(slab->m_tvArrPlan.GetTvByInfo(slab_names::RightSide()).GetLength(FALSE), 50, 1e-6);
    for (const BOOL upper : {TRUE, FALSE}) {
        SCOPED_TRACE(upper);
        long edgeBars = 0;
        for (const long zone : {0L, 1L, 2L}) {
            CTwinVectorArray lines;
            slab->GetTvRebarPlanMain(lines, zone, upper);
            for (const CTwinVector& line : lines) {
                EXPECT_GT(Length(line), 1e-3) << "zone " << zone;
                if (AlmostEqual(line.m_v1.y, 100, 1e-6) && AlmostEqual(line.m_v2.y, 100, 1e-6)) {
                    ++edgeBars;
                    EXPECT_NEAR(Length(line), 5800, 1e-6);
                }
            }
        }
        EXPECT_EQ(edgeBars, 1);
    }
}

TEST(PlanMainLines, DistributionAndMissingZonesGiveNoLines) {
    auto slab = SquareSlab();
    CTwinVectorArray lines = MainLines(*slab, 0, TRUE);
    for (const long zone : {3L, 4L}) {
        EXPECT_FALSE(slab->GetTvRebarPlanMain(lines, zone, TRUE));
        EXPECT_EQ(lines.GetSize(), 0);
    }
    auto rectangle = RectangleSlab(5200);
    lines = MainLines(*rectangle, 0, TRUE);
    EXPECT_FALSE(rectangle->GetTvRebarPlanMain(lines, 1, TRUE));
    EXPECT_EQ(lines.GetSize(), 0);
    EXPECT_FALSE(rectangle->GetTvRebarPlanSup(lines, 4, TRUE));
}

TEST(PlanSupLines, RunParallelToTheFarEndFromItTowardTheBase) {
    // Square slab: the far end edge is the first bar; bars at x = -5720 + 300k (above) or
    // -5720 + 150k (below) cross the whole width until the haunches shorten them, to
    // 10640 - 240√2 at x = -320. Zone 3 is the whole cover outline.
    auto slab = SquareSlab();
    const double shortest = 10640 - 240 * kRoot2;
    const CTwinVectorArray above = SupLines(*slab, 3, TRUE);
    std::vector<double> expected(19, 10760);
    expected.push_back(shortest);
    ExpectValues(Lengths(above), expected);
    EXPECT_TRUE(Near(StartOf(above[1]), {-5720, 120}, 1e-6));
    EXPECT_TRUE(Near(EndOf(above[1]), {-5720, 10880}, 1e-6));

    expected.assign(36, 10760);
    expected.push_back(shortest + 300);
    expected.push_back(shortest);
    ExpectValues(Lengths(SupLines(*slab, 3, FALSE)), expected);
    EXPECT_EQ(SupLines(*slab, 10, TRUE), above);

    // Skewed slab: as long as the far end, the base line is the last bar.
    auto skewed = SkewedSlab();
    const double across = 10760 * kRoot137 / 11;
    ExpectValues(Lengths(SupLines(*skewed, 3, TRUE)), std::vector<double>(21, across));
    ExpectValues(Lengths(SupLines(*skewed, 3, FALSE)), std::vector<double>(39, across));
}

TEST(PlanSupLines, ASquareEndSplitsThemAtTheCutLine) {
    // From the far end at x = -5914.009 the bars stand 239.5 + 300k (above) or 239.5 + 150k
    // (below) away; the cut line lies 5829.957 away. Beyond it a bar at distance d reaches from
    // the base line to y = 10880, 10760 - 2.75 (d - 5829.957) long.
    auto slab = SkewedSlab(true);
    const double cut = 5900 + 400.0 / 11 - 100 * kRoot137 / 11;
    const auto beyondCut = [&](double distance) { return 10760 - 2.75 * (distance - cut); };

    ExpectValues(Lengths(SupLines(*slab, 3, TRUE)), std::vector<double>(20, 10760));
    ExpectValues(Lengths(SupLines(*slab, 3, FALSE)), std::vector<double>(39, 10760));
    const struct {
        BOOL upper;
        double spacing;
        long first, last;
    } layers[] = {{TRUE, 300, 19, 31}, {FALSE, 150, 38, 62}};
    for (const auto& [upper, spacing, first, last] : layers) {
        SCOPED_TRACE(upper);
        std::vector<double> expected;
        for (long k = first; k <= last; ++k) expected.push_back(beyondCut(239.5 + spacing * k));
        ExpectValues(Lengths(SupLines(*slab, 4, upper)), expected);
    }
    EXPECT_NEAR(beyondCut(239.5 + 300 * 19), 10458.758, 1e-3);
    EXPECT_NEAR(beyondCut(239.5 + 300 * 31), 558.758, 1e-3);
}

TEST(PlanSupLines, ALineThatCutsASliverFromAZoneCornerLaysNoBarThere) {
    // An arc base line skewed some 21 degrees, its right haunch leaning steeply back to the right
    // side; the far end runs along the chord, so the distribution bars cross the cut line, square
    // to the slab through the haunch cover's far corner C, at a slant. A line that meets the cut
    // line d below C runs on into zone 4 through the wedge between the cut line and the haunch
    // cover (direction h from C) for t = h.x d / (u.y h.x - u.x h.y), u the bars' direction.
    // Moving the haunch's end by 0.15 brings one lower line within 0.024 of C: its 0.007 in the
    // wedge is no bar, and zone 4 takes up every other line that crosses the cut line, and its row
    // schedules the bars laid. Where the line passes 0.17 below C, its 0.05 in the wedge is a bar.
    const struct {
        const char* what;
        double haunchEndY;
        bool sliver;
    } cases[] = {
        {"a sliver", 6509.85, true},
        {"a short bar", 6510, false},
    };
    CBasicConcInfo code(TRUE);
    for (const auto& [what, haunchEndY, sliver] : cases) {
        SCOPED_TRACE(what);
        CApsApp slab;
        slab.SetDataDefaultCover();
        slab.SetDataDefaultShearWarp();
        slab.SetDataDefaultRebar();
        slab.m_pBasicConcInfo = &code;
        slab.m_bStt = TRUE;
        slab.m_xyDir = {-1, 0};
        slab.m_dCoverSide = 120;
        slab.m_dLenHor1 = 8261;
        slab.m_dLenSlope = slab.m_dLenHor2 = 0;
        slab.m_dThick = 300;
        slab.m_dHeightHunch = 340;
        slab.m_dExtLeft = slab.m_dExtRight = 0;
        slab.m_dDistStt = 160;
        slab.m_bWingDir = FALSE;
        slab.m_bWingDirLeft = FALSE;
        slab.m_bWingDirRight = TRUE;
        slab.m_bSquareEnd = FALSE;
        const CDPoint haunchEnd(13890, haunchEndY);
        const auto add = [&](CDPoint from, CDPoint to, const char8_t* name, double arcCode = 0,
                             double radius = 0) {
            slab.m_tvArrInput.Add(
                CTwinVector(CVector(from, arcCode), CVector(to, radius), "", "", FromUtf8(name)));
        };
        add({0, 0}, {14200, 5500}, u8"기준면", 1, -68700);
        add({14200, 5500}, haunchEnd, u8"우측날개벽헌치");
        add({0, 0}, {-5000, 0}, u8"좌측날개벽");
        add(haunchEnd, haunchEnd + CDPoint(-5000, 0), u8"우측날개벽");
        slab.SetDataDefaultRebarJewon();

        CTwinVectorArray cover, zone;
        slab.GetTvRebarPlanOut(cover);
        slab.GetTvRebarArea(4L, zone);
        CTwinVector cut, haunch, farEnd;
        ASSERT_TRUE(zone.GetTvByInfo(FromUtf8(u8"배력근2끝면"), cut));
        ASSERT_TRUE(cover.GetTvByInfo(FromUtf8(u8"우측날개벽헌치"), haunch));
        ASSERT_TRUE(cover.GetTvByInfo(FromUtf8(u8"접속슬래브끝면"), farEnd));
        const CDPoint corner = StartOf(cut);
        ASSERT_TRUE(Near(StartOf(haunch), corner, 1e-6));
        const CDPoint h = haunch.GetXyDir(FALSE), u = farEnd.GetXyDir(FALSE);

        // The lower lines that end on the cut line below C beyond it, nearest C first.
        std::vector<CDPoint> onCut;
        for (const CTwinVector& bar : SupLines(slab, 3, FALSE)) {
            if (std::abs(EndOf(bar).x - corner.x) < 1e-6 && EndOf(bar).y < corner.y) {
                onCut.push_back(EndOf(bar));
            }
        }
        ASSERT_GT(onCut.size(), 2u);
        std::ranges::sort(onCut, [](CDPoint a, CDPoint b) { return a.y > b.y; });
        const double wedge = h.x * (corner.y - onCut[0].y) / (u.y * h.x - u.x * h.y);
        ASSERT_EQ(wedge <= 0.01, sliver) << wedge;

        // Zone 4 takes up every line from the cut line but the sliver's, the nearest C first.
        const CTwinVectorArray bars = SupLines(slab, 4, FALSE);
        std::vector<CDPoint> fromCut;
        for (const CTwinVector& bar : bars) {
            if (std::abs(StartOf(bar).x - corner.x) < 1e-6) fromCut.push_back(StartOf(bar));
        }
        const std::size_t first = sliver ? 1 : 0;
        ASSERT_EQ(fromCut.size(), onCut.size() - first);
        for (std::size_t i = 0; i < fromCut.size(); ++i) {
            EXPECT_TRUE(Near(fromCut[i], onCut[i + first], 1e-6)) << i;
        }
        if (!sliver) {
            EXPECT_NEAR(Length(bars[0]), wedge, 1e-6);
        }
        double shortest = kInfinity;
        for (const CTwinVector& bar : bars) shortest = std::min(shortest, Length(bar));
        EXPECT_GT(shortest, 0.01);
        // Row 9 schedules the lower distribution bars 2.
        const CRebar& row = *slab.m_pArrRebar[9];
        EXPECT_EQ(row.m_nCount, bars.GetSize());
        EXPECT_NEAR(row.m_dLengthMin_A, shortest, 1e-6);
    }
}

TEST(PlanSupLines, AFarEndThatTheCoversShrinkToAPointLeavesTheBarsAcrossTheSlab) {
    // The tapered slab 4600 wide: its far end, at x = -6000, runs from y = 4500 to 4600, and the
    // covers of its sides, y = 125 - 0.75 x and y = 4500, meet at x = -5833.333, short of the far
    // end's cover line x = -5900. The cover outline's far end is that point, which has no
    // direction: the bars still run across the slab, parallel to the concrete far end, each at its
    // station from the left side's cover to y = 4500, 4375 + 0.75 x long, and no bar is the point.
    // The slab 10000 wide, whose far end is as wide as its cover, lays its bars at the same
    // spacings; here the side view's row starts at the point, up to 66.667 nearer the base line,
    // so the bars stand all as far nearer it as the row's end step leaves them.
    const double point = (125 - (4600 - 100)) / 0.75;
    EXPECT_NEAR(point, -5833.333, 1e-3);
    auto narrow = TaperedSlab(4600);
    auto wide = TaperedSlab();
    for (const BOOL upper : {TRUE, FALSE}) {
        SCOPED_TRACE(upper);
        const CTwinVectorArray bars = SupLines(*narrow, 3, upper);
        const CTwinVectorArray wideBars = SupLines(*wide, 3, upper);
        // The wide slab's first bar is its far end.
        ASSERT_GT(wideBars.GetSize(), 10);
        ASSERT_EQ(bars.GetSize(), wideBars.GetSize() - 1);
        const double shift = bars[0].m_v1.x - wideBars[1].m_v1.x;
        EXPECT_GE(shift, 0);
        EXPECT_LE(shift, point + 5900);
        for (long i = 0; i < bars.GetSize(); ++i) {
            const double x = wideBars[i + 1].m_v1.x + shift;
            const CTwinVector bar = bars[i];
            const auto [low, high] = std::minmax(bar.m_v1.y, bar.m_v2.y);
            EXPECT_GT(x, point) << i;
            EXPECT_NEAR(bar.m_v1.x, x, 1e-6) << i;
            EXPECT_NEAR(bar.m_v2.x, x, 1e-6) << i;
            EXPECT_NEAR(low, 125 - 0.75 * x, 1e-6) << i;
            EXPECT_NEAR(high, 4500, 1e-6) << i;
        }
    }
}

TEST(PlanSupLines, WithoutUsableSpacingOnlyTheEdgeLinesRemain) {
    for (const double spacing : {0.0, -300.0, kNaN, kInfinity}) {
        SCOPED_TRACE(spacing);
        auto skewed = SkewedSlab();
        SetArray(skewed->m_dCTCSup, {spacing, spacing});
        for (const BOOL upper : {TRUE, FALSE}) {
            const CTwinVectorArray lines = SupLines(*skewed, 3, upper);
            // The far end edge and the base line, which is as long.
            ExpectValues(Lengths(lines), std::vector<double>(2, 10760 * kRoot137 / 11));
        }
    }
}

TEST(PlanBarLines, AnAbsentSlabOrBaseLineHasNone) {
    const struct {
        const char* what;
        bool exists;
        bool baseLine;
    } cases[] = {{"no slab", false, true}, {"no base line", true, false}};
    for (const auto& [what, exists, baseLine] : cases) {
        SCOPED_TRACE(what);
        auto slab = SquareSlab();
        slab->m_bExist = exists;
        if (!baseLine) slab->m_tvArrInput.RemoveAt(0);
        slab->SyncAps(FALSE);
        for (const BOOL upper : {TRUE, FALSE}) {
            CDPointArray positions;
            slab->GetXyRebarFrontMain(positions, upper);
            EXPECT_EQ(positions.GetSize(), 0);
            slab->GetXyRebarSideSup(positions, upper);
            EXPECT_EQ(positions.GetSize(), 0);
            for (const long zone : {0L, 1L, 2L, 3L, 4L, 10L}) {
                CTwinVectorArray lines;
                slab->GetTvRebarPlanMain(lines, zone, upper);
                EXPECT_EQ(lines.GetSize(), 0) << zone;
                slab->GetTvRebarPlanSup(lines, zone, upper);
                EXPECT_EQ(lines.GetSize(), 0) << zone;
            }
        }
        for (const long kind : {0L, 1L, 2L}) EXPECT_EQ(Length(slab->GetTvRebarPlanOut(kind)), 0);
    }
}

TEST(PlanBarLines, AtTheEndAbutmentTheSlabHasTheSameBars) {
    // The square slab mirrored in x = 0 and running toward +x: its left end lies at the higher y.
    auto start = SquareSlab();
    auto end = SquareSlabAtEnd();
    const auto sorted = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values;
    };
    for (const BOOL upper : {TRUE, FALSE}) {
        for (const long zone : {0L, 1L, 2L, 10L}) {
            SCOPED_TRACE(testing::Message() << "main " << upper << " " << zone);
            ExpectValues(sorted(Lengths(MainLines(*end, zone, upper))),
                         sorted(Lengths(MainLines(*start, zone, upper))));
        }
        for (const long zone : {3L, 10L}) {
            SCOPED_TRACE(testing::Message() << "distribution " << upper << " " << zone);
            ExpectValues(sorted(Lengths(SupLines(*end, zone, upper))),
                         sorted(Lengths(SupLines(*start, zone, upper))));
        }
    }
    // The lines still come across the width toward rising y, and from the far end.
    const CTwinVectorArray beside = MainLines(*end, 1, TRUE);
    ASSERT_EQ(beside.GetSize(), 3);
    EXPECT_NEAR(StartOf(beside[0]).y, 120, 1e-9);
    EXPECT_NEAR(StartOf(beside[0]).x, 5920, 1e-9);
    EXPECT_NEAR(StartOf(SupLines(*end, 3, TRUE)[1]).x, 5720, 1e-9);
}

TEST(PlanBarLines, ABarOnTheEdgeBetweenTwoZonesBelongsToOneOfThem) {
    // Main bars: the tapered slab's strip and left-side zone meet on y = 4550, on which the
    // upper bar 300 + 250 * 17 and the lower bar 300 + 125 * 34 lie; they are main bars 1. A bar
    // at y in the left-side zone reaches from its side to the base line, (y - 200) * 4 / 3 long.
    auto tapered = TaperedSlab();
    const struct {
        BOOL upper;
        double spacing;
        long besideStrip, inStrip;
    } layers[] = {{TRUE, 250, 17, 23}, {FALSE, 125, 34, 44}};
    for (const auto& [upper, spacing, besideStrip, inStrip] : layers) {
        SCOPED_TRACE(upper);
        std::vector<double> expected;
        for (long k = 0; k < besideStrip; ++k) expected.push_back((100 + spacing * k) * 4 / 3);
        ExpectValues(Lengths(MainLines(*tapered, 1, upper)), expected);
        const CTwinVectorArray strip = MainLines(*tapered, 0, upper);
        ASSERT_EQ(strip.GetSize(), inStrip);
        EXPECT_NEAR(StartOf(strip[0]).y, 4550, 1e-9);
        EXPECT_NEAR(Length(strip[0]), 5800, 1e-9);
    }

    // Distribution bars: a base line from (0, 0) to (3000, 4000), a square end from the left
    // side's end 6075 along. The cover outline's base line lies on x = 0.75y - 125 and its far
    // end on x = -5975; the cut line runs on x = -50, 5925 from the far end. The side cover line
    // is 8850 long, so the bars stand 225 + 300k (above) or 225 + 150k (below) from the far end,
    // and bar 19 above and bar 38 below lie on the cut line: they are distribution bars 1.
    // Beyond the cut line a bar t from it is 3800 - 4t/3 long.
    auto cut = SlabFrom({{u8"기준면", {0, 0}, {3000, 4000}}}, 0, [](CApsApp& slab) {
        slab.m_dLenHor1 = 5375;
        slab.m_bSquareEnd = TRUE;
        slab.m_bSquareEndFromLeft = TRUE;
    });
    const struct {
        BOOL upper;
        double spacing;
        long onCut, last;
    } sup[] = {{TRUE, 300, 19, 28}, {FALSE, 150, 38, 56}};
    for (const auto& [upper, spacing, onCut, last] : sup) {
        SCOPED_TRACE(upper);
        const CTwinVectorArray beyond = SupLines(*cut, 3, upper);
        ExpectValues(Lengths(beyond), std::vector<double>(onCut + 2, 3800));
        EXPECT_NEAR(StartOf(beyond[onCut + 1]).x, -50, 1e-9);
        std::vector<double> expected;
        for (long k = onCut + 1; k <= last; ++k)
            expected.push_back(3800 - spacing * (k - onCut) * 4 / 3);
        ExpectValues(Lengths(SupLines(*cut, 4, upper)), expected);
    }
}

TEST(PlanBarLines, ABarJustOffTheStripsLongEdgeBelongsToTheZoneItLiesIn) {
    // The tapered slab under an arc base line of radius R = 200,000 that bulges away from the
    // slab by s = R - √(R² - 5000²): its centre is (s - R, 5000), the cover arc's radius R - 100,
    // and the cover's left side runs on (60, 80) + t (-0.8, 0.6). That side meets the cover arc
    // at y0 (t near 194), and the main bars' row runs from there to y = 9900: 9704 rounded,
    // 38 upper spacings and 204 over, so the bars stand at y0 + 102 + 250k above and
    // y0 + 102 + 125k below. The strip's left edge is the cover side's point on the far end's
    // cover line x = f, at y = 125 - 0.75f. The far end, a slab's length beyond the arc's apex,
    // is put where that edge runs a little above or below the bar at y0 + 4352 (upper bar 17,
    // lower bar 34): beside an edge some 5860 long the clip holds that bar as on it, in the
    // strip and in the zone beside it, yet only the zone that it lies in lays it.
    const double radius = 200000;
    const double sagitta = radius - std::sqrt(radius * radius - 5000.0 * 5000.0);
    const CDPoint fromCentre(60 - (sagitta - radius), 80 - 5000.0);
    const CDPoint along(-0.8, 0.6);
    const double toward = fromCentre.x * along.x + fromCentre.y * along.y;
    const double beyond =
        fromCentre.x * fromCentre.x + fromCentre.y * fromCentre.y - (radius - 100) * (radius - 100);
    const double t = beyond / (-toward + std::sqrt(toward * toward - beyond));
    const double firstY = 80 + 0.6 * t;
    const double barY = firstY + 102 + 4250;

    const struct {
        const char* what;
        double edgeAbove;
        bool inStrip;
    } cases[] = {
        {"just beside the strip", 0.012, false},
        {"just inside the strip", -0.005, true},
    };
    for (const auto& [what, edgeAbove, inStrip] : cases) {
        SCOPED_TRACE(what);
        const double edgeY = barY + edgeAbove;
        const double farCoverX = (125 - edgeY) / 0.75;
        auto slab =
            SlabFrom({{u8"기준면", {0, 0}, {0, 10000}}, {u8"좌측날개벽", {0, 0}, {-4000, 3000}}}, 0,
                     [&](CApsApp& slab) {
                         slab.m_bWingDir = TRUE;
                         slab.m_tvArrInput[0].m_v1.z = -1;
                         slab.m_tvArrInput[0].m_v2.z = radius;
                         slab.m_dLenHor1 = sagitta - farCoverX + 100 - 700;
                     });
        CTwinVectorArray cover;
        slab->GetTvRebarPlanOut(cover);
        CTwinVector side;
        ASSERT_TRUE(cover.GetTvByInfo(FromUtf8(u8"접속슬래브좌측"), side));
        EXPECT_NEAR(StartOf(side).y, firstY, 1e-6);
        EXPECT_TRUE(Near(EndOf(side), {farCoverX, edgeY}, 1e-6));

        for (const double spacing : {250.0, 125.0}) {
            const BOOL upper = spacing == 250;
            SCOPED_TRACE(upper);
            const CTwinVectorArray strip = MainLines(*slab, 0, upper);
            ASSERT_GT(strip.GetSize(), 0);
            EXPECT_NEAR(StartOf(strip[0]).y, inStrip ? barY : barY + spacing, 1e-6);
            const CTwinVectorArray beside = MainLines(*slab, 1, upper);
            ASSERT_GT(beside.GetSize(), 0);
            EXPECT_NEAR(StartOf(beside[beside.GetUpperBound()]).y, inStrip ? barY - spacing : barY,
                        1e-6);
        }
    }
}

TEST(PlanBarLines, TurningTheInputChangesNoBar) {
    // The plan is built in the normal frame whatever the host's frame, up to rounding; the skewed
    // slab's sides lie on the boundary of its strip.
    for (const auto* input : {&kSquareInput, &kSkewedInput}) {
        auto reference = SlabFrom(*input, 20);
        for (const double degrees : {37.0, 90.0, 200.0, 315.0}) {
            SCOPED_TRACE(testing::Message() << input->size() << " elements, " << degrees);
            auto turned = SlabFrom(*input, 20, [&](CApsApp& slab) { TurnInput(slab, degrees); });
            for (const BOOL upper : {TRUE, FALSE}) {
                for (const long zone : {0L, 1L, 2L}) {
                    CTwinVectorArray lines;
                    turned->GetTvRebarPlanMain(lines, zone, upper);
                    CTwinVectorArray expected;
                    reference->GetTvRebarPlanMain(expected, zone, upper);
                    ExpectValues(Lengths(lines), Lengths(expected));
                }
                ExpectValues(Lengths(SupLines(*turned, 3, upper)),
                             Lengths(SupLines(*reference, 3, upper)));
            }
        }
    }
}

TEST(PlanBarLines, ABarJustBeyondTheCutLineIsLaidOnlyBeyondIt) {
    // A base line from (0, 0) to B, an arc of radius R that bulges toward the slab, and a square
    // end from the left side's end. The arc's centre lies h = √(R² - |B|²/4) from its chord's
    // middle B/2, to the chord's right; the cover arc, of radius R + 100, meets the left side's
    // cover line y = 100 where the cut line runs, x = cx - √((R + 100)² - (100 - cy)²), from
    // there to y = By - 100. The slab's length is set so that a distribution bar lies `beyond`
    // past that line toward the far end: the bars stand one spacing apart, centred on a row whose
    // length is rounded to the millimetre, so that a far end moved by a fraction of a millimetre
    // carries them with it and one moved farther by about half as much. Beside a cut line some
    // 12 m long the clip holds a line 0.0118 off it as on it, and on the shorter slab one 5e-6
    // off it, in the zone before the cut line too: either bar is laid beyond the cut line only,
    // as is a bar on it, and the first bar before it lies a spacing away.
    const struct {
        const char* what;
        CDPoint baseEnd;
        double radius, beyond;
    } cases[] = {
        {"a hundredth beyond a long cut line", {2000, 12000}, 30000, 0.0118},
        {"on a long cut line", {2000, 12000}, 30000, 0},
        {"a whisker beyond, meeting the arc past the cut line's end", {6000, 8000}, 20000, 5e-6},
        {"on a shorter cut line", {6000, 8000}, 20000, 0},
    };
    for (const auto& [what, baseEnd, radius, beyond] : cases) {
        SCOPED_TRACE(what);
        const double chord = baseEnd.GetLength();
        const double rise = std::sqrt(radius * radius - chord * chord / 4);
        const CDPoint centre = baseEnd * 0.5 + CDPoint(baseEnd.y, -baseEnd.x) * (rise / chord);
        const double coverRadius = radius + 100;
        const double cutX =
            centre.x - std::sqrt(coverRadius * coverRadius - (100 - centre.y) * (100 - centre.y));
        const auto build = [&](double lenHor1) {
            return SlabFrom({{u8"기준면", {0, 0}, baseEnd}}, 0, [&](CApsApp& slab) {
                slab.m_dLenHor1 = lenHor1;
                slab.m_bSquareEnd = TRUE;
                slab.m_bSquareEndFromLeft = TRUE;
                slab.m_tvArrInput[0].m_v1.z = 1;
                slab.m_tvArrInput[0].m_v2.z = -radius;
            });
        };
        // The x of the bar of `bars` nearest the cut line.
        const auto nearestX = [&](const CTwinVectorArray& bars) {
            double nearest = kInfinity;
            for (const CTwinVector& bar : bars) {
                const double x = StartOf(bar).x;
                if (std::abs(x - cutX) < std::abs(nearest - cutX)) nearest = x;
            }
            return nearest;
        };
        const auto nearestOffset = [&](CApsApp& slab) {
            const double beyondCut = nearestX(SupLines(slab, 3, TRUE));
            const double beforeCut = nearestX(SupLines(slab, 4, TRUE));
            const double x =
                std::abs(beyondCut - cutX) < std::abs(beforeCut - cutX) ? beyondCut : beforeCut;
            return x - cutX;
        };

        double lenHor1 = 10750;
        std::unique_ptr<CApsApp> slab = build(lenHor1);
        for (int step = 0; step < 4; ++step) {
            const double off = nearestOffset(*slab) + beyond;
            if (std::abs(off) < 1e-10) break;
            lenHor1 += (step == 0 ? 2 : 1) * off;
            slab = build(lenHor1);
        }
        CTwinVectorArray zone;
        slab->GetTvRebarArea(4L, zone);
        CTwinVector cut;
        ASSERT_TRUE(zone.GetTvByInfo(FromUtf8(u8"배력근2끝면"), cut));
        EXPECT_NEAR(StartOf(cut).x, cutX, 1e-9);
        EXPECT_NEAR(EndOf(cut).x, cutX, 1e-9);
        EXPECT_NEAR(std::min(StartOf(cut).y, EndOf(cut).y), 100, 1e-9);
        EXPECT_NEAR(std::max(StartOf(cut).y, EndOf(cut).y), baseEnd.y - 100, 1e-9);

        for (const double spacing : {300.0, 150.0}) {
            const BOOL upper = spacing == 300;
            SCOPED_TRACE(upper);
            const CTwinVectorArray beforeCut = SupLines(*slab, 4, upper);
            EXPECT_NEAR(nearestX(SupLines(*slab, 3, upper)), cutX - beyond, 1e-9);
            EXPECT_NEAR(nearestX(beforeCut), cutX - beyond + spacing, 1e-9);
            for (const CTwinVector& bar : beforeCut) EXPECT_GT(StartOf(bar).x, cutX + 1);
        }
    }
}
