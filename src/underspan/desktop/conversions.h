/*
 * Carries text and colours from the platform's types to those of Qt.
 */
#pragma once

#include <QColor>
#include <QString>

#include "underspan/platform/text.h"

namespace underspan {

inline QString ToQt(const CString& text) { return QString::fromStdU16String(ToUtf16(text)); }

// Red is the lowest byte: 0x0000FF gives QColor(255, 0, 0).
inline QColor ToQt(COLORREF colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

}  // namespace underspan
