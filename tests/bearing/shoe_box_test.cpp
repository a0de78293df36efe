/*
 * Pins the archive format of CShoeBox and the small calculations that it makes from its own
 * fields. Items lists the stored fields in archive order with the version that brought each in;
 * Record writes bytes by that list, Loaded reads them back, and the tests compare field by field.
 * A position in the list is also the number by which tests name a field, so inserting an entry
 * shifts kReservedItem and the ranges of the partial copies. The remaining tests set fields
 * directly and check labels, live load and steel areas.
 */
#include <variant>

#include "support/archives.h"
#include "support/bearings.h"
#include "support/printers.h"

namespace underspan::test {
namespace {

// Points into a live CShoeBox, so a list from Items must not outlive its box. The pointer types
// are kept apart because the archive writes by type: 4 bytes for the whole numbers, 8 for a
// double.
struct Item {
    std::variant<long*, int*, double*> field;
    long sinceVersion;

    double Value() const {
        return std::visit([](auto* value) -> double { return *value; }, field);
    }
};

/// What an archive holds after its version, in order.
std::vector<Item> Items(CShoeBox& box) {
    // The archive has a number at this place that no field of the box keeps. All lists share this
    // one variable, so it has to stay 0; the tests skip it when they fill a box.
    static double reserved = 0;
    return {{&box.m_nIndex, 6},
            {&box.m_bFlag, 6},
            {&box.m_dShoeW, 0},
            {&box.m_dShoeL, 0},
            {&reserved, 0},
            {&box.m_dBlockA1, 0},
            {&box.m_dBlockA2, 0},
            {&box.m_dBlockC, 0},
            {&box.m_dBlockB1, 0},
            {&box.m_dBlockB2, 5},
            {&box.m_dShoeDim1, 0},
            {&box.m_dShoeDim2, 0},
            {&box.m_dShoeH, 0},
            {&box.m_dShoeDim3, 0},
            {&box.m_dShoeDim4, 0},
            {&box.m_dValidValue, 0},
            {&box.m_dVerLoad, 0},
            {&box.m_dHorLoad1, 2},
            {&box.m_dHorLoad2, 2},
            {&box.m_dDeadLoad, 0},
            {&box.m_dLiveLoad[0], 0},
            {&box.m_dLiveLoad[1], 0},
            {&box.m_dLiveLoad[2], 0},
            {&box.m_dLiveLoad[3], 11},
            {&box.m_dLiveLoad[4], 12},
            {&box.m_dLoadAuxA1, 2},
            {&box.m_dLoadAuxA2, 2},
            {&box.m_dLoadAuxB1, 14},
            {&box.m_dLoadAuxB2, 14},
            {&box.m_dTotalLoad, 4},
            {&box.m_nDirection, 0},
            {&box.m_dShoeDim5, 0},
            {&box.m_dUpperCount1, 0},
            {&box.m_dUpperAux1A, 0},
            {&box.m_dUpperAux1B, 0},
            {&box.m_dUpperEnd1A, 0},
            {&box.m_dUpperEnd1B, 0},
            {&box.m_dUpperLayer[0], 0},
            {&box.m_dUpperLayer[1], 2},
            {&box.m_dUpperLayer[2], 2},
            {&box.m_dLayerAux, 0},
            {&box.m_dLowerLayer[0], 0},
            {&box.m_dLowerLayer[1], 0},
            {&box.m_dLowerLayer[2], 0},
            {&box.m_dUpperCount2, 0},
            {&box.m_dUpperAux2, 0},
            {&box.m_dUpperEnd2A, 0},
            {&box.m_dUpperEnd2B, 0},
            {&box.m_dLowerCount1, 0},
            {&box.m_dLowerAux1A, 0},
            {&box.m_dLowerAux1B, 0},
            {&box.m_dLowerAux1C, 0},
            {&box.m_dLowerAux1D, 3},
            {&box.m_dLowerCount2, 0},
            {&box.m_dLowerAux2A, 0},
            {&box.m_dLowerAux2B, 0},
            {&box.m_dUpperDia2, 0},
            {&box.m_dUpperDia1, 0},
            {&box.m_dLowerDia2, 0},
            {&box.m_dLowerDia1, 0},
            {&box.m_nTypeIndex, 1},
            {&box.m_nJewonFlag, 9},
            {&box.m_dPedestalW, 7},
            {&box.m_dPedestalL, 7},
            {&box.m_dPedestalAux, 7},
            {&box.m_dKh, 8},
            {&box.m_dKv, 8}};
}

constexpr std::size_t kReservedItem = 4;

/// A record in which item i is 100 + i, but for the type index and the reserved 0.
Bytes Record(long version, long typeIndex = -1) {
    CShoeBox box;
    const std::vector<Item> items = Items(box);
    return Written([&](CArchive& ar) {
        ar << version;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An item newer than the version is left out altogether and the next one moves up, so
            // a version 0 record goes straight from the version to m_dShoeW.
            if (version < items[i].sinceVersion) continue;
            const auto write = [&]<class T>(T* field) {
                // Distinct numbers reveal fields read in the wrong order: m_dShoeW is 102,
                // m_dShoeL 103. The type index is picked out by address, since 100 + 60 = 160
                // would be no entry of the type list.
                const bool isType = static_cast<void*>(field) == &box.m_nTypeIndex;
                ar << (isType ? T(typeIndex) : i == kReservedItem ? T(0) : T(100 + i));
            };
            std::visit(write, items[i].field);
        }
    });
}

CShoeBox Loaded(const Bytes& bytes) {
    CShoeBox box;
    Load(box, bytes);
    return box;
}

TEST(ShoeBoxArchive, LoadsEveryVersionAndKeepsWhatItLacks) {
    for (long version = 0; version <= 15; ++version) {
        CShoeBox expected;
        const std::vector<Item> items = Items(expected);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Items that the version lacks keep the value of a new box, which is what loading must
            // leave in them.
            if (version < items[i].sinceVersion || i == kReservedItem) continue;
            std::visit([&](auto* field) { *field = 100 + i; }, items[i].field);
        }
        expected.m_nTypeIndex = -1;
        // Version 12 does store a fifth live load, here 124, but loading replaces it with the
        // second one, 121.
        if (version == 12) expected.m_dLiveLoad[4] = expected.m_dLiveLoad[1];
        // Before version 7 the pedestal is derived from the shoe, 102 + 100 = 202 by 103 + 100 =
        // 203. This has to follow the loop, which sets the shoe's sides.
        if (version < 7) expected.m_dPedestalW = expected.m_dShoeW + 100;
        if (version < 7) expected.m_dPedestalL = expected.m_dShoeL + 100;

        CShoeBox loaded = Loaded(Record(version));
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(Items(loaded)[i].Value(), items[i].Value())
                << "version " << version << ", item " << i;
        }
    }
}

TEST(ShoeBoxArchive, MovesOldTypeIndicesToTodaysList) {
    // Indices stored before version 15 move up by 8, as 0 to 8 and 9 to 17. In version 9, 4 and 7
    // move a further 4, to 16 and 19, and 8 moves a further 8, to 24.
    const struct {
        long version, stored, loaded;
    } cases[] = {{1, 3, 11},  {9, 4, 16}, {9, 7, 19}, {9, 8, 24},
                 {10, 9, 17}, {14, 0, 8}, {15, 5, 5}};
    for (const auto& [version, stored, loaded] : cases) {
        EXPECT_EQ(Loaded(Record(version, stored)).m_nTypeIndex, loaded) << version;
    }

    // A box that already has an index must not have it moved by a record that holds none: 5 stays
    // 5 and does not become 13.
    CShoeBox used;
    used.m_nTypeIndex = 5;
    Load(used, Record(0));
    EXPECT_EQ(used.m_nTypeIndex, 5) << "version 0 holds no index";
}

TEST(ShoeBoxArchive, ACopyStoresTheSame520Bytes) {
    // The size is 4 bytes of version, 5 whole numbers of 4 bytes and 62 doubles of 8: 4 + 20 + 496
    // = 520.
    const Bytes bytes = Record(15, 70);
    ASSERT_EQ(bytes.size(), 520u);
    CShoeBox box = Loaded(bytes);
    box.m_dWork = 7;
    EXPECT_EQ(Stored(box), bytes);

    CShoeBox copy;
    copy = box;
    EXPECT_EQ(copy.m_dWork, 7);
    // Assignment does not carry the flag over: the source holds 101, the copy TRUE. It is set by
    // hand below, or the bytes would differ. m_dWork is copied but not stored.
    EXPECT_EQ(copy.m_bFlag, TRUE);
    copy.m_bFlag = box.m_bFlag;
    EXPECT_EQ(Stored(copy), bytes);

    CShoeBox fresh;
    box.Empty();
    EXPECT_EQ(Stored(box), Stored(fresh));
    ExpectTruncationsRaise<CShoeBox>(bytes, 13);
}

TEST(ShoeBox, PartialCopiesTakeTheirOwnGroupOnly) {
    using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
    // The ranges are inclusive positions in Items. The first copy takes the dimensions, the
    // direction and the catalogue data but leaves the loads, 15 to 29; the second takes the
    // reinforcement.
    const struct {
        void (CShoeBox::*copy)(const CShoeBox*);
        Ranges items;
    } cases[] = {
        {&CShoeBox::MakeSameJewon, {{2, 14}, {30, 31}, {60, 66}}},
        {&CShoeBox::MakeSameRebar, {{32, 59}}},
    };
    CShoeBox source = Loaded(Record(15, 70));
    CShoeBox fresh;
    for (const auto& [copy, ranges] : cases) {
        // Copying from null comes first and must leave the target fit for the real copy.
        CShoeBox target;
        (target.*copy)(nullptr);
        (target.*copy)(&source);
        const std::vector<Item> items = Items(target);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool copied = std::ranges::any_of(
                ranges, [&](auto range) { return i >= range.first && i <= range.second; });
            EXPECT_EQ(items[i].Value(), Items(copied ? source : fresh)[i].Value()) << "item " << i;
        }
    }
}

TEST(ShoeBox, LabelsItsLoadAndMovement) {
    EXPECT_EQ(Bearing(kFixed, 300).GetStringDirection(FALSE), "300 tonf 고정단"_kr);
    EXPECT_EQ(Bearing(kAcross, 12.5).GetStringDirection(TRUE), "125 kN 직각방향"_kr);
    EXPECT_EQ(Bearing(4, 300).GetStringDirection(FALSE), "");

    CShoeBox pier = Bearing(-1, 250);
    EXPECT_EQ(pier.GetStringDirection(FALSE), "");
    pier.SetDataInitForPier();
    EXPECT_EQ(pier.GetStringDirection(FALSE), "250 tonf 양방향"_kr);
    EXPECT_TRUE(pier.IsShoeBlock());
    pier.m_dBlockA2 = -650;
    EXPECT_FALSE(pier.IsShoeBlock());
}

// The total less the dead load is 100 - 40 = 60. It wins over a live load of 50 and loses to one
// of 70.
TEST(ShoeBox, TheLargestLiveLoadMayBeTheTotalLessTheDead) {
    CShoeBox box;
    box.m_dTotalLoad = 100;
    box.m_dDeadLoad = 40;
    box.m_dLiveLoad[4] = 50;
    EXPECT_EQ(box.GetMaxLiveLoad(), 60);
    box.m_dLiveLoad[4] = 70;
    EXPECT_EQ(box.GetMaxLiveLoad(), 70);
}

TEST(ShoeBox, CountsThePedestalsSteel) {
    // Areas of one bar in cm².
    constexpr double kD13 = 1.267, kD16 = 1.986, kD19 = 2.865;
    CShoeBox box;
    box.m_dUpperCount1 = 4.9;
    box.m_dUpperDia1 = 13;
    box.m_dUpperCount2 = 4;
    box.m_dUpperEnd2B = 75;
    box.m_dUpperDia2 = 16;
    box.m_dUpperLayer[0] = box.m_dUpperLayer[2] = 100;
    box.m_dLowerCount1 = 2;
    box.m_dLowerDia1 = 19;
    box.m_dLowerDia2 = 17;
    box.m_dLowerLayer[1] = box.m_dLowerLayer[2] = 100;

    // The count is cut to a whole number and one bar added, so 4.9 gives 5. Two of the three upper
    // layers are set, hence 2 × 5 bars.
    EXPECT_DOUBLE_EQ(box.GetUpperUseAs(nullptr, 0, FALSE), 2 * 5 * kD13);
    EXPECT_DOUBLE_EQ(box.GetUpperUseAs(nullptr, 0, TRUE), (2 * 5 + 5) * kD13);
    // A count of 4 gives 5 bars, and the end distance m_dUpperEnd2B adds a sixth.
    EXPECT_DOUBLE_EQ(box.GetUpperUseAs(nullptr, 1, TRUE), 2 * (6 + 6) * kD16);
    // A count of 2 gives 3 bars, and the two lower layer distances that are set make 3 layers.
    EXPECT_DOUBLE_EQ(box.GetLowerUseAs(nullptr, 0), 3 * 3 * kD19);
    EXPECT_EQ(box.GetLowerUseAs(nullptr, 1), 0) << "there is no D17";
    box.m_dLowerDia2 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(box.GetLowerUseAs(nullptr, 1), 0) << "a diameter of no number is no D10";
}

}  // namespace
}  // namespace underspan::test
