/// The libFuzzer entry of one target; the build names the target's function in
/// `UNDERSPAN_FUZZ_TARGET`.
#include <cstddef>
#include <cstdint>
#include <span>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    underspan::fuzz::UNDERSPAN_FUZZ_TARGET(std::span(data, size));
    return 0;
}
