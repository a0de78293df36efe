#pragma once

#include <array>

namespace underspan {

/// How a bearing may move. The numbers are those of `CShoeBox::m_nDirection`.
enum Movement { kFixedBearing, kAlongAxis, kAcrossAxis, kAllDirections };

inline constexpr int kMovementCount = 4;

template <class T>
using PerMovement = std::array<T, kMovementCount>;

}  // namespace underspan
