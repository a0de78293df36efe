/*
 * Fixes the byte layout that CArchive writes and reads, first in memory and then through a CFile.
 * Most tests compare stored bytes with a literal sequence or load such a sequence back, so a
 * change of width, byte order or length prefix shows up here.
 */
#include "support/archives.h"

#include "support/printers.h"
#include "underspan/platform/platform.h"

namespace underspan::test {
namespace {

template <class T>
concept Storable = requires(CArchive& ar, T value) {
    ar << value;
};
static_assert(Storable<long> && Storable<DWORD> && Storable<CString>);
// These types must be refused at compile time rather than be converted silently and stored as
// something else.
static_assert(!Storable<bool> && !Storable<unsigned long long> && !Storable<int*>);

TEST(Archive, IntegersTakeFourBytesAndKeepTheirSign) {
    const Bytes bytes = Written([](CArchive& ar) { ar << -2L << 1.0; });
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    long whole = 0;
    double real = 0;
    ReadAll(bytes, [&](CArchive& ar) { ar >> whole >> real; });
    EXPECT_EQ(whole, -2);
    EXPECT_EQ(real, 1);
}

TEST(Archive, TextLengthsWidenAsNeeded) {
    // A length up to 254 takes one byte. From 255 on, 0xFF announces a two-byte length, and 0xFFFF
    // in its place announces four bytes. 0xFFFE already needs the four-byte form, because as a
    // two-byte value it marks UTF-16 text.
    const struct {
        int length;
        Bytes prefix;
    } cases[] = {
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        const CString text('x', length);
        Bytes expected = prefix;
        expected.insert(expected.end(), length, 'x');
        ASSERT_EQ(Written([&](CArchive& ar) { ar << text; }), expected);

        CString loaded;
        ReadAll(expected, [&](CArchive& ar) { ar >> loaded; });
        EXPECT_EQ(loaded, text);
    }
}

TEST(Archive, Utf16TextIsConverted) {
    CString text;
    // After 0xFF and the mark 0xFFFE comes the length 2, counted in UTF-16 units: 0x0041 is A and
    // 0xAC00 is 가.
    ReadAll({0xFF, 0xFE, 0xFF, 2, 'A', 0, 0x00, 0xAC}, [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, "A가"_kr);
}

TEST(Archive, CountsThatCannotFitRaise) {
    CStringArray texts;
    texts.Add("one");
    texts.Add("");
    EXPECT_EQ(Stored(texts), (Bytes{2, 0, 3, 'o', 'n', 'e', 0}));
    ExpectTruncationsRaise<CStringArray>(Stored(texts));

    // Both inputs claim 0x7FFFFFFF items with no data behind them: first as the count of strings,
    // then as the length of a single string.
    EXPECT_THROW(Load(texts, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), CArchiveException);
    EXPECT_THROW(Load(texts, {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), CArchiveException);
}

TEST(Archive, GoesThroughAFileOnDisk) {
    const std::string path = testing::TempDir() + "underspan_archive_test.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive(&file, CArchive::store) << "기준면"_kr;
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CString text;
    CArchive(&file, CArchive::load) >> text;
    EXPECT_EQ(text, "기준면"_kr);
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeReadWrite));
    // The file holds a length byte of 6 and three characters of two bytes each. Reading 1 byte and
    // writing 2 replaces the first character, which leaves 4 bytes although 7 are asked for.
    char bytes[7];
    EXPECT_EQ(file.Read(bytes, 1), 1u);
    file.Write("ab", 2);
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 4u);
    file.SeekToBegin();
    CArchive(&file, CArchive::load) >> text;
    EXPECT_EQ(text, "ab준면"_kr);
    file.Close();

    {
        CFile readOnly(path.c_str(), CFile::modeRead);
        EXPECT_THROW(CArchive(&readOnly, CArchive::store) << 1, CArchiveException);
    }
    std::remove(path.c_str());
    EXPECT_THROW(CFile(path.c_str(), CFile::modeRead), CFileException);
}

}  // namespace
}  // namespace underspan::test
