#include "underspan/base_extras/geometry/constructions_3d.h"

#include "underspan/base_extras/geometry/planes_3d.h"
#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/rounding.h"

using namespace underspan;

namespace {

/// The unit normal of a direction that lies in its vertical plane and points up.
CVector UpwardNormal(const CVector& direction) {
    return direction.GetCrossProduct({0, 0, 1}).GetCrossProduct(direction).Unit();
}

double Rise(double run, CDPoint gradient) { return run / gradient.x * gradient.y; }

}  // namespace

CVector GetXyzOffsetCorner(const CVector& corner, const CVector& previous, const CVector& next,
                           double distance) {
    const CVector incoming = (corner - previous).Unit();
    const CVector outgoing = (next - corner).Unit();
    if (incoming.GetDot(outgoing) < 0 && AreParallel(incoming, outgoing)) return corner;

    const CVector mitreNormal = (incoming + outgoing).Unit();
    const auto endOfMoved = [&](const CVector& leg) {
        CVector end = corner;
        GetXyzMatchLineAndPlane(corner, mitreNormal, corner + UpwardNormal(leg) * distance, leg,
                                end);
        return end;
    };
    return (endOfMoved(incoming) + endOfMoved(outgoing)) / 2;
}

CVector GetXyzArcCenterByHeight(const CVector& start, const CVector& end, const CVector& inwards,
                                double height) {
    const double halfChord = (end - start).GetLength() / 2;
    const double chordToCentre = (halfChord * halfChord - height * height) / (2 * height);
    return (start + end) / 2 + inwards.Unit() * chordToCentre;
}

CVector GetXyzDirByGradient(CDPoint planDirection, CDPoint gradientX, CDPoint gradientY) {
    const double rise = Rise(planDirection.x, gradientX) + Rise(planDirection.y, gradientY);
    return CVector(planDirection, rise).Unit();
}

CVector GetXyzDirBySlope(CDPoint planDirection, double slopeX, double slopeY) {
    return GetXyzDirByGradient(planDirection, CDPoint(1, slopeX).Unit(), CDPoint(1, slopeY).Unit());
}

CVector GetXyzOffsetOnSlope(const CVector& point, CDPoint gradientAcross, CDPoint gradientAlong,
                            CDPoint skewDirection, CDPoint moveDirection, double distance) {
    if (distance == 0) return point;
    const CDPoint planMove = moveDirection * distance / std::abs(skewDirection.y);
    CVector moved = point + CVector(planMove, Rise(distance, gradientAcross));

    const bool isSkewed = std::fmod(Round(skewDirection.GetAngleDegree(), 0), 90) > 0;
    if (isSkewed) {
        const double run = distance / std::abs(skewDirection.y) * std::abs(skewDirection.x);
        moved.z -= Rise(run, gradientAlong);
    }
    return moved;
}
