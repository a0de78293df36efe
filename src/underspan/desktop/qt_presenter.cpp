#include "underspan/desktop/qt_presenter.h"

#include <QApplication>
#include <QMessageBox>

#include "underspan/desktop/conversions.h"
#include "underspan/desktop/dialog_window.h"

using namespace underspan;

QtPresenter::QtPresenter() {
    if (QCoreApplication::instance()) return;
    // Qt keeps references to both.
    static int argumentCount = 1;
    static char programName[] = "Underspan";
    static char* arguments[] = {programName, nullptr};
    m_ownApplication = std::make_unique<QApplication>(argumentCount, arguments);
}

QtPresenter::~QtPresenter() = default;

void QtPresenter::RunDialog(CDialog& dialog, const DialogTemplate& layout) {
    DialogWindow(dialog, layout, QApplication::activeWindow()).exec();
}

void QtPresenter::ShowMessage(const CString& text, UINT type) {
    const bool informs = (type & MB_ICONINFORMATION) != 0;
    QMessageBox box(informs ? QMessageBox::Information : QMessageBox::Warning,
                    QApplication::applicationDisplayName(), ToQt(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
