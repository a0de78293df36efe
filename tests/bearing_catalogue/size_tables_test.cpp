/*
 * Compares the size tables cell by cell with rows, column ranges and counts typed in as expected
 * values. Table builds a catalogue for one kind and position and hands out its matrix, Column
 * turns one column of it into numbers, and AsInACell gives an expected number the same six digits
 * that a cell can hold. Some tests look at chosen rows, others at whole columns, so that a slip in
 * a row that is not listed still has a chance to show. The last two tests check relations within a
 * table and between two tables instead of single values.
 */
#include <set>

#include "support/bearings.h"

namespace underspan::test {
namespace {

using Values = std::vector<double>;

// Returns the matrix by value, because the catalogue that it comes from is gone at the end of the
// statement. A call builds the whole catalogue anew, so tests that need several columns keep the
// result.
CMatrixStr Table(long kind, long position) { return CatalogueAt(kind, position).m_MatrixJewon; }

// Columns are numbered from 0 and differ in meaning from one table to the next, so a number found
// for one maker cannot be carried over to another.
Values Column(const CMatrixStr& table, long column) {
    Values values;
    for (long row = 0; row < table.GetRows(); ++row) {
        values.push_back(table.GetTextMatrixDouble(row, column));
    }
    return values;
}

/// Cells hold six digits.
double AsInACell(double value) { return std::stod(Formatted("%g", value).GetString()); }

// AsInACell matters once a number has seven digits: 1657146 becomes 1657150 through %g, and that
// is what the cell holds. 1511300 comes through unchanged, because its last digit is 0.
TEST(SizeTables, ReproduceTheMakersPrintedRows) {
    // The size column packs two sides into one number, the first times 1000 plus the second, so
    // 200250 is 200 by 250. The soft and stiff tables of a maker share sizes and differ in forces
    // and stiffnesses: in row 0 of Buheung, 0.9 against 1.15 MPa turns 31.5 kN into 40.3. Rows 131
    // and 132 of Macrod have the same size and load but 9 and 10 layers, which takes Kv from
    // 1841273 to nine tenths of it, 1657146.
    const struct {
        long kind, position, row;
        Values values;
    } cases[] = {
        // clang-format off
        {kFixed, kPot, 0, {500, 50, 70, 0.015, 190, 160, 160, 17, 18, 59, 14, 12}},
        {kFixed, kPot, 105, {30000, 3000, 3910, 0.011, 1390, 1040, 1030, 40, 48, 244, 38, 2347}},
        {kAlong, kPot, 0, {500, 50, 70, 50, 0.015, 190, 240, 340, 120, 300, 160, 17, 32, 86, 14, 30}},
        {kAcross, kPot, 105, {30000, 3000, 3910, 50, 0.011, 1390, 1430, 1500, 900, 1400, 1030, 40, 59, 263, 38, 2787}},
        // The all-direction table is printed whole.
        {kFree, kPot, 0, {500, 50, 10, 0.015, 180, 250, 310, 190, 270, 150, 17, 22, 70, 14, 20}},
        {kFree, kPot, 1, {750, 50, 10, 0.013, 220, 280, 340, 220, 300, 170, 17, 22, 75, 14, 28}},
        {kFree, kPot, 2, {1000, 50, 10, 0.01, 260, 320, 370, 250, 330, 200, 20, 27, 85, 14, 42}},
        {kFree, kPot, 3, {1300, 50, 10, 0.017, 290, 340, 390, 270, 350, 210, 20, 27, 85, 14, 49}},
        {kFree, kPot, 4, {1600, 50, 10, 0.014, 320, 370, 420, 300, 380, 240, 20, 27, 89, 14, 60}},
        {kFree, kPot, 5, {2000, 50, 10, 0.011, 360, 400, 470, 330, 430, 260, 20, 32, 99, 14, 84}},
        {kFree, kPot, 6, {2500, 50, 10, 0.01, 400, 440, 510, 370, 470, 300, 20, 32, 103, 14, 106}},
        {kFree, kPot, 7, {3000, 50, 10, 0.013, 440, 470, 550, 400, 510, 320, 20, 32, 107, 14, 129}},
        {kFree, kPot, 8, {3500, 50, 10, 0.012, 480, 500, 590, 440, 550, 350, 20, 32, 112, 14, 155}},
        {kFree, kPot, 9, {4000, 50, 10, 0.011, 510, 540, 620, 470, 580, 360, 20, 37, 117, 14, 188}},
        {kFree, kPot, 10, {4500, 50, 10, 0.014, 540, 560, 650, 500, 610, 380, 20, 37, 122, 14, 212}},
        {kFree, kPot, 11, {5000, 50, 10, 0.013, 570, 590, 680, 530, 640, 410, 20, 37, 126, 14, 244}},
        {kFree, kPot, 12, {5500, 50, 10, 0.012, 600, 620, 710, 560, 670, 430, 20, 37, 136, 14, 284}},
        {kFree, kPot, 13, {6000, 50, 10, 0.011, 620, 640, 730, 580, 690, 450, 20, 37, 136, 14, 302}},
        {kFree, kPot, 14, {7000, 50, 10, 0.01, 670, 680, 780, 620, 730, 480, 25, 42, 146, 18, 379}},
        {kFree, kPot, 15, {8000, 50, 10, 0.012, 720, 730, 830, 670, 780, 520, 25, 42, 155, 18, 460}},
        {kFree, kPot, 16, {9000, 50, 10, 0.011, 760, 770, 870, 710, 820, 560, 25, 42, 159, 18, 520}},
        {kFree, kPot, 17, {10000, 50, 10, 0.01, 800, 800, 910, 740, 850, 600, 25, 42, 160, 22, 572}},
        {kFree, kPot, 18, {12000, 50, 10, 0.011, 880, 880, 990, 820, 930, 670, 25, 47, 174, 22, 752}},
        {kFree, kPot, 19, {14000, 50, 10, 0.01, 950, 950, 1060, 890, 1000, 690, 25, 47, 183, 22, 914}},
        {kFree, kPot, 20, {16000, 50, 10, 0.011, 1010, 1010, 1120, 950, 1060, 730, 25, 52, 202, 22, 1143}},
        {kFree, kPot, 21, {18000, 50, 10, 0.01, 1080, 1080, 1190, 1010, 1120, 780, 30, 52, 208, 26, 1332}},
        {kFree, kPot, 22, {20000, 50, 10, 0.011, 1130, 1130, 1240, 1060, 1170, 820, 30, 52, 211, 26, 1467}},
        {kFree, kPot, 23, {22500, 50, 10, 0.01, 1200, 1200, 1310, 1130, 1240, 860, 30, 52, 221, 26, 1725}},
        {kFree, kPot, 24, {25000, 50, 10, 0.011, 1270, 1270, 1380, 1200, 1310, 900, 30, 57, 230, 26, 2025}},
        {kFree, kPot, 25, {30000, 50, 10, 0.01, 1390, 1390, 1500, 1320, 1430, 1000, 30, 59, 252, 26, 2623}},
        {kFixed, kUnisonSoft, 0, {450, 200250, 71, 121, 4, 32, 42.2, 30.9, 67.5, 212900, 1407, 22, 48, 450, 350, 450, 350, 350, 450, 300, 350}},
        {kFixed, kUnisonSoft, 31, {1750, 300500, 164, 214, 8, 96, 104.9, 93.8, 202.6, 305000, 1407, 67, 144, 550, 600, 550, 600, 600, 550, 410, 610}},
        {kFixed, kUnisonSoft, 103, {10000, 900900, 285, 335, 10, 200, 524.7, 508.7, 1090, 1511300, 3633, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFixed, kUnisonStiff, 0, {450, 200250, 71, 121, 4, 32, 42.2, 39.5, 86.3, 265900, 1797, 22, 48, 450, 350, 450, 350, 350, 450, 300, 350}},
        {kFixed, kUnisonStiff, 103, {10000, 900900, 285, 335, 10, 200, 524.7, 650, 1392.8, 1831600, 4643, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFixed, kAashto, 0, {500, 210300, 104, 154, 7, 56, 42.2, 34, 102, 340600, 1214, 28, 84, 460, 400, 460, 400, 400, 460, 310, 400}},
        {kFixed, kAashto, 60, {3000, 540600, 230, 280, 9, 144, 189.3, 174.6, 524.3, 1098200, 2422, 72, 216, 830, 700, 830, 700, 700, 830, 690, 750}},
        {kFixed, kBuheungSoft, 0, {450, 200250, 41, 117, 3, 24, 0.9, 31.5, 67.5, 283800, 1876, 16.8, 36, 450, 350, 450, 350, 350, 450, 300, 350}},
        {kFixed, kBuheungSoft, 111, {10000, 900900, 260, 336, 10, 200, 0.9, 510.4, 1093.8, 1657700, 3646, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFixed, kBuheungStiff, 0, {450, 200250, 41, 117, 3, 24, 1.15, 40.3, 86.3, 354600, 2397, 16.8, 36, 450, 350, 450, 350, 350, 450, 300, 350}},
        {kFixed, kBuheungStiff, 111, {10000, 900900, 260, 336, 10, 200, 1.15, 652.2, 1397.6, 1999400, 4659, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFixed, kNrbSoft, 0, {80, 49, 125, 2, 16, 11.2, 24, 9.5, 20.3, 27400, 844, 200, 350, 250, 200, 350, 250, 250, 200, 350, 200, 350, 250}},
        {kFixed, kNrbSoft, 131, {10000, 285, 361, 10, 200, 140, 300, 510.4, 1093.8, 1657600, 3646, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 1000, 1150, 1000, 1150, 1000}},
        {kFixed, kNrbStiff, 0, {80, 49, 125, 2, 16, 11.2, 24, 12.1, 25.9, 34900, 1078, 200, 350, 250, 200, 350, 250, 250, 200, 350, 200, 350, 250}},
        {kFixed, kNrbStiff, 131, {10000, 285, 361, 10, 200, 140, 300, 652.2, 1397.6, 1999200, 4659, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 1000, 1150, 1000, 1150, 1000}},
        {kFixed, kMacrodSoft, 0, {80, 100150, 30, 106, 2, 16, 1, 10, 20, 27432, 844, 11, 24, 350, 250, 350, 250, 250, 350, 200, 250, 4}},
        {kFixed, kMacrodStiff, 0, {80, 100150, 30, 106, 2, 16, 1, 12, 26, 34847, 1078, 11, 24, 350, 250, 350, 250, 250, 350, 200, 250, 4}},
        {kFixed, kMacrodSoft, 53, {1750, 300500, 153, 229, 9, 108, 1, 95, 203, 270916, 1250, 76, 162, 550, 600, 550, 600, 600, 550, 400, 600, 9}},
        {kFixed, kMacrodStiff, 53, {1750, 300500, 153, 229, 9, 108, 1, 121, 259, 336000, 1597, 76, 162, 550, 600, 550, 600, 600, 550, 400, 600, 9}},
        {kFixed, kMacrodSoft, 131, {10000, 900900, 235, 311, 9, 180, 1, 510, 1094, 1841273, 4050, 126, 270, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        {kFixed, kMacrodStiff, 131, {10000, 900900, 235, 311, 9, 180, 1, 652, 1397, 2220733, 5175, 126, 270, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        {kFixed, kErbSoft, 0, {80, 34, 102, 2, 16, 9.5, 20.3, 27400, 844, 11.2, 24, 300, 250, 300, 250, 250, 300, 200, 250}},
        {kFixed, kErbStiff, 0, {80, 34, 102, 2, 16, 12.1, 25.9, 34900, 1078, 11.2, 24, 300, 250, 300, 250, 250, 300, 200, 250}},
        {kFixed, kErbSoft, 131, {10000, 265, 333, 10, 200, 510.4, 1093.8, 1657600, 3646, 140, 300, 1100, 1000, 1100, 1000, 1000, 1100, 1000, 1000}},
        {kFixed, kErbStiff, 131, {10000, 265, 333, 10, 200, 652.2, 1397.6, 1999200, 4659, 140, 300, 1100, 1000, 1100, 1000, 1000, 1100, 1000, 1000}},
        {kFixed, kMacrodSoft, 132, {10000, 900900, 260, 336, 10, 200, 1, 510, 1094, 1657146, 3645, 140, 300, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        {kAlong, kMacrodStiff, 132, {10000, 900900, 260, 336, 10, 200, 1, 652, 1397, 1998660, 4658, 140, 300, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        // clang-format on
    };
    for (const auto& [kind, position, row, values] : cases) {
        const CMatrixStr table = Table(kind, position);
        // Stops before the loop if the widths differ, since the loop indexes values by the table's
        // columns. It also catches an expected row with a number too few or too many.
        ASSERT_EQ(table.GetCols(), std::ssize(values));
        for (long column = 0; column < table.GetCols(); ++column) {
            // Exact comparison works because the expected value has gone through six-digit text as
            // well; without AsInACell the seven-digit stiffnesses that do not end in 0 would fail.
            EXPECT_EQ(table.GetTextMatrixDouble(row, column), AsInACell(values[column]))
                << "position " << position << ", row " << row << ", column " << column;
        }
    }
}

// Least and most are taken column by column and do not form a row. The strongest fixed pot carries
// 30000 with a horizontal force of 3000, but the largest force in its column is 5000, from another
// row.
TEST(SizeTables, SpanTheMakersRangeInEveryColumn) {
    // The rubber bearings are checked for kFree, whose tables reach further than the fixed ones:
    // Buheung's soft table starts at a Kh of 1876 in its fixed row 0, while the least here is 938,
    // and its largest Kv is 4144300 against 1657700 in the last fixed row listed above.
    const struct {
        long kind, position;
        Values least, most;
    } cases[] = {
        // clang-format off
        {kFixed, kPot,
         {500, 50, 70, 0.01, 190, 160, 160, 17, 15, 59, 14, 12},
         {30000, 5000, 6500, 0.02, 1390, 1040, 1030, 65, 69, 245, 66, 2347}},
        {kAlong, kPot,
         {500, 50, 70, 50, 0.01, 190, 240, 340, 120, 300, 160, 17, 32, 86, 14, 30},
         {30000, 5000, 6500, 50, 0.02, 1390, 1430, 1500, 920, 1430, 1030, 65, 114, 304, 66, 2787}},
        {kFree, kUnisonSoft,
         {450, 200250, 71, 121, 3, 32, 42.2, 30.9, 67.5, 141900, 938, 22, 48, 450, 350, 450, 350, 350, 450, 300, 350},
         {10000, 900900, 285, 335, 10, 200, 524.7, 508.7, 1090, 3778300, 9083, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFree, kUnisonStiff,
         {450, 200250, 71, 121, 3, 32, 42.2, 39.5, 86.3, 177300, 1198, 22, 48, 450, 350, 450, 350, 350, 450, 300, 350},
         {10000, 900900, 285, 335, 10, 200, 524.7, 650, 1392.8, 4578900, 11606, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFree, kAashto,
         {500, 210300, 100, 150, 3, 48, 42.2, 34, 102, 170300, 598, 24, 72, 460, 400, 460, 400, 400, 460, 310, 400},
         {3000, 540600, 230, 280, 14, 144, 189.3, 174.6, 524.3, 3294500, 7277, 72, 216, 830, 700, 830, 700, 700, 830, 690, 750}},
        {kFree, kBuheungSoft,
         {450, 200250, 41, 117, 3, 24, 0.9, 31.5, 67.5, 141900, 938, 16.8, 36, 450, 350, 450, 350, 350, 450, 300, 350},
         {10000, 900900, 260, 336, 10, 200, 0.9, 510.4, 1093.8, 4144300, 9115, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFree, kBuheungStiff,
         {450, 200250, 41, 117, 3, 24, 1.15, 40.3, 86.3, 177300, 1198, 16.8, 36, 450, 350, 450, 350, 350, 450, 300, 350},
         {10000, 900900, 260, 336, 10, 200, 1.15, 652.2, 1397.6, 4998400, 11647, 140, 300, 1270, 1100, 1270, 1100, 1100, 1270, 1100, 1100}},
        {kFree, kMacrodSoft,
         {80, 100150, 30, 106, 2, 16, 1, 10, 20, 18288, 563, 11, 24, 350, 250, 350, 250, 250, 350, 200, 250, 4},
         {10000, 900900, 260, 336, 10, 200, 1, 510, 1094, 4142865, 9113, 140, 300, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        {kFree, kMacrodStiff,
         {80, 100150, 30, 106, 2, 16, 1, 12, 26, 23232, 719, 11, 24, 350, 250, 350, 250, 250, 350, 200, 250, 4},
         {10000, 900900, 260, 336, 10, 200, 1, 652, 1397, 4996650, 11644, 140, 300, 1150, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 36}},
        {kFree, kErbSoft,
         {80, 34, 102, 2, 16, 9.5, 20.3, 18300, 563, 11.2, 24, 300, 250, 300, 250, 250, 300, 200, 250},
         {10000, 265, 333, 10, 200, 510.4, 1093.8, 4144000, 9115, 140, 300, 1100, 1000, 1100, 1000, 1000, 1100, 1000, 1000}},
        {kFree, kErbStiff,
         {80, 34, 102, 2, 16, 12.1, 25.9, 23200, 719, 11.2, 24, 300, 250, 300, 250, 250, 300, 200, 250},
         {10000, 265, 333, 10, 200, 652.2, 1397.6, 4998000, 11647, 140, 300, 1100, 1000, 1100, 1000, 1000, 1100, 1000, 1000}},
        {kFree, kNrbSoft,
         {80, 49, 125, 2, 16, 11.2, 24, 9.5, 20.3, 18300, 563, 200, 350, 250, 200, 350, 250, 250, 200, 350, 200, 350, 250},
         {10000, 285, 361, 10, 200, 140, 300, 510.4, 1093.8, 4144000, 9115, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 1000, 1150, 1000, 1150, 1000}},
        {kFree, kNrbStiff,
         {80, 49, 125, 2, 16, 11.2, 24, 12.1, 25.9, 23200, 719, 200, 350, 250, 200, 350, 250, 250, 200, 350, 200, 350, 250},
         {10000, 285, 361, 10, 200, 140, 300, 652.2, 1397.6, 4998000, 11647, 1000, 1150, 1000, 1000, 1150, 1000, 1000, 1000, 1150, 1000, 1150, 1000}},
        // clang-format on
    };
    for (const auto& [kind, position, least, most] : cases) {
        const CMatrixStr table = Table(kind, position);
        ASSERT_EQ(table.GetCols(), std::ssize(least));
        for (long column = 0; column < table.GetCols(); ++column) {
            SCOPED_TRACE(testing::Message() << "position " << position << ", column " << column);
            // minmax on a range returns copies of the two numbers, so the temporary column may go
            // at the end of the statement.
            const auto range = std::ranges::minmax(Column(table, column));
            EXPECT_EQ(range.min, AsInACell(least[column]));
            EXPECT_EQ(range.max, AsInACell(most[column]));
        }
    }
}

// A million is where a number gets its seventh digit and a cell begins to drop the last one. The
// test fixes how many rows get there and which is the first, as neither number alone would notice
// rows that trade places.
TEST(SizeTables, PassAMillionInKvWhereTheMakersDo) {
    // Rows count from 0. The large values do not form one block: in the soft Unison table they
    // begin at row 37, and rows 37 to 103 are 67 rows, of which at most 47 are large. Kv drops
    // again as layers are added to a size.
    const struct {
        long position, firstRow, rows;
    } cases[] = {
        {kUnisonSoft, 37, 47},  {kUnisonStiff, 16, 61},  {kAashto, 23, 25},
        {kBuheungSoft, 21, 52}, {kBuheungStiff, 21, 64}, {kNrbSoft, 34, 52},
        {kNrbStiff, 34, 64},
    };
    const auto isLarge = [](double kv) { return kv >= 1e6; };
    for (const auto& [position, firstRow, rows] : cases) {
        // Column 9 is Kv in the seven tables listed. In the ERB tables it is column 7, so adding
        // one of them here needs a column of its own.
        const Values kv = Column(Table(kFixed, position), 9);
        EXPECT_EQ(std::ranges::count_if(kv, isLarge), rows) << position;
        // The distance from the start is the row number; if no value were large it would equal the
        // number of rows and fail the comparison.
        EXPECT_EQ(std::ranges::find_if(kv, isLarge) - kv.begin(), firstRow) << position;
    }
}

// These cells sit where rounding decides the result, so a change to the calculation that looks
// harmless shows up here first. Columns 7 and 8 are forces, 9 is Kv and 10 is Kh.
TEST(SizeTables, FollowEachMakersOwnRounding) {
    // Rounded twice means first to one decimal and then to a whole number: 394.45 becomes 394.5
    // and then 395, where rounding once would give 394. 1113259 needs seven digits and is cut to
    // six, which gives 1113260. The 305000 that Unison prints is row 31, column 9 of its soft
    // table; the Buheung cell must stay at 304900 and not be matched to it.
    const struct {
        const char* what;
        long position, row, column;
        double value;
    } cases[] = {
        {"Unison shears around its hole", kUnisonSoft, 58, 10, 4459},
        {"Buheung has no hole", kBuheungSoft, 66, 10, 4501},
        {"Buheung keeps the rule where Unison prints 305000", kBuheungSoft, 37, 9, 304900},
        {"1437.5 goes up", kMacrodStiff, 15, 10, 1438},
        {"103.5 goes up", kMacrodStiff, 17, 8, 104},
        {"394.45 is rounded twice", kMacrodStiff, 105, 7, 395},
        {"1113259 keeps six digits", kMacrodSoft, 34, 9, 1113260},
    };
    for (const auto& [what, position, row, column, value] : cases) {
        EXPECT_EQ(Table(kFixed, position).GetTextMatrixDouble(row, column), value) << what;
    }
}

// Kh in kN/m times the normal movement in mm, divided by 1000, is a force in kN. Row 0 gives 1214
// × 28 / 1000 = 33.99, against 34 in column 7.
TEST(SizeTables, AashtoKhAgreesWithThePrintedForceOfEachSize) {
    const CMatrixStr table = Table(kFixed, kAashto);
    // The first row of each plan size, where the layers are fewest. Inserting or removing a row in
    // the table shifts the numbers that follow.
    for (const long thinnest : {0, 8, 16, 23, 30, 38, 46, 54}) {
        const auto cell = [&](long column) { return table.GetTextMatrixDouble(thinnest, column); };
        // The force is kept to one decimal, so it may be off by as much as half a tenth from the
        // product.
        EXPECT_NEAR(cell(10) * cell(11) / 1000, cell(7), 0.05) << thinnest;
    }
}

// The fixed and the guided table list the same pots row by row, so row numbers can be compared
// directly. If one table gained a row that the other lacks, the columns below would no longer be
// equal.
TEST(SizeTables, TheTwoLongPotTablesDescribeTheSamePots) {
    const CMatrixStr fixed = Table(kFixed, kPot);
    const CMatrixStr guided = Table(kAlong, kPot);
    // Pairs of a fixed and a guided column. The guided table has an extra column 3, which moves
    // the rotation from 3 to 4, and further extra columns between the dimensions, which move 7 to
    // 11 and 10 to 14.
    const std::pair<long, long> equalColumns[] = {{0, 0}, {1, 1},  {2, 2},
                                                  {3, 4}, {7, 11}, {10, 14}};
    for (const auto& [ofFixed, ofGuided] : equalColumns) {
        EXPECT_EQ(Column(fixed, ofFixed), Column(guided, ofGuided)) << ofFixed;
    }
    const Values rotations = Column(fixed, 3);
    // Rotations run from 0.01 to 0.02, and a set drops repeats, so this counts how many different
    // ones occur. A mistyped cell would most likely add a twelfth.
    EXPECT_EQ(std::set(rotations.begin(), rotations.end()).size(), 11u);

    // Counts of rows that follow a pattern, out of 106. The patterns have exceptions, so the exact
    // count is fixed instead of asking every row to comply; correcting a single cell can change
    // one of them.
    int sameA = 0, sameF = 0, usualB = 0, raisedSeismic = 0;
    for (long row = 0; row < fixed.GetRows(); ++row) {
        const auto cell = [&](long column) { return guided.GetTextMatrixDouble(row, column); };
        // Adding a comparison adds 1 where it holds. These two compare the cells as text, so 190
        // and 190.0 would count as different.
        sameA += fixed(row, 4) == guided(row, 5);
        sameF += fixed(row, 6) == guided(row, 10);
        // Row 105 follows the pattern with 1390 + 40 = 1430; row 0 does not, as 190 + 40 is 230
        // and the table has 240.
        usualB += cell(6) == cell(5) + 40;
        // The usual seismic force is 1.3 times the normal one, rounded to tens. Row 0 follows it:
        // 13 × 50 / 100 = 6.5, rounded to 7, gives 70. Row 105 counts as raised, because 3000
        // would give 3900 and the table has 3910.
        raisedSeismic += cell(2) != 10 * std::round(13 * cell(1) / 100);
    }
    // So 11 of the 106 rows differ between the tables in the first dimension, and 11 in the other.
    EXPECT_EQ(std::tuple(sameA, sameF, usualB, raisedSeismic), std::tuple(95, 95, 89, 15));
}

}  // namespace
}  // namespace underspan::test
