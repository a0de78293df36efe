#include "underspan/geometry/rounding.h"

#include <array>

#include "underspan/geometry/compare.h"

namespace {

double PowerOfTen(long long exponent) {
    constexpr int kReach = 16;
    static constexpr auto kPowers = [] {
        std::array<double, 2 * kReach + 1> powers{};
        for (int i = -kReach; i <= kReach; ++i) powers[kReach + i] = underspan::IntegerPower(10, i);
        return powers;
    }();
    return std::abs(exponent) <= kReach ? kPowers[kReach + exponent]
                                        : underspan::IntegerPower(10, exponent);
}

}  // namespace

double Round(double value, int places) {
    const double halfUnit = 5 * PowerOfTen(-(places + 1LL));
    return RoundDown(value + halfUnit, places);
}

CDPoint Round(const CDPoint& point, int places) {
    return {Round(point.x, places), Round(point.y, places)};
}

CVector Round(const CVector& vector, int places) {
    return {Round(vector.x, places), Round(vector.y, places), Round(vector.z, places)};
}

double RoundUp(double value, int places) {
    const double scale = PowerOfTen(places);
    return std::ceil(scale * value) / scale;
}

double RoundDown(double value, int places) {
    const double scale = PowerOfTen(places);
    return std::floor(scale * value) / scale;
}

double underspan::RoundMeasured(double length, int places) {
    return Round(length + kTolerance, places);
}

CString GetStringValue(double value) {
    if (value == 0) return {};
    const double magnitude = Round(std::abs(value), 1);
    const int decimals = magnitude == Round(magnitude, 0) ? 0 : 1;
    return underspan::Formatted("%s%.*f", value < 0 ? "-" : "", decimals, magnitude);
}
