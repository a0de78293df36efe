/*
 * Runs the choice of a catalogue row from end to end: a CShoeJewon opens its dialog, a scripted
 * user answers it, and the bearing is compared with what the chosen row should have written. The
 * script is set on m_user before RefShoeJewon or DoModal is called, and what the user saw is read
 * from it afterwards or inside whileOpen. Bearings hold loads in tonf while the tables hold kN, so
 * the two differ by a factor of 10. The last test does without the fixture, and so without a user.
 */
#include "support/archives.h"
#include "support/bearings.h"
#include "support/printers.h"
#include "underspan/platform/presenter.h"

namespace underspan::test {
namespace {

using Texts = std::vector<CString>;

/// Plays the user, and lists the messages that it is shown.
class ScriptedUser : public Presenter {
public:
    // The order matters: the preselected row is noted before the script moves the focus, and
    // whileOpen runs before the button ends the dialog. Grid rows include the headings, so their
    // count is taken off for preselected and added back for row.
    void RunDialog(CDialog& dialog, const DialogTemplate&) override {
        grid = dynamic_cast<CGridCtrl*>(dialog.GetDlgItem(16001));
        ASSERT_TRUE(grid);
        preselected = grid->GetFocusCell().row - grid->GetFixedRowCount();
        if (row) grid->SetFocusCell(grid->GetFixedRowCount() + *row, 1);
        whileOpen(dialog);
        dialog.PressButton(button);
    }

    void ShowMessage(const CString& text, UINT) override { messages.push_back(text); }

    // Data row to choose, counted from 0 below the headings; while empty, the dialog's own
    // preselection stands.
    std::optional<int> row;
    int button = IDOK;
    std::function<void(CDialog&)> whileOpen = [](CDialog&) {};

    // Belongs to the dialog, so it is good for use inside whileOpen but not after the dialog has
    // closed.
    CGridCtrl* grid = nullptr;
    int preselected = -1;
    Texts messages;
};

class Selection : public testing::Test {
protected:
    std::optional<PictureFolder> m_pictures{std::in_place};
    ScriptedUser m_user;
    CShoeJewon m_catalogue;
};

TEST_F(Selection, OkTakesTheFittingRowAndCancelNothing) {
    CShoeBox bearing = Bearing(kAcross, 280, 208);
    CShoeBox expected = bearing;
    m_user.button = IDCANCEL;
    EXPECT_FALSE(m_catalogue.RefShoeJewon(&bearing, kNrbSoft));
    EXPECT_EQ(Stored(bearing), Stored(expected));

    // 400 × 600 with six layers of 12 mm, Te = 72: G = 0.90025 MPa on A = 240000 mm² gives
    // 151.2 and 324.1 kN and Kh 3000.8. The shims leave a core of 380 × 580, so S = 9.566, and
    // with Eb = 2000.56 MPa, Kv = 1045591.5, which the table holds to the hundred.
    expected.m_dShoeW = 650;
    expected.m_dShoeL = 700;
    expected.m_dPedestalW = 750;
    expected.m_dPedestalL = 800;
    // G·A is 0.90025 × 240000 = 216060 N; 0.7 of it gives the 151.2 kN and 1.5 of it the 324.1 kN.
    expected.m_dHorLoad1 = 151.2 / 10;
    expected.m_dHorLoad2 = 324.1 / 10;
    expected.m_dKh = 3001.0 / 10;
    expected.m_dKv = 1045600.0 / 10;
    expected.m_nTypeIndex = 70;
    expected.m_nJewonFlag = 0;
    m_user.button = IDOK;
    // The second pass starts from the bearing that the first one filled, so choosing again must
    // land on row 74 and change nothing. Load and height are not set in expected because that row
    // holds the ones the bearing came with.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(m_catalogue.RefShoeJewon(&bearing, kNrbSoft));
        EXPECT_EQ(m_user.preselected, 74);
        EXPECT_EQ(Stored(bearing), Stored(expected));
    }
    EXPECT_EQ(m_user.messages, Texts{});
}

// Pedestal sides are 100 more than the plate's, and the plate can be larger than the shoe: the
// kAlong pot is 190 wide, but its pedestal is 340 + 100 = 440. For kAcross the two pedestal sides
// trade places.
TEST_F(Selection, EachKindTakesItsOwnColumnsOfTheFirstRow) {
    const struct {
        long kind, position;
        /// W, L, H, pedestal W and L; then in kN the load, both forces, Kv and Kh.
        std::array<double, 10> values;
    } cases[] = {
        {kFixed, kPot, {190, 190, 59, 290, 290, 500, 50, 70, 0, 0}},
        {kAlong, kPot, {190, 190, 86, 440, 340, 500, 50, 70, 0, 0}},
        {kAcross, kPot, {190, 190, 86, 340, 440, 500, 50, 70, 0, 0}},
        {kFree, kPot, {180, 180, 70, 410, 350, 500, 0, 0, 0, 0}},
        {kFixed, kUnisonSoft, {350, 450, 121, 450, 550, 450, 30.9, 67.5, 212900, 1407}},
        {kAcross, kBuheungSoft, {450, 350, 117, 550, 450, 450, 31.5, 67.5, 283800, 1876}},
        {kFree, kMacrodSoft, {250, 200, 106, 350, 300, 80, 10, 20, 27432, 844}},
        {kAlong, kErbSoft, {250, 300, 102, 350, 400, 80, 9.5, 20.3, 27400, 844}},
        {kAcross, kNrbSoft, {350, 250, 125, 450, 350, 80, 9.5, 20.3, 27400, 844}},
        {kFree, kNrbStiff, {250, 350, 125, 350, 450, 80, 12.1, 25.9, 34900, 1078}},
    };
    m_user.row = 0;
    CShoeBox box = Bearing(kFixed, 300);
    for (const auto& [kind, position, values] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", position " << position);
        box.m_nDirection = kind;
        // Pots have no stiffness to give, so the 1s prove that their 0 is written and not left
        // over.
        box.m_dKv = box.m_dKh = 1;
        ASSERT_TRUE(m_catalogue.RefShoeJewon(&box, position));
        const double taken[] = {box.m_dShoeW,         box.m_dShoeL,         box.m_dShoeH,
                                box.m_dPedestalW,     box.m_dPedestalL,     10 * box.m_dVerLoad,
                                10 * box.m_dHorLoad1, 10 * box.m_dHorLoad2, 10 * box.m_dKv,
                                10 * box.m_dKh};
        // Dividing by 10 and multiplying again need not give back exactly 30.9, hence the
        // comparison with tolerance.
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_DOUBLE_EQ(taken[i], values[i]) << i;
        EXPECT_EQ(box.IsPotBearingShoe(), position == kPot);
    }
}

TEST_F(Selection, WithoutATableSaysSoAndLeavesTheBearing) {
    // Covers an entry without a table, positions on both sides of the list, an unused slot, one
    // past the last slot, and an unknown kind, which leaves the catalogue with no entries at all.
    const std::pair<long, long> cases[] = {{kFixed, 1},  {kFixed, -1}, {kAlong, 19},
                                           {kFixed, 99}, {kFree, 100}, {-1, kPot}};
    for (const auto& [kind, position] : cases) {
        CShoeBox bearing = Bearing(kind, 100, 150);
        const Bytes before = Stored(bearing);
        m_user.messages.clear();
        EXPECT_FALSE(m_catalogue.RefShoeJewon(&bearing, position));
        EXPECT_EQ(Stored(bearing), before);
        EXPECT_EQ(m_catalogue.m_nJewonCount, kind < 0 ? 0 : 19);
        EXPECT_EQ(m_user.messages, Texts{"현재 준비중인 교량받침 제원입니다."_kr});
    }
    EXPECT_FALSE(m_catalogue.RefShoeJewon(nullptr, kPot));
}

TEST_F(Selection, MarksAndScrollsToTheFirstRowThatCarriesTheLoad) {
    // The all-direction pots carry 500, 750, 1000, 1300, 1600, 2000, 2500, 3000, ... kN.
    const struct {
        double tonf;
        int row, scroll;
    } cases[] = {{0, 0, 0}, {250, 6, 0}, {250.1, 7, 40}, {3000, 25, 400}};
    // 250 tonf is 2500 kN, which row 6 just carries; 250.1 needs 2501 kN and moves on to row 7
    // with 3000. The 999 given to the bearing has no say in the row.
    for (const auto& testCase : cases) {
        m_user.whileOpen = [&](CDialog&) {
            EXPECT_EQ(m_user.preselected, testCase.row);
            EXPECT_EQ(m_user.grid->GetScrollPos(SB_VERT), testCase.scroll);
            EXPECT_EQ(m_user.grid->GetItemBkColour(2 + testCase.row, 14), Rgb(255, 0, 0));
        };
        CShoeBox bearing = Bearing(kFree, testCase.tonf, 999);
        EXPECT_TRUE(m_catalogue.RefShoeJewon(&bearing, kPot));
    }
}

TEST_F(Selection, WorksWithoutAPictureAndFallsBackOnTheFirstRow) {
    m_pictures.reset();
    m_user.whileOpen = [](CDialog& dialog) {
        CDC surface;
        dialog.Paint(surface);
        EXPECT_TRUE(surface.GetPictures().empty());
    };
    // 3001 tonf is 30010 kN, above the largest pot's 30000, so no row fits. OK then takes row 0,
    // and the bearing's load itself drops to 500 kN, or 50 tonf.
    CShoeBox tooHeavy = Bearing(kFree, 3001);
    EXPECT_TRUE(m_catalogue.RefShoeJewon(&tooHeavy, kPot));
    EXPECT_EQ(tooHeavy.m_dVerLoad, 50);
    EXPECT_EQ(m_user.messages,
              (Texts{"교량받침 제원 이미지 읽기 에러!"_kr,
                     "Grid를 선택하지 않으면 자동으로 첫번째 데이타가 적용됩니다."_kr}));
}

TEST_F(Selection, TheDialogMergesHeadingsAndAlignsDecimals) {
    m_catalogue = CatalogueAt(kFixed, kUnisonSoft);
    // Column 2 is declared a bolt size and given a value to match, so that both ways of showing a
    // packed size are tested: the last three digits are the second number, and 24120 becomes
    // M24x120.
    m_catalogue.m_JewonInfo[kUnisonSoft].m_nColSizeM = 2;
    m_catalogue.m_MatrixJewon(0, 2) = "24120";
    m_catalogue.m_MatrixJewon(1, 4) = "0.0125";
    CDialogShoeJewon dialog;
    dialog.InitJewonData(&m_catalogue, kUnisonSoft, 0, 0);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    const CGridCtrl& grid = dialog.m_Grid;
    // Pairs of first and last cell of a merged block; the last pair is a cell that stays single
    // and is its own head and tail.
    const CCellRange blocks[] = {{{0, 0}, {3, 0}},   {{0, 1}, {1, 3}},   {{2, 2}, {2, 3}},
                                 {{0, 13}, {0, 20}}, {{1, 13}, {2, 14}}, {{3, 13}, {3, 13}}};
    for (const auto& [head, tail] : blocks) {
        EXPECT_EQ(grid.GetCellMergeHead(tail), head);
        EXPECT_EQ(grid.GetCellMergeTail(head), tail);
    }
    EXPECT_EQ(grid.GetTextMatrix(3, 0), "\n\n적용\n하중\n(kN)"_kr);
    EXPECT_EQ(grid.GetColumnWidth(1), 80);

    EXPECT_EQ(grid.GetTextMatrix(4, 1), "200x250");
    EXPECT_EQ(grid.GetTextMatrix(4, 2), "M24x120");
    // Four heading rows put data row 0 at grid row 4. The 0.0125 below it has four decimals, yet
    // the column is shown with three; column 8 shows one, and the whole numbers of column 9 none.
    EXPECT_EQ(grid.GetTextMatrix(4, 4), "4.000");
    EXPECT_EQ(grid.GetTextMatrix(107, 8), "1090.0");
    EXPECT_EQ(grid.GetTextMatrix(107, 9), "1511300");
}

TEST_F(Selection, TheDialogSurvivesMissingData) {
    CWnd parent;
    CDialogShoeJewon dialog(&parent);
    dialog.InitJewonData(nullptr, 0, 0, 0);
    dialog.InitJewonData(&m_catalogue, -1, 0, 0);
    dialog.InitJewonData(&m_catalogue, 100, 0, 0);
    EXPECT_EQ(m_user.messages, Texts(3, "제원 데이타가 없습니다"_kr));
    m_user.button = IDCANCEL;
    m_user.whileOpen = [&](CDialog&) { EXPECT_FALSE(parent.IsWindowEnabled()); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Nothing was taken and nothing chosen: no column, no load, no height, row 0.
    EXPECT_EQ(std::tuple(dialog.m_nColLoad, dialog.m_nColH, dialog.m_nColSize, dialog.m_nColSizeM),
              std::tuple(-1L, -1L, -1L, -1L));
    EXPECT_EQ(std::tuple(dialog.m_dLoad, dialog.m_dHeight, dialog.m_nSelectRow),
              std::tuple(0.0, 0.0, 0L));

    m_catalogue = CatalogueAt(kFixed, kPot);
    // The fixed pot has 2 × 12 = 24 headings, so with 23 the last one is missing and filling the
    // grid throws. The parent must be enabled again and the controls gone even then.
    m_catalogue.m_JewonInfo[kPot].m_sArrHeader.SetSize(23);
    dialog.InitJewonData(&m_catalogue, kPot, 0, 0);
    EXPECT_EQ(dialog.GetIdxMatchShoeJewon(nullptr, 0, 0), -1);
    EXPECT_THROW(dialog.DoModal(), CInvalidArgException);
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(dialog.GetDlgItem(IDOK), nullptr);
}

TEST(SelectionWithoutAPresenter, OpensNothingAndWritesMessagesToStandardError) {
    CShoeBox bearing = Bearing(kFixed, 100);
    EXPECT_EQ(CDialogShoeJewon().DoModal(), -1);
    EXPECT_FALSE(CShoeJewon().RefShoeJewon(&bearing, kPot));

    testing::internal::CaptureStderr();
    // Position 1 has no table, so this call produces the message that goes to standard error when
    // no user is there.
    CShoeJewon().RefShoeJewon(&bearing, 1);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with(ToUtf8("현재 준비중인"_kr)));
}

}  // namespace
}  // namespace underspan::test
