/*
 * Checks the catalogue's descriptions of its tables, the list of type names, and the reader that
 * turns a table into a text matrix. SetJewonInfo fills the entries for one movement kind, and an
 * entry's columns, headings and row count then have to agree with the matrix that
 * ReadShoeJewonData produces from it. The other tests keep the behaviour at the edges: unknown
 * kinds, builders called without a reset, names that occur twice, and positions without a table.
 */
#include "support/bearings.h"
#include "support/printers.h"

namespace underspan::test {
namespace {

// Headings lie in one flat array, row after row: row 1, column 9 of the fixed pot with its 12
// columns is 1 × 12 + 9 = 21.
CString Heading(const STRUCT_JEWON_INFO& entry, long row, long column) {
    return entry.m_sArrHeader[row * entry.m_nCols + column];
}

void ExpectCompleteTable(const CShoeJewon& catalogue, long position) {
    const STRUCT_JEWON_INFO& entry = catalogue.m_JewonInfo[position];
    EXPECT_EQ(entry.m_sArrHeader.GetSize(), entry.m_nHeaderRows * entry.m_nCols);
    EXPECT_EQ(entry.m_sArrWidth.GetSize(), entry.m_nCols);
    for (const CString& heading : entry.m_sArrHeader) {
        // A question mark is what a character typically turns into when a conversion cannot
        // represent it.
        EXPECT_TRUE(!heading.IsEmpty() && heading.Find('?') < 0) << ToUtf8(heading);
    }
    // These columns must exist in every table, because a chosen row is written to the bearing
    // through them.
    for (const long column : {entry.m_nColW, entry.m_nColL, entry.m_nColH, entry.m_nColLoad,
                              entry.m_nColPedestalW, entry.m_nColPedestalL}) {
        EXPECT_TRUE(column >= 0 && column < entry.m_nCols) << column;
    }
    // These may be -1, which marks a column that the table does not have, such as the stiffnesses
    // of a pot.
    for (const long column : {entry.m_nColSize, entry.m_nColSizeM, entry.m_nColForceNormal,
                              entry.m_nColForceSeismic, entry.m_nColKv, entry.m_nColKh}) {
        EXPECT_TRUE(column >= -1 && column < entry.m_nCols) << column;
    }

    CMatrixStr table;
    catalogue.ReadShoeJewonData(&table, position);
    // An ASSERT leaves this helper but not its caller, so the remaining entries are still checked.
    ASSERT_EQ(table.GetRows(), entry.m_nRows);
    ASSERT_EQ(table.GetCols(), entry.m_nCols);
    for (long row = 0; row < table.GetRows(); ++row) {
        for (long column = 0; column < table.GetCols(); ++column) {
            ASSERT_GT(table.GetTextMatrixDouble(row, column), 0) << row << ", " << column;
        }
    }
}

TEST(CatalogueEntries, AreCompleteInEveryMovementKind) {
    CShoeJewon catalogue;
    for (const long kind : {kFixed, kAlong, kAcross, kFree}) {
        catalogue.SetJewonInfo(kind);
        ASSERT_EQ(catalogue.m_nJewonCount, 19);
        for (long position = 0; position < 19; ++position) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", position " << position);
            const STRUCT_JEWON_INFO& entry = catalogue.m_JewonInfo[position];
            // In these three places kAcross carries the index of kAlong, with which it shares a
            // name. Position 8 gives 4 × 8 + 2 - 1 = 33 instead of 34.
            const bool sharedWithAlong =
                kind == kAcross && (position == 0 || position == 8 || position == 9);
            long index = entry.m_nTypeIndex;
            CString name;
            // With an empty name the lookup fills in the name and leaves the index, so the index
            // compared below is the entry's own.
            catalogue.MatchShoeJewonCompanyAndRefType(index, name);

            EXPECT_EQ(index, 4 * position + kind - sharedWithAlong);
            EXPECT_EQ(name, entry.m_sName);
            EXPECT_EQ(entry.m_nFlag, position >= 1 && position <= 6);
            EXPECT_EQ(!entry.m_bExist, position == 1 || (position >= 6 && position <= 11));
            const bool oddAashto = position == kAashto && (kind == kAlong || kind == kAcross);
            // The sign is one character but two units of the string, hence Left(2). The two guided
            // AASHTO entries show the hollow sign although they have a table.
            EXPECT_EQ(entry.m_sCaption.Left(2), entry.m_bExist && !oddAashto ? "▶"_kr : "▷"_kr);
            if (entry.m_bExist) ExpectCompleteTable(catalogue, position);
        }
    }
}

// Headings are compared letter for letter, so evening out the spelling between similar tables
// would fail here.
TEST(CatalogueEntries, KeepTheHeadingsThatDifferBetweenNearTwins) {
    const struct {
        long kind, position, row, column;
        CString heading;
    } cases[] = {
        {kFixed, kMacrodSoft, 3, 1, "너비x길이\nWxL"_kr},
        {kFixed, kMacrodStiff, 3, 1, "나비x길이\nWxL"_kr},
        {kAlong, kMacrodSoft, 2, 1, "나비x길이\nWxL"_kr},
        {kAlong, kNrbSoft, 2, 9, "Kv(kN/m)"},
        {kAcross, kNrbSoft, 1, 9, "Kv(kN/n)"},
        {kFree, kErbSoft, 1, 5, "0.9MPa"},
        {kFree, kErbStiff, 1, 8, "1.15MPa"},
        {kFixed, kAashto, 3, 3, "H"},
        {kFixed, kBuheungSoft, 3, 3, "h1"},
        {kFixed, kBuheungSoft, 2, 20, "전방향\n"_kr},
        {kFixed, kPot, 1, 9, "J"},
        {kFree, kPot, 1, 2, "횡"_kr},
    };
    for (const auto& [kind, position, row, column, heading] : cases) {
        EXPECT_EQ(Heading(CatalogueAt(kind, position).m_JewonInfo[position], row, column), heading);
    }
}

// After an unknown kind, m_nCols and m_sBitmap still hold the fixed pot's values. Whether an entry
// is filled has to be judged by m_bExist or the count.
TEST(CatalogueEntries, AreResetByAnUnknownKindButForColumnCountAndPicture) {
    for (const long kind : {-1, 4}) {
        CShoeJewon catalogue = CatalogueAt(kFixed, kPot);
        catalogue.SetJewonInfo(kind);
        const STRUCT_JEWON_INFO& entry = catalogue.m_JewonInfo[kPot];
        EXPECT_EQ(catalogue.m_nJewonCount, 0);
        EXPECT_TRUE(!entry.m_bExist && entry.m_sName.IsEmpty() && entry.m_sArrHeader.IsEmpty());
        EXPECT_EQ(entry.m_nTypeIndex, -1);
        EXPECT_EQ(entry.m_nCols, 12);
        EXPECT_EQ(entry.m_sBitmap, "유니슨포트받침_고정.bmp"_kr);
    }
}

TEST(CatalogueEntries, BuildersCalledDirectlyAppendUntilTheSlotsAreFull) {
    CShoeJewon catalogue;
    // Each call adds 19 entries; five make 95, the sixth fits 5 more and the seventh none. Slot 99
    // therefore holds position 99 - 95 = 4, with type index 16.
    for (int call = 0; call < 7; ++call) catalogue.SetJewonInfoFixed();
    EXPECT_EQ(catalogue.m_nJewonCount, 100);
    EXPECT_EQ(catalogue.m_JewonInfo[99].m_nTypeIndex, 4 * (99 % 19));

    // This builder counts from the first slot again but does not empty the headings, so its 84
    // follow the 84 already there.
    catalogue.SetJewonInfoOnDir1();
    EXPECT_EQ(catalogue.m_nJewonCount, 19);
    EXPECT_EQ(catalogue.m_JewonInfo[kUnisonSoft].m_sArrHeader.GetSize(), 2 * 84);
}

TEST(TypeList, ConvertsBetweenIndexAndName) {
    const CString shared = "유니슨_일방향가동 포트받침"_kr;
    // A name that is given wins over the index, and the first match counts: 2 with the shared name
    // becomes 1. An unknown name turns 5 into -1 but leaves -3 alone. The list ends at 4 × 19 - 1
    // = 75.
    const struct {
        long index;
        CString name;
        long newIndex;
        CString newName;
    } cases[] = {
        {75, "", 75, "에이치에스플랜-NRB_양방향(1.15MPa)"_kr},
        {2, "", 2, shared},
        {76, "", 76, ""},
        {-3, "", -3, ""},
        {-1, shared, 1, shared},
        {2, shared, 1, shared},
        {5, "unknown", -1, "unknown"},
        {-3, "unknown", -3, "unknown"},
    };
    // Taken by value, because the call changes both arguments.
    for (auto [index, name, newIndex, newName] : cases) {
        CShoeJewon().MatchShoeJewonCompanyAndRefType(index, name);
        EXPECT_EQ(index, newIndex);
        EXPECT_EQ(name, newName);
    }
}

TEST(TableReader, LeavesTheMatrixAloneWithoutATable) {
    const CShoeJewon catalogue = CatalogueAt(kFixed, kPot);
    const CMatrixStr before(1, 1, "kept");
    const double values[1] = {};
    for (const long position : {-1, 1, 19, 99, 100}) {
        CMatrixStr matrix = before;
        catalogue.ReadShoeJewonData(&matrix, position);
        catalogue.DoubleToMatrix(&matrix, values, position);
        EXPECT_TRUE(matrix == before) << position;
    }
    catalogue.ReadShoeJewonData(nullptr, kPot);
    catalogue.DoubleToMatrix(nullptr, values, kPot);

    // Null values leave the matrix alone, while real values for 106 rows of 12 do not fit into 1 ×
    // 1 and throw.
    CMatrixStr tooSmall = before;
    catalogue.DoubleToMatrix(&tooSmall, nullptr, kPot);
    EXPECT_THROW(catalogue.DoubleToMatrix(&tooSmall, std::vector<double>(106 * 12).data(), kPot),
                 CInvalidArgException);
}

TEST(TableReader, ChoosesByTheNameAloneAndNeverReadsPastTheTable) {
    // The name picks the table, to the letter: Mpa finds one where MPa gives empty cells. The row
    // count comes from the entry, and 134, one more than the table has, leaves the cells empty.
    const struct {
        CString name;
        long rows;
        const char* eighthCell;
    } cases[] = {
        {"매크로드 일체형 탄성받침 전방향(1.15Mpa)"_kr, 133, "12"},
        {"매크로드 일체형 탄성받침 고정(0.9Mpa)"_kr, 134, ""},
        {"매크로드 일체형 탄성받침 고정(0.9MPa)"_kr, 1, ""},
        {"대경산업-ERB"_kr, 1, "34900"},
        {"부흥_가황식일체형 1.15"_kr, 1, "40.3"},
        {"부흥_가황식일체형"_kr, 1, ""},
    };
    CShoeJewon catalogue = CatalogueAt(kFixed, kPot);
    for (const auto& [name, rows, eighthCell] : cases) {
        catalogue.m_JewonInfo[kMacrodSoft].m_sName = name;
        catalogue.m_JewonInfo[kMacrodSoft].m_nRows = rows;
        CMatrixStr table;
        catalogue.ReadShoeJewonData(&table, kMacrodSoft);
        EXPECT_EQ(table.GetRows(), rows);
        EXPECT_EQ(table(0, 7), eighthCell) << ToUtf8(name);
    }
}

}  // namespace
}  // namespace underspan::test
