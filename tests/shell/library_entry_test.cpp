#include <gtest/gtest.h>

#include "underspan/platform/extension_module.h"
#include "underspan/shell/shell.h"

namespace underspan::test {
namespace {

TEST(LibraryEntry, RegistersTheLibraryFromLoadingToUnloading) {
    ASSERT_EQ(ExtensionLibraries().size(), 1u);
    const HINSTANCE instance = ExtensionLibraries().front()->m_hModule;

    constexpr DWORD kThreadAttach = 2;
    EXPECT_TRUE(LibraryEntry(instance, kThreadAttach, nullptr));
    EXPECT_EQ(ExtensionLibraries().size(), 1u);

    EXPECT_TRUE(LibraryEntry(instance, kProcessDetach, nullptr));
    EXPECT_FALSE(LibraryEntry(nullptr, kProcessAttach, nullptr));
    EXPECT_TRUE(ExtensionLibraries().empty());

    EXPECT_TRUE(LibraryEntry(instance, kProcessAttach, nullptr));
    EXPECT_EQ(ExtensionLibraries().size(), 1u);
}

}  // namespace
}  // namespace underspan::test
