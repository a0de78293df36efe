#include <random>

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

}  // namespace
}  // namespace underspan::test
