#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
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

// The outlines below begin with 20 loose elements, whose ends the search for a free end must
// look for everywhere: that is long enough for the ends to be looked up by position after them.

/// Unit segments far to the right, each 10 further on than the last, so that none touches another.
void AddLooseElements(CTwinVectorArray& outline, int count) {
    for (int k = 0; k < count; ++k) {
        const double x = 1000.0 + 10 * outline.GetSize();
        outline.Add(Segment({x, 0}, {x + 1, 0}));
    }
}

bool IsLoose(const CTwinVector& element) { return StartOf(element).x >= 1000; }

/// An outline of `size` slots, each element of `placed` in its slot (in rising order) and loose
/// elements in all the others.
CTwinVectorArray AmongLooseElements(std::initializer_list<std::pair<int, CTwinVector>> placed,
                                    int size) {
    CTwinVectorArray outline;
    for (const auto& [slot, element] : placed) {
        AddLooseElements(outline, slot - outline.GetSize());
        outline.Add(element);
    }
    AddLooseElements(outline, size - outline.GetSize());
    return outline;
}

TEST(Chaining, JoinsEndsExactlyTheToleranceApartInXAndY) {
    // Segment k runs diagonally from (c, c), c = direction * (2k - 60) + shift, for 1.5 on each
    // axis the same way, so that each joint is a gap of exactly 0.5 in x and in y. The path is
    // followed against the direction, so each joint looks for the next end 0.5 back along it. With
    // a tolerance of 0.5 the ends are filed in squares 4 wide, and the shifts put every other
    // joint within an eighth of a square of a side with its neighbour across it: below, just
    // inside the eighth, and above, exactly an eighth from the side. The segments lie from last
    // to first, two loose elements after each, so that each neighbour is some slots away.
    const double kHair = 1.0 / 1024;
    const struct {
        const char* what;
        double direction, shift, tolerance;
        bool joined;
    } cases[] = {
        {"gap equal to the tolerance", 1, 0, 0.5, true},
        {"gap a hair beyond it", 1, 0, std::nextafter(0.5, 0.0), false},
        {"neighbour across the side below", 1, 0.5 - kHair, 0.5, true},
        {"neighbour across the side above", -1, -0.5, 0.5, true},
        {"above, gap a hair beyond the tolerance", -1, -0.5, std::nextafter(0.5, 0.0), false},
    };
    for (const auto& [what, direction, shift, tolerance, joined] : cases) {
        SCOPED_TRACE(what);
        const auto corner = [&](int k) { return direction * (2.0 * k - 60) + shift; };
        const double run = 1.5 * direction;
        CTwinVectorArray loose;
        AddLooseElements(loose, 20);
        for (int k = 59; k >= 0; --k) {
            loose.Add(Segment({corner(k), corner(k)}, {corner(k) + run, corner(k) + run}));
            AddLooseElements(loose, 2);
        }
        const CTwinVectorArray before = loose;

        loose.Sort(tolerance, FALSE);

        if (!joined) {
            EXPECT_TRUE(loose == before);
            continue;
        }
        // The last segment, in slot 20, has the first free end: it turns to start there and
        // trades places with slot 0. The path runs down to the first segment, every segment
        // turned round, and each brought forward in turn past the loose elements.
        for (int j = 0; j < 60; ++j) {
            SCOPED_TRACE(j);
            const int k = 59 - j;
            EXPECT_EQ(StartOf(loose[j]), CDPoint(corner(k) + run, corner(k) + run));
            EXPECT_EQ(EndOf(loose[j]), CDPoint(corner(k), corner(k)));
        }
        for (int j = 60; j < loose.GetSize(); ++j) EXPECT_TRUE(IsLoose(loose[j])) << j;
    }
}

TEST(Chaining, TakesTheLowestSlotWhereTwoElementsMeetAJoint) {
    // A, in slot 20, ends at (100, 0), where both B and C start, one in slot 60 and one in 90.
    const CTwinVector a = Segment({0, 0}, {100, 0});
    const CTwinVector b = Segment({100, 0}, {100, 50});
    const CTwinVector c = Segment({100, 0}, {200, 0});
    const struct {
        const char* what;
        CTwinVector at60, at90;
    } cases[] = {
        {"B first", b, c},
        {"C first", c, b},
    };
    for (const auto& [what, at60, at90] : cases) {
        SCOPED_TRACE(what);
        CTwinVectorArray outline = AmongLooseElements({{20, a}, {60, at60}, {90, at90}}, 130);
        const CTwinVector firstLoose = outline[0];
        const CTwinVector secondLoose = outline[1];

        outline.Sort(kChainTolerance, FALSE);

        // A has the first free end, its start: it trades places with slot 0. The element in slot
        // 60 follows it, trading places with slot 1; its far end meets nothing, so nothing else
        // moves.
        EXPECT_EQ(outline[0], a);
        EXPECT_EQ(outline[1], at60);
        EXPECT_EQ(outline[20], firstLoose);
        EXPECT_EQ(outline[60], secondLoose);
        EXPECT_EQ(outline[90], at90);
    }
}

TEST(Chaining, WithNoToleranceMinusZeroMeetsZero) {
    // A, in slot 20, ends at (-0, 0), where B, in slot 60, starts at (0, -0). With no tolerance
    // only equal coordinates touch, and -0 equals 0.
    const CTwinVector a = Segment({5, 5}, {-0.0, 0.0});
    const CTwinVector b = Segment({0.0, -0.0}, {0, -5});
    CTwinVectorArray outline = AmongLooseElements({{20, a}, {60, b}}, 130);
    const CTwinVector firstLoose = outline[0];
    const CTwinVector secondLoose = outline[1];

    outline.Sort(0, FALSE);

    // A has the first free end, its start: it trades places with slot 0, and B follows it,
    // trading places with slot 1.
    EXPECT_EQ(outline[0], a);
    EXPECT_EQ(outline[1], b);
    EXPECT_EQ(outline[20], firstLoose);
    EXPECT_EQ(outline[60], secondLoose);
}

TEST(Chaining, AnEndOfNoNumberIsFree) {
    // Segment k runs from (k, 0) to (k + 1, 0), but segment 25 starts at x = NaN, which touches
    // nothing. The segments lie from last to first in slots 20 to 69.
    CTwinVectorArray loose;
    AddLooseElements(loose, 20);
    for (int k = 49; k >= 0; --k) loose.Add(Segment({k == 25 ? kNaN : k, 0}, {k + 1.0, 0}));
    AddLooseElements(loose, 60);

    loose.Sort(kChainTolerance, FALSE);

    // The last segment has the first free end, at 50: it turns to start there and trades places
    // with slot 0. The chain runs back to the NaN, each segment turned round and trading places
    // with the loose element in the slot that it takes.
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
    // Nothing meets segment 24's end, and each segment after it meets only earlier slots.
    for (int j = 25; j < 45; ++j) EXPECT_TRUE(IsLoose(loose[j])) << j;
    for (int j = 45; j < 70; ++j) {
        SCOPED_TRACE(j);
        const int k = 69 - j;
        EXPECT_EQ(StartOf(loose[j]), CDPoint(k, 0));
        EXPECT_EQ(EndOf(loose[j]), CDPoint(k + 1.0, 0));
    }
}

TEST(Chaining, RestoresALongShuffledRingFromItsFirstElement) {
    // The border of a 60 by 40 rectangle in unit segments.
    std::vector<CDPoint> corners;
    for (int x = 0; x < 60; ++x) corners.push_back({double(x), 0});
    for (int y = 0; y < 40; ++y) corners.push_back({60, double(y)});
    for (int x = 60; x > 0; --x) corners.push_back({double(x), 40});
    for (int y = 40; y > 0; --y) corners.push_back({0, double(y)});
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
    ASSERT_EQ(loose.GetSize(), 200);
    EXPECT_EQ(loose[0], first);
    for (int j = 1; j < 200; ++j) EXPECT_EQ(StartOf(loose[j]), EndOf(loose[j - 1])) << j;
    EXPECT_EQ(EndOf(loose[199]), StartOf(loose[0]));
}

}  // namespace
}  // namespace underspan::test
