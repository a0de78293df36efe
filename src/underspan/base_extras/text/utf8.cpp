/*
 * Converts between wide text and UTF-8 one character at a time, and measures both. `EncodedLength`
 * is the common rule: it sizes the output, drives `Encode`, and lets `IsStrictlyValid` refuse
 * forms that are too long. `Decode` merely takes a sequence apart and accepts up to six bytes, so
 * its callers must test the value before they store it.
 */
#include "underspan/base_extras/text/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr int kLongestSequence = 6;

// A following byte is 10xxxxxx.
constexpr BYTE kFollowingTag = 0x80;
constexpr BYTE kFollowingMask = 0x3F;
constexpr int kFollowingBits = 6;

// Whatever passes fits one wide unit and at most three bytes.
bool IsCharacter(char32_t value) {
    return value <= 0xFFFF && !IsSurrogate(static_cast<WORD>(value));
}

// 0x41 takes one byte, 0xE9 two and 0xAC00 three. Larger values give three as well.
int EncodedLength(char32_t value) { return 1 + (value > 0x7F) + (value > 0x7FF); }

/// Returns the end of what it wrote.
BYTE* Encode(char32_t value, BYTE* target) {
    constexpr BYTE kLeadTagByLength[] = {0, 0, 0xC0, 0xE0};
    const int length = EncodedLength(value);
    // Fills the bytes from the last to the second, six bits at a time, and leaves the top bits for
    // the lead byte. 0xAC00 gives 0x80, then 0xB0, and the remaining 0x0A makes the lead 0xEA.
    for (int i = length - 1; i > 0; --i, value >>= kFollowingBits) {
        target[i] = kFollowingTag | (value & kFollowingMask);
    }
    target[0] = static_cast<BYTE>(kLeadTagByLength[length] | value);
    return target + length;
}

struct Sequence {
    char32_t value;
    int length;
};

/// Nothing when the byte leads no sequence, or its sequence breaks off, as at the terminator.
std::optional<Sequence> Decode(const BYTE* bytes) {
    // The leading one bits of a lead byte give the length of its sequence: 0xEA is 11101010, so
    // three. A single one bit marks a following byte, which cannot lead.
    const int length = std::countl_one(bytes[0]);
    if (length == 0) return Sequence{bytes[0], 1};
    if (length == 1 || length > kLongestSequence) return std::nullopt;

    // Keeps the bits behind the length mark: for three bytes the mask is 0x0F, and 0xEA leaves
    // 0x0A.
    char32_t value = bytes[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The terminator has no leading one bit, so the loop stops there and does not read beyond
        // the text.
        if (std::countl_one(bytes[i]) != 1) return std::nullopt;
        value = value << kFollowingBits | (bytes[i] & kFollowingMask);
    }
    return Sequence{value, length};
}

/// This leaves no room for a byte that `IsInvalidUtf8LeadByte` names.
bool IsStrictlyValid(const std::optional<Sequence>& sequence) {
    // The length test refuses 0xC1 0x81, which decodes to 0x41 but takes two bytes where one is
    // enough.
    return sequence && IsCharacter(sequence->value) &&
           sequence->length == EncodedLength(sequence->value);
}

}  // namespace

int GetLengthUtf8(const wchar_t* text) {
    int length = 0;
    for (const char32_t unit : std::wstring_view(text ? text : L"")) length += EncodedLength(unit);
    return length;
}

UINT GetCountCharUtf8(const char* text) {
    const std::size_t length = text ? std::strlen(text) : 0;
    UINT count = 0;
    for (std::size_t at = 0; at < length; ++count) {
        // A plain byte has no leading one bits, so the step is raised to 1, or the loop would not
        // advance. A sequence cut short at the end still counts as one character.
        at += std::max(std::countl_one(static_cast<BYTE>(text[at])), 1);
    }
    return count;
}

BOOL ConvertUtf16ToUtf8(const wchar_t* source, BYTE* target, int targetBytes, BOOL skipInvalid,
                        BOOL skipByteOrderMarks) {
    if (!source || !*source || !target || targetBytes <= 0) return FALSE;
    const BYTE* const targetEnd = target + targetBytes;
    for (const char32_t unit : std::wstring_view(source)) {
        if (!IsCharacter(unit) && !skipInvalid) return FALSE;
        if (!IsCharacter(unit) || (unit == kByteOrderMark && skipByteOrderMarks)) continue;
        // Room for the whole character is checked before its first byte is written, so a full
        // target does not end in part of a sequence.
        if (targetEnd - target < EncodedLength(unit)) return FALSE;
        target = Encode(unit, target);
    }
    return TRUE;
}

BOOL ConvertUtf8ToUtf16(const BYTE* source, wchar_t* target, UINT targetUnits, BOOL skipInvalid,
                        BOOL skipByteOrderMarks) {
    if (!source || !*source || !target || targetUnits == 0) return FALSE;
    for (UINT written = 0; *source;) {
        const std::optional<Sequence> sequence = Decode(source);
        if (!skipInvalid && !IsStrictlyValid(sequence)) return FALSE;
        // A broken sequence costs one byte, so the bytes after it get their own chance: 0xE2 0x41
        // loses 0xE2 and keeps "A".
        source += sequence ? sequence->length : 1;
        if (!sequence) continue;

        // Even a sequence that is about to be dropped needs room.
        if (written == targetUnits) return FALSE;
        const char32_t value = sequence->value;
        if (IsCharacter(value) && !(value == kByteOrderMark && skipByteOrderMarks)) {
            target[written++] = static_cast<wchar_t>(value);
        }
    }
    return TRUE;
}
