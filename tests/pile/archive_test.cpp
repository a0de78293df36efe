/*
 * Checks that pile, boring and cage records load from archives of each version and are stored in
 * the last one. A describe function lists a record's fields in archive order as a Layout, which
 * can fill them, write them as a given version and read them back for comparison.
 * ExpectEveryVersionLoads runs that cycle for a whole record. Layouts point into the record they
 * describe, so it has to stay alive and unchanged in shape while they are used. Other tests write
 * old archives by hand where loading converts values, and check that copies share nothing with
 * their source.
 */
#include <variant>

#include "pile/readings.h"
#include "support/archives.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan::test {
namespace {

/// The numbers of an archive in order, each with the first version that holds it.
class Layout {
public:
    struct Item {
        long since;
        /// A field, or a number that stands for none: a count or a nested version.
        std::variant<double*, long*, int*, long> place;
    };

    // The comma fold adds the fields from left to right, which is their order in the archive.
    // Returning the layout lets one chain go on with another version.
    Layout& operator()(long since, auto&&... fields) {
        (Add(since, fields), ...);
        return *this;
    }

    /// Gives every field a value of its own.
    void Number() {
        // Each item gets its own number from 101 up, so two fields that are swapped on loading
        // cannot pass as equal.
        int next = 100;
        for (const Item& item : items) {
            std::visit([&](auto place) { Set(place, ++next); }, item.place);
        }
    }

    Bytes Archive(long version) const {
        return Written([&](CArchive& ar) {
            ar << version;
            for (const Item& item : items) {
                // The value is written in the field's own type, so that type decides how many
                // bytes it takes.
                if (item.since <= version) std::visit([&](auto at) { ar << Get(at); }, item.place);
            }
        });
    }

    // Converts each kind to double, so that items of two layouts can be compared by index without
    // knowing their types.
    double ValueAt(std::size_t i) const {
        return std::visit([](auto place) -> double { return Get(place); }, items[i].place);
    }

    std::vector<Item> items;

private:
    static long Get(long number) { return number; }
    template <class T>
    static T Get(T* field) {
        return *field;
    }
    // Counts and nested versions keep their value, since a changed one would make the archive
    // unreadable.
    static void Set(long, int) {}
    static void Set(auto* field, int value) { *field = value; }

    // Constants such as kNone are const and end up here, stored by value. A record's own long is
    // not const, so it prefers the template below and is stored as a pointer.
    void Add(long since, const long& number) { items.push_back({since, number}); }
    template <class T>
    void Add(long since, T& field) requires(!std::is_const_v<T>) {
        if constexpr (std::is_arithmetic_v<T>) {
            items.push_back({since, &field});
        } else {
            // Arrays and spans are taken apart down to single numbers, so a two-dimensional array
            // goes in row by row. An array that is archived in another order has to be listed
            // element by element.
            for (auto& element : field) Add(since, element);
        }
    }
};

constexpr long kNone = 0;

template <class Array>
auto Slice(Array& values, int first, int last) {
    // Both ends are included: Slice(values, 0, 5) covers six elements.
    return std::span(values).subspan(first, last - first + 1);
}

/// Builds every version by hand. Each field must load where the version holds it and keep its
/// default elsewhere, and the last version must be what a copy of the record stores.
template <class Record>
void ExpectEveryVersionLoads(long current, auto describe) {
    Record source, blank;
    Layout stored = describe(source);
    const Layout defaults = describe(blank);
    // Writes through the layout's pointers, so it is source itself that receives the numbers.
    stored.Number();
    for (long version = 0; version <= current; ++version) {
        // A fresh record for each version, or a field that this version lacks would show the value
        // of the last load instead of its default.
        Record record;
        Load(record, stored.Archive(version));
        const Layout loaded = describe(record);
        for (std::size_t i = 0; i < stored.items.size(); ++i) {
            // A field held from version 6 on must be the default in version 5 and the stored
            // number in version 6.
            const Layout& expected = stored.items[i].since <= version ? stored : defaults;
            ASSERT_EQ(loaded.ValueAt(i), expected.ValueAt(i))
                << "version " << version << ", item " << i;
        }
    }
    // Storing a copy rather than source also shows that the copy constructor takes over each
    // listed field.
    Record copy(source);
    EXPECT_EQ(Stored(copy), stored.Archive(current));
}

/// A foundation with one row, and no piles, zones or bars.
Layout Describe(CExPileData& r) {
    static constexpr long kOneRow = 1, kRowVersion = 0, kCageVersion = 3;
    Layout layout;
    // The calls follow the archive's order, not that of the versions: m_dPileEtc[6] needs version
    // 6 but stands between elements that version 0 holds. Moving a call moves its bytes.
    layout(0, r.m_bApplyPile, r.m_nType)(11, r.m_nSubOption, r.m_nSubKind);
    layout(0, r.m_dDia, r.m_dLength, r.m_dThick, r.m_dCorrosion, Slice(r.m_dPileEtc, 0, 5));
    layout(6, r.m_dPileEtc[6])(0, Slice(r.m_dPileEtc, 7, 8))(4, r.m_dPileEtc[9], r.m_dPileExtra);
    layout(14, r.m_nSpcOption, r.m_dSpc)(10, r.m_dExtra)(13, r.m_nExtra);
    layout(0, r.m_dPhcSection, r.m_nPhcClass, r.m_dPhcAllow);
    layout(12, r.m_nEHPType)(15, r.m_nEHPThick)(12, r.m_dEHPFck, r.m_dEHPEc)(0, r.m_nOption);
    layout(1, r.m_dDesign[0])(9, r.m_dDesign[1])(1, r.m_nDesign)(0, r.m_dFactor);
    layout(8, r.m_dSideSplit)(7, r.m_dAngle);
    layout(0, r.m_bOrgFromLeft, r.m_nOrgPosType, r.m_bOrgIndividual)(2, r.m_nSameCount);
    layout(0, r.m_bUserDist, r.m_dEdgeOrgStt, r.m_dEdgeOrgEnd, r.m_dEdgePileStt, r.m_dEdgePileEnd);
    // A new record already holds row 0, which this relies on. In the archive the row count comes
    // first, then the row's own version and its fields.
    layout(0, kOneRow, kRowVersion, r.m_arrOrgInfo[0]->m_dDist, r.m_arrOrgInfo[0]->m_nQtyPile);
    layout(0, kNone, r.m_dHyuntaFck)(5, r.m_dHyuntaFy)(0, r.m_nHyuntaDan);
    for (int i : {0, 1, 2}) {
        layout(0, r.m_dHyuntaDiaMain[i], r.m_dHyuntaCover[i], r.m_dHyuntaQtyMain[i]);
    }
    layout(0, r.m_dHyuntaSub, kNone, kNone);

    CExPileDataRebar& cage = *r.m_pRebar;
    // The cage has its own version number, nested in the foundation's, and is there from
    // foundation version 3 on.
    layout(3, kCageVersion, cage.m_dFck, cage.m_dFy, cage.m_nQtyTier, cage.m_nQtyZone);
    layout(3, cage.m_dZoneTop);
    // The archive goes through the first index fastest: item 5 is [0][1] and item 7 is [2][1].
    // Passing the whole array would list it the other way round.
    for (int i = 0; i < 15; ++i) layout(3, cage.m_dMainTier[i % 5][i / 5]);
    for (int i = 0; i < 12; ++i) layout(3, cage.m_dHoop[i % 6][i / 6]);
    return layout(3, cage.m_dCrossTie, kNone);
}

TEST(PileArchives, FoundationLoadsEveryVersion) {
    ExpectEveryVersionLoads<CExPileData>(16, Describe);
    CExPileData blank;
    EXPECT_EQ(Stored(blank).size(), 1076u);
    EXPECT_EQ(Stored(*blank.m_pRebar).size(), 336u);
    blank.m_arrOrgInfo.AddNew();
    blank.m_arrPileAttr.AddNew();
    blank.m_arrPileAttr.AddNew();
    // A row adds its version, a distance and a count, 4 + 8 + 4 = 16 bytes, and each pile adds 64.
    EXPECT_EQ(Stored(blank).size(), 1076u + 16 + 2 * 64);
}

TEST(PileArchives, OlderRecordLoadsEveryVersion) {
    ExpectEveryVersionLoads<CPileData>(23, [](CPileData& r) {
        static constexpr long kCellVersion = 0;
        Layout layout;
        layout(0, r.m_nType, r.m_dPileEtc0, r.m_dPileEtc3, r.m_dPileEtc1, r.m_dDia, r.m_dLength);
        layout(0, r.m_dThick, r.m_dCorrosion, r.m_dPileEtc2);
        for (int i = 0; i < 10000; ++i) {
            CPileArrange& cell = *r.m_arrPileArrange[i];
            // The first 625 cells are held from version 9 on, the rest from version 22 on, and
            // each cell carries a version of its own.
            layout(i < 625 ? 9 : 22, kCellVersion, cell.m_nValue, cell.m_nIdxOrg, cell.m_nIdxPile,
                   cell.m_dDist, cell.m_dLength, cell.m_dAngleOrg);
        }
        for (int i = 0; i < 100; ++i) layout(i < 25 ? 0 : 22, r.m_dTableOrg[i], r.m_dTableSide[i]);
        layout(6, r.m_dPileValue5)(0, r.m_dPileValue6, r.m_dPileValue7);
        layout(1, r.m_nOption1, r.m_nOption0)(2, r.m_dPileEtc4)(9, r.m_bDistEachPile);
        layout(3, r.m_dPhcSection, r.m_dPhcClass, Slice(r.m_dPhcAllow, 0, 3));
        layout(4, Slice(r.m_dPhcAllow, 4, 5))(5, r.m_dPileEtc7, r.m_dPileEtc8);
        layout(17, r.m_dPileValue8)(16, r.m_dPileEtc5)(21, r.m_dPileEtc6);
        // The factors came in two halves, so an archive of version 7 to 14 fills the first four
        // and leaves the others at their defaults.
        layout(7, Slice(r.m_dFactor, 0, 3))(15, Slice(r.m_dFactor, 4, 7));
        layout(18, r.m_dDesign[0])(23, r.m_dDesign[1])(18, r.m_nDesign);
        layout(19, r.m_dPileValue3, r.m_dPileValue4);
        layout(8, r.m_dHyuntaFck)(20, r.m_dHyuntaFy)(8, r.m_nOption2);
        layout(9, r.m_dHyuntaDiaMain[0])(14, Slice(r.m_dHyuntaDiaMain, 1, 2));
        layout(9, r.m_dHyuntaDiaHoop, r.m_dHyuntaDiaCrossTie);
        layout(9, r.m_dHyuntaCover[0])(14, Slice(r.m_dHyuntaCover, 1, 2));
        layout(9, r.m_dHyuntaQtyMain[0])(14, Slice(r.m_dHyuntaQtyMain, 1, 2));
        layout(9, kNone)(10, r.m_dHyuntaDiaCrossBar)(11, r.m_dHyuntaDiaExtra);
        layout(12, kNone, r.m_dHyuntaCtcCrossTie);
        layout(13, r.m_dPileValue1, r.m_dPileValue2, r.m_dPileValueArr, r.m_nPileValue);
        return layout(14, r.m_nHyuntaDan);
    });
}

TEST(PileArchives, BoringsLoadEveryVersion) {
    ExpectEveryVersionLoads<CBoringData>(7, [](CBoringData& r) {
        Layout layout;
        layout(0, r.m_nLong1, r.m_nNValue, r.m_nGroundCode, r.m_dDepth, r.m_dDouble1);
        layout(1, r.m_dDouble2, r.m_dDouble3)(2, r.m_dDouble4, r.m_dDouble5)(3, r.m_dGube);
        return layout(4, r.m_dDouble6)(5, r.m_dDouble7)(6, r.m_dVoUser)(7, r.m_dDouble8);
    });
    for (const long version : {0, 1, 2}) {
        CBoringDataEx boring;
        Load(boring, Written([&](CArchive& ar) {
                 ar << version << kNone << CString("B-1") << 12.5 << 3.0;
                 // Each version adds to the end of the one before. What is not there keeps its
                 // default, such as the 1.5 of m_dValue3 in version 0.
                 if (version >= 1) ar << 1 << 4.0 << 5.0 << 1 << 6.0;
                 if (version >= 2) ar << 2 << 7.0 << 8.0 << 9.0;
             }));
        EXPECT_EQ(boring.m_dElevationTop, 12.5);
        EXPECT_EQ(boring.m_dValue3, version >= 1 ? 5 : 1.5);
        EXPECT_EQ(boring.m_xyPoint.y, version >= 2 ? 8 : 0);
    }
}

TEST(PileArchives, OldFoundationsAreUpgraded) {
    const struct {
        long version, storedSize, size;
        bool compositeReset;
    } cases[] = {{14, 0, 0, true}, {14, 1, 2, true}, {14, 2, 3, true},
                 {14, 3, 3, true}, {15, 1, 1, true}, {16, 1, 1, false}};
    for (const auto& [version, storedSize, size, compositeReset] : cases) {
        CExPileData old, loaded;
        old.m_nType = kCompositePile;
        old.m_nEHPType = storedSize;
        Load(loaded, Describe(old).Archive(version));
        // The record remembers the version it was read from, yet storing it writes 16, whose low
        // byte comes first.
        EXPECT_EQ(loaded.m_nVersion, version);
        EXPECT_EQ(Stored(loaded)[0], 16);
        EXPECT_EQ(loaded.m_nEHPType, size);
        const Numbers composite{1.0 * loaded.m_nSubKind, loaded.m_dPhcAllow[1],
                                loaded.m_dPhcAllow[3], loaded.m_dDesign[0]};
        EXPECT_EQ(composite,
                  compositeReset ? Numbers({3, 266.6, -30, 0.025}) : Numbers({0, 0, 0, 0.05}));
    }

    CPileData unset, loaded;
    FillArray(unset.m_dFactor, 0);
    Load(loaded, Stored(unset));
    // Zeros in the first four factors become 1 on loading, and zeros in the last four are kept.
    EXPECT_EQ(std::to_array(loaded.m_dFactor), (std::array<double, 8>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(unset.m_dFactor[0], 0);
}

TEST(PileArchives, OldPilesHadOneAngle) {
    const struct {
        long version;
        int flag;
        long side;
        double angleOrg, angleSide;
    } cases[] = {{0, 0, -1, 5, 0}, {1, 0, 1, 0, 5}, {1, 1, -1, 5, 0}};
    // The single angle goes to one of two fields. Version 0 makes it angleOrg; in version 1 a flag
    // of 0 makes it angleSide with side 1, and a flag of 1 makes it angleOrg with side -1.
    for (const auto& expected : cases) {
        CPileAttr pile;
        Load(pile, Written([&](CArchive& ar) {
                 ar << expected.version << 2 << 3 << 9000.0 << 5.0;
                 if (expected.version == 1) ar << expected.flag;
                 ar << 1600.0 << CDPoint(7, 8);
             }));
        EXPECT_EQ(Stored(pile), Written([&](CArchive& ar) {
                      ar << 2 << 2 << 3 << 9000.0 << expected.angleOrg << expected.angleSide
                         << expected.side << 1600.0 << CDPoint(7, 8);
                  }));
    }
}

TEST(PileArchives, OldCagesLackTierDiametersAndMayHoldNoBars) {
    const auto oldCage = [](long version, DWORD bars) {
        return Written([&](CArchive& ar) {
            ar << version << 240.0 << 3000.0 << 2;
            if (version >= 1) ar << 1 << 900.0;
            // Each number equals its place in the run, which makes it easy to see where it lands.
            // Before version 2 the main bars take 13 places instead of 15.
            for (int i = 0; i < (version < 2 ? 1 + 12 : 15) + 12 + 10; ++i) ar << double(i);
            ar.WriteCount(bars);
        });
    };
    for (const long version : {0, 1, 2}) {
        CExPileDataRebar cage;
        // Only version 2 holds a value for this element, the 5 at place 5. Older versions must
        // leave the 25 alone.
        cage.m_dMainTier[0][1] = 25;
        cage.m_arrRebar.AddNew();
        Load(cage, oldCage(version, 0));
        EXPECT_EQ(cage.m_dZoneTop, version >= 1 ? 900 : 0);
        EXPECT_EQ(cage.m_dMainTier[1][0], 1);
        EXPECT_EQ(cage.m_dMainTier[0][1], version < 2 ? 25 : 5);
        EXPECT_TRUE(cage.m_arrRebar.IsEmpty());
        // A count of one bar in a cage this old makes the load raise, whereas a count of 0 just
        // empties the list.
        EXPECT_THROW(Load(cage, oldCage(version, 1)), CArchiveException);
    }
}

TEST(PileArchives, CulvertLayoutIsOnlyLoaded) {
    const auto describe = [](CPileData& r) {
        Layout layout;
        layout(0, r.m_nPileValue, r.m_dDia, r.m_dLength, r.m_dThick, r.m_dCorrosion);
        layout(0, r.m_dPileEtc0, r.m_dPileEtc1, r.m_dPileEtc2, r.m_dPileEtc3, r.m_dPileEtc4);
        return layout(0, r.m_dPileValue6, r.m_dPileValue2, r.m_dPileValue1, r.m_dPileValueArr);
    };
    CPileData source, loaded;
    describe(source).Number();
    const auto exchange = [&](CArchive& ar) { loaded.Serialize_CulvertTemporary(ar); };
    ReadAll(describe(source).Archive(3), exchange);
    // Comparing whole archives also shows that fields outside this layout were left at their
    // defaults.
    EXPECT_EQ(Stored(loaded), Stored(source));
    // The same function writes nothing when the archive is storing.
    EXPECT_TRUE(Written(exchange).empty());
}

/// Loading into a used record, assigning, copying and self-assigning all give the same archive.
template <class Record>
void ExpectSurvivesReuse(Record& record, const Record& used, std::size_t cutEvery) {
    const Bytes bytes = Stored(record);
    Record loaded = used, assigned = used, copied = record;
    Load(loaded, bytes);
    assigned = record;
    // Assigning a record to itself must not empty its lists before they are read.
    assigned = std::as_const(assigned);
    for (Record* other : {&loaded, &assigned, &copied}) {
        EXPECT_EQ(Stored(*other), bytes);
        // Needs a record with at least one bar. Equal pointers would mean that two records own the
        // same bar and both delete it.
        EXPECT_NE(other->m_arrRebar[0], record.m_arrRebar[0]);
    }
    ExpectTruncationsRaise<Record>(bytes, cutEvery);
}

TEST(PileArchives, UsedRecordsAreReplacedWhole) {
    CExPileApp group = PierFooting(), used = Footing(20000, 20000, 508);
    used.SetDataDefaultPos();
    CPileData older, usedOlder;
    // Both records are filled with bars first, so that loading and assigning have old entries to
    // replace. The two groups differ in size, which would show any remains.
    for (const auto& [app, record] : {std::pair(&group, &older), {&used, &usedOlder}}) {
        app->SetDataDefaultHyunta();
        app->ClearRebarList();
        app->SetRebarList();
        app->MakeRebarJewon(TRUE, nullptr);
        app->CopyExPileToPile(record);
        record->ClearRebarList();
        record->SetRebarList();
    }
    ExpectSurvivesReuse(group, used, 13);
    ExpectSurvivesReuse(older, usedOlder, 40801);
}

TEST(PileArchives, ThePoolIsArchivedWholeWhateverItsSize) {
    CPileData blank;
    const Bytes bytes = Stored(blank);
    // The 10,000 cells take 40 bytes each, 400,000 of the total.
    EXPECT_EQ(bytes.size(), 406124u);
    // A pool of 3 cells is stored as if filled up with blank ones, and of 10,002 the last two are
    // left out. Loading brings a short pool back to full size.
    for (const long size : {3, 10002}) {
        CPileData resized;
        SetSizeTypedPtrArray(size, resized.m_arrPileArrange);
        EXPECT_EQ(Stored(resized), bytes);
        Load(resized, bytes);
        EXPECT_GE(resized.m_arrPileArrange.GetSize(), 10000);
    }
}

}  // namespace
}  // namespace underspan::test
