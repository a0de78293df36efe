/// Reading a fuzzer's bytes as the small values that a target builds its input from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "underspan/geometry/point.h"

namespace underspan::fuzz {

/// Hands out the bytes in order, and zeros once they are used up.
class FuzzInput {
public:
    explicit FuzzInput(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool IsEmpty() const { return m_next >= m_bytes.size(); }
    std::size_t Left() const { return IsEmpty() ? 0 : m_bytes.size() - m_next; }
    std::span<const std::uint8_t> Rest() const { return m_bytes.subspan(m_bytes.size() - Left()); }

    std::uint8_t Byte() { return IsEmpty() ? 0 : m_bytes[m_next++]; }

    /// A coordinate on a 100 mm grid from -12,800 to 12,700; the last byte value stands for NaN,
    /// so that every operation also meets a point that is nowhere.
    double Coordinate() {
        const std::uint8_t byte = Byte();
        if (byte == 0xFF) return std::numeric_limits<double>::quiet_NaN();
        return (static_cast<int>(byte) - 128) * 100.0;
    }
    CDPoint Point() {
        const double x = Coordinate();
        return {x, Coordinate()};
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_next = 0;
};

}  // namespace underspan::fuzz
