#include <cmath>
#include <random>
#include <vector>

#include "support/shapes.h"

namespace underspan::test {
namespace {

TEST(Chaining, RestoresAShuffledAndPartlyReversedPath) {
    const CTwinVectorArray path = {
        Segment({0, 0}, {1000, 0}),         ShortArc({1000, 0}, {1600, 0}, 500),
        Segment({1600, 0}, {1600, 900}),    ShortArc({1600, 900}, {2400, 900}, -500),
        Segment({2400, 900}, {3000, -400}),
    };
    std::mt19937 random(1);
    for (int trial = 0; trial < 50; ++trial) {
        CTwinVectorArray loose = path;
        std::shuffle(loose.begin(), loose.end(), random);
        for (CTwinVector& element : loose) {
            if (random() % 2) ReverseElement(element);
        }

        loose.Sort(kChainTolerance, FALSE);

        ASSERT_TRUE(IsChained(loose));
        EXPECT_NEAR(loose.GetLength(), path.GetLength(), 1e-9);
        EXPECT_EQ(loose.GetRect(), CDRect(0, 1100, 3000, -400));
        for (double distance = 1; distance < loose.GetLength(); distance += 97) {
            const CDPoint point = loose.GetXyDistFromStt(distance);
            EXPECT_TRUE(path.IsXyOnTvArr(&point, kTolerance)) << "at " << distance;
        }
    }
}

// The tests below chain enough elements that their ends are looked up by position.

/// Unit segments far to the right, each 10 further on than the last, so that none touches another.
void AddLooseElements(CTwinVectorArray& outline, int count) {
    for (int k = 0; k < count; ++k) {
        const double x = 1000.0 + 10 * outline.GetSize();
        outline.Add(Segment({x, 0}, {x + 1, 0}));
    }
}

TEST(Chaining, JoinsEndsExactlyTheToleranceApartInXAndY) {
    // Segment k runs diagonally from (2k - 60, 2k - 60) for 1.5 on each axis, so that each joint
    // is a gap of exactly 0.5 in x and in y, and many such gaps straddle a multiple of 4 or of 8.
    // The segments lie from last to first, two loose elements after each, so that each neighbour
    // is some slots away.
    const auto corner = [](int k) { return 2.0 * k - 60; };
    const struct { const char* what; double tolerance; bool joined; } cases[] = {
        {"gap equal to the tolerance", 0.5, true},
        {"gap a hair beyond it", std::nextafter(0.5, 0.0), false},
    };
    for (const auto& [what, tolerance, joined] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray loose;
        for (int k = 59; k >= 0; --k) {
            loose.Add(Segment({corner(k), corner(k)}, {corner(k) + 1.5, corner(k) + 1.5}));
            AddLooseElements(loose, 2);
        }
        const CTwinVectorArray before = loose;

        loose.Sort(tolerance, FALSE);

        if (!joined) {
            EXPECT_TRUE(loose == before);
            continue;
        }
        // Slot 0 holds the last segment, whose end is free: it turns to start there, and the
        // path runs down to the first segment, every segment turned round.
        for (int j = 0; j < 60; ++j) {
            SCOPED_TRACE(j);
            const int k = 59 - j;
            EXPECT_EQ(StartOf(loose[j]), CDPoint(corner(k) + 1.5, corner(k) + 1.5));
            EXPECT_EQ(EndOf(loose[j]), CDPoint(corner(k), corner(k)));
        }
        for (int j = 60; j < loose.GetSize(); ++j) EXPECT_GE(StartOf(loose[j]).x, 1000);
    }
}

TEST(Chaining, TakesTheLowestSlotWhereTwoElementsMeetAJoint) {
    // A ends at (100, 0), where both B and C start; loose elements fill the slots between.
    const CTwinVector a = Segment({0, 0}, {100, 0});
    const CTwinVector b = Segment({100, 0}, {100, 50});
    const CTwinVector c = Segment({100, 0}, {200, 0});
    const struct { const char* what; CTwinVector at30, at40; } cases[] = {
        {"B first", b, c},
        {"C first", c, b},
    };
    for (const auto& [what, at30, at40] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline = {a};
        AddLooseElements(outline, 29);
        outline.Add(at30);
        AddLooseElements(outline, 9);
        outline.Add(at40);
        AddLooseElements(outline, 15);
        const CTwinVector firstLoose = outline[1];

        outline.Sort(kChainTolerance, FALSE);

        // A keeps slot 0, as its start is free. The element in slot 30 follows it, trading places
        // with the first loose element; its far end meets nothing, so nothing else moves.
        EXPECT_EQ(outline[0], a);
        EXPECT_EQ(outline[1], at30);
        EXPECT_EQ(outline[30], firstLoose);
        EXPECT_EQ(outline[40], at40);
    }
}

TEST(Chaining, AnEndOfNoNumberIsFree) {
    // Segment k runs from (k, 0) to (k + 1, 0), but segment 25 starts at x = NaN, which touches
    // nothing; the segments lie from last to first.
    CTwinVectorArray loose;
    for (int k = 49; k >= 0; --k) {
        loose.Add(Segment({k == 25 ? kNaN : k, 0}, {k + 1.0, 0}));
    }

    loose.Sort(kChainTolerance, FALSE);

    // Slot 0, the last segment, has the only free end before the NaN: it turns to start at 50,
    // and the chain runs back to the NaN. The segments behind it stay as they were: each one's
    // end meets only the segment before it in the outline.
    for (int j = 0; j < 25; ++j) {
        SCOPED_TRACE(j);
        const int k = 49 - j;
        EXPECT_EQ(StartOf(loose[j]), CDPoint(k + 1.0, 0));
        EXPECT_EQ(EndOf(loose[j]).y, 0);
        if (k != 25) {
            EXPECT_EQ(EndOf(loose[j]).x, k);
        }
    }
    EXPECT_TRUE(std::isnan(EndOf(loose[24]).x));
    for (int j = 25; j < 50; ++j) {
        SCOPED_TRACE(j);
        const int k = 49 - j;
        EXPECT_EQ(StartOf(loose[j]), CDPoint(k, 0));
        EXPECT_EQ(EndOf(loose[j]), CDPoint(k + 1.0, 0));
    }
}

TEST(Chaining, RestoresALongShuffledRingFromItsFirstElement) {
    // The border of a 30 by 20 rectangle in unit segments.
    std::vector<CDPoint> corners;
    for (int x = 0; x < 30; ++x) corners.push_back({double(x), 0});
    for (int y = 0; y < 20; ++y) corners.push_back({30, double(y)});
    for (int x = 30; x > 0; --x) corners.push_back({double(x), 20});
    for (int y = 20; y > 0; --y) corners.push_back({0, double(y)});
    CTwinVectorArray loose;
    for (size_t k = 0; k < corners.size(); ++k) {
        loose.Add(Segment(corners[k], corners[(k + 1) % corners.size()]));
    }
    std::mt19937 random(3);
    std::shuffle(loose.begin(), loose.end(), random);
    for (CTwinVector& element : loose) {
        if (random() % 2) ReverseElement(element);
    }
    const CTwinVector first = loose[0];

    loose.Sort(kChainTolerance, FALSE);

    // A ring has no free end: it starts with the element in slot 0, in its own direction, and
    // every corner is left exactly where it was reached.
    ASSERT_EQ(loose.GetSize(), 100);
    EXPECT_EQ(loose[0], first);
    for (int j = 1; j < 100; ++j) EXPECT_EQ(StartOf(loose[j]), EndOf(loose[j - 1])) << j;
    EXPECT_EQ(EndOf(loose[99]), StartOf(loose[0]));
}

}  // namespace
}  // namespace underspan::test
