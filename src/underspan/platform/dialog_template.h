/// How a dialog is laid out. Lengths are dialog units: across, a quarter of the average width of
/// the font's letters; down, an eighth of its height.
#pragma once

#include <span>
#include <string_view>

#include "underspan/platform/types.h"

#ifndef _WIN32
/// The ids of the two standard buttons, and the results of the dialogs that they close.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
#endif

namespace underspan {

struct DialogArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind { kButton, kDefaultButton, kCustom };

/// A visible child of a dialog.
struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::kButton;
    /// What a custom control is.
    std::string_view windowClass = {};
    /// "&" marks the next letter as the control's key.
    std::u8string_view text = {};
    DialogArea area = {};
    bool tabStop = false;
    bool border = false;
};

/// A pop-up window with a caption, a system menu and a modal frame.
struct DialogTemplate {
    UINT id = 0;
    std::u8string_view title = {};
    std::u8string_view fontFace = {};
    int fontPoints = 0;
    /// The client area. At (0, 0) the dialog is centred.
    DialogArea area = {};
    std::span<const ControlTemplate> controls = {};
};

}  // namespace underspan
