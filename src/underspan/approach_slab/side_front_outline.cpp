/*
 * Draws an approach slab's side outline as a closed chain of named, draggable elements, and its
 * front face as a rectangle derived from the plan. The other methods find plan and side elements
 * by name, so the outlines must be built before they are read. SyncAps rebuilds the plan and then
 * the side. SetSyncApsByThis turns the far end of this slab into the base line of a following one
 * and runs SyncAps on that. Most x steps depend on m_bStt, because the slab runs toward -x at the
 * start of the bridge.
 */
#include <algorithm>

#include "underspan/approach_slab/aps_app.h"
#include "underspan/approach_slab/element_names.h"

using namespace underspan;
namespace names = underspan::aps_names;

namespace {

constexpr double kRectDepth = 100;
constexpr double kNextWingLength = 1000;

/// The sense in which the slab runs away from the base line along x: -1 at the start of the
/// bridge, +1 at its end.
double RunSign(const CApsData& slab) { return slab.m_bStt ? -1.0 : 1.0; }

/// An element of the side view, with the dimensions that dragging it changes. Dragging along
/// x changes its dimension in reverse at the start of the bridge, where the slab runs toward -x.
CTwinVector DragElement(CDPoint from, CDPoint to, const CString& name, double* dragX, double* dragY,
                        BOOL reverseX) {
    CTwinVector element(CVector(from), CVector(to), "", "", name);
    // These are bare pointers to the dimensions, not copies, so an element stays usable no longer
    // than the slab whose fields it was given. A null pointer ties no dimension to that axis.
    element.m_pMoveX = dragX;
    element.m_pMoveY = dragY;
    element.m_bMoveInvX = reverseX;
    element.m_bMoveInvY = FALSE;
    return element;
}

}  // namespace

void CApsApp::GetTvSide(int bLengthFromPlan) {
    m_tvArrSide.RemoveAll();
    m_tvArrSide.m_strName = names::SideOutline();
    if (!m_bExist) return;

    const double run = RunSign(*this);
    const double longerSide = std::max(GetWidth(0), GetWidth(1));
    // Taking the slope and lower face 2 off the longer side makes the top face exactly as long as
    // that side. With sides of 6000 and 5500, a slope of 300 and a lower face 2 of 500, lower face
    // 1 gets 5200. m_dLenHor1 itself is not updated.
    const double lenFace1 = bLengthFromPlan ? longerSide - m_dLenSlope - m_dLenHor2 : m_dLenHor1;
    const BOOL reverseX = m_bStt ? TRUE : FALSE;

    // Each step starts where the previous one ended, so the order of the rows is the order of the
    // outline. The steps must add up to zero in x and y to close it: the top face takes back all
    // three lower lengths, and the start face takes back thickness plus hunch.
    const struct {
        const CString& name;
        CDPoint step;
        double* dragX;
        double* dragY;
    } faces[] = {
        {names::LowerFace2(), {run * m_dLenHor2, 0}, &m_dLenHor2, nullptr},
        {names::LowerSlope(), {run * m_dLenSlope, m_dHeightHunch}, &m_dLenSlope, &m_dHeightHunch},
        // Dragging lower face 1 along the slab lengthens lower face 2.
        {names::LowerFace1(), {run * lenFace1, 0}, &m_dLenHor2, &m_dHeightHunch},
        {names::EndFace(), {0, m_dThick}, &m_dLenHor1, nullptr},
        {names::TopFace(), {-run * (lenFace1 + m_dLenSlope + m_dLenHor2), 0}, nullptr, &m_dThick},
        {names::StartFace(), {0, -(m_dThick + m_dHeightHunch)}, &m_dDistStt, nullptr},
    };
    // The start distance is measured along the run: with the origin at x = 0 and a distance of
    // 500, the chain starts at -500 at the start of the bridge and at +500 at its end.
    CDPoint at(m_xyOrgSide.x + run * m_dDistStt, m_xyOrgSide.y);
    for (const auto& face : faces) {
        const CDPoint next = at + face.step;
        m_tvArrSide.Add(DragElement(at, next, face.name, face.dragX, face.dragY, reverseX));
        at = next;
    }

    // Clearing comes before the hunch test, so that a slab given a hunch loses the rectangle of
    // its flat state. A flat slab gets a strip kRectDepth deep, directly below the side outline
    // and as long as it. Dragging any edge of the strip along x changes the start distance.
    m_tvArrRect.RemoveAll();
    if (m_dHeightHunch != 0) return;
    const CDRect box = m_tvArrSide.GetRect();
    const CDPoint topLeft(box.left, box.bottom);
    const CDPoint topRight(box.right, box.bottom);
    const CDPoint bottomRight(box.right, box.bottom - kRectDepth);
    const CDPoint bottomLeft(box.left, box.bottom - kRectDepth);
    const auto rectElement = [&](CDPoint from, CDPoint to, const CString& name) {
        return DragElement(from, to, name, &m_dDistStt, nullptr, reverseX);
    };
    m_tvArrRect.Add(rectElement(topLeft, topRight, names::RectTop()));
    m_tvArrRect.Add(rectElement(topRight, bottomRight, names::RectRight()));
    m_tvArrRect.Add(rectElement(bottomRight, bottomLeft, names::RectBottom()));
    m_tvArrRect.Add(rectElement(bottomLeft, topLeft, names::RectLeft()));
}

// The plan has to come first, because the side view is then drawn with the length of the plan's
// longer side instead of m_dLenHor1.
void CApsApp::SyncAps(int bRotateBack) {
    GetTvPlan(bRotateBack, FALSE, FALSE, FALSE);
    GetTvSide(TRUE);
}

// The result stays empty when the plan lacks its end edge or its base line.
void CApsApp::GetTvFront(CTwinVectorArray& tvArrOut) const {
    tvArrOut.RemoveAll();
    CTwinVector endEdge;
    if (!m_tvArrPlan.GetTvByInfo(names::EndEdge(), endEdge) ||
        m_tvArrPlan.GetIdxByInfo(names::BaseLine()) < 0) {
        return;
    }
    // The width is drawn along y, level with the plan, and the thickness along +x.
    const CDRect box = m_tvArrPlan.GetRect();
    const double width = box.top - box.bottom;
    // The corner must have the lower y of the plan. That is the end edge's left end, m_v1, at the
    // start of the bridge and its right end, m_v2, at the end of the bridge.
    const CDPoint origin(m_bStt ? endEdge.m_v1.x : endEdge.m_v2.x, box.bottom);
    const CDPoint corners[] = {
        origin,
        origin + CDPoint(0, width),
        origin + CDPoint(m_dThick, width),
        origin + CDPoint(m_dThick, 0),
    };
    const CString* faceNames[] = {&names::TopFace(), &names::RightFace(), &names::BottomFace(),
                                  &names::LeftFace()};
    for (int i = 0; i < 4; ++i) {
        tvArrOut.Add(
            CTwinVector(CVector(corners[i]), CVector(corners[(i + 1) % 4]), "", "", *faceNames[i]));
    }
}

// The end edge becomes the next base line, with a wing running from each of its ends along this
// slab's direction. The next slab keeps its own m_bStt, and its views are rebuilt last, from the
// values just set.
void CApsApp::SetSyncApsByThis(CApsApp* pNext, int bRotateBack) const {
    if (pNext == nullptr) return;
    CApsApp& next = *pNext;
    // Read everything first: the next slab may be this one.
    const CTwinVector endEdge = m_tvArrPlan.GetTvByInfo(names::EndEdge());
    const CDPoint endFaceFoot = m_tvArrSide.GetTvByInfo(names::EndFace()).GetXyBottom();
    const CDPoint direction = m_xyDir;
    const double thick = m_dThick;
    const BOOL squareEndFromLeft = m_bSquareEndFromLeft;

    CTwinVectorArray input;
    CTwinVector base = endEdge;
    base.m_strInfo = names::BaseLine();
    input.Add(base);
    const CDPoint leftEnd = endEdge.m_v1;
    const CDPoint rightEnd = endEdge.m_v2;
    input.Add(CTwinVector(CVector(leftEnd), CVector(leftEnd + direction * kNextWingLength), "", "",
                          names::LeftWing()));
    input.Add(CTwinVector(CVector(rightEnd), CVector(rightEnd + direction * kNextWingLength), "",
                          "", names::RightWing()));

    next.m_dDistDowel = 0;
    next.m_dThick = thick;
    // Without a hunch, GetTvSide also draws the strip under the next slab.
    next.m_dHeightHunch = 0;
    next.m_dLenSlope = 0;
    next.m_xyOrgSide = endFaceFoot;
    next.m_xyDir = direction;
    next.m_tvArrInput = input;
    next.m_bSquareEndFromLeft = squareEndFromLeft;
    next.SyncAps(bRotateBack);
}

// Tells whether the end edge lies further in than the base line on the given side. At the start of
// the bridge, a left end at y = 200 against 0 on the base line gives TRUE, as does a right end at
// 9800 against 10000. Equal values give FALSE.
BOOL CApsApp::IsMoreSmallEndThanOrg(int bLeft) const {
    const CTwinVector endEdge = m_tvArrPlan.GetTvByInfo(names::EndEdge());
    const CTwinVector base = m_tvArrPlan.GetTvByInfo(names::BaseLine());
    // At the start of the bridge the left side lies at the lower y.
    if (bLeft) return m_bStt ? endEdge.m_v1.y > base.m_v1.y : endEdge.m_v1.y < base.m_v1.y;
    return m_bStt ? endEdge.m_v2.y < base.m_v2.y : endEdge.m_v2.y > base.m_v2.y;
}
