#pragma once

#include "underspan/geometry/work_limits.h"
#include "underspan/outline/twin_vector_array.h"
#include "underspan/placement/bar_region.h"

class CDessel;
class CLineInfoApp;

/// The placement engine: lays out bars, and clips, offsets, splits and combines outlines.
///
/// An object holds at most one current bar region; the members that do not speak of it work on
/// their arguments alone. Lengths are millimetres and angles degrees. Sideways offsets are positive
/// to the right of the direction of travel. Three plain forms recur:
///
///  - a line array is a `CDPointArray` of start and end pairs;
///  - offset info is a `CDPointArray` of (count, spacing) groups;
///  - an arc polygon is a `CVectorArray` of start and end pairs, coded like outline elements.
///
/// Many members tidy or reorder the arrays that they are given, and say so: pass a copy to keep
/// one.
class UNDERSPAN_API CRebarPlacing {
public:
    CRebarPlacing() = default;
    CRebarPlacing(const CRebarPlacing&) = default;
    CRebarPlacing& operator=(const CRebarPlacing&) = default;
    virtual ~CRebarPlacing() = default;

    /// The road alignment for elements that follow one. The host sets and owns it.
    CLineInfoApp* m_pLineInfo = nullptr;

    // ---- The comparison tolerance ----

    /// The tolerance of those members that name it, for the whole process; it starts at 1e-5.
    static void SetCorrectLevelOfDouble(double tolerance) { m_dCorrectLevelOfDouble = tolerance; }
    static double GetCorrectLevelOfDouble() { return m_dCorrectLevelOfDouble; }

    // ---- The current bar region ----

    /// Each form makes its shape the current region and returns its kind. A line is kind 0.
    long SettingRebar(CDPoint from, CDPoint to);
    /// Kind 2: an arc over twice `halfSweep`, opened at its middle by a tangent `straight` long.
    long SettingRebar(CDPoint centre, double radius, double straight, double startAngle,
                      double halfSweep);
    /// Kind 3: a circle.
    long SettingRebar(CDPoint centre, double radius);
    /// Kind 4: a rectangle on its lower left corner. Unless both sizes are positive it returns -1,
    /// and there is no region any more.
    long SettingRebar(CDPoint corner, double width, double height);
    /// Kind 5: a rounded rectangle. `origin` is the left end of the straight bottom edge; `width`
    /// and `height` are the lengths of the straight edges, without the corners.
    long SettingRebar(CDPoint origin, double width, double height, double radius);
    /// Kind 6: a hollow section, which is a rounded rectangle with another centred in it.
    long SettingRebar(CDPoint origin, double width, double height, double radius, double holeWidth,
                      double holeHeight, double holeRadius);

    /// Bars stand off their reference line by this radius plus the cover, each if it is applied.
    /// Contours run counter-clockwise, so left is inward. Off a straight line, the side given
    /// here holds for the cover as well.
    void SettingRadius(double radius, BOOL apply, BOOL toLeft);
    void SettingCover(double cover, BOOL apply, BOOL toLeft);
    /// `coverY` serves rounded rectangles, hollow sections and ties; all else takes `coverX`.
    void SettingCover(double coverX, double coverY, BOOL apply, BOOL toLeft);

    /// Grows a circle, a rounded rectangle or a hollow section, whose hole shrinks; a negative
    /// distance does the opposite. A corner whose radius is used up becomes square. A contour of a
    /// hollow section keeps a negative straight length while its corners stay rounded; once they
    /// are square its lengths stop at 0. Other kinds stay. FALSE without a region.
    BOOL OffsetRebar(double distance);
    /// The same by separate amounts, and for a rectangle too. Radii follow `dx`. A contour that
    /// stays rounded takes its height from `dy` only when both amounts have the same sign.
    BOOL OffsetRebar(double dx, double dy);

    /// Keep one copy of the region and bring it back. Covers and radius are not part of it.
    void SaveRebar();
    void LoadRebar();

    /// The centre of a rectangle, rounded rectangle or hollow section; (0, 0) without a region,
    /// and meaningless for the other kinds.
    CDPoint GetXyRebarCenter() const;
    /// The six sizes as last set or offset, whatever the kind of region.
    void GetRebarJewon(double& width, double& height, double& radius, double& holeWidth,
                       double& holeHeight, double& holeRadius) const;

    /// Whether `point` lies in one of the quadrants about `base`: 1 upper right, 2 upper left,
    /// 4 lower left, 8 lower right. Exact; a point on an axis lies in both neighbours.
    static BOOL IsIncludeArea(CDPoint point, CDPoint base, DWORD quadrants);

    /// In the plane.
    static double GetDistPointToPoint(CDPoint a, CDPoint b) { return underspan::Distance(a, b); }

    /// Round to five decimals, whatever the comparison tolerance. A vector keeps its z.
    static void ApplyCorrectLevelToDouble(double& value);
    static void ApplyCorrectLevelToPoint(CDPoint& point);
    static void ApplyCorrectLevelToPoint(CVector& vector);

    /// Exchanges two values.
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    // ---- Bar positions in the region ----

    // These shift their positions as `SettingRadius` and `SettingCover` say. Along an edge they lay
    // its start and then a run (first, spacing, count, last) as `GetXyDivideLine` does, so a run
    // that does not add up to the edge ends short of it or beyond it. Those that read the region
    // return the size of `out`, or 0 with `out` untouched when there is none. A count above
    // `kMaxPositions` (underspan/geometry/work_limits.h), on an arc or along an edge, lays nothing.

    /// Lays `count` positions that cut the arc into equal parts, and its ends if asked. On a full
    /// circle the end is one of the `count`. FALSE, with `out` untouched, unless radius and count
    /// are positive, the count at most `kMaxPositions`, and the angles differ.
    BOOL GetXyDivideSector(CDPointArray& out, CDPoint centre, double radius, long count,
                           double startAngle, double endAngle, BOOL withStart, BOOL withEnd,
                           BOOL append) const;

    /// Lays a sector region: `arcCount` positions, the run along the straight stretch, one position
    /// at its end and `arcCount` more. Without a stretch, `arcCount` in all.
    long GetXyDivideSectorLineSector(CDPointArray& out, long arcCount, double first, double spacing,
                                     long count, double last, BOOL append) const;

    /// Lays a rectangle counter-clockwise from its lower left corner, with the X run on the
    /// horizontal edges and the Y run on the vertical ones. The z of a position names its edge:
    /// 6 bottom, 0 right, 2 top, 4 left. A corner that two edges reach comes twice.
    long GetXyDivideRectangle(CVectorArray& out, double firstX, double spacingX, long countX,
                              double lastX, double firstY, double spacingY, long countY,
                              double lastY, BOOL append) const;

    /// Lays a rounded rectangle, with `arcCount` positions within each arc. Edges run towards +x or
    /// +y, and z counts the pieces counter-clockwise from 0, the right edge, to 7. Repeated
    /// positions are removed from all of `out`. An applied radius shifts twice.
    ///
    /// A lying stadium has the pieces 6, 1, 2, 3, an upright one 5, 0, 1, 2, and a circle only -1.
    /// When the shift leaves square corners, the contour is laid as a rectangle.
    long GetXyDivideRoundRect(CVectorArray& out, long arcCount, double firstX, double spacingX,
                              long countX, double lastX, double firstY, double spacingY,
                              long countY, double lastY, BOOL append) const;

    /// The same for the outer contour of a hollow section, or for its hole. Left is towards the
    /// centre for both, so a cover on the right puts the hole's bars into the wall.
    long GetXyDivideHollow(CVectorArray& out, long arcCount, double firstX, double spacingX,
                           long countX, double lastX, double firstY, double spacingY, long countY,
                           double lastY, BOOL inner, BOOL append) const;

    // ---- Bar positions along lines ----

    // `withStart` and `withEnd` add `from` and `to` themselves. The first four forms shift their
    // positions as `SettingRadius` and `SettingCover` say; the static ones do not. No division lays
    // more than `kMaxPositions` (underspan/geometry/work_limits.h) along one line, whatever it is
    // given: a count that is not finite or above it, groups whose counts add up to more, or a
    // length that holds more spacings, lays nothing and fails, as an unusable spacing does.

    /// Lays `count` positions that cut the line into equal parts. FALSE for a line of no length,
    /// or of a length that is no number, or a count below 1.
    BOOL GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, long count, BOOL withStart,
                         BOOL withEnd, BOOL append) const;

    /// Lays one position after `first`, `count` more `spacing` apart and one after `last`; the
    /// first and last only when positive. `to` gives only the direction. Without `keepLast`, the
    /// last point of `out` is then removed, whoever added it. FALSE, with `out` untouched, for a
    /// line of no length.
    BOOL GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double first, double spacing,
                         long count, double last, BOOL append, BOOL withStart, BOOL keepLast) const;

    /// Lays a position after each spacing of the offset info `groups`, also beyond `to`. A
    /// fractional count is rounded up and a spacing of 0 is skipped. FALSE, with `out` untouched,
    /// for a line of no length.
    BOOL GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, const CDPointArray& groups,
                         BOOL withStart, BOOL withEnd, BOOL append) const;

    /// Lays the groups from `start` instead, and keeps the positions that are no farther from `to`
    /// than `from` is. FALSE unless `start` lies on the line, before `to`.
    BOOL GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, CDPoint start,
                         const CDPointArray& groups, BOOL withStart, BOOL withEnd,
                         BOOL append) const;

    /// Centres as many spaces as fit, and lays their ends: one position at least. Here and below,
    /// a spacing that is not positive lays nothing.
    static void GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                BOOL append);

    /// The same with one space fewer when less than `minEdge` would be left at each end. With no
    /// space left, no position lies between the ends.
    static void GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                BOOL append, int minEdge, BOOL withStart, BOOL withEnd);

    /// Lays from `first` after the start, if that is positive, to `last` before the end. The two
    /// outer spaces share the remainder, and less than two spacings make one space. FALSE for a
    /// line of no length or an unusable spacing.
    static BOOL GetXyDivideLine(CDPointArray& out, CDPoint from, CDPoint to, double first,
                                double spacing, double last, BOOL withStart, BOOL withEnd,
                                BOOL append);

    /// Lays a position after each whole space. The remainder stays at the end; with `centred`, half
    /// of it comes first and ends in a position of its own.
    static void GetXyDivideLineEx(CDPointArray& out, CDPoint from, CDPoint to, double spacing,
                                  BOOL withStart, BOOL withEnd, BOOL centred, BOOL append);

    /// Yields a copy of `shape` at direction * distance for each distance, the last one only
    /// `withLast`, after one at the origin `withFirst`. `shape` itself is first turned about the
    /// origin by the angle of `shapeDirection`; if that is (0, 0), of the right normal of
    /// `direction`. Does nothing for fewer than two points or no distances.
    static void GetLineArrayRebarPlacing(CDPointArray& shape, const CDoubleArray& distances,
                                         CDPoint direction, CDPoint shapeDirection, BOOL withFirst,
                                         BOOL withLast, CDPointArray& out, BOOL append);

    // ---- Tie bars ----

    /// Yields the crossings of an infinite line with a rounded rectangle at the region's origin,
    /// each unless `out` has it already. Three sizes of 0 mean the region's own outer contour.
    /// On a horizontal or vertical line, the left or lower crossing comes first.
    void GetLineXyMatchSegAndShape(CDPoint point, CDPoint direction, CDPointArray& out,
                                   double radius, double width, double height, BOOL append) const;

    // Ties cross the walls of a hollow section; other regions have none. They end inside the faces
    // by a cover set to the left plus a radius set to the right, applied or not. Both forms
    // overwrite the copy of `SaveRebar` with the current region.

    /// Yields horizontal or vertical ties as a line array: on one line at `first` plus the cover,
    /// unless `first` is 0, and on `count` more `spacing` apart. They are measured from y = 0 or
    /// x = -radius, wherever the section lies. Returns the number of lines in `out`.
    long GetLineXyCrossTie(CDPointArray& out, double first, long count, double spacing,
                           BOOL vertical, BOOL append);

    /// Yields `arcCount` ties from each corner arc of the hole, radially to the outer contour.
    /// Square corners give no usable ties. Returns the number of points in `out`, or 0 for other
    /// regions.
    long GetLineXyCrossTie(CDPointArray& out, long arcCount, BOOL append);

    // ---- Drawing ----

    // Lines have the line type -1. With a NULL canvas nothing happens, and a result is 0.

    /// Draws a circle, rounded rectangle or hollow section `cover` - `reduction` inside its face,
    /// and a hole `holeCover` - `reduction` into the wall. A hollow section's contour is left out
    /// when its cover is 0. `quadrants` is a mask as in `IsIncludeArea`; a circle ignores it, and
    /// is drawn over the start and half sweep of an earlier sector, if there was one.
    ///
    /// Then moves the canvas's whole drawing by `move`, for any kind of region. Returns 1 for the
    /// three kinds and else 0.
    int DrawRebarOutLine(CDessel* canvas, double cover, double holeCover, double reduction,
                         DWORD quadrants, CDPoint move) const;
    /// The same with separate covers, as `OffsetRebar` takes them, and for a rectangle too. The
    /// outer contour is always drawn, and the hole unless both of its covers are 0.
    BOOL DrawRebarOutLine(CDessel* canvas, double coverX, double coverY, double holeCoverX,
                          double holeCoverY, double reduction, DWORD quadrants, CDPoint move) const;

    /// Drops an unpaired point from `lines`.
    static void DrawLineArray(CDessel* canvas, CDPointArray& lines);

    /// Draws the pieces of `SelectLineByCircleArea`. Returns 1 when the bar meets the circle.
    static int DrawLineByCircleArea(CDessel* canvas, CDPoint from, CDPoint to, CDPoint centre,
                                    double radius, BOOL keepInside);
    /// The same for each line.
    static void DrawLineArrayByCircleArea(CDessel* canvas, const CDPointArray& lines,
                                          CDPoint centre, double radius, BOOL keepInside);

    /// Draws the pieces of `GetLineArrayByCrossPolygonArea`.
    static void DrawLineByCrossPolygonArea(CDessel* canvas, const CDPointArray& edges,
                                           const CDPointArray& lines, BOOL keepInside);

    /// Draws an arc polygon, but no arc whose radius does not reach. Changes `polygon`: unless its
    /// last vector equals its first, z included, both are appended as a closing piece; and a
    /// rounded-corner piece that follows another is made to start at the end of that rounding.
    static void DrawVectorArray(CDessel* canvas, CVectorArray& polygon);

    // ---- Point arrays and line arrays ----

    /// Here and throughout, an output is emptied first unless `append` is set.
    static void CopyPointArray(const CDPointArray& source, CDPointArray& target, BOOL append);

    /// Doubles every inner vertex, which makes a polyline a line array.
    static void ConvertPolyLineToEachLine(CDPointArray& points);
    /// Leaves the first start and every line's end. Joints are not checked.
    static void ConvertEachLineToPolyLine(CDPointArray& lines);

    /// Makes a line from each point to point + direction * length; `direction` is not normalised.
    static void MakePointArrayToLineArray(const CDPointArray& points, CDPointArray& lines,
                                          CDPoint direction, double length, BOOL append);
    static void MakePointArrayToLineArray(const CDPointArray& points, CDPointArray& lines,
                                          double angle, double length, BOOL append);
    static void MakePointArrayToLineArray(const CDPointArray& points, CTwinVectorArray& lines,
                                          CDPoint direction, double length, BOOL append);

    /// Adds `offset` to every element; to a vector's z as well.
    static void MoveRebar(CDPointArray& points, CDPoint offset);
    static void MoveRebar(CVectorArray& vectors, CVector offset);

    /// Turn counter-clockwise. Mode 0 changes only y, 1 only x, and any other, as a rule -1, both.
    static void RotateXy(CDPoint& point, CDPoint centre, double angle, long mode);
    static void RotateRebar(CDPointArray& points, CDPoint centre, double angle, long mode);

    /// Replaces each x by base.x - x, or each y by base.y - y: the axis lies at half of `base`.
    static void Mirror(CDPointArray& points, CDPoint base, BOOL inX);

    /// Reverse the order. A vector keeps its z; `InvertVectorArray` turns an arc polygon round.
    static void ReverseRebar(CDPointArray& points);
    static void ReverseRebar(CVectorArray& vectors);
    /// Also reverses each element, so that the outline runs back over the same ground.
    static void ReverseRebar(CTwinVectorArray& outline);

    /// Leave one of each run of exactly equal neighbours. A vector's z counts.
    static void RemoveContinueSamePoint(CDPointArray& points);
    static void RemoveContinueSamePoint(CVectorArray& vectors);
    /// Leaves the first of equal points, compared exactly unless `useTolerance` is set. A
    /// `sortKey` of 0 sorts by x beforehand and 1 by y; any other keeps the order.
    static void RemoveSamePoint(CDPointArray& points, BOOL useTolerance, double tolerance,
                                long sortKey, BOOL ascending);
    /// Removes the lines that are no longer than `minLength`.
    static void RemoveMinLengthLine(CDPointArray& lines, double minLength);

    /// The length of the longest and of the shortest line; 0 when there is none.
    static double GetMaxLength(const CDPointArray& lines);
    static double GetMinLength(const CDPointArray& lines);

    /// The extreme point, with ties within 1e-5; (0, 0) for no points or an unknown code.
    ///
    ///     rightmost: 1 top, 8 bottom      highest: 16 right, 32 left
    ///     leftmost:  2 top, 4 bottom      lowest:  128 right, 64 left
    static CDPoint GetXyEdgePoint(const CDPointArray& points, DWORD code);

    /// Yields the `count` points nearest to `base`, nearest first. Returns the size of `result`.
    static long GetArrayNearestPoint(CDPointArray source, CDPointArray& result, CDPoint base,
                                     long count, BOOL append);
    /// Nearest first; equally distant points keep their order.
    static void SortXyArrByNear(CDPointArray& points, CDPoint base);

    /// Of the points that `IsIncludeArea` accepts, yields the first for each distinct x, or y, in
    /// ascending order. `zeroOther` sets their other coordinate to 0.
    static void GetXyAlonePoint(const CDPointArray& source, CDPointArray& result, BOOL byX,
                                CDPoint base, DWORD quadrants, BOOL zeroOther);

    /// The middle of the first line of the commonest exact length; of equally common lengths, the
    /// one that appears last wins. (0, 0) without a line. Drops an unpaired point from `lines`.
    static CDPoint GetXyMidOfMostSameDist(CDPointArray& lines);

    /// Leaves only the first two points: the lower first, or the left one when they are level.
    static void MakeStandardLine(CDPointArray& points);

    /// Opposite directions are parallel too, and (0, 0) is parallel to any.
    static BOOL IsParallel(CDPoint direction1, CDPoint direction2, double toleranceDegrees);

    /// atan(width / height), from -90 to 90.
    static double GetAngleByWidthAndHeight(double width, double height);

    // ---- Offset info ----

    // These empty their output first. A group holds the first spacing of its run.

    /// Groups the exactly equal distances between consecutive parallel lines. One line gives (1,
    /// 0). Empty unless the second line passes abreast of the first one's start. A line at right
    /// angles to the first counts as distance 0.
    static void ConvertLineArrayToOffsetInfo(const CDPointArray& lines, CDPointArray& info);

    /// Groups, within 1e-5, the steps between points: in x for `measure` 0, in y for 1, their
    /// lengths for 2, and none otherwise. Unless `reference` is (0, 0), a step is negative exactly
    /// when it runs against it; lengths are judged by the step's larger coordinate.
    static void ConvertPointArrayToOffsetInfo(const CDPointArray& points, CDPointArray& info,
                                              long measure, CDPoint reference);

    /// Groups spacings within `tolerance` + 1e-5. Without `groupFirst` or `groupLast`, that spacing
    /// forms a group of its own.
    static void ConvertOffsetDoubleArrayToOffsetInfo(const CDoubleArray& spacings,
                                                     CDPointArray& info, double tolerance,
                                                     BOOL groupFirst, BOOL groupLast);

    /// Lists the spacings one by one, or their running sums. A fractional count is rounded up;
    /// counts that are not finite or add up to more than `kMaxPositions` leave `out` empty.
    static void ConvertOffsetPointArrayToOffsetDoubleArray(const CDPointArray& info,
                                                           CDoubleArray& out, BOOL cumulative);

    /// Lists how far each later point lies, in x or in y, from the first or from the one before it.
    static void ConvertPointArrayToOffsetArray(const CDPointArray& points, CDoubleArray& out,
                                               BOOL inX, BOOL fromFirst);

    /// Converts, in place, spacings along a line that meets the bars at `fromAngle` to those along
    /// one that meets them at `toAngle`, which must not be a multiple of 180.
    static void ApplyAngleToOffsetInfo(CDPointArray& info, double fromAngle, double toAngle);

    // ---- Clipping by circles ----

    /// Whether `point` is on the side asked for. The circle itself is outside.
    static BOOL CheckXyByCircleArea(CDPoint point, CDPoint centre, double radius, BOOL inside);

    /// Selects the points on one side; those on the circle are on both. Radius 0 has no inside.
    static void SelectPointArrayByCircleArea(const CDPointArray& points, CDPointArray& out,
                                             CDPoint centre, double radius, BOOL keepInside,
                                             BOOL append);
    /// Selects the points inside each circle in turn, so some may come twice, or those outside
    /// all circles. No centres, or radius 0, select every point.
    static void SelectPointArrayByCircleArea(const CDPointArray& points, CDPointArray& out,
                                             const CDPointArray& centres, double radius,
                                             BOOL keepInside);

    /// Yields the pieces of a bar on one side. A cut piece runs from the bar's end to the circle,
    /// and a chord against the bar. A bar that only touches is outside; radius 0 has no inside.
    /// An end on the circle, reached from within, may leave an outside piece of no length.
    static void SelectLineByCircleArea(CDPoint from, CDPoint to, CDPointArray& out, CDPoint centre,
                                       double radius, BOOL keepInside, BOOL append);
    /// The same for each bar, but radius 0 selects them all. Drops an unpaired point from `bars`.
    static void SelectLineArrayByCircleArea(CDPointArray& bars, CDPointArray& out, CDPoint centre,
                                            double radius, BOOL keepInside, BOOL append);
    /// Yields the pieces inside each circle in turn, which drops an unpaired point from `bars`, or
    /// the pieces outside all circles. No centres, or radius 0, select every bar.
    static void SelectLineArrayByCircleArea(CDPointArray& bars, CDPointArray& out,
                                            const CDPointArray& centres, double radius,
                                            BOOL keepInside);

    /// Appends the pieces of `SelectLineByCircleArea`, except that both outside pieces of a bar
    /// that passes right through keep its direction.
    static void GetLineXyCrossByCircleArea(CDPoint from, CDPoint to, CDPointArray& out,
                                           CDPoint centre, double radius, BOOL keepInside);
    /// Replaces each bar by those pieces.
    static void GetLineArrayCrossByCircleArea(CDPointArray& bars, CDPoint centre, double radius,
                                              BOOL keepInside);

    // ---- Straight polygons ----

    // A point run lists a polygon's corners in order, and is closed only when it repeats its first
    // point. An edge list is a line array.

    /// Whether `point` lies inside the point run, or outside it when `inside` is FALSE. The
    /// boundary counts as inside. An empty polygon gives FALSE either way.
    static BOOL CheckXyByPolygon(CDPoint point, const CDPointArray& polygon, BOOL inside);

    /// Keeps, in order, the points that pass `CheckXyByPolygon`.
    static void GetXyByPolygon(CDPointArray& points, const CDPointArray& polygon, BOOL inside);

    /// `TrimLineArrayByLine` with each edge of the point run in turn, 0.0001 longer at both ends.
    static void TrimLineArrayByPolygon(CDPointArray& bars, const CDPointArray& polygon,
                                       BOOL trimLeft, BOOL trimParallel, BOOL keepUncrossed);

    /// Moves each bar's end to where its infinite line meets the segment: the bar may grow, shrink
    /// or turn over. A bar whose line misses the segment stays.
    static void ExtendLineArrayByLine(CDPointArray& bars, CDPoint from, CDPoint to);

    /// `ExtendLineArrayByLine` with each edge of the edge list in turn.
    static void ExtendLineArrayByPolygon(CDPointArray& bars, const CDPointArray& edges);

    /// Moves each bar's end to the crossing of its infinite line with the edge list that lies
    /// farthest from its start, or nearest; the first among equals. With none the bar stays.
    static void ExtendLineArrayByPolygon(CDPointArray& bars, const CDPointArray& edges,
                                         BOOL farthest);

    /// Whether `direction` lies in the angle of less than 180 degrees between `from` and `to`,
    /// bounds included. All three are unit directions.
    static BOOL IsIncludeAcuteAngle(CDPoint direction, CDPoint from, CDPoint to);

    /// `GetLineArrayByCrossVectorArrayArea` for an edge list, with `alongEdges` set.
    static void GetLineArrayByCrossPolygonArea(CDPointArray& bars, const CDPointArray& edges,
                                               BOOL inside);

    /// The same for the first bar of `bar` alone. Fewer than two points stay as they are.
    static void GetLineXyByCrossPolygonArea(CDPointArray& bar, const CDPointArray& edges,
                                            BOOL inside);

    // ---- Arc polygons ----

    // The z of a piece's start is its code: 0 straight; -1 or +1 an arc whose centre lies left or
    // right of the chord; ±2 a straight piece whose end is rounded, turning left, into the next.
    // The z of its end is the radius, negative for an arc that runs clockwise. Indices count
    // pieces, and a trailing odd vector starts none.

    /// The centre of the circle of |radius| through both points, left or right of from→to.
    /// A radius that does not reach gives the middle of the chord.
    static CDPoint GetXyCircleCenter(CDPoint from, CDPoint to, double radius, BOOL centreOnLeft);

    /// The centre of the arc that rounds `corner`: left of the path for a positive radius, right
    /// for a negative one.
    static CDPoint GetXyCircleCenter(CDPoint before, CDPoint corner, CDPoint after, double radius,
                                     BOOL unused);

    /// The length of the counter-clockwise arc from `start` to the direction of `end`.
    static double GetArcLength(CDPoint centre, CDPoint start, CDPoint end);

    /// For a positive radius the length of the longer arc between the points; for a negative one
    /// that of the shorter arc, negated.
    static double GetArcLength(CDPoint from, CDPoint to, double radius, BOOL unused);

    /// The length of the arc that rounds the left turn at `corner`, with the sign of `radius`.
    static double GetArcLength(CDPoint before, CDPoint corner, CDPoint after, double radius,
                               BOOL unused);

    /// Moves a straight piece or an arc to its right; an arc keeps its centre. Other codes stay.
    static void Offset(CVector& start, CVector& end, double distance);

    /// Expands each rounded corner into a straight piece and an arc. A last piece stays as it is.
    static void ModifyVectorArray(CVectorArray& polygon);

    /// Makes the polygon run the other way over the same ground. Rounded corners are expanded, a
    /// last one becomes straight, and a trailing odd vector is dropped.
    static void InvertVectorArray(CVectorArray& polygon);

    /// Brings the chord of a piece to `length` by moving its start and all before it, or its end
    /// and all after it. The index -1 names the first piece and -2 the last; any lower one raises
    /// `CInvalidArgException`. An index past the end, or a piece of no length, changes nothing.
    static void ChangeVectorLength(CVectorArray& polygon, long index, double length, BOOL atStart);

    /// Inserts a piece before piece `index`, or replaces that piece. An index past the last piece
    /// changes nothing, so neither appends; a negative one raises `CInvalidArgException`.
    static void InsertVector(CVectorArray& polygon, long index, CVector start, CVector end);
    static void SetVector(CVectorArray& polygon, long index, CVector start, CVector end);

    /// The index of the previous or the next piece, cyclically; -1 when `index` names no piece.
    static long GetIdxSideOfVectorArray(const CVectorArray& polygon, long index, BOOL previous);

    /// The first of the pieces with the lowest end, a level one if there is any; x plays no part.
    /// 0 for an empty polygon.
    static long GetIdxLeftBottomOfVectorArray(const CVectorArray& polygon);

    /// Removes every piece whose chord is at most `minLength`, exactly.
    static void RemoveMinLengthLine(CVectorArray& polygon, double minLength);

    /// Of vectors whose points are equal within the comparison tolerance, keeps the first or none.
    static void RemoveSamePoint(CVectorArray& vectors, BOOL keepOne);

    /// Merges neighbouring straight pieces that meet and are exactly parallel, also where the
    /// second runs back over the first. The last piece is a neighbour of the first.
    static void RemoveMeanlessVector(CVectorArray& polygon);

    /// The unit direction of the line through both points that points up, or right when it is level
    /// within the comparison tolerance.
    static CDPoint GetAngle(CVector start, CVector end);

    /// Replaces `points` by the x and y of `vectors`, or `vectors` by `points` with z 0.
    static void ConvertVectorArrayAndPointArray(CVectorArray& vectors, CDPointArray& points,
                                                BOOL toPoints);

    /// Whether `angle` lies in the counter-clockwise range from `start` to `end`; exact, ends
    /// included. 360 is not 0: it lies outside the range from 0 to 90.
    static BOOL IsIncludeAngle(double angle, double start, double end);

    // ---- Intersections of arcs and elements ----

    /// Replaces `hits` by the points where the infinite line meets the arc of |radius| from
    /// `arcFrom` to `arcTo`, the one farther along `direction` first. With `extend`, a line that
    /// misses the arc is met with its circle, and failing that with the radial line through one of
    /// its ends. An arc of radius 0 is the infinite line through its ends.
    static void GetXyMatchLineAndArc2(CDPoint point, CDPoint direction, CDPoint arcFrom,
                                      CDPoint arcTo, double radius, BOOL centreOnLeft,
                                      BOOL counterClockwise, CDPointArray& hits, BOOL extend);

    /// The same for a segment. Radius 0 and `extend` still use its whole line.
    static void GetXyMatchSegAndArc2(CDPoint from, CDPoint to, CDPoint arcFrom, CDPoint arcTo,
                                     double radius, BOOL centreOnLeft, BOOL counterClockwise,
                                     CDPointArray& hits, BOOL extend);

    /// How often the segment, ends included, meets the counter-clockwise arc; a single hit is in
    /// `hit1`. An output beyond the count holds a hit on the rest of the circle, or (0, 0); both
    /// stay when the segment's line misses the circle. A negative radius meets nothing.
    static long GetXyMatchSegAndArc1(CDPoint from, CDPoint to, CDPoint centre, double radius,
                                     double startRadians, double endRadians, CDPoint& hit1,
                                     CDPoint& hit2);

    /// How often two counter-clockwise arcs meet; never when they share a centre. A single hit is
    /// in `hit1`, with `hit2` (0, 0). When only the circles meet, the outputs say where.
    static long GetXyMatchArcAndArc(CDPoint centre1, double radius1, double start1, double end1,
                                    CDPoint centre2, double radius2, double start2, double end2,
                                    CDPoint& hit1, CDPoint& hit2);

    /// How often two elements meet; 0 for NULL. Any code but 0 is read as an arc. Outputs beyond
    /// the count stay, except that `hit1` receives the crossing of two straight elements' lines.
    static long GetXyMatchTvAndTv(const CTwinVector* first, const CTwinVector* second,
                                  CDPoint& hit1, CDPoint& hit2);

    /// The smallest or the largest angle below 180 degrees between an end direction of one element
    /// and one of the other. 0 when there is none, or for NULL.
    static double GetAngleBetweenTvAndTv(const CTwinVector* first, const CTwinVector* second,
                                         BOOL smallest);

    // ---- Overlaps of lines ----

    // A bar is in standard order when it runs from its lower end, or from its left end when level.

    /// Whether two straight bars lie on one line, within `tolerance`, and share more than an end.
    /// The form for vectors ignores their codes and puts both bars into standard order.
    static BOOL IsOverlap(CVector (&first)[2], CVector (&second)[2], double tolerance);
    static BOOL IsOverlap(const CDPoint (&first)[2], const CDPoint (&second)[2], double tolerance);

    /// Whether `point` lies on the piece, or within the comparison tolerance of an end. Any code
    /// but 0 is read as an arc.
    static BOOL IsOverlap(CDPoint point, CVector start, CVector end);

    /// Whether `point` lies on some piece of the polygon, with its corners rounded.
    static BOOL IsOverlap(CDPoint point, const CVectorArray& polygon);

    /// Whether `point` lies exactly between the ends of a straight piece, or anywhere on the circle
    /// of an arc.
    static BOOL IsOverlap(CDPoint point, const CVector (&piece)[2]);

    /// Puts both bars into standard order and, when they overlap, replaces `bar` by the stretch
    /// that they share or by the rest of it, which may include a piece of no length. Returns
    /// whether they overlap, but FALSE with `keepShared` when `other` covers `bar` and is longer.
    /// Each array must hold exactly two points, or nothing happens. A bar apart always stays.
    static BOOL CheckOverlapLine(CDPointArray& bar, CDPointArray& other, BOOL keepShared,
                                 BOOL keepApart, double tolerance);

    /// The same for the first bars of two arrays, which must lie on one level line. What is kept
    /// runs from left to right and follows any further points of `bar`. With `keepShared`, a bar
    /// that lies apart from `other` on that line is dropped unless `keepApart`.
    static BOOL CheckOverlapLine_Hor(CDPointArray& bar, const CDPointArray& other, BOOL keepShared,
                                     BOOL keepApart);

    /// Replaces `bar` by the stretches of its first bar that lie along the edge list, or by the
    /// others, all in standard order. A bar that overlaps nothing stays whole. Returns whether
    /// `CheckOverlapLine` holds for some edge. Nothing happens when either array holds no bar.
    static BOOL CheckOverlapLineByShape(CDPointArray& bar, const CDPointArray& edges,
                                        BOOL keepShared, BOOL keepApart);

    // ---- Clipping by arc polygons ----

    // An area is a closed arc polygon of either orientation. The members that take one by reference
    // tidy it: they remove its pieces of no length, append a copy of its first vector when the last
    // differs from it, and start a rounded corner that follows another at that one's tangent point.

    /// Whether `point` lies inside the area, or outside it when `inside` is FALSE. The boundary
    /// counts as inside with `boundaryInside`, else as outside. An empty area gives FALSE.
    static BOOL CheckXyByVectorArrayArea(CDPoint point, CVectorArray& area, BOOL inside,
                                         BOOL boundaryInside);

    /// Keeps, in order, the points that pass `CheckXyByVectorArrayArea`.
    static void GetXyByVectorArrayArea(CDPointArray& points, CVectorArray& area, BOOL inside,
                                       BOOL boundaryInside);

    /// Replaces `hits` by the points where a query meets the area's pieces, in their order; a
    /// vertex comes once for each piece. The query is coded like a piece, or runs along
    /// `m_pLineInfo`: at the offset `end.z` for the code 4, and parallel to its profile for the
    /// code 5. Without an alignment those two meet nothing. A piece that the query runs along gives
    /// the query's end. `skipEndHit` omits that, and the first of exactly two hits when it is at an
    /// end of the query.
    void GetXyMatchSegAndVectorArrayPolygon(CVector start, CVector end, CVectorArray& area,
                                            CDPointArray& hits, BOOL skipEndHit) const;

    /// Replaces each bar by its pieces inside the area, or outside it when `inside` is FALSE. The
    /// boundary counts as inside. Pieces run like their bar, but with `alongEdges` those of a bar
    /// that keeps only stretches along edges come in standard order. An area that is one circle
    /// clips as `GetLineArrayCrossByCircleArea` does; an empty one has no inside.
    static void GetLineArrayByCrossVectorArrayArea(CDPointArray& bars, CVectorArray& area,
                                                   BOOL inside, BOOL alongEdges);

    /// The same for the first bar of `bar` alone. FALSE when there is no bar or the area is empty.
    static BOOL GetLineXyByCrossVectorArrayArea(CDPointArray& bar, CVectorArray& area, BOOL inside,
                                                BOOL alongEdges);

    /// `TrimLineArrayByLine` with the chord of each piece in turn, 0.0001 longer at both ends.
    static void TrimLineArrayByVectorArray(CDPointArray& bars, const CVectorArray& area,
                                           BOOL trimLeft, BOOL trimParallel, BOOL keepUncrossed);

    // ---- Offsetting and trimming arc polygons ----

    /// Moves every piece to its right and rejoins neighbours where they meet, unless they are
    /// parallel or both arcs. Pieces of no length are removed; rounded corners must be expanded
    /// first. With `asOutline`, `GetOffsetTvArray` does the work instead.
    static void GetOffsetVectorArrayArea(CVectorArray& area, double distance, BOOL asOutline);

    /// Removes what lies left of from→to, or right of it. A straight piece is cut where it meets
    /// the segment, an arc where it meets the infinite line. A piece that is not met goes when it
    /// reaches onto the trimmed side, unless `keepUncrossed`. A straight piece that is met while it
    /// runs along the line stays, unless `trimParallel`.
    static void TrimVectorArrayByLine(CVectorArray& area, CDPoint from, CDPoint to, BOOL trimLeft,
                                      BOOL trimParallel, BOOL keepUncrossed);

    /// The same for a line array.
    static void TrimLineArrayByLine(CDPointArray& bars, CDPoint from, CDPoint to, BOOL trimLeft,
                                    BOOL trimParallel, BOOL keepUncrossed);

    // ---- Intersections of outlines ----

    /// Replaces `hits` by the points where `element`, a line or an arc, meets `outline`, in the
    /// order of the outline's elements. A corner may come twice. `skipEndHit` is that of
    /// `GetXyMatchSegAndVectorArrayPolygon`.
    void GetXyMatchTvArrAndTv(const CTwinVectorArray& outline, const CTwinVector& element,
                              CDPointArray& hits, BOOL skipEndHit) const;
    /// The same for a straight segment.
    void GetXyMatchTvArrAndSeg(const CTwinVectorArray& outline, CDPoint from, CDPoint to,
                               CDPointArray& hits, BOOL skipEndHit) const;
    /// The same for every element of `first` in turn against `second`. Returns the index of the
    /// first that meets it, or -1.
    long GetXyMatchTvArrAndTvArr(const CTwinVectorArray& first, const CTwinVectorArray& second,
                                 CDPointArray& hits, BOOL skipEndHit) const;
    /// Replaces `hits` by the points where an endless line meets `outline`, and returns the index
    /// of the first element met, or -1. Codes 10 to 12 count as straight; arcs of radius 0 and
    /// other codes are not met.
    ///
    /// `forwardOnly` keeps only hits ahead of `point`, and needs a unit `direction`. With `extend`,
    /// a line that meets nothing is met by the tangent at one end of the outline, the one that
    /// gives the hit nearer to its end; the result stays -1.
    static long GetXyMatchTvArrAndLine(const CTwinVectorArray& outline, CDPoint point,
                                       CDPoint direction, CDPointArray& hits, BOOL extend,
                                       BOOL forwardOnly);

    // ---- Overlaps of outlines ----
    // Only straight elements overlap. With `keepShared` the stretches that run along the other
    // figure are kept, and without it the rest. `tolerance` counts only with `useTolerance`: it is
    // the gap in millimetres, and the angle in degrees, up to which two elements are on one line.

    /// Cuts the only element of `one` at the ends of `other`; TRUE when they overlap. Pieces are
    /// default elements, but an element kept whole, which may be `other`, keeps its fields.
    /// FALSE, nothing changed, for NULL or when `one` does not hold exactly one element.
    static BOOL CheckOverlapTvByTvArea(CTwinVectorArray& one, const CTwinVector* other,
                                       BOOL keepShared, BOOL unused, BOOL useTolerance,
                                       double tolerance);
    /// The same for all of `elements` against all of `area`; every piece takes the fields of the
    /// first element. TRUE when they overlap or the total length changed, so also when `keepShared`
    /// finds nothing. FALSE when either is empty or the first element is not straight.
    static BOOL CheckOverlapTvByTvArrArea(CTwinVectorArray& elements, const CTwinVectorArray& area,
                                          BOOL keepShared, BOOL unused, BOOL useTolerance,
                                          double tolerance);
    /// `CheckOverlapLineByShape` for the chord of the first element of `bar` and the chords of
    /// `shape`. `bar` becomes the pieces, as default elements.
    static BOOL CheckOverlapLineByTvArr(CTwinVectorArray& bar, const CTwinVectorArray& shape,
                                        BOOL keepShared, BOOL keepApart);
    /// Replaces `shared` by the stretches common to straight elements of both outlines. Each runs
    /// from an end of an element of `first`, whose ID it takes, to an end of one of `second`: an
    /// element that lies wholly within another and shares no end with it gives none.
    static void GetTvArrOverlapTvArrAndTvArr(const CTwinVectorArray& first,
                                             const CTwinVectorArray& second,
                                             CTwinVectorArray& shared);

    // ---- Clipping outlines by areas ----
    // An area is a closed outline of any simple shape, its elements in any order and direction.
    // Its boundary counts as inside. Pieces are copies of their element and run the way it does.

    /// Whether `point` lies inside `area`, or outside it when `inside` is FALSE. An empty area
    /// gives FALSE either way.
    static BOOL CheckXyByTvArrayArea(CDPoint point, const CTwinVectorArray& area, BOOL inside);

    /// Replaces each element by its pieces inside `area`, or outside it when `keepInside` is FALSE.
    /// `area` is re-chained in place: pass a copy to keep its order.
    ///
    /// An element that only touches a corner leaves two pieces of no length inside. An arc that
    /// coincides with an arc of the area stays whole on either side; other arcs along arcs are not
    /// told apart reliably. A circular area clips as `GetTvArrayByCircleArea` does.
    ///
    /// `removeCrossing` first drops the elements that meet the boundary, and `removeOverlaps` the
    /// stretches that run along its straight elements.
    void GetTvArrayByCrossTvArrayArea(CTwinVectorArray& outline, CTwinVectorArray& area,
                                      BOOL keepInside, BOOL removeCrossing,
                                      BOOL removeOverlaps) const;
    /// The same for the first element of `one`; pass it alone, as others may be dropped. `close`
    /// first closes an open `area` in place. `extent` is the area's `GetRect`, or all zero to have
    /// it measured. A straight element clear of `extent` is settled at once, as TRUE; otherwise the
    /// result is FALSE when `one` is empty or the area has fewer than two elements.
    BOOL GetTvByCrossTvArrArea(CTwinVectorArray& one, CTwinVectorArray& area, BOOL keepInside,
                               BOOL unused, BOOL close, CDRect extent) const;
    /// The same by an arc polygon, as `GetLineArrayByCrossVectorArrayArea` clips bars along edges.
    /// An arc is cut as its chord, and its pieces keep its code and radius.
    static void GetTvArrayByCrossVectorArrayArea(CTwinVectorArray& outline, CVectorArray& area,
                                                 BOOL keepInside);

    /// Replaces `pieces` by those of `element` inside the circle, or outside it. Here the boundary
    /// counts as outside, and a radius of 0 or less encloses nothing. An element along the
    /// alignment is cut where its course meets the circle when `m_pLineInfo` is set, else as its
    /// chord.
    void GetTvByCircleArea(CTwinVector element, CTwinVectorArray& pieces, CDPoint centre,
                           double radius, BOOL keepInside) const;
    /// The same for every element, in place.
    void GetTvArrayByCircleArea(CTwinVectorArray& outline, CDPoint centre, double radius,
                                BOOL keepInside) const;

    /// Replaces `hatch` by lines across `area`, `spacing` apart and inclined by `degrees`. They are
    /// counted from the lowest corner, seen along the lines, of the area's bounding rectangle.
    /// `area` is re-chained. A spacing that is not positive, above 1e10 or too fine for the
    /// coordinates gives no lines.
    void GetTvArrayHatch(CTwinVectorArray& area, CTwinVectorArray& hatch, double spacing,
                         double degrees) const;

    // ---- Cutting outlines by ranges and lines ----

    /// Cuts by the range that the ends of `range` span. Arcs are cut as their chords.
    ///
    /// Without `removeXRange`, ends beyond the y-range slide along their element onto its limit.
    /// Nothing is removed: an element outside becomes a point, and a horizontal one stays where it
    /// is. With it, what lies in the x-range is removed, and an element that spans the range is
    /// split and turned to run towards larger x.
    static void GetTvArrInRange(CTwinVectorArray& outline, CTwinVector range, BOOL removeXRange);
    /// Cuts the band from `band.bottom` up to `band.top`, limits included, out of `outline`, as for
    /// a break in a tall drawing. `upper` and `lower` become copies of what is left on each side,
    /// one of them moved so that `gap` remains. Arcs are cut as their chords. FALSE, both emptied
    /// and `outline` unchanged, for a band of no height.
    static BOOL CuttingHorRange(CTwinVectorArray& outline, CDRect band, CTwinVectorArray& upper,
                                CTwinVectorArray& lower, BOOL moveUpper, double gap);
    /// Keeps what lies left of the endless line from→to, or right of it with `keepRight`. What lies
    /// on the line counts as left. The last three arguments are not read.
    void TrimTvArrayByLine(CTwinVectorArray& outline, CDPoint from, CDPoint to, BOOL keepRight,
                           int = 0, int = 0, int = 0) const;

    /// Cuts away the end of `element` that lies left of `cutter`, or right of it when `cutLeft` is
    /// FALSE. Meant for one clean crossing: only the first is used, and only one end moves. A point
    /// on the cutter counts as left of it, so an element that starts on the cutter and lies left of
    /// it stays whole even when the left is cut away. An element that misses the cutter, with its
    /// middle on that side, shrinks to a straight element of no length at its start. Nothing
    /// happens for NULL. The last argument is not read.
    static void TrimTvByTv(CTwinVector* element, const CTwinVector* cutter, BOOL cutLeft, int = 0);
    /// The same for every element; those left with no length are removed.
    static void TrimTvArrayByTv(CTwinVectorArray& outline, const CTwinVector* cutter, BOOL cutLeft,
                                int = 0);
    /// The same, each element by the first of `cutters` that it meets, else the first that its line
    /// meets, else the nearest. With `removeCrossing` those that meet one are removed instead.
    static void TrimTvArrayByTvArray(CTwinVectorArray& outline, const CTwinVectorArray& cutters,
                                     BOOL cutLeft, int unused, BOOL removeCrossing);

    // ---- Booleans of outlines ----
    // The operands are areas, in either orientation; both are cleaned and re-chained in place.
    // `result` is replaced by loose elements, those of holes and separate regions among them:
    // `CTwinVectorArray::Sort` chains them. Shared straight edges, and arcs that run along arcs
    // about the same circle, are resolved by a probe 0.1 to their side, which thinner slivers
    // defeat.

    /// The boundary of what lies in both areas. Despite its name this is the intersection.
    void SubTractTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                               CTwinVectorArray& result) const;
    /// The boundary of what lies in either. Equal areas give a copy of `first`, and stay as they
    /// are. Shared edges and ends are matched within `GetCorrectLevelOfDouble`.
    void UnionTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                            CTwinVectorArray& result) const;
    /// The boundary of what lies in `first` but not in `second`: the difference.
    void RelativeTvArrAndTvArr(CTwinVectorArray& first, CTwinVectorArray& second,
                               CTwinVectorArray& result) const;
    /// The boundary of the part of `area` left of `line`, or right of it with `keepRight`, closed
    /// by default elements along the line. `line` should span the area: where it falls short the
    /// cut stays open, and when it ends inside the area `result` is the uncut area.
    void SubtractLineAndTvArr(const CTwinVectorArray& area, CTwinVector line,
                              CTwinVectorArray& result, BOOL keepRight) const;

    // ---- Cleaning outlines ----

    /// Removes the elements that are no longer than `minLength`, within 1e-5.
    static void RemoveMinLengthLine(CTwinVectorArray& outline, double minLength);
    /// Merges straight elements that follow each other head to tail on one line, even where the
    /// second turns back, and joins their expressions with "+". Of an element and its exact reverse
    /// the first stays.
    static void RemoveMeanlessTwinVector(CTwinVectorArray& outline);
    /// Removes elements of no length, and merges parallel straight elements that touch or overlap,
    /// whichever way they run, into the earlier one.
    static void RemoveMergeParallelTwinVector(CTwinVectorArray& outline);

    // ---- Offsetting outlines ----
    // Corners are mitred, however sharp, and never rounded. An offset is the true parallel of lines
    // and tangent arcs as long as no element vanishes, or only single ones between two that stay.
    // It does not resolve neighbours that vanish together, necks, or outlines that split or turn
    // inside out. In an outline of three elements, and at a free end, what should vanish stays back
    // to front.

    /// The element's cover tag, or `defaultCover` when it has none.
    static double GetCoverByTv(const CTwinVector& element, double defaultCover);
    /// Tags the element with `cover`. Nothing happens for NULL.
    static void SetCoverForTv(CTwinVector* element, double cover);
    /// Negates every cover when positive ones would enlarge the outline, so that they point
    /// inwards; an element without a tag then gets the tag -0. The sense is found by a trial offset
    /// of 100, which misjudges outlines only about that wide.
    static void ModifyCover(CTwinVectorArray& outline);

    /// Moves every element sideways by its cover tag, or else by `cover`, and joins the neighbours
    /// again. A positive cover moves an element to its right as seen along it once the outline is
    /// in order; covers are in the outline's own units. With `sort` the outline is chained within
    /// `tolerance` first; without, it must be in order, but its straight elements and its first
    /// two may run either way, and are turned to follow their neighbours.
    ///
    /// Elements of no length are removed first. The others keep their names and texts, and one
    /// that vanishes stays as a point. An element vanishes only
    /// - where its moved line would run back to front between its neighbours' moved lines,
    ///   whatever its place in the array; or
    /// - where it is an arc between two straight elements, its moved copy lies wholly beyond the
    ///   moved line of a neighbour that the outline turns right into or out of, and it lies, with
    ///   its ends, at least its cover from the lines that go back along the one neighbour and on
    ///   along the other from where they meet. Such an arc stays all the same where its joints
    ///   with its neighbours leave it on its moved circle, running forward, at least the cover of
    ///   each neighbour, and of what vanished between them, from that element, with each
    ///   neighbour at least the arc's cover from the arc, as long as every arc of the outline
    ///   keeps to its moved circle and meets its neighbours, and every other such arc stays so too.
    ///
    /// The two ends of an open outline are never joined to each other. Gaps are bridged by
    /// straight elements named "자동추가", except from the last element to the first. Arcs that
    /// turn the same way and meet at a corner are not intersected.
    static void GetOffsetTvArray(CTwinVectorArray& outline, double cover, BOOL sort,
                                 double tolerance);
    /// The same by a distance that changes evenly along the outline; cover tags play no part.
    /// Distances are dealt out in the given order, and stay with the positions when `sort` or the
    /// clean-up changes it. A straight element that no longer reaches its straight neighbour, and
    /// would run back to front between its two corners, is removed, but a vanishing last element
    /// may survive back to front. Where a closed outline closes, the distance jumps from the end's
    /// to the start's: that corner is still mitred, and the elements beside it may be cut off or
    /// removed by a neighbour that the jump has moved. Here it is arcs that turn opposite ways
    /// whose corners are not intersected.
    static void GetOffsetTvArray(CTwinVectorArray& outline, double startDistance,
                                 double endDistance, BOOL sort);
    /// Moves the two ends of a line or an arc sideways by their own distances. An arc is fitted
    /// through its moved ends and middle; other codes stay unchanged.
    static void Offset(CTwinVector& element, double startDistance, double endDistance);

    // ---- Section lines ----

    /// Replaces `lines` by bars laid from `start` along the unit `direction`, each running `length`
    /// along `lineDirection`; the bar at `start` itself is laid only `withStart`. Every (count,
    /// spacing) group is a section, numbered from `firstSection`, whose bars are named "1구간" and
    /// so on, with "시작" added to the first and "끝" to the last of several. The engine's settings
    /// act as in `GetXyDivideLine`. Groups that ask for more than `kMaxPositions` bars together
    /// give none.
    void GetTvArrayByOffsetArray(CDPoint start, CDPoint direction, const CDPointArray& groups,
                                 double length, CDPoint lineDirection, CTwinVectorArray& lines,
                                 long firstSection, BOOL withStart) const;
    /// The same, and a section whose entry in `extraSpacings` is positive ends with one more bar at
    /// that spacing. `extraSpacings` is filled up with zeros to the number of groups.
    void GetTvArrayByOffsetArray(CDPoint start, CDPoint direction, const CDPointArray& groups,
                                 CDoubleArray& extraSpacings, double length, CDPoint lineDirection,
                                 CTwinVectorArray& lines, long firstSection, BOOL withStart) const;
    /// The same with each run of equal spacings as a section. The bar at `start` is always named,
    /// so without it no bar of the first section has "시작". Mind the order of the last two
    /// arguments.
    void GetTvArrayByOffsetArray(CDPoint start, CDPoint direction, const CDoubleArray& spacings,
                                 double length, CDPoint lineDirection, CTwinVectorArray& lines,
                                 BOOL withStart, long firstSection) const;

    // ---- Transforming outlines ----

    /// Adds `shift` to both ends of every element.
    static void MoveRebar(CTwinVectorArray& outline, CDPoint shift);
    /// Turns counter-clockwise about `centre`. An angle within 1e-5 of 0 changes nothing.
    static CTwinVector RotateTv(CTwinVector element, CDPoint centre, double degrees);
    static void RotateTvArr(CTwinVectorArray& outline, CDPoint centre, double degrees);
    /// Mirrors in the `vertical`, or else the horizontal, line through `point`. The elements are
    /// reversed as well, so that the outline keeps its sense of travel.
    static void Mirror(CTwinVectorArray& outline, CDPoint point, BOOL vertical);

    /// The unit direction of the chord, turned to point up, or to the right when it is level.
    static CDPoint GetAngle(const CTwinVector& element);
    /// The index of the `previous` or else the next element, wrapping round; -1 when there is none.
    static long GetIdxSideOfTvArr(const CTwinVectorArray& outline, long index, BOOL previous);
    /// Among the elements that reach lowest, the first whose upper end is lowest; x and bulges play
    /// no part. -1 for an empty outline.
    static long GetIdxLeftBottomOfTvArr(const CTwinVectorArray& outline);
    /// The end point that the form for points picks for the direction `code`.
    static CDPoint GetXyEdgePoint(const CTwinVectorArray& outline, DWORD code);
    /// The number of elements on which the point lies; 0 for NULL.
    static long GetCountXyOnTvArr(const CTwinVectorArray& outline, const CDPoint* point);

    /// Replaces `chains` by the runs of elements that join head to tail, as
    /// `CTwinVectorArray::Sort` finds them.
    static void ConvertTvArrToTvArrArrByClosePolygon(const CTwinVectorArray& outline,
                                                     CTwinVectorArrayArray& chains,
                                                     double tolerance, BOOL byID);

    /// Replaces the straight centre lines of shear bars by their symbols: with `mark` a slash
    /// through each start, else with `lap` two strokes 30 above the line, else a bar cranked 30 to
    /// the left, or with `flip` to the right. Cranked bars should be longer than 100.
    static void GetTvArrShearRebar(CTwinVectorArray& bars, BOOL flip, BOOL mark, BOOL lap);

    // ---- Stretching and trimming outlines ----

    /// Lengthens the outline along its own path at its start and then at its end. A negative length
    /// shortens it, using up whole elements where needed. An arc grows along its circle, or with
    /// `alongTangent` by a straight copy added to it. An arc of radius 0, or one that would reach a
    /// full turn, stays as it is.
    static void StretchTvArr(CTwinVectorArray& outline, double atStart, double atEnd,
                             BOOL alongTangent);
    /// Moves every end of an element that lies strictly inside `window` by `shift`.
    static void StretchTvArr(CTwinVectorArray& outline, CDRect window, CDPoint shift);
    /// Ends `outline` `length` beyond the point where it first meets `cutter`, measured along its
    /// own path; before that point when negative. Nothing changes when they do not meet.
    void TrimAndStretchByTvAndLength(CTwinVectorArray& outline, const CTwinVectorArray& cutter,
                                     double length) const;

    /// Keeps the points on or left of the line from→to, or with `keepRight` those right of it.
    /// Each point is judged by its direction from the midpoint of from and to. The midpoint itself
    /// counts as lying at 0 degrees, as the start does in `IsLeft`: it is on the left only when
    /// the line heads at 0 degrees or from 180 up to 360.
    static void TrimXyArrayByLine(CDPointArray& points, CDPoint from, CDPoint to, BOOL keepRight);
    /// Keeps the points strictly inside the circle, or the others when `keepInside` is FALSE.
    static void GetXyByCircleArea(CDPointArray& points, CDPoint centre, double radius,
                                  BOOL keepInside);
    /// Keeps the points inside `area`, or outside it. Those on its boundary stay either way.
    static void GetXyByTvArrArea(CDPointArray& points, const CTwinVectorArray& area,
                                 BOOL keepInside);

    // ---- Measuring outlines ----

    /// The area within one chained, closed and simple outline; arcs count as their chords.
    /// 0 when the last element does not end where the first starts.
    static double GetAreaTvArr(const CTwinVectorArray& outline);
    /// The point of the outline nearest to `point`, and in `index` its element, the first among
    /// equals. An empty outline gives `point` and leaves `index` alone.
    static CDPoint GetXyOnTvArrMinDistTvArrAndXy(const CTwinVectorArray& outline, CDPoint point,
                                                 long& index);
    /// The least distance of any of the points from the outline; 0 when either is empty.
    /// Unless `absolute`, it is negative when that point lies on or left of its nearest element.
    static double GetMinDistTvArrAndXyArr(const CTwinVectorArray& outline,
                                          const CDPointArray& points, BOOL absolute);
    /// The length along the outline from its start to its point nearest to `point`.
    static double GetDistTvArrSttToXy(const CTwinVectorArray& outline, CDPoint point);

    /// `CTwinVector::IsXyOnTv`, and the same for any element within 1e-5. FALSE for NULL.
    static BOOL IsXyOnTv(const CTwinVector* element, const CDPoint* point, double tolerance);
    static BOOL IsXyOnTvArr(const CTwinVectorArray& outline, const CDPoint* point);
    /// Whether the point lies on or left of a straight element's line, or of the line from an arc's
    /// start to its nearest point. TRUE for NULL and for other codes.
    static BOOL IsLeft(const CTwinVector* element, const CDPoint* point);

    /// Replaces `pattern` by the lines named "PATTERN" that shade a face with rounded sides. They
    /// run from the level of the second edge's middle to that of the first's, five at either side
    /// within the radius. A negative radius gives no lines.
    static void GetTvPattern(CTwinVectorArray& pattern, CTwinVector firstEdge,
                             CTwinVector secondEdge, double firstRadius, double secondRadius);

    // ---- Bands ----
    // A closed region is cut, from the bottom up, at the height of every corner. A band reaches no
    // higher than a corner that comes down between its sides, and where the region touches itself
    // on a band's top, each part above goes on as a region of its own; so the pieces tile any
    // simple region whose arcs rise or fall throughout. Holes and arcs that bulge beyond the height
    // of their ends give pieces that overlap or miss the region.

    /// Replaces `pieces` by the bands, one after the other, and `kinds` by their numbers of
    /// elements. A quadrilateral (4) is bottom, rising side, top and falling side; a triangle (3)
    /// has no bottom, or is the tip of the region. Pieces not wider and higher than `minSize` are
    /// dropped.
    ///
    /// `splitTrapezoids` cuts each trapezoid that holds a rectangle into that and the triangles
    /// beside it, whose elements are straight, unnamed and not chained. `mergeCollinear` applies
    /// `RemoveMeanlessTwinVector` before each cut; without it, a level bottom still takes in the
    /// level elements that go on from it, and a top that runs back along an edge cancels with it.
    /// `region` is used up. Always 0.
    static long SeperatorTwinVectorArea(CTwinVectorArray& region, CTwinVectorArray& pieces,
                                        CDoubleArray& kinds, double minSize, BOOL splitTrapezoids,
                                        BOOL mergeCollinear);
    /// The same for an arc polygon, which is closed if need be; returns the number of pieces. Their
    /// edges are not chained, and the part of a cut arc has its radius first and its code second.
    /// A piece that still lies within the one before it is taken out of that one.
    static long SeperatorVectorArea(CVectorArray& region, CVectorArray& pieces,
                                    CDoubleArray& kinds);

    /// Replaces `groups` by the runs of two or more elements whose lengths change by a constant
    /// step. An element left over at the end joins none. Nothing happens for NULL.
    static void SeparateVarTvArr(const CTwinVectorArray& elements, CTwinVectorArrayArray* groups);

    // ---- Tracing closed regions ----
    // A path goes from node to node in straight steps along the source elements, whose names its
    // steps take. Put an empty path into a list, call `GetNextTv` with both, then
    // `RemoveInValidTvArr`. A NULL argument makes each of these members do nothing.

    /// Continues `path` from node `nodeIndex` until no free node can be reached, and closes it.
    /// Every other way to go on is appended to `paths` as a new path, so their number can grow
    /// exponentially and a region is found more than once. A bad index does nothing.
    static void GetNextTv(const CTwinVectorArray* source, const CDPointArray* nodes, long nodeIndex,
                          CTwinVectorArray* path,
                          CTypedPtrArray<CObArray, CTwinVectorArray*>* paths);
    /// Appends the steps from `from` that do not run along `path`, and the nodes that they reach:
    /// one for each candidate and each source element that holds both points.
    static void GetEnableNextPoint(const CTwinVectorArray* source, const CDPointArray* candidates,
                                   const CTwinVectorArray* path, CDPoint from,
                                   CTwinVectorArray* steps, CDPointArray* reached);
    /// The index of the node at the end of a straight step that starts exactly at `from`, or else
    /// of the node at its start; -1 when there is none.
    static long GetIdxNext(const CDPointArray* nodes, const CTwinVector* step, const CDPoint* from);
    /// Closes an open path with an unnamed step, if one source element holds both its ends.
    static void CloseTvArr(const CTwinVectorArray* source, CTwinVectorArray* path);
    /// Chains each path, and deletes those that are open, meet themselves or enclose no area.
    static void RemoveInValidTvArr(CTypedPtrArray<CObArray, CTwinVectorArray*>* paths);

    // ---- Outlines from loose lines ----
    // Faces are found by following lines drawn to either side of the given ones, 10 away or less
    // where faces are narrower or corners sharper. Only the chords of arcs count. The drawing must
    // be connected.

    /// Adds the outer boundary of `lines` to `outline`, chains it, and removes the lines that lie
    /// along it. Lines that end where no other does, lie within another or repeat one border no
    /// face and are left out. FALSE, with `outline` emptied, when that has fewer than three
    /// elements.
    static BOOL GetTvArrOutLine(CTwinVectorArray& lines, CTwinVectorArray& outline);
    /// Cuts each line where another meets it. The first fragment takes the line's place and the
    /// others are appended. Only the chords count: two elements whose chords run parallel cross
    /// nowhere, and each line is cut by each other line once at most, or where the other ends if
    /// their chords run together on one line, so n lines give 2 × n × n fragments at most.
    static void ConvertFragmentLine(CTwinVectorArray& lines);
    /// Appends, for each face that the fragments enclose, an outline of the fragments round it.
    /// Every fragment needs an ID of its own, and neither end selected in the first set.
    static void GetTvArrJunctionFromFragmentLine(const CTwinVectorArray& fragments,
                                                 CTwinVectorArrayArray& faces);

private:
    // The steps of finding faces. A side line has the ID of the fragment beside which it runs.

    /// Numbers the fragments by position, and clears the marks of joined ends.
    static void SetIDFragmentLine(CTwinVectorArray& fragments);
    /// How many sides of the fragment border a face.
    static long GetCountJunctionByFragmentLineID(const CTwinVectorArrayArray& faces, long id);
    /// Joins the side lines at inner corners, where they cross; and then the others.
    static void JoinCrossingSides(CTwinVectorArray& sides, const CTwinVectorArray& fragments);
    static void JoinPartingSides(CTwinVectorArray& sides, const CTwinVectorArray& fragments);
    /// Brings two side lines together at the node that their fragments share.
    static void ModifyFragmentLineByMatchPoint(CTwinVector* side, CTwinVector* otherSide,
                                               const CTwinVector* fragment,
                                               const CTwinVector* otherFragment);
    /// How far from one end of `fragment` the side lines cross; 0 when the other is not there.
    static double GetDistMatchFromOrgMatch(const CTwinVector* side, const CTwinVector* otherSide,
                                           const CTwinVector* fragment,
                                           const CTwinVector* otherFragment, BOOL atStart);
    /// The side line that goes on from an end at which `side` crosses nothing, or NULL.
    static CTwinVector* GetFragmentTvContByFragmentTv(const CTwinVector* side, BOOL atStart,
                                                      const CTwinVectorArray& fragments,
                                                      CTwinVectorArray& sides);
    /// Element number `sequence`, from 0, among those with that ID, or NULL.
    static CTwinVector* GetTvByIDSeq(CTwinVectorArray& elements, long id, long sequence);

    bool HasRegion() const { return m_region.m_nRegionKind != underspan::kNoRegion; }

    /// Hands `pass` each field of the region with its saved copy, for both directions.
    template <class Pass>
    void PairRegionWithSaved(Pass pass);

    underspan::BarRegion m_region;

    // The copy of `SaveRebar`, field by field as hosts know it.
    long m_nRegionKindSave = underspan::kNoRegion;
    CDPoint m_xyLineEndSave;
    CDPoint m_xyOriginSave;
    CDPoint m_xyCenterSave;
    double m_dAngleStartSave = 0;
    double m_dAngleSweepSave = 0;
    double m_dR1Save = 0;
    double m_dB1Save = 0;
    double m_dH1Save = 0;
    double m_dR2Save = 0;
    double m_dB2Save = 0;
    double m_dH2Save = 0;

    underspan::BarShift m_shift;

    static double m_dCorrectLevelOfDouble;
};
