#include "support/archives.h"
#include "support/printers.h"
#include "underspan/bearing/bearing.h"

namespace underspan::test {
namespace {

/// One letter to a cell, "." for an empty one.
CMatrixStr Letters(const std::vector<std::string>& rows) {
    CMatrixStr matrix(rows.size(), rows.front().size(), "");
    for (long row = 0; row < matrix.GetRows(); ++row) {
        for (long column = 0; column < matrix.GetCols(); ++column) {
            if (rows[row][column] != '.') matrix(row, column) = CString(rows[row][column]);
        }
    }
    return matrix;
}

TEST(MatrixStr, InsertsAfterAndDeletesAtTheGivenLine) {
    const struct {
        CMatrixStr& (CMatrixStr::*edit)(long);
        long line;
        std::vector<std::string> result;
    } cases[] = {
        {&CMatrixStr::InsertRow, -1, {"...", "abc", "def"}},
        {&CMatrixStr::InsertRow, 0, {"abc", "...", "def"}},
        {&CMatrixStr::InsertRow, 1, {"abc", "def", "..."}},
        {&CMatrixStr::DeleteRow, 0, {"def"}},
        {&CMatrixStr::InsertCol, 1, {"ab.c", "de.f"}},
        {&CMatrixStr::DeleteCol, 1, {"ac", "df"}},
    };
    for (const auto& [edit, line, result] : cases) {
        CMatrixStr matrix = Letters({"abc", "def"});
        EXPECT_TRUE((matrix.*edit)(line) == Letters(result)) << result.front();
    }
    EXPECT_TRUE(CMatrixStr().DeleteRow(5).DeleteCol(5) == CMatrixStr());
    EXPECT_FALSE(Letters({"ab"}) == Letters({"aB"}));
    EXPECT_FALSE(Letters({"ab"}) == Letters({"a", "b"}));
}

TEST(MatrixStr, RefusesWhatIsOutOfRangeAndStaysAsItWas) {
    CMatrixStr matrix = Letters({"abc", "def"});
    EXPECT_THROW(matrix(0, 3), CInvalidArgException);
    EXPECT_THROW(matrix.SetTextMatrix(-1, 0, "x"), CInvalidArgException);
    EXPECT_THROW(matrix.InsertRow(2), CInvalidArgException);
    EXPECT_THROW(matrix.InsertCol(-2), CInvalidArgException);
    EXPECT_THROW(matrix.DeleteRow(-1), CInvalidArgException);
    EXPECT_THROW(matrix.DeleteCol(3), CInvalidArgException);
    EXPECT_THROW(matrix.Resize(-1, -1), CInvalidArgException);
    EXPECT_THROW(matrix.Resize(1 << 16, 1 << 16), CInvalidArgException);
    EXPECT_TRUE(matrix == Letters({"abc", "def"}));

    matrix.Resize(2, 3);
    EXPECT_TRUE(matrix == Letters({"...", "..."}));
}

TEST(MatrixStr, WritesAndFindsNumbers) {
    CMatrixStr matrix = Letters({"00507", "9x..0"});
    EXPECT_EQ(matrix.GetIdxNonZeroCol(0, TRUE), 2);
    EXPECT_EQ(matrix.GetIdxNonZeroCol(0, FALSE), 4);
    EXPECT_EQ(matrix.GetIdxNonZeroCol(1, FALSE), 0);

    // A cell that reads as NaN is not 0.
    matrix.SetTextMatrix(1, 3, CString("nan"));
    EXPECT_EQ(matrix.GetIdxNonZeroCol(1, TRUE), 3);
    EXPECT_EQ(matrix.GetIdxNonZeroCol(1, FALSE), 3);

    for (const auto& [decimals, text] : {std::pair{0, "1"}, {1, "1.3"}, {-1, "1.26"}}) {
        matrix.SetTextMatrix(0, 0, 1.26, decimals);
        EXPECT_EQ(matrix.GetTextMatrix(0, 0), text);
    }
}

TEST(MatrixStr, IsStoredAsCountsAndTextsAndDistrustsLoadedCounts) {
    CMatrixStr matrix = Letters({"a", "."});
    const Bytes bytes = {2, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 0};
    EXPECT_EQ(Stored(matrix), bytes);

    CMatrixStr loaded(3, 3, "old");
    Load(loaded, bytes);
    EXPECT_TRUE(loaded == matrix);
    for (const auto& counts : {std::pair{-1, -1}, {-1, 0}, {1 << 16, 1 << 16}, {1, 5}}) {
        const Bytes corrupt =
            Written([&](CArchive& ar) { ar << counts.first << counts.second << 0; });
        EXPECT_THROW(Load(loaded, corrupt), CArchiveException);
        EXPECT_TRUE(loaded == matrix);
    }
}

TEST(DDWordArray, KeepsBothWordsInStep) {
    CDDWordArray array;
    EXPECT_EQ(array.Add(1.0), 0);
    EXPECT_EQ(array.Add(DDWORD(0, 0x40000000)), 1);
    array.InsertAt(2, 0.1, 2);
    array.RemoveAt(0, 1);
    array.SetAt(2, -0.3);
    EXPECT_THROW(array.RemoveAt(2, 2), CInvalidArgException);
    EXPECT_THROW(array.GetAt(3), CInvalidArgException);

    EXPECT_EQ(array[0], 2.0);
    EXPECT_EQ(array.GetPairAt(1).dw1, 0x9999999Au);
    const Bytes bytes = Written([](CArchive& ar) { ar << 3 << 2.0 << 0.1 << -0.3; });
    EXPECT_EQ(Stored(array), bytes);

    CDDWordArray loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Stored(loaded), bytes);
    for (const int count : {-1, 1 << 30}) {
        EXPECT_THROW(Load(loaded, Written([&](CArchive& ar) { ar << count << 0.0; })),
                     CArchiveException);
    }
}

}  // namespace
}  // namespace underspan::test
