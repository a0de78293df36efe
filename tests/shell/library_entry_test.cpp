#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include "underspan/outline/outline.h"
#include "underspan/placement/placement.h"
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

// On Windows the system's loader calls the entry point, and in its own order.
#ifndef _WIN32

/// An entry of the list that ends the process as it is deleted, telling whether `other` was
/// still alive then.
struct ExitingEntry : CDynLinkLibrary {
    ExitingEntry(HINSTANCE module, const bool& other)
        : CDynLinkLibrary({TRUE, module}), otherIsAlive(other) {}
    ~ExitingEntry() override { std::_Exit(otherIsAlive ? 0 : 1); }
    const bool& otherIsAlive;
};

struct Bystander : CDynLinkLibrary {
    Bystander(HINSTANCE module, bool& alive) : CDynLinkLibrary({TRUE, module}), isAlive(alive) {}
    ~Bystander() override { isAlive = false; }
    bool& isAlive;
};

TEST(LibraryEntry, UnregistersTheLibraryWhenTheProcessUnloadsIt) {
    // Unloading deletes only the library's own entries, so an entry of another module, listed
    // before them, is still alive as they go. Were the list merely destroyed, it would go first.
    const auto unload = [] {
        const HINSTANCE library = ExtensionLibraries().front()->m_hModule;
        static bool bystanderIsAlive = true;
        static int otherModule;
        new Bystander(reinterpret_cast<HINSTANCE>(&otherModule), bystanderIsAlive);
        new ExitingEntry(library, bystanderIsAlive);
        std::exit(2);
    };
    EXPECT_EXIT(unload(), testing::ExitedWithCode(0), "");
}

#endif

TEST(ProcessWideSettings, HoldTheirValuesFromLoading) {
    EXPECT_EQ(CTwinVectorArray::m_xySnap, CDPoint(100, 100));
    EXPECT_EQ(CRebarPlacing::GetCorrectLevelOfDouble(), 1e-5);

    CTwinVector existing = Segment({0, 70}, {100, 70});
    EXPECT_EQ(existing.GetRectPickBox({0, 0}), CDRect(-50, 50, 50, -50));
    EXPECT_FALSE(existing.IsSelect({0, 0}, FALSE));
    CTwinVector().SetPickBoxSize(80);
    EXPECT_TRUE(existing.IsSelect({0, 0}, FALSE));
    EXPECT_EQ(CTwinVector().GetRectPickBox({10, 0}), CDRect(-70, 80, 90, -80));
    existing.SetPickBoxSize(50);
}

}  // namespace
}  // namespace underspan::test
