// Replays every input that once made a fuzz target fail, through the target's own work, and holds
// each to a bound on the allocations it makes. fuzz/regressions/<target>/ holds the inputs as the
// fuzzers take them; for the records target, the record kind's number and then its archive.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "support/worked_slabs.h"
#include "targets.h"
#include "underspan/underspan.h"

namespace {

/// The most allocations, and bytes allocated in all, that one input may take. Past either bound
/// every allocation fails, so that a runaway input ends at once rather than when memory does.
constexpr std::size_t kMostAllocations = 20'000'000;
constexpr std::size_t kMostBytes = std::size_t{2} << 30;

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> bytesAllocated{0};

bool IsOverBound() { return allocations > kMostAllocations || bytesAllocated > kMostBytes; }

}  // namespace

// Every allocation through new, the library's included, passes here while an input runs. All
// the plain forms are replaced together, so that each memory goes back the way it came.
void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
        bytesAllocated += size;
        if (IsOverBound()) throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
    return ::operator new(size, nothrow);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using Target = void (*)(std::span<const std::uint8_t>);

/// The inputs under fuzz/regressions/<target>/, in the order of their names.
std::vector<std::filesystem::path> Regressions(const char* target) {
    const std::filesystem::path folder = std::filesystem::path(UNDERSPAN_FUZZ_REGRESSIONS) / target;
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs `bytes` through the target under the bound.
void RunBounded(Target run, const std::vector<std::uint8_t>& bytes) {
    allocations = 0;
    bytesAllocated = 0;
    counting = true;
    bool ranOut = false;
    try {
        run(bytes);
    } catch (const std::bad_alloc&) {
        ranOut = true;
    }
    counting = false;
    EXPECT_FALSE(ranOut) << "an allocation failed";
    EXPECT_LE(allocations, kMostAllocations);
    EXPECT_LE(bytesAllocated, kMostBytes);
}

/// Runs each input of the target under the bound, and counts them.
std::size_t Replay(const char* target, Target run) {
    const std::vector<std::filesystem::path> files = Regressions(target);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> bytes = Read(file);
        EXPECT_FALSE(bytes.empty());
        RunBounded(run, bytes);
    }
    return files.size();
}

TEST(FuzzRegressions, RecordInputsEndWithinTheBoundOnAllocations) {
    EXPECT_GT(Replay("records", underspan::fuzz::RunRecords), 0u);
}

TEST(FuzzRegressions, AHaunchMainRowIsCountedWithoutLayingItsBars) {
    // A side extent of -2e65 stretches the slab's base line so far that its haunch main bars,
    // every 3.6e59, number 1.7 million: laid as lines, in two pieces each, only to be counted,
    // they took 1.9 GB in all, within the bound for the whole corpus.
    const std::vector<std::uint8_t> bytes =
        Read(std::filesystem::path(UNDERSPAN_FUZZ_REGRESSIONS) / "records" /
             "slab-extent-of-minus-2e65-counts-1.7-million-haunch-main-bars-0fd37a38");
    ASSERT_FALSE(bytes.empty());
    RunBounded(underspan::fuzz::RunRecords, bytes);
    // Counted, they take a twelfth of that.
    EXPECT_LE(bytesAllocated, std::size_t{512} << 20);
}

/// Schedules the stored slab, the record kind's number and then its archive, as the example host
/// does: on its skewed abutment, whatever it asks for.
void ScheduleSlab(std::span<const std::uint8_t> bytes) {
    CMemFile source(bytes.data() + 1, bytes.size() - 1);
    CArchive ar(&source, CArchive::load);
    CApsApp slab;
    slab.Serialize(ar);
    CBasicConcInfo code(FALSE);
    slab.m_pBasicConcInfo = &code;
    slab.m_tvArrInput = underspan::test::Outline(underspan::test::kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    // Every bar is still counted: the lower ones along the side, 5300 + 1e6 + 400 long, and the
    // haunch ones up its slope of 1e6, each 1.04 apart, to within the ends and covers.
    EXPECT_NEAR(slab.m_pArrRebar[underspan::kApsLowerSup1]->m_nCount, 1'005'700 / 1.04, 1000);
    EXPECT_NEAR(slab.m_pArrRebar[underspan::kApsHunchSup]->m_nCount, 1e6 / 1.04, 1000);
}

TEST(FuzzRegressions, AHaunchDistributionRowIsMeasuredWithoutKeepingItsBars) {
    // A haunch slope 1e6 long with lower distribution bars 1.04 apart: held as lines only to be
    // measured, its 961,816 haunch distribution bars took 960,000 allocations and 540 MB.
    const std::vector<std::uint8_t> bytes =
        Read(std::filesystem::path(UNDERSPAN_FUZZ_REGRESSIONS) / "records" /
             "slab-haunch-1-km-along-its-slope-lays-a-million-haunch-and-lower-distribution-bars-1."
             "04-apart");
    ASSERT_GT(bytes.size(), 1u);
    RunBounded(ScheduleSlab, bytes);
    EXPECT_LE(allocations, 100'000u);
    EXPECT_LE(bytesAllocated, std::size_t{128} << 20);
}

TEST(FuzzRegressions, OutlineInputsEndWithinTheBoundOnAllocations) {
    Replay("outlines", underspan::fuzz::RunOutlines);
}

TEST(FuzzRegressions, TextInputsEndWithinTheBoundOnAllocations) {
    Replay("texts", underspan::fuzz::RunTexts);
}

}  // namespace
