/*
 * Exercises the drawing canvas, its table variant, the drawing objects and the worker thread that
 * accompanies a view. The base canvas records lines and arcs that the tests read back, while a
 * recording subclass shows how the convenience overloads forward to the virtual functions taking
 * plain coordinates. Further tests pin pen movement, flag bits, returned old values, extents and
 * axis permutation. The last ones deal with lifetimes: replaced table cells, removed objects and
 * copies of a running worker.
 */
#include <sstream>
#include <thread>

#include "support/shapes.h"
#include "underspan/sibling_inline/sibling_inline.h"

using namespace underspan;
using namespace underspan::test;

namespace {

TEST(Canvas, ARoundedRectangleReadsBackClosedAndMovesAsAWhole) {
    CDessel canvas;
    const CDPoint centres[] = {{300, 100}, {-300, 100}, {-300, -100}, {300, -100}};
    for (int i = 0; i < 4; ++i) {
        // Each arc ends in the direction in which the next one starts. For i = 0 the arc runs from
        // (350, 100) to (300, 150), and the line goes on to (-300, 150), where arc 1 begins.
        const CDPoint outwards = ToDPointFromDegree(90 * (i + 1)) * 50;
        canvas.Arc(centres[i], 50, 90 * i, 90);
        canvas.MoveTo(centres[i] + outwards);
        canvas.LineTo(centres[(i + 1) % 4] + outwards, -1);
    }
    // The move comes after the drawing, so it has to shift lines and arcs already recorded,
    // heights included.
    canvas.Move(CVector(1000, 2000, 7));

    CTwinVectorArray contour;
    for (const DrawnLine& line : canvas.GetDrawnLines()) {
        contour.Add(Segment(line.from, line.to));
        EXPECT_EQ(line.to.z, 7);
    }
    for (const auto& [centre, radius, start, sweep] : canvas.GetDrawnArcs()) {
        const auto at = [&](double degrees) {
            return centre + ToDPointFromDegree(degrees) * radius;
        };
        contour.Add(ShortArc(at(start), at(start + sweep), radius));
    }
    // The contour was filled with the four lines first and the four arcs after them, so it only
    // becomes a chain by sorting.
    contour.Sort(kChainTolerance, FALSE);
    ASSERT_EQ(contour.GetSize(), 8);
    EXPECT_TRUE(IsChained(contour));
    // The first line started at (300, 150), and the move by (1000, 2000) takes it here. The last
    // element ends at the same point, which closes the contour.
    EXPECT_TRUE(Near(StartOf(contour[0]), {1300, 2150}));
    EXPECT_TRUE(Near(EndOf(contour[7]), {1300, 2150}));
    // The straight sides give 2 * 600 + 2 * 200 = 1600, and four quarter circles of radius 50 give
    // 100 pi.
    EXPECT_NEAR(contour.GetLength(), 1600 + 100 * kPi, 0.01);  // Elements round their centres.
    EXPECT_EQ(canvas.GetLineSize(), 4);
}

TEST(Canvas, OnlySomeMembersMoveThePenOrResetItsHeight) {
    CDessel canvas;
    canvas.MoveTo3d(1, 2, 3);
    // A move to a vector takes over x and y only, so the height 3 set before remains and the 6 is
    // dropped.
    canvas.MoveTo(CVector(4, 5, 6));
    EXPECT_EQ(canvas.m_vPen, CVector(4, 5, 3));
    canvas.LineTo(7, 8, 0);
    // A line given by both ends leaves the pen alone, whereas the line to a single point above
    // carried it to (7, 8) at its old height.
    canvas.LineTo({0, 0}, {1, 1}, 0);
    EXPECT_EQ(canvas.m_vPen, CVector(7, 8, 3));
    // Unlike the vector form, a move by two coordinates puts the height back to 0.
    canvas.MoveTo(5, 6);
    EXPECT_EQ(canvas.m_vPen, CVector(5, 6, 0));
    EXPECT_FALSE(canvas.MTextOut({1, 2}, "only a host draws this"));
}

/// Writes each call down as its name and arguments.
struct RecordingCanvas : CDessel {
    using Text = const CString&;
    using Point = const CDPoint&;

    // The answer 77 is neither TRUE nor FALSE, so an overload that normalises or drops the host's
    // result is noticed. The fold writes a space before each argument, which makes the log
    // comparable as one string.
    BOOL Log(const char* name, const auto&... arguments) {
        log << name;
        ((log << ' ' << arguments), ...);
        return 77;
    }

    // clang-format off
    int LineTo(double x, double y, long type) override { return Log("LineTo", x, y, type); }
    int LineTo(double a, double b, double c, double d, long type) override { return Log("LineTo", a, b, c, d, type); }
    void Arc(double x, double y, double r, double a, double b) override { Log("Arc", x, y, r, a, b); }
    void Move(double x, double y, double z) override { Log("Move", x, y, z); }
    BOOL MoveToPiece(double x, double y, int n) override { return Log("MoveToPiece", x, y, n); }
    BOOL LineToPiece(double x, double y, int n, long type) override { return Log("LineToPiece", x, y, n, type); }
    BOOL LineToPieceEx(double x, double y, int n, long type) override { return Log("LineToPieceEx", x, y, n, type); }
    BOOL LineToEx(double x, double y, long type) override { return Log("LineToEx", x, y, type); }
    BOOL LineAndLineToExtend(double a, double b, double c, double d, double e, double f, double g, double h, int n, long type) override { return Log("Extend", a, b, c, d, e, f, g, h, n, type); }
    BOOL Rectangle(double a, double b, double c, double d) override { return Log("Rectangle", a, b, c, d); }
    BOOL Circle(double x, double y, double r, int n, double d) override { return Log("Circle", x, y, r, n, d); }
    // Points are split into coordinates, so the log holds nothing but names, numbers and text.
    BOOL Ellipse(double x, double y, Point a, Point b, double c, double d) override { return Log("Ellipse", x, y, a.x, a.y, b.x, b.y, c, d); }
    BOOL HatchRect(double a, double b, double c, double d, double e, double f, double g, double h, Text s, double n) override { return Log("HatchRect", a, b, c, d, e, f, g, h, s.View(), n); }
    BOOL TextOutA(double x, double y, Text s) override { return Log("TextOutA", x, y, s.View()); }
    BOOL MTextOut(double x, double y, Text s) override { return Log("MTextOut", x, y, s.View()); }
    BOOL InsertAttDef(double x, double y, Text a, Text b, Text c) override { return Log("InsertAttDef", x, y, a.View(), b.View(), c.View()); }
    BOOL Point3d(double x, double y, double z, long n, double d) override { return Log("Point3d", x, y, z, n, d); }
    BOOL LineTo3d(double x, double y, double z) override { return Log("LineTo3d", x, y, z); }
    BOOL TextOut3d(double x, double y, double z, Text s) override { return Log("TextOut3d", x, y, z, s.View()); }
    BOOL PMoveTo3d(double x, double y, double z, double d, int a, int b) override { return Log("PMoveTo3d", x, y, z, d, a, b); }
    BOOL PLineTo3d(double x, double y, double z, double d) override { return Log("PLineTo3d", x, y, z, d); }
    BOOL DimLineToCadDim(double x, double y, double d, Text s) override { return Log("DimLine", x, y, d, s.View()); }
    BOOL Arrow(double x, double y, double d, long n) override { return Log("Arrow", x, y, d, n); }
    BOOL Triangle(double x, double y, double d, int n) override { return Log("Triangle", x, y, d, n); }
    BOOL OffSetRect(CDPoint a, CDPoint b, double d, UINT u, double g, CDPoint p, CDPoint q) override { return Log("OffSetRect", a.x, a.y, b.x, b.y, d, u, g, p.x, p.y, q.x, q.y); }
    // clang-format on

    std::ostringstream log;
};

TEST(Canvas, PointsReachTheHostAsCoordinatesInOrder) {
    RecordingCanvas recorder;
    // The calls go through the base type because the overrides hide the base overloads of the same
    // name that take points.
    CDessel& canvas = recorder;
    const auto expect = [&](BOOL result, const char* call) {
        EXPECT_EQ(recorder.log.str(), call);
        EXPECT_EQ(result, 77) << call;
        recorder.log.str("");
    };
    // The coordinates count upwards and the further arguments mostly continue them, so a swapped
    // or lost argument breaks the sequence in the log.
    const CDPoint a(1, 2), b(3, 4), c(5, 6), d(7, 8);
    const CVector inSpace(1, 2, 3);
    expect(canvas.LineTo(a, 3), "LineTo 1 2 3");
    expect(canvas.LineTo(a, b, 5), "LineTo 1 2 3 4 5");
    // This overload returns nothing, so the comma operator supplies the 77 and only the log is
    // really tested.
    expect((canvas.Arc(a, 3, 4, 5), 77), "Arc 1 2 3 4 5");
    expect((canvas.Move(inSpace), 77), "Move 1 2 3");
    expect(canvas.MoveToPiece(a, 3), "MoveToPiece 1 2 3");
    expect(canvas.LineToPiece(a, 3, 4), "LineToPiece 1 2 3 4");
    expect(canvas.LineToPieceEx(a, 3, 4), "LineToPieceEx 1 2 3 4");
    expect(canvas.LineToEx(a, 3), "LineToEx 1 2 3");
    expect(canvas.LineAndLineToExtend(a, b, c, d, 9, 10), "Extend 1 2 3 4 5 6 7 8 9 10");
    expect(canvas.Rectangle(a, b), "Rectangle 1 2 3 4");
    expect(canvas.Rectangle(CDRect(1, 2, 3, 4)), "Rectangle 1 2 3 4");
    expect(canvas.Circle(a, 3, 4, 5), "Circle 1 2 3 4 5");
    expect(canvas.Ellipse(a, b, c, 7, 8), "Ellipse 1 2 3 4 5 6 7 8");
    // The rectangle is handed on as four corners in order around it: (1, 2), (3, 2), (3, 4), (1,
    // 4).
    expect(canvas.HatchRect(CDRect(1, 2, 3, 4), "p", 5), "HatchRect 1 2 3 2 3 4 1 4 p 5");
    expect(canvas.TextOutA(a, "s"), "TextOutA 1 2 s");
    expect(canvas.MTextOut(a, "s"), "MTextOut 1 2 s");
    expect(canvas.InsertAttDef(a, "s", "t", "u"), "InsertAttDef 1 2 s t u");
    expect(canvas.Point3d(inSpace, 4, 5), "Point3d 1 2 3 4 5");
    expect(canvas.LineTo3d(inSpace), "LineTo3d 1 2 3");
    expect(canvas.TextOut3d(inSpace, "s"), "TextOut3d 1 2 3 s");
    expect(canvas.PMoveTo3d(inSpace, 4, 5, 6), "PMoveTo3d 1 2 3 4 5 6");
    expect(canvas.PLineTo3d(inSpace, 4), "PLineTo3d 1 2 3 4");
    expect(canvas.DimLineToCadDim(a, 3, "s"), "DimLine 1 2 3 s");
    // The -1 is the default of the omitted last argument.
    expect(canvas.Arrow(a, 3), "Arrow 1 2 3 -1");
    expect(canvas.ShoeSymbol(1, 2), "Triangle 1 2 0 0");
    expect(canvas.OffSetRect(1, 2, 3, 4, 9, 10, 11, c, d), "OffSetRect 1 2 3 4 9 10 11 5 6 7 8");
    // Without a host's override, client and drawing coordinates are the same numbers.
    EXPECT_EQ(canvas.ClientToExt(CPoint(1, 2)), a);
    EXPECT_EQ(canvas.ExtToClient(b), CPoint(3, 4));
}

TEST(Canvas, FlagsReadAsTheirOwnBitAndIgnoreOtherNumbers) {
    const auto check = [](auto& owner) {
        // The value 5 only has to be nonzero: bit 2 reads back as its mask, 1 << 2 = 4. The
        // numbers -1, 32 and 64 must change nothing, although a shift count that wraps at 32 would
        // turn them into bits 31, 0 and 0.
        for (const long bit : {2, -1, 32, 64}) owner.SetFlag(bit, 5);
        for (long bit = -2; bit < 70; ++bit) EXPECT_EQ(owner.GetFlag(bit), bit == 2 ? 4 : 0) << bit;
    };
    CObVector3dMap bodies;
    check(bodies);
    bodies.SetFlag(2, FALSE);
    EXPECT_EQ(bodies.GetFlagSrc(), 0u);

    CDessel canvas;
    // Set before the check, this state must not show up as one of the flags, which are expected to
    // be 0 apart from bit 2.
    canvas.SetModify(TRUE);
    check(canvas);
    canvas.SetModifiedFlag(TRUE);
    EXPECT_EQ(canvas.GetModifiedFlag(), 1);
    canvas.SetModifiedFlag(FALSE);
    EXPECT_EQ(canvas.GetModifiedFlag(), 0);
    // Switching the modified state on and off has to leave the other bits as they were.
    EXPECT_EQ(canvas.GetFlag(2), 4);
}

TEST(Canvas, SettersGiveBackWhatTheyReplace) {
    CDessel canvas;
    canvas.SetRGB(1, 2, 3);
    // Red sits in the lowest byte, so 1, 2, 3 pack to 0x030201. The call returns the colour it
    // replaces.
    EXPECT_EQ(canvas.SetRGB(0), 0x030201u);

    TEXTSTYLE tall, current;
    tall.m_dHeight = 9;
    static_assert(std::is_same_v<decltype(tall != current), BOOL>);
    // The returned style is the earlier one and so differs from the one just set, which is read
    // back below.
    EXPECT_TRUE(canvas.SetTextOut(tall) != tall);
    canvas.GetTextOut(&current);
    EXPECT_FALSE(current != tall);

    EXPECT_EQ(canvas.GetCurLType(), "");
    CObLType dashed;
    dashed.m_sName = "dashed";
    canvas.m_pCurLType = &dashed;
    EXPECT_EQ(canvas.GetCurLType(), "dashed");

    canvas.SetBlockBasePoint({1, 2, 3});
    // The base canvas does not take the point over, and its base point still reads as zero.
    EXPECT_TRUE(canvas.GetBlockBasePoint().IsZero());
}

TEST(Canvas, TheExtentGrowsToHoldAPoint) {
    CDessel canvas;
    // The extent starts at the origin and grows in z as well as in x and y: its corners become
    // (-1, 0, -3) and (0, 2, 0). The answer tells whether it had to grow, so the second point,
    // already inside, gives FALSE.
    EXPECT_TRUE(canvas.MaxMinChangeXY({-1, 2, -3}, &canvas.GetExtCube()));
    EXPECT_FALSE(canvas.MaxMinChangeXY({-1, 1, 0}, &canvas.GetExtCube()));
    EXPECT_EQ(canvas.GetPosition(), CVector(-1, 0, -3));
    EXPECT_EQ(canvas.GetExtCube().m_vSecond, CVector(0, 2, 0));
}

TEST(Canvas, AxesArePermutedWithTheHeightAddedToZ) {
    const auto permuted = [](long x, long y, long z, double height) {
        CVector vector(1, 2, 3);
        return CVector(CDessel().Transxyz(vector, x, y, z, height));
    };
    EXPECT_EQ(permuted(2, -1, 3, 10), CVector(2, -1, 13));
    // Each number picks a source axis from 1 to 3, and its sign may flip it. The height joins the
    // component taken from z after the flip: -3 + 5 = 2, not -(3 + 5).
    EXPECT_EQ(permuted(-3, 1, -2, 5), CVector(2, 1, -2));
    EXPECT_THROW(permuted(1, 0, 3, 0), CInvalidArgException);
    EXPECT_THROW(permuted(1, 2, -4, 0), CInvalidArgException);
}

TEST(TableCanvas, CellsExistInsideTheTableOnly) {
    CGridDesselEx table;
    table.SetRows(2);
    table.SetCols(3);
    table.SetRowHeightAll(4.5);
    table.SetColumnWidthAll(6.5);
    EXPECT_EQ(table.GetRowHeight(1), 4.5);
    EXPECT_EQ(table.GetColumnWidth(2), 6.5);

    CGridDesCell mine;
    // One step outside each edge is enough: setting is refused and getting gives null.
    for (const auto& [row, column] : {CCellID(-1, 0), {0, -1}, {2, 0}, {0, 3}}) {
        EXPECT_FALSE(table.SetCell(row, column, &mine));
        EXPECT_EQ(table.GetCell(row, column), nullptr);
    }
    CGridDesCell* const previous = table.GetCell(1, 2);
    previous->m_sText = "still here";
    // The table keeps the pointer it is given, so the cell must outlive its use there. Neither the
    // replacement nor the growth to 50 rows may destroy the earlier cell, whose text is read again
    // below.
    EXPECT_TRUE(table.SetCell(1, 2, &mine));
    table.SetRows(50);
    EXPECT_EQ(table.GetCell(1, 2), &mine);
    EXPECT_EQ(previous->m_sText, "still here");
}

template <class... Kinds>
std::vector<long> KindNumbers() {
    // Braces evaluate their elements from left to right, so the numbers come out in the order of
    // the type list.
    return {Kinds().GetEttKind()...};
}

TEST(DrawingObjects, KindsAreNumberedInOrderAndCheckTheirIndices) {
    // The position in this list is the expected kind, from 0 for CObLine to 19 for CObBSpline. A
    // type inserted in the middle would shift all that follow.
    const auto numbers =
        KindNumbers<CObLine, CObPolyLine, CObText, CObMText, CObArc, CObSolid, CObPoint, CObHatch,
                    CObVector3d, CObInsert, CObDimension, CObEllipse, CObOleObj, CObSymbol,
                    CObPlane, CObGlObject, CObAttdef, COb3DFace, CObPicture, CObBSpline>();
    for (long i = 0; i < 20; ++i) EXPECT_EQ(numbers.at(i), i);

    CObSolid solid;
    // The index gives a reference into the object, so the const overload sees what was written.
    // Valid indices run from 0 to 3.
    solid.GetP(3).z = 5;
    EXPECT_EQ(std::as_const(solid).GetP(3).z, 5);
    EXPECT_THROW(solid.GetP(4), CInvalidArgException);
    EXPECT_THROW(std::as_const(solid).GetP(-1), CInvalidArgException);
    EXPECT_THROW(CObVector3d().GetvArr(2), CInvalidArgException);
    EXPECT_EQ(CLayerTerm().m_position, nullptr);

    struct Watched : CObText {
        // This member dies with the complete object, so the weak pointer expires only if removal
        // also runs the derived destructor. The object has to come from new, and must not be
        // touched after Remove.
        std::shared_ptr<int> life = std::make_shared<int>();
    }* const text = new Watched;
    const std::weak_ptr<int> life = text->life;
    text->Remove();
    EXPECT_TRUE(life.expired());
}

TEST(MagnetThread, ACopyOfARunningWorkerIsIdleAndKeepsTheView) {
    struct Endless : CMagnetThread {
        // The loop ends only on an abort, so the request must precede the waiting. Both happen in
        // this destructor, while the object is still whole and its thread may still be inside
        // DoWork.
        ~Endless() override {
            Abort(TRUE);
            WaitUntilIdle();
        }
        UINT DoWork() override {
            while (!IsAbort()) std::this_thread::yield();
            return 0;
        }
    } worker;
    CDesselView view;
    worker.SetDesselView(&view);
    // The worker is declared first and destroyed last, so its thread is still running when both
    // copies are made and when they go.
    ASSERT_TRUE(worker.Begin(nullptr, 0));
    // Both would wait for ever in their destructors if they took the thread over.
    const CMagnetThread copy(worker);
    CMagnetThread assigned;
    assigned = worker;
    // The view is the part of the state that is copied, and all three objects refer to the same
    // one.
    EXPECT_EQ(copy.m_pView, &view);
    EXPECT_EQ(assigned.m_pView, &view);
}

}  // namespace
