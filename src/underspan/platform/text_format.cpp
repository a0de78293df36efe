#include <charconv>
#include <cmath>
#include <optional>

#include "underspan/platform/numeric.h"
#include "underspan/platform/text.h"

namespace underspan {
namespace {

/// One `%` directive of a format.
struct Directive {
    std::string_view flags;
    long width = 0;
    std::optional<long> precision;
    char conversion = 0;

    bool Has(char flag) const { return flags.find(flag) != flags.npos; }
};

class ArgumentQueue {
public:
    ArgumentQueue(const FormatArgument* first, const FormatArgument* end)
        : m_next(first), m_end(end) {}

    template <class T>
    T Take() {
        CheckArgument(m_next != m_end, "the format needs more arguments");
        CheckArgument(std::holds_alternative<T>(*m_next), "an argument does not fit the format");
        return std::get<T>(*m_next++);
    }

    double TakeNumber() {
        const bool whole = m_next != m_end && std::holds_alternative<long long>(*m_next);
        return whole ? static_cast<double>(Take<long long>()) : Take<double>();
    }

private:
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

/// Removes the first `count` bytes, or all when there are fewer, and returns them.
std::string_view TakeBytes(std::string_view& text, std::size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeAnyOf(std::string_view& text, std::string_view characters) {
    return TakeBytes(text, text.find_first_not_of(characters));
}

long TakeCount(std::string_view& format, ArgumentQueue& arguments) {
    if (TakeAnyOf(format, "*").empty()) return ParseLong(TakeAnyOf(format, "0123456789"));
    return TruncateToCount(static_cast<double>(arguments.Take<long long>()));
}

Directive TakeDirective(std::string_view& format, ArgumentQueue& arguments) {
    Directive directive;
    directive.flags = TakeAnyOf(format, "-+ 0");
    directive.width = TakeCount(format, arguments);
    if (!TakeAnyOf(format, ".").empty()) {
        if (const long digits = TakeCount(format, arguments); digits >= 0) {
            directive.precision = digits;
        }
    }
    TakeAnyOf(format, "hl");  // Arguments know their own size.
    CheckArgument(!format.empty(), "the format ends inside a directive");
    directive.conversion = TakeBytes(format, 1).front();
    return directive;
}

std::string Padded(std::string text, const Directive& directive) {
    const std::size_t width = std::abs(directive.width);
    if (text.size() >= width) return text;
    const bool leftAligned = directive.Has('-') || directive.width < 0;
    return text.insert(leftAligned ? text.size() : 0, width - text.size(), ' ');
}

/// Gives a number its sign and the leading zeros that its directive asks for.
std::string Signed(std::string number, const Directive& directive, bool takesZeros) {
    if (number.front() != '-') {
        if (directive.Has('+') || directive.Has(' ')) number.insert(0, 1, " +"[directive.Has('+')]);
    }
    if (takesZeros && directive.Has('0') && !directive.Has('-') &&
        directive.width > std::ssize(number)) {
        number.insert(number.find_first_not_of("+- "), directive.width - number.size(), '0');
    }
    return number;
}

std::string IntegerText(long long value, const Directive& directive) {
    std::string text = std::to_string(value);
    const int signLength = value < 0;
    const auto missingDigits = directive.precision.value_or(0) - (std::ssize(text) - signLength);
    if (missingDigits > 0) text.insert(signLength, missingDigits, '0');
    return Signed(std::move(text), directive, !directive.precision);
}

std::string RealText(double value, std::chars_format style, const Directive& directive) {
    constexpr std::size_t kLongestWholePart = 320;
    const int precision = static_cast<int>(directive.precision.value_or(6));
    std::string text(kLongestWholePart + precision, 0);
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, style, precision);
    text.resize(written.ptr - text.data());
    return Signed(std::move(text), directive, std::isfinite(value));
}

std::string Converted(const Directive& directive, ArgumentQueue& arguments) {
    switch (directive.conversion) {
        case '%': return "%";
        case 'c': return {static_cast<char>(arguments.Take<long long>())};
        case 'd':
        case 'i': return IntegerText(arguments.Take<long long>(), directive);
        case 'e': return RealText(arguments.TakeNumber(), std::chars_format::scientific, directive);
        case 'f': return RealText(arguments.TakeNumber(), std::chars_format::fixed, directive);
        case 'g': return RealText(arguments.TakeNumber(), std::chars_format::general, directive);
        case 's':
            return std::string(arguments.Take<std::string_view>().substr(
                0, directive.precision.value_or(kMaxCount)));
        default: throw CInvalidArgException("the format holds an unknown directive");
    }
}

}  // namespace

CString FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    ArgumentQueue queue(arguments.begin(), arguments.end());
    CString text;
    while (true) {
        // No second byte of a character is '%', so this may go byte by byte.
        text += TakeBytes(format, format.find('%'));
        if (TakeBytes(format, 1).empty()) return text;
        const Directive directive = TakeDirective(format, queue);
        text += Padded(Converted(directive, queue), directive);
    }
}

}  // namespace underspan
