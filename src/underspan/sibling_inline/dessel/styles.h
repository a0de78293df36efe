/// The named resources of a canvas. Spare fields are the host's; the library only copies them.
#pragma once

#include <array>

#include "underspan/platform/pointer_collections.h"
#include "underspan/sibling_inline/exported.h"

/// How a text is written.
class UNDERSPAN_API TEXTSTYLE {
public:
    TEXTSTYLE() = default;
    UNDERSPAN_COPYABLE(TEXTSTYLE);

    /// Exact, over every field.
    bool operator==(const TEXTSTYLE&) const = default;
    UNDERSPAN_KEEP BOOL operator!=(const TEXTSTYLE& other) const { return !(*this == other); }

    /// The key of a `CObStyle`.
    CString m_sStyleName;
    /// In drawing units.
    double m_dHeight = 0;
    /// In degrees, counter-clockwise.
    double m_dRotation = 0;
};

/// A line type.
class UNDERSPAN_API CObLType {
public:
    CObLType() = default;
    UNDERSPAN_COPYABLE(CObLType);
    virtual ~CObLType() = default;

    UNDERSPAN_KEEP CString GetKeyString() const { return m_sName; }

    CString m_sName;
    CString m_sDescription;
    double m_dPatternLength = 0;
    std::array<std::int32_t, 60> m_pattern{};
    std::array<std::int32_t, 3> m_spareWords{};
};

class UNDERSPAN_API CObLayer {
public:
    CObLayer() = default;
    UNDERSPAN_COPYABLE(CObLayer);
    virtual ~CObLayer() = default;

    UNDERSPAN_KEEP CString GetKeyString() const { return m_sName; }

    CString m_sName;
    CString m_sLineType;
    std::array<std::int32_t, 4> m_spareWords{};
};

/// A dimension or text style.
class UNDERSPAN_API CObStyle {
public:
    CObStyle() = default;
    UNDERSPAN_COPYABLE(CObStyle);
    virtual ~CObStyle() = default;

    UNDERSPAN_KEEP CString GetKeyString() const { return m_sName; }

    CString m_sName;
    std::array<CString, 4> m_spareTexts;
    std::array<double, 4> m_spareNumbers{};
    std::array<std::int32_t, 4> m_spareWords{};
};

/// A named place in a list of drawing objects.
class UNDERSPAN_API CLayerTerm {
public:
    UNDERSPAN_KEEP CLayerTerm() {}
    UNDERSPAN_KEEP CLayerTerm(const CString& text, POSITION position)
        : m_sText(text), m_position(position) {}
    UNDERSPAN_COPYABLE(CLayerTerm);
    virtual ~CLayerTerm() = default;

    CString m_sText;
    POSITION m_position = nullptr;
};

class UNDERSPAN_API CTextTerm : public CLayerTerm {
public:
    CTextTerm() = default;
    UNDERSPAN_COPYABLE(CTextTerm);

    std::int32_t m_nValue = 0;
};
