/// Numbered bits of a 32-bit word. A number outside 0 to 31 names no bit.
#pragma once

#include "underspan/platform/types.h"

namespace underspan {

constexpr DWORD BitMask(long bit) { return bit >= 0 && bit < 32 ? DWORD{1} << bit : 0; }

constexpr DWORD WithBit(DWORD word, long bit, bool on) {
    return on ? word | BitMask(bit) : word & ~BitMask(bit);
}

}  // namespace underspan
