/// Matchers and rigid motions for geometry in space.
#pragma once

#include <random>

#include "support/shapes.h"

namespace underspan::test {

inline testing::AssertionResult NearInSpace(const CVector& actual, const CVector& expected,
                                            double tolerance = 1e-9) {
    if ((actual - expected).GetLength() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " is not near " << testing::PrintToString(expected);
}

/// A point whose coordinates are whole numbers from -`reach` to `reach`.
inline CVector GridPoint(std::mt19937& random, unsigned reach) {
    const auto next = [&] { return static_cast<double>(random() % (2 * reach + 1)) - reach; };
    return {next(), next(), next()};
}

/// A turn and a move to anywhere within 50 m.
class Pose {
public:
    explicit Pose(std::mt19937& random)
        : m_origin(GridPoint(random, 50'000)),
          m_x(GridPoint(random, 1000).Unit()),
          m_y(m_x.GetCrossProduct(GridPoint(random, 1000)).Unit()) {}

    CVector Turned(const CVector& direction) const {
        return m_x * direction.x + m_y * direction.y + m_x.GetCrossProduct(m_y) * direction.z;
    }
    CVector operator()(const CVector& point) const { return m_origin + Turned(point); }
    CVectorArray All(CVectorArray points) const {
        for (CVector& point : points) point = (*this)(point);
        return points;
    }

private:
    CVector m_origin, m_x, m_y;
};

}  // namespace underspan::test
