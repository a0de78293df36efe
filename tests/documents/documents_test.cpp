#include <gtest/gtest.h>

#include "documents.h"

namespace underspan::test {
namespace {

// The documents were stored on Linux. Every build, the Windows one under Wine included, must load
// them and store them again byte for byte, so that a host's files move between the two.
TEST(Documents, StoredOnLinuxLoadAndStoreAgainUnchanged) {
    for (const std::string_view name : kDocumentNames) {
        SCOPED_TRACE(name);
        const Bytes& stored = StoredDocument(name);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(LoadedAndStoredAgain(name, stored), stored);
    }
}

}  // namespace
}  // namespace underspan::test
