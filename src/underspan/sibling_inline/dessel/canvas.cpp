#include "underspan/sibling_inline/dessel/canvas.h"

#include "underspan/platform/numeric.h"

using namespace underspan;

void CDessel::Move(double x, double y, double z) {
    const CVector shift(x, y, z);
    for (DrawnLine& line : m_lines) {
        line.from += shift;
        line.to += shift;
    }
    for (DrawnArc& arc : m_arcs) arc.centre += shift;
}

void CDessel::Move(const CVector& shift) { Move(shift.x, shift.y, shift.z); }

BOOL CDessel::DimLineToCadDim(const CDPoint& to, double distance, const CString& text) {
    return DimLineToCadDim(to.x, to.y, distance, text);
}

BOOL CDessel::MTextOut(const CDPoint& position, const CString& text) {
    return CDesselBase::MTextOut(position, text);
}

BOOL CDessel::Arrow(CDPoint tip, double angle) {
    constexpr long kCurrentLineType = -1;
    return Arrow(tip.x, tip.y, angle, kCurrentLineType);
}

BOOL CDessel::ShoeSymbol(double x, double y) { return Triangle(x, y, 0, 0); }

BOOL CDessel::OffSetRect(double x1, double y1, double x2, double y2, double offset, UINT sides,
                         double gap, CDPoint first, CDPoint second) {
    return OffSetRect({x1, y1}, {x2, y2}, offset, sides, gap, first, second);
}

CDPoint CDessel::ClientToExt(int x, int y) { return CDPoint(x, y); }

CDPoint CDessel::ClientToExt(const CPoint& pixel) { return ClientToExt(pixel.x, pixel.y); }

CPoint CDessel::ExtToClient(double x, double y) {
    return CPoint(TruncateToCount(x), TruncateToCount(y));
}

CPoint CDessel::ExtToClient(const CDPoint& point) { return ExtToClient(point.x, point.y); }

CVector& CDessel::Transxyz(CVector& vector, long xCode, long yCode, long zCode,
                           double height) const {
    const auto component = [&](long code) {
        enum Axis { kX = 1, kY, kZ };
        const double sign = code < 0 ? -1 : 1;
        if (code == kX || code == -kX) return sign * vector.x;
        if (code == kY || code == -kY) return sign * vector.y;
        CheckArgument(code == kZ || code == -kZ, "an axis code must be 1, 2, 3 or their negative");
        return sign * vector.z + height;
    };
    return vector = CVector(component(xCode), component(yCode), component(zCode));
}
