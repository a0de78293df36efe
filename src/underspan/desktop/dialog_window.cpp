#include "underspan/desktop/dialog_window.h"

#include <QPainter>
#include <QPushButton>

#include "underspan/desktop/conversions.h"
#include "underspan/desktop/grid_view.h"

using namespace underspan;

namespace {

/// Draws on a widget what a window model paints.
class WidgetSurface : public CDC {
public:
    explicit WidgetSurface(QWidget* widget) : m_painter(widget) {
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    BOOL DrawPicture(std::span<const BYTE> bytes, const CRect& area) override {
        const QImage image = QImage::fromData(QByteArrayView(bytes.data(), bytes.size()));
        m_painter.drawImage(QRect(area.left, area.top, area.Width(), area.Height()), image);
        return !image.isNull();
    }

private:
    QPainter m_painter;
};

QString TextOf(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return ToQt(text);
}

/// Column widths and pictures are given in pixels of a 96 dpi screen, so the font is too.
QFont FontOf(const DialogTemplate& layout) {
    QFont font({ToQt(FromUtf8(layout.fontFace)), "NanumGothic"});
    font.setPixelSize(layout.fontPoints * 96 / 72);
    return font;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent), m_dialog(dialog) {
    setWindowTitle(TextOf(dialog));
    setFont(FontOf(layout));
    setFixedSize(ToPixels(layout.area).size());
    for (const ControlTemplate& control : layout.controls) {
        if (QWidget* widget = MakeWidget(control)) {
            widget->setGeometry(ToPixels(control.area));
            widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

void DialogWindow::paintEvent(QPaintEvent*) {
    WidgetSurface surface(this);
    m_dialog.Paint(surface);
}

/// NULL for a custom control that is not a grid.
QWidget* DialogWindow::MakeWidget(const ControlTemplate& control) {
    CWnd* const model = m_dialog.GetDlgItem(control.id);
    if (control.kind == ControlKind::kCustom) {
        auto* grid = dynamic_cast<CGridCtrl*>(model);
        return grid ? new GridView(*grid, control.border, this) : nullptr;
    }
    auto* button = new QPushButton(TextOf(*model), this);
    button->setDefault(control.kind == ControlKind::kDefaultButton);
    connect(button, &QPushButton::clicked, this, [this, id = control.id] { Press(id); });
    return button;
}

/// By the proportions of the template's own face, whichever face stands in for it: otherwise the
/// controls would move against what the dialog paints in pixels.
QRect DialogWindow::ToPixels(const DialogArea& area) const {
    const int letterHeight = font().pixelSize();
    const int letterWidth = letterHeight * 7 / 12;
    return {area.x * letterWidth / 4, area.y * letterHeight / 8, area.width * letterWidth / 4,
            area.height * letterHeight / 8};
}

void DialogWindow::Press(int buttonId) {
    m_dialog.PressButton(buttonId);
    if (m_dialog.HasEnded()) done(buttonId == IDOK ? Accepted : Rejected);
}
