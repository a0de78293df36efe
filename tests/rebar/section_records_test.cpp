/*
 * Loads hand-written archives into the rebar records and checks the fields, copies, comparisons
 * and stored sizes that come out. Archives written value by value pin the field order and widths,
 * and a version number decides which optional values are present. Storing a record again and
 * comparing bytes or sizes ties the writing side to the same layout. Shortened archives are passed
 * to a helper that expects loading to raise.
 */
#include "underspan/rebar/section_records.h"

#include <type_traits>

#include "support/archives.h"
#include "underspan/rebar/place_by_block.h"
#include "underspan/rebar/shear_detail.h"

using namespace underspan;
using namespace underspan::test;

namespace {

/// Hosts call both comparisons of a record as members that answer BOOL.
template <class Record>
constexpr bool kComparesWithBool =
    std::is_same_v<decltype(std::declval<const Record&>() == std::declval<const Record&>()), BOOL>&&
        std::is_same_v<decltype(std::declval<const Record&>() != std::declval<const Record&>()),
                       BOOL>;
static_assert(kComparesWithBool<CGirderSectionRebar> && kComparesWithBool<CSetRebarDan> &&
              kComparesWithBool<CPlaceRebarByBlock> && kComparesWithBool<CRebarShearDetail>);

// Mostly rising values let a loaded field tell which place it was read from. The literal's type
// sets the width, so 8 and 8.0 are not interchangeable here.
Bytes GirderArchive(long version) {
    return Written([version](CArchive& ar) {
        ar << version;
        if (version > 2) ar << TRUE;
        ar << 1.0 << 2.0 << 3.0 << 4.0 << 5.0 << 6.0 << 7.0 << 8 << 9.0;
        for (int i = 0; i < 10; ++i) ar << CDPoint(i, -i);
        if (version > 0) ar << 10 << CDPoint(11, 12) << 13.0 << 14.0 << 15.0;
        for (int item = 0; item < 6; ++item) ar << 0.5 << item << 1.5 << 2.5 << 3.5;
        ar << 16.0 << 17 << 18.0 << 19.0 << 20.0 << 21.0 << 22 << 23.0 << 24.0 << 25.0;
        if (version > 1) ar << 26.0;
    });
}

TEST(GirderSection, LoadsEveryVersion) {
    for (long version = 0; version <= 3; ++version) {
        SCOPED_TRACE(version);
        CGirderSectionRebar section;
        Load(section, GirderArchive(version));
        EXPECT_EQ(section.m_nVersion, version);
        EXPECT_EQ(section.m_bFlag, version > 2);
        EXPECT_EQ(section.m_dValueB[1], 4);
        EXPECT_EQ(section.m_dValue5, version > 0 ? 15 : 0);
        // The six items run down the columns of a table of two rows: item = 2 * column + row, so
        // item 4 lands in [0][2].
        EXPECT_EQ(section.m_nBlock[1][0], 1);
        EXPECT_EQ(section.m_nBlock[0][2], 4);
        EXPECT_EQ(section.m_dValue13, 25);
        // Archives older than version 2 end before this value, so the record keeps its 200.
        EXPECT_EQ(section.m_dValue14, version > 1 ? 26 : 200);
    }
    ExpectTruncationsRaise<CGirderSectionRebar>(GirderArchive(3), 7);
}

TEST(GirderSection, CopiesAndComparesAllButTheVersion) {
    CGirderSectionRebar source, copy;
    // A fresh record is as long as the version 3 layout: 4 + 4 + 68 + 160 + 44 + 216 + 72 + 8 =
    // 576 bytes.
    EXPECT_EQ(Stored(source).size(), 576u);
    Load(source, GirderArchive(3));
    copy = source;
    // Assignment leaves the version at 0, equality ignores it, and storing still writes version 3.
    EXPECT_EQ(copy.m_nVersion, 0);
    EXPECT_TRUE(copy == source);
    EXPECT_EQ(Stored(copy), GirderArchive(3));
    copy.m_nBlock[1][2] = 99;
    EXPECT_TRUE(copy != source);

    CDPointArray points{{1, 2}, {3, 4}};
    ReadAll(Written([](CArchive& ar) { ar << 1 << CDPoint(5, 6); }), [&](CArchive& ar) {
        // The null call must consume nothing, because the next one still needs the count and the
        // point. That one replaces the two old points instead of appending.
        source.SerializePointArray(ar, nullptr);
        source.SerializePointArray(ar, &points);
    });
    EXPECT_TRUE(points == CDPointArray({CDPoint(5, 6)}));
}

TEST(LayerSettings, VersionZeroLacksTheLastValue) {
    CSetRebarDan settings, loaded;
    settings.m_dValue = 700;
    settings.m_dTable[3][2] = 1;
    EXPECT_EQ(Stored(settings).size(), 112u);
    Load(loaded, Stored(settings));
    EXPECT_TRUE(loaded == settings);
    Load(loaded, Written([](CArchive& ar) {
             ar << 0 << 2;
             for (double entry = 0; entry < 12; ++entry) ar << entry;
         }));
    // Entries fill the table row by row, three to a row, so entry 3 opens row 1.
    EXPECT_EQ(loaded.m_dTable[1][0], 3);
    // The version 0 archive stops after the twelve entries, so the 700 from the first load has to
    // survive.
    EXPECT_EQ(loaded.m_dValue, 700);
    settings.Init();
    EXPECT_TRUE(settings == CSetRebarDan());
    EXPECT_FALSE(settings != CSetRebarDan());
    EXPECT_EQ(settings.m_nVersion, 1);
    ExpectTruncationsRaise<CSetRebarDan>(Stored(loaded));
}

TEST(JointSettings, TheFirstValueIsStoredButNotCopied) {
    CSetRebarJoint settings, copy;
    Load(settings, Written([](CArchive& ar) { ar << 7 << TRUE << 9; }));
    copy = settings;
    EXPECT_EQ(settings.m_nValue1, 7);
    EXPECT_EQ(Stored(copy), Written([](CArchive& ar) { ar << 0 << TRUE << 9; }));
    ExpectTruncationsRaise<CSetRebarJoint>(Stored(settings));
}

}  // namespace
