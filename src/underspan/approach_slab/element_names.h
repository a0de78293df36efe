/// The info names by which the approach slab's outlines find their elements. Each is converted
/// once, on first use.
#pragma once

#include "underspan/platform/text.h"

namespace underspan::aps_names {

// ---- The host's input in plan ----
inline const CString& BaseLine() { return "기준면"_kr; }
inline const CString& LeftWing() { return "좌측날개벽"_kr; }
inline const CString& RightWing() { return "우측날개벽"_kr; }
inline const CString& LeftHaunch() { return "좌측날개벽헌치"_kr; }
inline const CString& RightHaunch() { return "우측날개벽헌치"_kr; }

// ---- The plan; it also holds the base line and the haunches ----
inline const CString& PlanOutline() { return "접속슬래브평면"_kr; }
inline const CString& LeftSide() { return "접속슬래브좌측"_kr; }
inline const CString& RightSide() { return "접속슬래브우측"_kr; }
inline const CString& EndEdge() { return "접속슬래브끝면"_kr; }
inline const CString& PlanCentre() { return "접속슬래브평면중심"_kr; }

// ---- The side view ----
inline const CString& SideOutline() { return "접속슬래브"_kr; }
inline const CString& LowerFace2() { return "접속슬래브하부수평면2"_kr; }
inline const CString& LowerSlope() { return "접속슬래브하부경사면"_kr; }
inline const CString& LowerFace1() { return "접속슬래브하부수평면1"_kr; }
inline const CString& EndFace() { return "접속슬래브끝단측면"_kr; }
inline const CString& TopFace() { return "접속슬래브상면"_kr; }
inline const CString& StartFace() { return "접속슬래브시작단측면"_kr; }

// ---- The front view; its top is `TopFace` ----
inline const CString& RightFace() { return "접속슬래브우측면"_kr; }
inline const CString& BottomFace() { return "접속슬래브하면"_kr; }
inline const CString& LeftFace() { return "접속슬래브좌측면"_kr; }

// ---- Rectangles, clockwise from the top ----
inline const CString& RectTop() { return "상"_kr; }
inline const CString& RectRight() { return "우"_kr; }
inline const CString& RectBottom() { return "하"_kr; }
inline const CString& RectLeft() { return "좌"_kr; }

}  // namespace underspan::aps_names
