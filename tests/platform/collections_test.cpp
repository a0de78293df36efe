/*
 * Checks the pointer list and the string-keyed map, which hold plain addresses of the tests' local
 * variables.
 */
#include <gtest/gtest.h>

#include "underspan/platform/platform.h"

namespace underspan::test {
namespace {

TEST(Collections, AListIsWalkedInOrderAndCanBeRefilled) {
    int first = 0;
    int second = 0;
    CPtrList list;
    list.AddTail(&second);
    list.RemoveAll();
    list.AddTail(&first);
    list.AddTail(&second);

    POSITION position = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(position), &first);
    EXPECT_EQ(list.GetNext(position), &second);
    // The position is used up after the last element, so a further step raises instead of starting
    // over.
    EXPECT_THROW(list.GetNext(position), CInvalidArgException);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(Collections, AMapFindsOnlyItsOwnKeys) {
    int layer = 0;
    CMapStringToPtr layers;
    layers.SetAt("Bars", &layer);

    void* found = nullptr;
    // Keys differ by case, so "bars" does not find "Bars".
    EXPECT_FALSE(layers.Lookup("bars", found));
    EXPECT_TRUE(layers.Lookup("Bars", found));
    EXPECT_EQ(found, &layer);
}

}  // namespace
}  // namespace underspan::test
