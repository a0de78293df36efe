/// Storing records in memory, loading them, and writing archives by hand.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "underspan/platform/archive.h"

namespace underspan::test {

using Bytes = std::vector<BYTE>;

/// The bytes that `write(ar)` stores.
Bytes Written(auto write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    return file.GetBytes();
}

/// Has `read(ar)` load from `bytes`, and expects it to use them all.
void ReadAll(const Bytes& bytes, auto read) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    EXPECT_EQ(file.GetPosition(), bytes.size()) << "bytes were left over";
}

Bytes Stored(auto& record) {
    return Written([&](CArchive& ar) { record.Serialize(ar); });
}

void Load(auto& record, const Bytes& bytes) {
    ReadAll(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

/// Cuts `bytes` short at every `stride`th length, and expects a new `Record` to refuse each.
template <class Record>
void ExpectTruncationsRaise(const Bytes& bytes, std::size_t stride = 1) {
    for (std::size_t length = 0; length < bytes.size(); length += stride) {
        Record record;
        ASSERT_THROW(Load(record, Bytes(bytes.begin(), bytes.begin() + length)), CArchiveException)
            << "cut to " << length << " bytes";
    }
}

}  // namespace underspan::test
