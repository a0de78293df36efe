/*
 * Pins down how arrays of values and lists of owned records grow, copy, sort and load. Bad indices
 * and sizes raise one exception type and bad archives another, and the tests then compare the
 * contents to show that a refused call left them alone.
 */
#include "support/archives.h"
#include "support/shapes.h"

namespace underspan::test {
namespace {

// Add and InsertAt are given references into the array itself, so they must cope with their
// argument moving or being overwritten. The array grows to 44 elements and still starts at the
// same address. The insertion gives 2, 2, 1, 2, the swap 1, 2, 2, 2, and the cut to four keeps
// just those.
TEST(ValueArray, ElementsKeepTheirAddressesAndCopiesAreDeep) {
    CDoubleArray values = {1, 2};
    const double* const first = &values[0];
    for (int i = 0; i < 40; ++i) values.Add(values[0]);
    values.InsertAt(0, values[1], 2);
    values.Swap(0, 2);
    values.SetSize(4);
    EXPECT_EQ(&values[0], first);
    EXPECT_EQ(values, (CDoubleArray{1, 2, 2, 2}));

    CDoubleArray copy = values;
    copy.SetAt(1, 9);
    // Appending the array to itself must stop at the old length: 1, 9, 2, 2 becomes eight
    // elements, and removing the twos leaves 1, 9, 1, 9.
    copy.AddAll(copy);
    copy.RemoveIf([](double value) { return value == 2; });
    EXPECT_EQ(copy, (CDoubleArray{1, 9, 1, 9}));
    EXPECT_EQ(values, (CDoubleArray{1, 2, 2, 2}));
}

TEST(ValueArray, BadIndicesRaiseAndChangeNothing) {
    CLongArray values = {1, 2, 3};
    EXPECT_THROW(values[3], CInvalidArgException);
    EXPECT_THROW(values.InsertAt(4, 0), CInvalidArgException);
    // Inserting no elements is an error too, even at a valid index.
    EXPECT_THROW(values.InsertAt(0, 0, 0), CInvalidArgException);
    EXPECT_THROW(values.RemoveAt(1, 3), CInvalidArgException);
    EXPECT_THROW(values.SetSize(-1), CInvalidArgException);
    EXPECT_THROW(values.Swap(0, -1), CInvalidArgException);
    EXPECT_EQ(values, (CLongArray{1, 2, 3}));
}

// A NaN splits the array into runs that are sorted separately: 1, 3 and 2, 4 become 3, 1 and 4, 2
// on either side of it. It is removed before the comparison because NaN equals nothing, itself
// included.
TEST(ValueArray, SortsAreStableAndStopAtNaN) {
    CDPointArray points = {{2, 0}, {1, 5}, {1, 3}};
    points.Sort(TRUE, TRUE);
    EXPECT_TRUE(AllNear(points, {{1, 5}, {1, 3}, {2, 0}}));

    CDoubleArray values = {1, 3, kNaN, 2, 4};
    values.Sort(FALSE);
    values.RemoveAt(2);
    EXPECT_EQ(values, (CDoubleArray{3, 1, 4, 2}));
}

TEST(ValueArray, TheLastOfEqualMaximaWins) {
    const CDoubleArray values = {-5, 3, 3};
    EXPECT_EQ(values.GetIndexMax(FALSE), 2);
    // With TRUE the magnitudes are compared, so -5 beats both threes.
    EXPECT_EQ(values.GetIndexMax(TRUE), 0);
    EXPECT_EQ(CDoubleArray().GetIndexMax(TRUE), -1);
}

TEST(ValueArray, LoadingReplacesTheContentsAndChecksTheCount) {
    CVectorArray source = {{1, 2, 3}};
    const Bytes bytes = Written([](CArchive& ar) { ar << 1 << 1.0 << 2.0 << 3.0; });
    EXPECT_EQ(Stored(source), bytes);

    CVectorArray target = {{7, 7, 7}, {8, 8, 8}};
    Load(target, bytes);
    EXPECT_EQ(target, source);
    ExpectTruncationsRaise<CVectorArray>(bytes);
    for (const long count : {kMaxCount, -1L}) {
        EXPECT_THROW(Load(target, Written([&](CArchive& ar) { ar << count; })), CArchiveException);
    }

    // Two vectors need 48 bytes: with 24 left, the count is refused before anything is made.
    const Bytes oneOfTwo = Written([](CArchive& ar) { ar << 2 << CVector(4, 5, 6); });
    EXPECT_THROW(Load(target, oneOfTwo), CArchiveException);
    EXPECT_EQ(target, source);
    CDoubleArray numbers = {9};
    EXPECT_THROW(Load(numbers, Written([](CArchive& ar) { ar << 2 << 1.0; })), CArchiveException);
    EXPECT_EQ(numbers, CDoubleArray{9});
}

// The list owns its records: its destructor deletes them.
struct RecordList : CSafetyTypedPtrArray<CObArray, CLongArray*> {
    ~RecordList() override { DeleteAllTypedPtrArray(*this); }
    void Serialize(CArchive& ar) override { SerializeTypedPtrArray(ar, *this); }
};

// Resizing returns the change in count: 2 from empty, -1 from two down to one, and 0 for a
// negative size, which is ignored. Copying shrinks the target from five to two and fills the
// records it already holds, so a pointer to a surviving record stays valid.
TEST(RecordLists, AreResizedCopiedAndLoadedIntoTheirOwnRecords) {
    RecordList source;
    RecordList target;
    EXPECT_EQ(SetSizeTypedPtrArray(2, source), 2);
    EXPECT_EQ(SetSizeTypedPtrArray(-1, source), 0);
    source[1]->Add(42);
    SetSizeTypedPtrArray(5, target);
    const CLongArray* const kept = target[1];

    EXPECT_EQ(CopyTypedPtrArray(target, source), 2);
    EXPECT_EQ(target[1], kept);
    EXPECT_EQ(*kept, CLongArray{42});
    EXPECT_EQ(target.GetAt(2), nullptr);
    EXPECT_THROW(target.GetAt(-1), CInvalidArgException);

    EXPECT_EQ(SetSizeTypedPtrArray(1, target), -1);
    Load(target, Stored(source));
    // A count of -1 raises nothing here, unlike in a value array, and the loaded record is still
    // there afterwards.
    Load(target, Written([](CArchive& ar) { ar << -1; }));
    EXPECT_EQ(*target[1], CLongArray{42});
    EXPECT_THROW(Load(target, Written([](CArchive& ar) { ar << kMaxCount; })), CArchiveException);
}

}  // namespace
}  // namespace underspan::test
