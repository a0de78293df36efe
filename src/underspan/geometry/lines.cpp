#include "underspan/geometry/lines.h"

#include "underspan/geometry/angles.h"

using namespace underspan;

long GetTurnSign(const CDPoint& a, const CDPoint& b, const CDPoint& c) {
    return (b - a).GetCrossProduct(c - b) > 0 ? 1 : -1;
}

BOOL IsLeftOfLine(CDPoint point, CDPoint from, CDPoint to) {
    // Turn the line onto +x. Adding `from` back absorbs the noise of points on the line.
    return point.RotateAround(from, Direction(from, to).GetConjugate()).y >= from.y;
}

void OffsetLinePair(CDPoint& from, CDPoint& to, double distance) {
    const CDPoint shift = Direction(from, to).RotateInv90() * distance;
    from += shift;
    to += shift;
}

CDPoint RotateXyByDir(CDPoint centre, CDPoint point, CDPoint direction) {
    return point.RotateAround(centre, direction);
}

CDPoint RotateXyByAngle(CDPoint centre, CDPoint point, double radians) {
    return point.RotateAround(centre, ToDPointFromRadian(radians));
}
