// Written as a host would be: of the library, only the umbrella header is included.
#include <gtest/gtest.h>

#include "underspan/underspan.h"

namespace {

TEST(Host, DrawsOnACanvasAndFillsAGrid) {
    CDessel canvas;
    canvas.MoveTo(CDPoint(1, 2));
    // The first MoveTo only sets the start, so one line results, and the plane point gains z = 0.
    canvas.LineTo(CDPoint(4, 6), 0);
    ASSERT_EQ(canvas.GetLineSize(), 1);
    EXPECT_EQ(canvas.GetDrawnLines()[0].to, CVector(4, 6, 0));

    CGridCtrl grid(2, 2);
    grid.SetTextMatrixEx(1, 1, "7");
    EXPECT_EQ(grid.GetTextMatrixInt(1, 1), 7);
}

TEST(Terrain, AManagerStartsEmptyAndTriangulationsCopyDeeply) {
    CMapManage manager;
    EXPECT_TRUE(manager.GetPointMap().empty());
    {
        SimCom source;
        source.m_points[4].m_dZ = 9;
        source.m_triangles[1].m_nP2 = 4;
        manager.m_triangulation = source;
        // Changing the source after the assignment, and then destroying it, shows that the manager
        // holds its own triangles: it must still report 4.
        source.m_triangles[1].m_nP2 = 5;
    }
    EXPECT_EQ(manager.GetPointMap().at(4).getZ(), 9);
    EXPECT_EQ(manager.GetTriangleMap().at(1).getP2(), 4);
}

TEST(Contour, NodesAreNumberedRowByRow) {
    const struct {
        int columns, rows;
        // Five column sections give six nodes a row, so node 7 is column 1 of row 1: x = 1 + 10 /
        // 5 = 3 and y = 2 + 20 / 4 = 7. Zero row sections keep y at the lower 2. With no columns
        // both coordinates stay at the lower corner; -1 would even make a row zero nodes wide.
        double x, y;
    } cases[] = {{5, 4, 3, 7}, {5, 0, 3, 2}, {0, 4, 1, 2}, {-1, 4, 1, 2}};
    CListContour contour;
    contour.m_xyLower = {1, 2};
    contour.m_xyUpper = {11, 22};
    for (const auto& [columns, rows, x, y] : cases) {
        contour.m_nColSec = columns;
        contour.m_nRowSec = rows;
        EXPECT_EQ(contour.GetXi(7), x) << columns << " by " << rows;
        EXPECT_EQ(contour.GetYi(7), y) << columns << " by " << rows;
    }
}

TEST(Contour, CopiesShareFieldAndStripsAndOutliveTheirSource) {
    struct Contour : CMeshListContour {
        using CMeshListContour::FnctData;
    } copy;
    // Without a field the access must throw instead of following a null pointer.
    EXPECT_THROW(copy.FnctData(0, 0), CInvalidArgException);
    {
        Contour source;
        source.m_planes = {10};
        // Two rows of three values, which is why (2, 0) and (0, 3) are the first indices refused
        // below.
        source.m_field = std::make_shared<CContour::FieldTable>(2, std::vector<CFnStr>(3));
        source.m_lines = {{std::make_shared<Contour::Strip>()}};
        copy = source;
        // Planes are copied by value, so the copy keeps 10. The field and the strips are held by
        // shared pointers, so the 7 and the 8 written next do appear in the copy.
        source.m_planes[0] = 20;
        source.FnctData(1, 2)->m_dValue = 7;
        source.GetLines(0)->front()->push_back(8);
    }
    EXPECT_EQ(copy.GetPlane(0), 10);
    EXPECT_EQ(copy.FnctData(1, 2)->m_dValue, 7);
    EXPECT_EQ(*copy.GetLines(0)->front(), Contour::Strip{8});
    EXPECT_THROW(copy.GetPlane(1), CInvalidArgException);
    EXPECT_THROW(copy.GetLines(1), CInvalidArgException);
    EXPECT_THROW(copy.FnctData(2, 0), CInvalidArgException);
    EXPECT_THROW(copy.FnctData(0, 3), CInvalidArgException);
}

TEST(Image, TheDataSizeWrapsAt32Bits) {
    CImage image;
    image.m_dwRowLength = 0x8000'000C;
    image.m_nYSize = 10;
    // 0x8000000C * 10 is 5 * 2^32 + 120, of which the low 32 bits are 120. Going through a copy
    // checks that both members are carried over.
    EXPECT_EQ(CImage(image).GetDataSize(), 120u);
}

TEST(Report, OperatorsWriteFormatCodes) {
    struct : CXLFormatText {
        BOOL GoPosition(long row, long column) override {
            return Log(underspan::Formatted("(%d,%d)", row, column));
        }
        BOOL AddText(const CString& text, long size) override {
            // A size other than -1 would put a "?" in the log and fail the comparison.
            return Log(size == -1 ? text : "?");
        }
        BOOL Log(const CString& entry) { return !(log += entry).IsEmpty(); }
        CString log;
    } text;
    // Each operator repeats its code by the count: += 3 writes $n three times, >= 2 writes $r
    // twice, <= 1 writes $l once, and counts of 0 and -1 write nothing. A single argument leaves
    // the row at -1.
    text(2, 5);
    ((((text += 3) >= 2) <= 1) += 0) >= -1;
    text(7);
    EXPECT_STREQ(text.log, "(2,5)$n$n$n$r$r$l(-1,7)");

    CXLControl control;
    control.SetLineColor(3);
    // The setter returns the colour it replaces.
    EXPECT_EQ(control.SetLineColor(4), 3);
    EXPECT_EQ(control.GetLineColor(), 4);
}

TEST(Report, TheRichEditSendsItselfTheMessage) {
    struct : CZtRichEdit {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // The result depends on wParam, so 11 = TRUE + 10 proves both that the message came
            // through here and that its answer was returned.
            return message == 0x045B && lParam == 0 ? wParam + 10 : 0;
        }
    } edit;
    EXPECT_EQ(edit.AutoURLDetect(TRUE), 11);
}

TEST(DesignResults, DerivedValues) {
    // Takes its member by value, so the caller's record keeps its own forces. Eccentricity is
    // 50,000 / 2500 = 20; types that also offer Pb and Mb scale them by 1/1000 and 1/100,000.
    const auto checkBalance = [](auto member) {
        member.m_dBalancedForce = 2500;
        member.m_dBalancedMoment = 50'000;
        EXPECT_EQ(member.GetValue_eb(), 20);
        if constexpr (requires { member.GetValuePb(); }) {
            EXPECT_EQ(member.GetValuePb(), 2.5);
            EXPECT_EQ(member.GetValueMb(), 0.5);
        }
    };
    CRectColumn column;
    column.m_dBarArea1 = 3;
    column.m_dBarArea2 = 4;
    // Both areas count twice: 2 * (3 + 4) = 14.
    EXPECT_EQ(column.GetAreaRebarUsed(), 14);
    CWall wall;
    wall.m_dFactor = 0.75;
    wall.m_dShearVc = 4;
    wall.m_dShearVn = 8;
    EXPECT_EQ(wall.GetValuePiVc(), 3);
    EXPECT_EQ(wall.GetValuePiVn(), 6);
    checkBalance(column);
    checkBalance(wall);
    checkBalance(CColumn());
    checkBalance(CCirColumn());

    CEpsillon strains;
    strains.m_distances = {1, 2, 10, 20};
    // The distances pair up two apart: 1 + 10 = 11 and 2 + 20 = 22.
    EXPECT_EQ(strains.GetDistTss(), 11);
    EXPECT_EQ(strains.GetDistCss(), 22);
}

TEST(DesignResults, ABeamReportsSpacingsUnderOneOptionOnly) {
    CRectBeam beam;
    beam.m_dWa = 1;
    beam.m_dW = 2;
    beam.m_dSa = 3;
    beam.m_dS = 4;
    const CCrackOption options[] = {{0, 0}, {0, 1}, {1, 1}, {5, 0}};
    // Of these options just {5, 0} switches the getters to the spacings 3 and 4. A null option and
    // {1, 1}, whose first member is also non-zero, still give the widths 1 and 2.
    const std::pair<const CCrackOption*, double> cases[] = {
        {nullptr, 1}, {&options[0], 1}, {&options[1], 1}, {&options[2], 1}, {&options[3], 3}};
    for (const auto& [option, allowed] : cases) {
        beam.m_pOption = option;
        EXPECT_EQ(beam.GetWa(), allowed);
        EXPECT_EQ(beam.GetW(), allowed + 1);
    }
}

}  // namespace
