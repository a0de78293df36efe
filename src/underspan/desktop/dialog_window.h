#pragma once

#include <QDialog>

#include "underspan/platform/dialog.h"

namespace underspan {

/// The window of an open `CDialog`, laid out from its template. It closes when the dialog ends.
class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& dialog, const DialogTemplate& layout, QWidget* parent);

    /// Escape and the window's close button press Cancel.
    void reject() override { Press(IDCANCEL); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* MakeWidget(const ControlTemplate& control);
    QRect ToPixels(const DialogArea& area) const;
    void Press(int buttonId);

    CDialog& m_dialog;
};

}  // namespace underspan
