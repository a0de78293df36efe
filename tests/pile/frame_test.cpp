// A pile foundation turned and moved anywhere keeps its layout, its checks and its schedule.
#include <random>

#include "pile/readings.h"
#include "support/archives.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan::test {
namespace {

/// Turns about (0, 0) by `degrees`, then moves by `shift`.
struct Frame {
    CDPoint Place(CDPoint point) const {
        return RotateXyByAngle({}, point, ToRadian(degrees)) + shift;
    }
    CDPoint Back(CDPoint point) const {
        return RotateXyByAngle({}, point - shift, -ToRadian(degrees));
    }

    double degrees = 0;
    CDPoint shift;
};

/// A footing by the ends of its reference lines, on the axes: the left one starts at (0, 0).
struct Plan {
    CDPoint leftEnd, rightStart, rightEnd;
};

/// The footing in a frame, with both reference lines and the sides that join their ends.
CExPileApp FootingIn(const Plan& plan, const Frame& frame, double pileDia) {
    const CDPoint leftStart = frame.Place({0, 0});
    const CDPoint leftEnd = frame.Place(plan.leftEnd);
    const CDPoint rightStart = frame.Place(plan.rightStart);
    const CDPoint rightEnd = frame.Place(plan.rightEnd);
    CExPileApp group;
    group.SetTvArrPlanFooting({Segment(leftStart, leftEnd, "좌측기준"_kr),
                               Segment(rightStart, rightEnd, "우측기준"_kr),
                               Segment(leftStart, rightStart), Segment(leftEnd, rightEnd)});
    group.m_bApplyPile = TRUE;
    group.m_dDia = pileDia;
    group.m_dLength = 10000;
    return group;
}

/// Angles in degrees, the quarter turns among them, and far shifts.
const Frame kFrames[] = {{0, {}},   {127.868, {}},      {90, {-3.7e5, 1e6}},     {180, {}},
                         {270, {}}, {270, {1e6, -1e6}}, {33.3, {-9.99e5, 4.2e5}}};

/// Every pile's point back in the footing's frame, row by row.
std::vector<CDPoint> PlanPoints(const CExPileApp& group, const Frame& frame) {
    std::vector<CDPoint> points;
    for (long row = 0; row < group.m_arrOrgInfo.GetSize(); ++row) {
        for (long i = 0; const CPileAttr* pile = group.GetPileAttr(row, i); ++i) {
            points.push_back(frame.Back(pile->m_xyPlan));
        }
    }
    return points;
}

/// Where the piles stand on the axes: rows at `rowsAt` along x, piles at the sums of `along`.
std::vector<CDPoint> OnTheAxes(const Numbers& rowsAt, const Numbers& along) {
    std::vector<CDPoint> points;
    for (const double x : rowsAt) {
        double y = 0;
        for (const double spacing : along) points.emplace_back(x, y += spacing);
    }
    return points;
}

void ExpectSpacings(const CExPileApp& group, long row, const Numbers& along) {
    const Numbers spacings = AlongRow(group, row, &CPileAttr::m_dDist);
    ASSERT_EQ(spacings.size(), along.size()) << "row " << row;
    for (std::size_t i = 0; i < along.size(); ++i) EXPECT_NEAR(spacings[i], along[i], 1e-6);
}

void ExpectNear(const std::vector<CDPoint>& points, const std::vector<CDPoint>& expected,
                double tolerance) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(Near(points[i], expected[i], tolerance))
            << i << ": " << points[i].x << ", " << points[i].y;
    }
}

TEST(PileFrames, AWidthThatIsAHalfRoundsUpInEveryFrame) {
    const struct {
        const char* what;
        Plan plan;
        double dia;
        BOOL individual;
        long positions;
        Numbers rows, rowsAt, along;
        long crowded;
    } cases[] = {
        // Edges 1500 and rows 3000 apart in a width of 6001: the second row stands 1499.5 from
        // the right edge, inside 1.25 D, and its eight piles fail. Rows 24003 long hold
        // (24003 - 3000) / 3000 + 1 = 8 piles, 21003 / 7 = 3000.4 apart.
        {"6000.5 wide",
         {{0, 24003}, {6000.5, 0}, {6000.5, 24003}},
         1200,
         FALSE,
         1,
         {1500, 3001},
         {1500, 4501},
         {1500, 3000, 3000, 3000, 3000, 3000, 3000, 3003},
         8},
        // Edges 650 and rows 1300 apart in a width of 3901; rows 7702 long hold
        // (7702 - 1300) / 1600 + 1 = 5 piles, 6402 / 4 = 1600.5 apart.
        {"3900.5 wide",
         {{0, 7702}, {3900.5, 0}, {3900.5, 7702}},
         500,
         TRUE,
         -1,
         {650, 1300, 1301},
         {650, 1950, 3251},
         {650, 1601, 1601, 1601, 1601},
         0},
    };
    for (const auto& [what, plan, dia, individual, positions, rows, rowsAt, along, crowded] :
         cases) {
        for (const Frame& frame : kFrames) {
            SCOPED_TRACE(testing::Message() << what << " turned " << frame.degrees);
            CExPileApp group = FootingIn(plan, frame, dia);
            group.m_bOrgIndividual = individual;
            group.m_nOrgPosType = positions;
            group.SetDataDefaultPos();
            EXPECT_EQ(RowSpacings(group), rows);
            for (long row = 0; row < std::ssize(rows); ++row) ExpectSpacings(group, row, along);
            ExpectNear(PlanPoints(group, frame), OnTheAxes(rowsAt, along), 1e-6);
            EXPECT_EQ(group.GetCountCheckDistPile(), crowded);
        }
    }
}

TEST(PileFrames, ASpacingThatIsAHalfRoundsUpInEveryFrame) {
    // Eight rows of five on a tapered footing, each row line 13700 long: 13700 - 550 - 900 =
    // 12250 over four spacings is 3062.5 each, so three of 3063 and the rest 3061.
    const Plan tapered{{0, 13700}, {24000, 0}, {27027.128, 13700}};
    for (const Frame& frame : kFrames) {
        SCOPED_TRACE(frame.degrees);
        CExPileApp group = FootingIn(tapered, frame, 2316.59);
        group.m_bOrgIndividual = FALSE;
        group.m_dEdgePileStt = 550;
        group.m_dEdgePileEnd = 900;
        group.m_nQtyOrg = 8;
        group.KeepOrgInfo();
        for (COrgInfo* row : group.m_arrOrgInfo) {
            row->m_dDist = 2000;
            row->m_nQtyPile = 5;
        }
        group.KeepPile();
        group.GetXyPlan();
        const Numbers along{550, 3063, 3063, 3063, 3061};
        for (long row = 0; row < 8; ++row) ExpectSpacings(group, row, along);
        ExpectNear(PlanPoints(group, frame),
                   OnTheAxes({2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000}, along), 1e-6);
    }
}

/// What the layout gives that must not depend on the frame. Points are back in the footing's.
struct Layout {
    Numbers rowSpacings, rowCounts;
    std::vector<CDPoint> piles;
    long crowded = 0;
    Bytes schedule;
};

/// Footings 3 to 30 m a side, skewed and tapered, with their corners on whole, half or quarter
/// millimetres or anywhere, so that widths and spacings often come out as halves. Bored, driven
/// and composite piles of 400 to 2500, 5 to 60 m long, in the default layout or in 1 to 10 rows
/// that the host sets.
class RandomFoundation {
public:
    explicit RandomFoundation(std::mt19937_64& random) : m_random(random) {
        const double grid = Pick<double>({1, 0.5, 0.25, 0});
        const double width = OnGrid(Uniform(3000, 30000), grid);
        const double length = OnGrid(Uniform(3000, 30000), grid);
        const double skew = Chance(0.4) ? OnGrid(Uniform(-0.3, 0.3) * width, grid) : 0;
        const double taper = Chance(0.5) ? OnGrid(Uniform(-0.2, 0.2) * width, grid) : 0;
        m_plan = {{0, length}, {width, skew}, {width + taper, length}};
        m_type = Pick<long>({kDrivenSteelPile, kCastInPlacePile, kCompositePile});
        m_dia = OnGrid(Uniform(400, 2500), Pick<double>({1, 0.5, 0}));
        m_length = OnGrid(Uniform(5000, 60000), 1);
        m_byDefault = Chance(0.6);
        m_positions = Pick<long>({-1, 0, 1});
        m_individual = Chance(0.5);
        m_fromLeft = Chance(0.7);
        const long rows = Count(1, 10);
        for (long row = 0; row < rows; ++row) {
            m_rows.emplace_back(OnGrid(Uniform(0.05, 1) * width / rows, 0.5), Count(1, 8));
        }
        for (double& edge : m_edges) edge = OnGrid(Uniform(300, 1500), 0.5);
    }

    Layout In(const Frame& frame) const {
        CExPileApp group = FootingIn(m_plan, frame, m_dia);
        group.m_nType = m_type;
        group.m_dLength = m_length;
        group.m_nOrgPosType = m_positions;
        group.m_bOrgIndividual = m_individual;
        group.m_bOrgFromLeft = m_fromLeft;
        if (m_byDefault) {
            group.SetDataDefaultPos();
        } else {
            group.m_dEdgeOrgStt = m_edges[0];
            group.m_dEdgeOrgEnd = m_edges[1];
            group.m_dEdgePileStt = m_edges[2];
            group.m_dEdgePileEnd = m_edges[3];
            group.m_nQtyOrg = std::ssize(m_rows);
            group.KeepOrgInfo();
            for (long row = 0; row < group.m_nQtyOrg; ++row) {
                std::tie(group.m_arrOrgInfo[row]->m_dDist, group.m_arrOrgInfo[row]->m_nQtyPile) =
                    m_rows[row];
            }
            group.KeepPile();
            group.GetXyPlan();
        }
        group.SetDatDefaultHyunTaRebar();
        CBasicConcInfo code(FALSE);
        group.MakeRebarJewon(TRUE, &code);
        return {RowSpacings(group), RowCounts(group), PlanPoints(group, frame),
                group.GetCountCheckDistPile(), Stored(group.m_pRebar->m_arrRebar)};
    }

private:
    double Uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(m_random);
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    long Count(long from, long to) {
        return std::uniform_int_distribution<long>(from, to)(m_random);
    }
    template <class T>
    T Pick(std::initializer_list<T> values) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(m_random);
        return values.begin()[i];
    }
    static double OnGrid(double value, double grid) {
        return grid > 0 ? std::round(value / grid) * grid : value;
    }

    std::mt19937_64& m_random;
    Plan m_plan;
    long m_type;
    double m_dia, m_length;
    bool m_byDefault;
    long m_positions;
    BOOL m_individual, m_fromLeft;
    std::vector<std::pair<double, long>> m_rows;
    std::array<double, 4> m_edges;
};

TEST(PileFrames, RandomFoundationsAreAlikeInEveryFrame) {
    std::mt19937_64 random(28);
    const auto anywhere = [&] {
        const double degrees = std::uniform_int_distribution<int>(0, 4)(random) < 2
                                   ? 90 * std::uniform_int_distribution<int>(1, 3)(random)
                                   : std::uniform_real_distribution<double>(0, 360)(random);
        std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
        return Frame{degrees, {coordinate(random), coordinate(random)}};
    };
    for (int foundation = 0; foundation < 1000; ++foundation) {
        const RandomFoundation drawn(random);
        const Layout onTheAxes = drawn.In({});
        for (int copy = 0; copy < 3; ++copy) {
            const Frame frame = anywhere();
            SCOPED_TRACE(testing::Message()
                         << "foundation " << foundation << " turned " << frame.degrees << " moved "
                         << frame.shift.x << ", " << frame.shift.y);
            const Layout turned = drawn.In(frame);
            ASSERT_EQ(turned.rowSpacings, onTheAxes.rowSpacings);
            ASSERT_EQ(turned.rowCounts, onTheAxes.rowCounts);
            ExpectNear(turned.piles, onTheAxes.piles, 1e-6);
            ASSERT_EQ(turned.crowded, onTheAxes.crowded);
            ASSERT_EQ(turned.schedule, onTheAxes.schedule);
        }
    }
}

}  // namespace
}  // namespace underspan::test
