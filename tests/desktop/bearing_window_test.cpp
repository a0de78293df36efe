// Drives the real widgets on Qt's offscreen platform.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "support/archives.h"
#include "support/bearings.h"
#include "underspan/desktop/qt_presenter.h"

namespace underspan::test {
namespace {

using Action = std::function<void(QDialog&)>;

QString Korean(const char8_t* text) { return QString::fromUtf8(text); }

// Dereferences what findChild returns, so `name` must be the object name of a table in this
// window.
QTableView& Table(QDialog& window, const char* name) {
    return *window.findChild<QTableView*>(name);
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the table
// around it. The cell must be scrolled into view, or its rectangle is empty.
void ClickCell(QTableView& table, int row, int column) {
    const QPoint centre = table.visualRect(table.model()->index(row, column)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
}

void ClickButton(QDialog& window, const char8_t* label) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == Korean(label)) return QTest::mouseClick(button, Qt::LeftButton);
    }
    // FAIL returns from the function without a value, which is why this helper has to be void.
    FAIL() << "no such button";
}

void ClickApply(QDialog& window) { ClickButton(window, u8"적용(&A)"); }

Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Sends the key to the widget that holds the focus, as typing would. The lambda copies the key
    // and modifiers because it runs after Key has returned.
    return [=](QDialog& window) { QTest::keyClick(window.focusWidget(), key, modifiers); };
}

Action Dismiss(const char8_t* text, QMessageBox::Icon icon) {
    return [=](QDialog& window) {
        // The cast to a reference throws std::bad_cast when the open window is not a message box.
        auto& box = dynamic_cast<QMessageBox&>(window);
        EXPECT_TRUE(box.text() == Korean(text));
        EXPECT_EQ(box.icon(), icon);
        box.button(QMessageBox::Ok)->click();
    };
}

class BearingWindow : public testing::Test {
protected:
    // Qt chooses its platform plugin when the application object is built, so a value set after
    // that has no effect.
    static void SetUpTestSuite() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

    /// Picks for `m_bearing`, with a user who takes one action in each window that opens.
    int Pick(long position, const std::vector<Action>& actions) {
        // Context object of the timers: a step still waiting when Pick returns is dropped with it,
        // and so never touches the dead locals.
        QObject user;
        std::function<void(std::size_t)> await = [&](std::size_t step) {
            // RefShoeJewon blocks in the window's own event loop, and the zero timer fires inside
            // that loop. `step` is copied because the call to `await` is over by then.
            QTimer::singleShot(0, &user, [&, step] {
                auto& window = dynamic_cast<QDialog&>(*QApplication::activeModalWidget());
                EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
                // Queued before the action, since an action that opens another window does not
                // return until that window closes. Queued after the wait, because the wait itself
                // runs events and could fire the next step too early.
                if (step + 1 < actions.size()) await(step + 1);
                actions[step](window);
            });
        };
        await(0);
        return CShoeJewon().RefShoeJewon(&m_bearing, position);
    }

    QtPresenter m_presenter;
    // Optional so that a test can take the pictures away and see the warning about the image.
    std::optional<PictureFolder> m_pictures{std::in_place};
    /// Row 72 of the NRB table.
    CShoeBox m_bearing = Bearing(kAcross, 280, 176);
};

TEST_F(BearingWindow, ShowsTheTableTheMarkedRowAndThePicture) {
    Pick(kNrbSoft, {[](QDialog& window) {
             EXPECT_TRUE(window.windowTitle() ==
                         Korean(u8"교량받침제원 참조 - 에이치에스플랜-NRB_교축직각(0.9MPa)"));
             QTableView& header = Table(window, "header");
             QTableView& body = Table(window, "body");
             EXPECT_EQ(header.rowSpan(0, 0), 3);
             // Columns 11 through 22 share one heading, as 11 + 12 - 1 = 22.
             EXPECT_EQ(header.columnSpan(0, 11), 12);
             EXPECT_EQ(body.columnWidth(22), 50);
             // The table opens scrolled so that the marked row has five rows above it: row 67 is
             // at the top.
             EXPECT_EQ(body.rowAt(0), 72 - 5);

             const QImage shown = window.grab().toImage();
             const auto colourOfRow = [&](int row) {
                 return shown.pixelColor(
                     body.mapTo(&window, QPoint(1, body.rowViewportPosition(row) + 1)));
             };
             EXPECT_EQ(colourOfRow(72).rgb(), qRgb(255, 0, 0));
             EXPECT_EQ(colourOfRow(73).rgb(), qRgb(226, 252, 251));
             EXPECT_EQ(shown.pixel(15, 8), qRgb(0, 255, 0));
             EXPECT_EQ(shown.pixel(359, 299), qRgb(0, 255, 0));
             // Together with the two green pixels this fixes the picture's lower right corner at
             // (359, 299).
             EXPECT_NE(shown.pixel(360, 300), qRgb(0, 255, 0));

             body.horizontalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
             // Proves that the body did scroll; otherwise the next check could pass without the
             // header following it.
             EXPECT_LT(body.columnViewportPosition(0), 0);
             EXPECT_EQ(header.columnViewportPosition(22), body.columnViewportPosition(22));
             // Ends the modal loop, without which Pick would not return.
             window.close();
         }});
}

TEST_F(BearingWindow, AClickOnARowAndOnApplyFillsTheBearing) {
    EXPECT_TRUE(Pick(kNrbSoft, {[](QDialog& window) {
                         ClickCell(Table(window, "body"), 74, 3);
                         EXPECT_TRUE(Table(window, "body").selectionModel()->isRowSelected(74));
                         ClickApply(window);
                     }}));
    EXPECT_EQ(m_bearing.m_dShoeH, 208);
    EXPECT_EQ(m_bearing.m_dShoeW, 650);
}

TEST_F(BearingWindow, KeysApplyTheRowOrLeaveTheBearingUnchanged) {
    const struct {
        const char* what;
        // A std::function also accepts a member pointer, so `&QDialog::close` is called on the
        // window it is given.
        Action action;
        bool applies;
    } cases[] = {
        {"Escape", Key(Qt::Key_Escape), false},
        {"Alt+C", Key(Qt::Key_C, Qt::AltModifier), false},
        {"closing the window", &QDialog::close, false},
        {"Return", Key(Qt::Key_Return), true},
        {"Alt+A", Key(Qt::Key_A, Qt::AltModifier), true},
    };
    CShoeBox before = m_bearing;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        m_bearing = before;
        const int applied = Pick(kNrbSoft, {[&](QDialog& window) {
                                     ClickCell(Table(window, "body"), 73, 0);
                                     // Moves from row 73 to row 74, the row whose height of 208 is
                                     // expected below.
                                     Key(Qt::Key_Down)(window);
                                     testCase.action(window);
                                 }});
        // The bool is compared as 0 or 1, so an applied choice must return exactly 1.
        EXPECT_EQ(applied, testCase.applies);
        EXPECT_EQ(m_bearing.m_dShoeH, testCase.applies ? 208 : 176);
        EXPECT_EQ(Stored(m_bearing) != Stored(before), testCase.applies);
    }
}

TEST_F(BearingWindow, ShowsItsMessages) {
    EXPECT_FALSE(
        Pick(1, {Dismiss(u8"현재 준비중인 교량받침 제원입니다.", QMessageBox::Information)}));

    m_pictures.reset();
    m_bearing.m_dVerLoad = 5000;
    const auto applyNoChoice = [](QDialog& window) {
        // Gives the table the focus without a click, which must not count as choosing a row.
        Table(window, "body").setFocus(Qt::TabFocusReason);
        ClickApply(window);
    };
    // The actions follow the order of the windows: the image warning, the table, then the warning
    // that Apply raises. The third runs while the second is still inside ClickApply.
    EXPECT_TRUE(
        Pick(kNrbSoft,
             {Dismiss(u8"교량받침 제원 이미지 읽기 에러!", QMessageBox::Warning), applyNoChoice,
              Dismiss(u8"Grid를 선택하지 않으면 자동으로 첫번째 데이타가 적용됩니다.",
                      QMessageBox::Warning)}));
    EXPECT_EQ(m_bearing.m_dVerLoad, 8);
}

}  // namespace
}  // namespace underspan::test
