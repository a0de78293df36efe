/// The approach slab's computations: outlines, covers, bar zones, bar lines and positions, the
/// default bar schedule and the concrete area shapes.
#pragma once

#include "underspan/approach_slab/aps_data.h"

/// Details an approach slab from its record. It adds no fields.
///
/// Everything is rebuilt from the record on every call; nothing is cached. Lengths are
/// millimetres and angles degrees. Output arrays are emptied first unless a member says
/// otherwise. Nothing reports an error: an element missing from an outline is read as one with
/// both ends at (0, 0), which gives degenerate geometry rather than a failure.
///
/// The plan is computed in the slab's normal frame, in which the slab runs along (-1, 0) when
/// `m_bStt` is set and along (1, 0) when it is clear, its width along y. The bar members read
/// the outlines in that frame, so they are meaningful only after `SyncAps(FALSE)`, which the
/// schedule calls itself.
class UNDERSPAN_API CApsApp : public CApsData {
public:
    CApsApp() = default;
    CApsApp(const CApsApp&) = delete;
    ~CApsApp() override = default;
    CApsApp& operator=(const CApsApp& other) {
        CApsData::operator=(other);
        return *this;
    }
    using CApsData::operator=;

    // ---- Plan outline ----

    /// Rebuilds `m_tvArrPlan` from `m_tvArrInput`: "우측날개벽헌치", "기준면", "좌측날개벽헌치"
    /// (the haunches only when the input has them), "접속슬래브좌측", "접속슬래브끝면",
    /// "접속슬래브우측". The base line lies `m_dDistStt` off the input's (an arc on the circle
    /// about the input arc's centre, its radius changed by that distance, the haunches meeting it
    /// there), the sides run from the haunches' outer ends (or the base line's ends) to the end
    /// edge, `GetWidth(-1)` along the slab from the base line's middle. The side extents keep the
    /// base line and haunches inside their extent across the slab, or reach beyond the base line's
    /// ends; an arc keeps to its circle both ways, except that an end whose level the circle does
    /// not reach slides along the arc's chord (a plan for the areas only). Where the extents cut
    /// off the corner in which a haunch meets the base line, as at a skewed base line's end, the
    /// haunch runs from the base line's new end to its outer end, and the plan leaves out the small
    /// piece of the corner between that chord and the extent's limit.
    ///
    /// The input outline and `m_xyDir` are turned into the normal frame; with `bRotateBack` the
    /// plan, the input and `m_xyDir` are turned back afterwards, else all three stay turned.
    /// `bAreaShape` makes the plan four-sided: the haunches become points where the sides' lines
    /// meet the base line's. `bMarginAll` widens the slab by 100 on each side and lengthens it by
    /// 100; `bMarginSide` only widens it.
    ///
    /// The plan reads `m_xyDir`'s direction alone: a direction of another length is replaced by
    /// its unit direction first, so it gives the same slab. An absent slab or base line, or a
    /// direction that is zero, not finite or parallel to the base line (either way, within 1e-5
    /// degrees), leaves the plan empty and the frame and `m_xyDir` untouched; the schedule's rows
    /// and the area shapes are then empty too. So is a plan, or its cover outline, that reaches
    /// more than 20 times as far from the start of the input's base line as the base line,
    /// haunches, start distance, side extents and slab length add up to (with 200 to spare), or
    /// more than 20 times as far from the start of the moved base line as the moved base line
    /// and haunches, side extents and slab length add up to (with the same to spare): a side that
    /// runs along the end edge's line, or a cover wider than the slab; and one whose lengths or
    /// covers are no finite number. So, too, is a plan whose covers along the slab
    /// (`GetCoverPlan`, at either end of the base line), or whose length along either side
    /// (`GetWidth`), exceed 4 times either of those sums, since its side view would run as far: an
    /// edge that runs almost along a slab narrower than its side covers, or a square-ended slab
    /// whose base line, almost along the slab, negative extents stretch far along it; one that
    /// runs as far across the slab, where the bars along it stand side by side, as where a square
    /// end's line runs almost along sides that follow their wing walls; and one whose two covers
    /// along the slab, at either end of the base line, add up to more than its longer side by
    /// more than either sum, so that its side view's cover outline would run inside out as far.
    /// So, too, is a plan whose cover outline's base line reaches more than 0.001 past its end
    /// edge's cover line, or lies along it within 0.001 (the two covers overlap or meet), and one
    /// whose side covers cross or meet within 0.001 at both its base line and its far end.
    /// The frame is then turned as usual. So, too, is a plan that is no region: one whose haunch
    /// runs into the slab rather than out from the base line's end beside a side that runs along
    /// the slab (a side that follows its wing wall keeps the slab beside the wall), and one that
    /// leaves a gap or crosses itself (arcs as arcs), as where a base line bulges past the end
    /// edge or a square end cuts a side behind the base line. Without `bAreaShape`, so is a plan
    /// laid out from a base line that runs from its right end to its left as seen along
    /// `m_xyDir`, one whose side runs backward against `m_xyDir` or whose end edge runs back
    /// against the base line's chord, by more than 1e-5, one whose base line the side extents cut
    /// to 1e-5 or less, one whose side is longer than 4 times either sum, and one whose arc base
    /// line would have to reach farther across the slab than its circle does: to a negative
    /// extent's limit, moved `m_dDistStt` back to the level of an end without a haunch, or onto a
    /// circle of no radius. With `bAreaShape` the four-sided figure is held to the same rules but
    /// these, its haunches being points. A haunch that runs along the slab has no level to end at
    /// and becomes a point; a haunch made a point keeps its own codes, straight, whatever the base
    /// line's.
    void GetTvPlan(int bRotateBack, int bAreaShape, int bMarginAll, int bMarginSide);
    /// The slab's length along `m_xyDir` from the base line's left end (0) or right end (1) to the
    /// end edge's line, by the current plan; any other side gives the side view's total length
    /// `m_dLenHor1` + `m_dLenSlope` + `m_dLenHor2`. 0 where the two lines do not meet (an end edge
    /// parallel to the slab, or of no direction and off the line along it) or meet too far off for
    /// the meeting to be computed.
    double GetWidth(long nSide) const;
    /// "접속슬래브평면중심": from the base line's middle along `m_xyDir` to the end edge's line; a
    /// default element when the plan lacks either.
    CTwinVector GetTvCenterPlan() const;
    /// Whether the input has that wing wall with a length above 0.
    BOOL IsWing(int bLeft) const;
    /// Appends the plan's bounding rectangle, aligned with the base line: "상", "우", "하", "좌",
    /// clockwise. Pass an empty outline: what it holds would be turned and closed too.
    void GetTvPlanRectAngle(CTwinVectorArray& tvArrOut) const;

    // ---- Side and front outlines ----

    /// Rebuilds `m_tvArrSide` from `m_xyOrgSide`: "접속슬래브하부수평면2",
    /// "접속슬래브하부경사면", "접속슬래브하부수평면1", "접속슬래브끝단측면", "접속슬래브상면",
    /// "접속슬래브시작단측면", each with drag links to the dimension behind it. Lower face 1 is as
    /// long as the plan's longer side needs with `bLengthFromPlan`, else `m_dLenHor1`. With a
    /// haunch depth of exactly 0 also rebuilds `m_tvArrRect`. Without a slab the side outline is
    /// empty and the rectangle stays as it was.
    void GetTvSide(int bLengthFromPlan);
    /// Rebuilds plan and side: `GetTvPlan(bRotateBack, 0, 0, 0)`, then `GetTvSide(TRUE)`.
    void SyncAps(int bRotateBack);
    /// The cross-section at the far end: "접속슬래브상면", "접속슬래브우측면", "접속슬래브하면",
    /// "접속슬래브좌측면", with the slab's width along y and its thickness along +x. Empty when
    /// the plan lacks its base line or end edge.
    void GetTvFront(CTwinVectorArray& tvArrOut) const;
    /// Sets up `pNext` as the slab that follows this one: its base line is this slab's end edge,
    /// its wing walls run 1000 along `m_xyDir` from the edge's ends, it has no haunch depth, slope
    /// or dowel distance, and its side view starts at the foot of this slab's end face; then
    /// `pNext->SyncAps(bRotateBack)`. This slab's plan and side must be built. NULL does nothing.
    void SetSyncApsByThis(CApsApp* pNext, int bRotateBack) const;
    /// Whether the end edge's end on that side lies nearer the slab's middle than the base line's.
    BOOL IsMoreSmallEndThanOrg(int bLeft) const;

    // ---- Cover outlines ----

    /// The plan moved inward by `m_dCoverSide`, one clockwise loop; its "기준면" and
    /// "접속슬래브끝면" run toward rising y when `m_bStt` is set, toward falling y when clear. A
    /// wing-wall haunch shorter than its cover beside an arc base line, whose moved line lies
    /// beyond where its neighbours' moved courses meet, becomes that meeting point.
    void GetTvRebarPlanOut(CTwinVectorArray& tvArrOut);
    /// The covers along `m_xyDir` at the base line (`dCoverStt`) and at the end edge
    /// (`dCoverEnd`): the side cover divided by the sine of the edge's angle to the slab. `nSide`
    /// picks the base line's right end (nonzero) or its left end. An edge that is an arc is
    /// measured from that end of the concrete edge to the cover outline's arc itself, continued
    /// round its circle beyond its ends. Where the slab's line passes by that circle, at an end
    /// where it runs nearly along an arc whose centre lies on the slab's side, the cover is the
    /// length of the tangent from that end to the circle, which the meeting runs out to as the
    /// slab's line turns toward touching it. An edge whose line the slab's line does not meet
    /// (being parallel to it or of no direction) or meets too far off for the meeting to be
    /// computed has a cover of 0, and so has an edge that the cover outline lacks, on a slab
    /// narrower than its side covers.
    void GetCoverPlan(double& dCoverStt, double& dCoverEnd, int nSide);
    /// The covers across the slab at the transverse edges' start points (`dCoverFirst`) and end
    /// points (`dCoverSecond`), the larger of the base line's and the end edge's.
    void GetCoverPlanEnd(double& dCoverFirst, double& dCoverSecond);
    /// The side view's cover outline: "접속슬래브상면", "접속슬래브끝단측면", "접속슬래브하면",
    /// "접속슬래브시작단측면". With `bCoverPlan` the end covers come from `GetCoverPlan`, else
    /// they are `m_dCoverSide`. Rebuilds `m_tvArrSide` and `m_tvArrRect` first.
    void GetTvRebarSideOut(CTwinVectorArray& tvArrOut, int bCoverPlan);
    /// The front view's cover outline: "접속슬래브우측면", "접속슬래브하면", "접속슬래브좌측면",
    /// "접속슬래브상면".
    void GetTvRebarFrontOut(CTwinVectorArray& tvArrOut);

    // ---- Main and distribution bar lines ----
    // `bUpper` picks the upper layer (index 0 of the two-value fields), clear the lower one.

    /// Front-view positions of the layer's main bars along its cover line, toward rising y, 22.5
    /// outside the line and the two end bars 22.5 in from its ends. The sparser layer's spacing
    /// divides the line and the denser layer lays a bar on each of its bars where the spans
    /// allow. None when the layer's main spacing is not above 1e-5 or not finite.
    void GetXyRebarFrontMain(CDPointArray& xyArr, BOOL bUpper);
    /// The layer's main bar lines in plan along the slab, clipped to zone `nIdxArea`
    /// (`GetTvRebarArea`) and named "0", "1", ... across the width; a line cut in two gives two.
    /// Each is drawn ten slab lengths from the far end, or past the zone's farthest point where
    /// that lies farther, before it is clipped. Sides that run along the slab are bars too, the
    /// left one first at the start abutment, unless the covers shrink them to a point (0.001
    /// long or less). A bar on the edge between the strip and zone 1 or 2
    /// is the strip's only. A piece 0.01 long or less, as a line may cut from a zone's corner, is
    /// no bar. FALSE, and no lines, for zones 3 and 4 and for an empty zone.
    int GetTvRebarPlanMain(CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper);
    /// Side-view positions of the layer's distribution bars, from the far end toward the start,
    /// 22.5 inside the cover line and the two end bars 22.5 in from its ends. The lower spacing
    /// is both layers' end gap; a lower spacing of half the upper one lays a lower bar on each
    /// upper bar. None when the layer's spacing is not above 1e-5 or not finite, or the lower one
    /// is not finite. The side view is measured at the base line's ends; where an arc base line
    /// runs farther along the slab between them, the positions reach the line parallel to the
    /// far end through the cover arc's farthest point, beyond the side view's start face, so that
    /// the bars in plan reach the ground that the arc takes in. None where the side view's covers
    /// along the slab at its two faces overlap, so that its cover outline runs inside out (as on
    /// an arc base line that runs nearly along the slab at that end); the plan's bars are still
    /// laid from the row, over the ground the plan has.
    void GetXyRebarSideSup(CDPointArray& xyArr, BOOL bUpper);
    /// The layer's distribution bar lines in plan, parallel to the far end, clipped to zone
    /// `nIdxArea` and named "1", "2", ...: the far end edge first, then toward the base line, and
    /// the base line last when it is as long as the far end and there are no haunches. Where the
    /// covers shrink the far end to a point (0.001 long or less) it is no bar, and the bars run
    /// parallel to the concrete far end. A bar on
    /// the cut line between zones 3 and 4, or within 1e-5 of it on zone 4's side, is zone 3's
    /// only. On an arc base line the bars are
    /// kept inside the whole cover outline too, since the arc may bulge across the cut line. A
    /// piece 0.01 long or less, as a line may cut from a zone's corner, is no bar.
    /// FALSE, and no lines, for an empty zone.
    int GetTvRebarPlanSup(CTwinVectorArray& tvArr, long nIdxArea, BOOL bUpper);

    // ---- Haunch bars ----
    // All but `GetXyDirSupHunch` give nothing unless `IsRebarHunch`. They read `m_tvArrSide` as
    // it stands; those that take a side cover outline rebuild it first.

    /// The haunch main bar in side view, at the lower cover under the haunch and up its slope to
    /// the upper cover line (or the far end's): the horizontal part "접속슬래브하부수평면2" then
    /// the sloped part "접속슬래브하부경사면", or the sloped part alone from the start face's
    /// cover line where the knee, at which the slope's and lower face 2's cover lines meet, lies
    /// within the start face's cover. Nothing where the slope's cover line reaches the upper one
    /// within that cover too: the whole haunch lies within it and no leg fits; nor where the knee,
    /// or the start face's cover line, lies within the far end's cover. Where two of the
    /// cover lines are parallel, or a part has no length and so no line, the point that would
    /// move to their meeting stays where it is: the figures do not depend on `m_xyOrgSide`.
    void GetTvRebarSideHunch(CTwinVectorArray& tvArr);
    /// Side-view positions of the haunch distribution bars, 22.5 inside the haunch main bar, from
    /// the start face toward the slope's top: along the horizontal part with `bHor` (at the face,
    /// then every `GetCTCHunchSup` from the knee), along the slope with `bSlope` (every spacing
    /// up to the lower cover line, none at the knee, none within the start face's cover, and none
    /// where the bar starts above that line). A step within 1e-5 of a part's length is that
    /// part's end, so the count does not depend on the slab's frame. A haunch bar that is the
    /// slope alone has its one horizontal position 22.5 above the slope's start, and none at all
    /// where that would stand above the upper cover line. None unless the spacing is above 1e-5,
    /// nor without a haunch main bar. A part that runs more than 20 times as far as the side
    /// outline's width and height add up to (with 200 to spare) has none along it, the horizontal
    /// part's two ends aside: its end is where two lines meet that run along each other but for
    /// rounding, as where the lower cover is deeper than the haunch. Positions past
    /// `kMaxPositions`, along one part or in all, leave none at all.
    void GetXyRebarSideHunchSup(CDPointArray& xyArr, BOOL bSlope, BOOL bHor);
    /// The haunch main bars in plan, along the slab from the cover base line cut to the sides'
    /// lines, as many whole `GetCTCHunchMain` spacings as fit centred on it (within 1e-5). Whole
    /// bars in `tvArr` with `bOnePiece`, else the horizontal parts in `tvArr` and the sloped
    /// parts in `tvArrSlope`; neither clipped nor named. Nothing for an empty plan, nor where
    /// the side view has no haunch main bar.
    void GetTvRebarPlanMainHunch(CTwinVectorArray& tvArr, CTwinVectorArray& tvArrSlope,
                                 BOOL bOnePiece);
    /// The unit direction of the haunch distribution bars in plan: along the base line, against
    /// it when `m_bStt` is set.
    CDPoint GetXyDirSupHunch();
    /// The haunch distribution bars in plan: the cover base line first, unless the side covers
    /// shrink it to a point (0.01 long or less), then one parallel to the base line at each
    /// side-view position's distance along the slab, clipped to the plan cover outline. Nothing
    /// for an empty plan or no positions.
    void GetTvRebarPlanSupHunch(CTwinVectorArray& tvArr);
    /// A section-cut mark where the haunch bars are cut in plan: a closed outline of "선", "선",
    /// "원" (a half circle, counter-clockwise, bulging away from the base line), "선".
    void GetTvCuttingAreaHunchRebar(CTwinVectorArray& tvArr);

    // ---- Default bar schedule ----

    /// Rebuilds plan and side (`SyncAps(FALSE)`) and fills the twenty rows of `m_pArrRebar` that
    /// the user has not fixed: description, mark, diameter, shape, legs, count and laps; then
    /// numbers the marks. Leaves the input and `m_xyDir` in the normal frame. Without a design
    /// code it uses the default tables and leaves `m_pBasicConcInfo` NULL.
    void SetDataDefaultRebarJewon();
    /// The longest and shortest of the lines, or with `bFirstLast` of the first and last only.
    void GetMinMaxLengthByTvArr(CTwinVectorArray& tvArr, double& dMax, double& dMin,
                                int bFirstLast);
    /// Covers 80 upper, 80 lower and 100 at the sides.
    void SetDataDefaultCover();
    /// Shear bars spanning 4 lower main spacings.
    void SetDataDefaultShearWarp();
    /// The default spacings and diameters, the stirrup's and the shear detail's included.
    void SetDataDefaultRebar();

    // ---- Stirrup, shear and dowel bars ----

    /// The closed stirrups' lines in side view, from the start of the upper cover line down
    /// through the haunch's depth: two lines, `m_dCTCSup`[1] apart, of which only those that
    /// stand over the upper cover line (within 0.001) are given, so the second is left out where
    /// the side view keeps less room than that spacing between its covers along the slab.
    /// Rewrites `m_placeStirrup`'s blocks to that one bar at that spacing, whatever the host had
    /// there. Nothing, and the blocks untouched, unless `IsRebarHunch`; nothing where the side
    /// view's cover outline runs inside out, its covers along the slab at its two faces
    /// overlapping.
    void GetTvRebarSideStrup(CTwinVectorArray& tvArr);
    /// The shear bars' lines in side view, between the cover lines, every `m_dCTCShear` from the
    /// second upper distribution bar to the start face's cover line, that included: a step within
    /// 1e-5 of it is a bar, so the count does not depend on the slab's frame. None unless the
    /// spacing is above 1e-5, nor with fewer than two distribution bars (so none where the side
    /// view's cover outline runs inside out), nor where more than `kMaxPositions` spacings reach
    /// the start face; a line that would stand beyond the upper cover line's ends (by more than
    /// 0.001), within a face's cover, is left out.
    void GetTvRebarSideShear(CTwinVectorArray& tvArr);
    /// The shear bars in plan, "전단철근", along the end edge on a staggered lattice from where the
    /// second upper main bar crosses the second upper distribution bar: columns `m_dCTCShear`
    /// apart across the plan's width, in each a bar, a gap as long, the next bar, every second
    /// column shifted by one bar. A bar is kept when its lower end lies below the plan's top
    /// less `m_dCoverSide` and both ends lie inside the cover outline (its boundary included). None
    /// unless the spacing and `GetLenShear(FALSE)` are above 1e-5, nor with fewer than two main or
    /// distribution bars, nor on a lattice of more than `kMaxPositions` places.
    void GetTvRebarPlanShear(CTwinVectorArray& tvArr);
    /// The shear bars' lines in front view: one for each level across the slab at which a plan
    /// shear bar ends, between the cover lines.
    void GetTvRebarFrontShear(CTwinVectorArray& tvArr);
    /// The length of one shear bar in plan: `m_nShearWarp` lower main spacings across the slab,
    /// or with `bSkew` along the end edge, divided by the sine of its angle. An end edge that is
    /// missing or runs along x keeps the length across.
    double GetLenShear(int bSkew);
    /// The unit direction along the end edge, in which the plan shear bars lie; (0, 0) without
    /// an end edge.
    CDPoint GetXyDirShear();
    /// The dowel positions in plan, on the line `m_dDistDowel` off the base line where it lies
    /// inside the plan, `m_dCTCDowel` apart and centred, none within 100 of the row's ends. None
    /// without a base line or with a spacing that is not positive. Reads the plan without changing
    /// it.
    void GetXyDowelBarPlane(CDPointArray& xyArr);
    /// Whether the lower bars end in legs: only for `n` 0, when the haunch depth is not above 0.
    BOOL IsRebarLeg(int n);

    // ---- Concrete areas ----

    /// Rebuilds the plan as a four-sided figure (`GetTvPlan(FALSE, TRUE, ...)`) and makes the
    /// area shapes of `m_pArrAreaConc` from it; the margins widen and lengthen it as
    /// `GetTvPlan` says. Leaves the input, `m_xyDir` and the four-sided plan in the normal frame.
    /// The shapes add up to the figure's area, arcs as arcs; a figure that `GetTvPlan` does not
    /// give has none.
    void CalAreaConc(int bMarginAll, int bMarginSide);

    // ---- Bar zones and cutting circles ----

    /// Zone `nIdxArea` of the plan cover outline: 0 main bars 1 ("주철근1영역"), 1 and 2 main bars
    /// 2 and 3, 3 and 4 distribution bars 1 and 2, 10 the whole outline ("전체영역"). Empty for
    /// another index or a zone that does not exist. Pass a long: an int picks the half zone.
    /// On an arc base line the zones' base-line pieces are arcs of the cover outline's circle
    /// and their corners on it lie on that circle; zones 3 and 4 are one (zone 3 the whole
    /// outline) when the far end runs parallel to the concrete base line's chord.
    void GetTvRebarArea(long nIdxArea, CTwinVectorArray& tvArrOut);
    /// Whether zone 1, zone 2 or zone 4 exists (has three or more elements). Zones 1 and 2 lie
    /// beside the strip on the left and the right at the start abutment (`m_bStt`), the other way
    /// round at the end abutment.
    BOOL IsMainArea2();
    BOOL IsMainArea3();
    BOOL IsSupArea2();
    /// The edge line of edge bar `nKind` + 1: 0 the cover outline's base line, unless it is as
    /// long as the far end and no haunch is longer than 1e-5; 1 and 2 the left and the right
    /// side, when the zone beside the strip on that side exists, with both ends at (0, 0) (name
    /// kept) when the side runs along the slab. Otherwise, and for other kinds, a default element.
    CTwinVector GetTvRebarPlanOut(long nKind);
    /// The half of the plan cover outline on one side of the centre line, which it keeps 0.1 off:
    /// the right side when `nSide` and `m_bStt` are both set or both clear. Its five elements,
    /// side, haunch (when longer than 1e-5), base line, centre line and far end, keep their names
    /// and enclose the half without forming one chain. An arc base line or far end is met on its
    /// circle, and the half takes its stretch of that arc.
    void GetTvRebarArea(int nSide, CTwinVectorArray& tvArrOut);
    /// The cutting circle at one far corner of the concrete plan (the right one when `nSide` and
    /// `m_bStt` are both set or both clear): centred on the corner, spanning the slab's inside
    /// angle there counter-clockwise from `dAngStt` to `dAngEnd` (degrees, the end raised by 360
    /// where needed), with the radius the smaller of a third of `GetWidth(-1)` and a fifth of the
    /// far end. Radius 0 where the side runs along the slab.
    void GetInfoCuttingCircle(int nSide, CDPoint& xyCen, double& dR, double& dAngStt,
                              double& dAngEnd);
};
