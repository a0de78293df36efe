// Moving, turning and mirroring outlines, and finding one's way round them.
#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

void CRebarPlacing::MoveRebar(CTwinVectorArray& outline, CDPoint shift) { outline.Move(shift); }

CTwinVector CRebarPlacing::RotateTv(CTwinVector element, CDPoint centre, double degrees) {
    if (AlmostEqual(degrees, 0)) return element;
    const auto turned = [&](CDPoint end) {
        const CDPoint direction = ToDPointFromDegree(DegreesAbout(centre, end) + degrees);
        return centre + direction * Distance(centre, end);
    };
    element.SetFromPoint(turned(StartOf(element)), turned(EndOf(element)));
    return element;
}

void CRebarPlacing::RotateTvArr(CTwinVectorArray& outline, CDPoint centre, double degrees) {
    for (CTwinVector& element : outline) element = RotateTv(element, centre, degrees);
}

void CRebarPlacing::Mirror(CTwinVectorArray& outline, CDPoint point, BOOL vertical) {
    const auto mirrored = [&](CDPoint end) {
        return vertical ? CDPoint(2 * point.x - end.x, end.y) : CDPoint(end.x, 2 * point.y - end.y);
    };
    ReverseRebar(outline);
    for (CTwinVector& element : outline) {
        element.SetFromPoint(mirrored(StartOf(element)), mirrored(EndOf(element)));
        if (!IsArc(element)) continue;
        element.m_v1.z = -element.m_v1.z;
        element.m_v2.z = -element.m_v2.z;
    }
}

CDPoint CRebarPlacing::GetAngle(const CTwinVector& element) {
    return GetAngle(element.m_v1, element.m_v2);
}

long CRebarPlacing::GetIdxSideOfTvArr(const CTwinVectorArray& outline, long index, BOOL previous) {
    if (outline.IsEmpty()) return -1;
    if (previous) return index <= 0 ? outline.GetUpperBound() : index - 1;
    return index >= outline.GetUpperBound() ? 0 : index + 1;
}

long CRebarPlacing::GetIdxLeftBottomOfTvArr(const CTwinVectorArray& outline) {
    if (outline.IsEmpty()) return -1;
    long lowest = 0;
    double level = outline.ElementAt(0).GetXyBottom().y;
    for (int i = 1; i < outline.GetSize(); ++i) {
        const CTwinVector& element = outline.ElementAt(i);
        const double bottom = element.GetXyBottom().y;
        if (ClearlyLess(bottom, level)) {
            lowest = i;
            level = bottom;
        } else if (AlmostEqual(bottom, level) &&
                   element.GetXyTop().y < outline.ElementAt(lowest).GetXyTop().y) {
            lowest = i;
        }
    }
    return lowest;
}

CDPoint CRebarPlacing::GetXyEdgePoint(const CTwinVectorArray& outline, DWORD code) {
    CDPointArray ends;
    outline.GetToPointArray(ends);
    return GetXyEdgePoint(ends, code);
}

long CRebarPlacing::GetCountXyOnTvArr(const CTwinVectorArray& outline, const CDPoint* point) {
    return outline.GetCountXyOnTvArr(point, kTolerance);
}

void CRebarPlacing::ConvertTvArrToTvArrArrByClosePolygon(const CTwinVectorArray& outline,
                                                         CTwinVectorArrayArray& chains,
                                                         double tolerance, BOOL byID) {
    CTwinVectorArray rest = outline;
    DeleteAllTypedPtrArray(chains);
    while (!rest.IsEmpty()) {
        rest.Sort(tolerance, byID);
        CTwinVectorArray& chain = AddOwned(chains, std::make_unique<CTwinVectorArray>());
        for (const CTwinVector& element : rest) {
            const bool follows = chain.IsEmpty() || AlmostEqual(EndOf(chain[chain.GetUpperBound()]),
                                                                StartOf(element), tolerance);
            if (!follows) break;
            chain.Add(element);
        }
        rest.RemoveAt(0, chain.GetSize());
    }
}
