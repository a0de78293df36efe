/*
 * Exercises a list of bar blocks, each a count x at a spacing y, by searching, evening out,
 * cutting and loading it. RowOf builds each record, and the tests then compare the blocks, their
 * values and m_nCountBlock after an operation. The count says how many blocks are in use, and a
 * value belongs to the block at its index, so merging two blocks must also drop one value.
 */
#include "underspan/rebar/place_by_block.h"

#include <random>

#include "support/archives.h"
#include "support/shapes.h"

using namespace underspan;
using namespace underspan::test;

namespace {

using Blocks = std::vector<CDPoint>;

/// Each block has its index as its value.
CPlaceRebarByBlock RowOf(const Blocks& blocks) {
    CPlaceRebarByBlock row;
    row.m_xyArrBlock.AddAll(blocks);
    row.m_nCountBlock = row.m_xyArrBlock.GetSize();
    for (long i = 0; i < row.m_nCountBlock; ++i) row.m_dArrValue.Add(i);
    return row;
}

TEST(BlockPlacement, TheFirstFullestBlockGivesTheSpacing) {
    // The second and third blocks tie at 5 bars, so the earlier one decides and gives 125. With
    // the count cut to 1 below, the 150 of the first block wins although all three are still in
    // the array.
    CPlaceRebarByBlock row = RowOf({{3, 150}, {5, 125}, {5, 100}});
    EXPECT_EQ(row.GetCTC(), 125);
    row.m_nCountBlock = 1;
    EXPECT_EQ(row.GetCTC(), 150);
    row.InitData();
    EXPECT_EQ(row.GetCTC(), 0);
}

TEST(BlockPlacement, EvensOutShortSingleSpacings) {
    // In the first case 80 borrows a 120, giving two spacings of (80 + 120) / 2 = 100 and leaving
    // two of 120. Two singles of 80 and 60 become two of 70 under the later value. 75 and 150 stay
    // because their mean 112.5 is not whole, but 75.5 and 150 may become 112.75 as a fraction was
    // there already.
    const struct {
        const char* what;
        Blocks before, after;
        CDoubleArray values;
    } cases[] = {
        {"borrows a spacing", {{1, 80}, {3, 120}}, {{2, 100}, {2, 120}}, {0, 1}},
        {"joins a single", {{1, 80}, {1, 60}, {3, 150}}, {{2, 70}, {3, 150}}, {1, 2}},
        {"nothing ahead", {{4, 150}, {1, 80}}, {{4, 150}, {1, 80}}, {0, 1}},
        {"forward, back, forward",
         {{1, 80}, {3, 120}, {1, 140}, {1, 60}, {1, 40}, {2, 200}},
         {{2, 100}, {2, 120}, {2, 100}, {2, 120}, {1, 200}},
         {0, 1, 2, 4, 5}},
        {"would be fractional", {{1, 75}, {1, 150}}, {{1, 75}, {1, 150}}, {0, 1}},
        {"fractional already", {{1, 75.5}, {1, 150}}, {{2, 112.75}}, {1}},
        {"neighbour without bars", {{1, 80}, {0, 0}}, {{1, 80}, {0, 0}}, {0, 1}},
    };
    for (const auto& [what, before, after, values] : cases) {
        SCOPED_TRACE(what);
        CPlaceRebarByBlock row = RowOf(before);
        // A limit of -1 does not switch the step off: singles such as 80 are still evened out.
        row.ModifyPlaceRebarByMinLimits(-1);
        EXPECT_TRUE(AllNear(row.m_xyArrBlock, after));
        EXPECT_EQ(row.m_dArrValue, values);
    }

    CPlaceRebarByBlock row = RowOf({{1, 80}, {3, 120}});
    // The second block is now out of use, so 80 has no neighbour to borrow from and stays.
    row.m_nCountBlock = 1;
    row.ModifyPlaceRebarByMinLimits(100);
    EXPECT_EQ(row, RowOf({{1, 80}}));
}

TEST(BlockPlacement, EveningOutKeepsLengthBarsAndOneValueToABlock) {
    const auto barsAndLength = [](const CPlaceRebarByBlock& row) {
        CDPoint sum;
        for (const CDPoint& block : row.m_xyArrBlock) sum += {block.x, block.x * block.y};
        return sum;
    };
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        Blocks blocks(random() % 9);
        // Counts of 0 to 2 and spacings of 0 to 175 make empty blocks, zero spacings and single
        // bars frequent.
        for (CDPoint& block : blocks) block = CDPoint(random() % 3, 5 * (random() % 36));
        CPlaceRebarByBlock row = RowOf(blocks);
        row.ModifyPlaceRebarByMinLimits(100);
        ASSERT_TRUE(Near(barsAndLength(row), barsAndLength(RowOf(blocks)))) << round;
        ASSERT_EQ(row.m_xyArrBlock.GetSize(), row.m_nCountBlock);
        ASSERT_EQ(row.m_dArrValue.GetSize(), row.m_nCountBlock);
    }
}

TEST(BlockPlacement, RemovesBarsOutsideARangeAndEmptyBlocks) {
    CPlaceRebarByBlock row = RowOf({{3, 100}, {2, 100}, {4, 50}});
    // The bars stand at 100, 200, 300, 400, 500, 550, 600, 650 and 700. Those from 200 to 550
    // remain, the first as one spacing of 200 from the start. The limits may come larger first.
    row.RemoveBlockByRange(550, 200);
    EXPECT_TRUE(AllNear(row.m_xyArrBlock, {{1, 200}, {3, 100}, {1, 50}}));
    row.RemoveBlockByRange(10, 20);
    EXPECT_EQ(row.m_nCountBlock, 0);
    EXPECT_EQ(row.m_dArrValue.GetSize(), 3);

    row = RowOf({{0, 100}, {4, 200}, {2, 0}});
    // The count is deliberately larger than the array; it must come back as the number of blocks
    // that are left.
    row.m_nCountBlock = 5;
    row.RemoveZeroCount();
    EXPECT_TRUE(AllNear(row.m_xyArrBlock, {{4, 200}}));
    EXPECT_EQ(row.m_dArrValue, CDoubleArray{1});
    EXPECT_EQ(row.m_nCountBlock, 1);
}

TEST(BlockPlacement, LoadsEveryVersionIntoAFilledRecord) {
    for (long version = 0; version <= 2; ++version) {
        const Bytes bytes = Written([&](CArchive& ar) {
            ar << version << 13.0;
            if (version > 1) ar << 125.0;
            ar << 1 << 1 << CDPoint(4, 150);
            if (version > 0) ar << 1 << 9.0;
        });
        // The record starts with two blocks, so a load that appended to them would show. Version 0
        // has no values and leaves the two old ones in place.
        CPlaceRebarByBlock row = RowOf({{1, 80}, {3, 120}}), expected = RowOf({{4, 150}});
        expected.m_dDia = 13;
        expected.m_dCTC = version > 1 ? 125 : 200;
        expected.m_dArrValue = version > 0 ? CDoubleArray{9} : row.m_dArrValue;
        Load(row, bytes);
        EXPECT_EQ(row, expected);
        // Equality holds for all three versions, so it does not cover m_nVersion, which needs its
        // own check. Storing writes the layout of version 2, whatever was loaded.
        EXPECT_EQ(row.m_nVersion, version);
        EXPECT_EQ(Stored(row) == bytes, version == 2);
        ExpectTruncationsRaise<CPlaceRebarByBlock>(bytes);
    }
}

}  // namespace
