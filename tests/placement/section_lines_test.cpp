/*
 * Lays out parallel section lines through the overloads of GetTvArrayByOffsetArray and checks
 * where each line stands and what it is called. The results go through ExpectBars, which wants
 * lines running from y = 0 to y = 500.
 */
#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

struct Bar {
    double x;
    CString name;
};

void ExpectBars(const CTwinVectorArray& lines, const std::vector<Bar>& bars) {
    ASSERT_EQ(lines.GetSize(), std::ssize(bars));
    for (int i = 0; i < lines.GetSize(); ++i) {
        EXPECT_TRUE(Near(StartOf(lines[i]), {bars[i].x, 0}));
        EXPECT_TRUE(Near(EndOf(lines[i]), {bars[i].x, 500}));
        EXPECT_EQ(lines[i].m_strInfo, bars[i].name);
    }
}

TEST(SectionLines, EachGroupGoesOnFromTheLastAndIsNamed) {
    const CRebarPlacing engine;
    const CDPointArray groups{{2, 200}, {1, 100}};
    CTwinVectorArray lines = Box(0, 0, 1, 1);
    engine.GetTvArrayByOffsetArray({0, 0}, {1, 0}, groups, 500, {0, 1}, lines, 1, TRUE);
    ExpectBars(
        lines,
        {{0, "1구간시작"_kr}, {200, "1구간"_kr}, {400, "1구간끝"_kr}, {500, "2구간시작"_kr}});

    // The 30 is added after the first group, so a line follows 400 at 430 and the next stands at
    // 530. The second group has no extra, and a 0 is appended for it.
    CDoubleArray extras{30};
    engine.GetTvArrayByOffsetArray({0, 0}, {1, 0}, groups, extras, 500, {0, 1}, lines, 3, FALSE);
    ExpectBars(
        lines,
        {{200, "3구간시작"_kr}, {400, "3구간"_kr}, {430, "3구간끝"_kr}, {530, "4구간시작"_kr}});
    EXPECT_EQ(extras, (CDoubleArray{30, 0}));

    // Equal neighbours form one group: 200, 200 is section 5 and 100 opens section 6.
    const CDoubleArray spacings{200, 200, 100};
    engine.GetTvArrayByOffsetArray({0, 0}, {1, 0}, spacings, 500, {0, 1}, lines, FALSE, 5);
    ExpectBars(lines, {{200, "5구간"_kr}, {400, "5구간끝"_kr}, {500, "6구간시작"_kr}});
}

}  // namespace
