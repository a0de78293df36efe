/*
 * Shows one grid as two Qt tables: the fixed heading rows above, which stay in place, and the
 * remaining rows below, which scroll. Both read texts and colours from the grid whenever Qt asks,
 * but take sizes, merges and the number of rows only once, when they are built. Their horizontal
 * scroll bars drive each other, which keeps headings above their columns. The grid's focus cell
 * and scroll position set the initial state, and what the user selects goes back to the grid as
 * its focus cell.
 */
#include "underspan/desktop/grid_view.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>

#include "underspan/desktop/conversions.h"

using namespace underspan;

namespace {

/// Some consecutive rows of a grid.
struct Band {
    int firstRow = 0;
    int rows = 0;
};

class BandModel : public QAbstractTableModel {
public:
    // Keeps a reference, so the grid must outlive the model. The band is a copy: rows added to the
    // grid later do not appear.
    BandModel(const CGridCtrl& grid, Band band, QObject* parent)
        : QAbstractTableModel(parent), m_grid(grid), m_band(band) {}

    int rowCount(const QModelIndex&) const override { return m_band.rows; }
    int columnCount(const QModelIndex&) const override { return m_grid.GetColumnCount(); }

    QVariant data(const QModelIndex& cell, int role) const override {
        // From a row of the band to a row of the grid: below four heading rows, row 0 of the body
        // is grid row 4.
        const int row = m_band.firstRow + cell.row();
        switch (role) {
            // The line feeds around a merged heading only serve to centre it.
            case Qt::DisplayRole: return ToQt(m_grid.GetItemText(row, cell.column())).trimmed();
            case Qt::BackgroundRole: return ToQt(m_grid.GetItemBkColour(row, cell.column()));
            case Qt::ForegroundRole:
                return ToQt(row < m_grid.GetFixedRowCount() ? m_grid.GetFixedTextColor()
                                                            : m_grid.GetTextColor());
            default: return {};
        }
    }

private:
    const CGridCtrl& m_grid;
    Band m_band;
};

/// Centres each text, and narrows one that is wider than its cell: a figure must never be cut.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& cell) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const auto colour = [&](int role, QPalette::ColorRole whenSelected) {
            // A selected cell takes the palette's highlight colours in place of the grid's own.
            return selected ? option.palette.color(whenSelected) : cell.data(role).value<QColor>();
        };
        const QString text = cell.data().toString();
        // Measures a text of several lines by its widest line, since size() breaks at line feeds.
        const QSizeF size = QFontMetricsF(option.font).size(0, text);
        // Leaves one pixel free on either side.
        const double room = option.rect.width() - 2;

        painter->save();
        painter->fillRect(option.rect, colour(Qt::BackgroundRole, QPalette::Highlight));
        painter->setPen(colour(Qt::ForegroundRole, QPalette::HighlightedText));
        painter->setFont(option.font);
        // With the origin at the cell's centre, scaling narrows the text evenly from both sides,
        // and the empty rectangle below centres it there. A text 50 wide in a cell of 40 has room
        // for 38 and is scaled by 0.76; its height stays the same.
        painter->translate(QRectF(option.rect).center());
        if (size.width() > room) painter->scale(room / size.width(), 1);
        painter->drawText(QRectF(), Qt::AlignCenter | Qt::TextDontClip, text);
        painter->restore();
    }
};

/// The band with the grid's sizes and merges.
QTableView* MakeTable(const CGridCtrl& grid, Band band, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setModel(new BandModel(grid, band, table));
    // The view does not take ownership of its delegate, so the table is made its parent.
    table->setItemDelegate(new CellPainter(table));
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    table->setVerticalScrollMode(QTableView::ScrollPerPixel);
    table->setTabKeyNavigation(false);
    for (QHeaderView* ruler : {table->horizontalHeader(), table->verticalHeader()}) {
        ruler->hide();
        // Must precede the sizes set below, or Qt would widen columns and rows that are smaller
        // than its own minimum.
        ruler->setMinimumSectionSize(0);
    }
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        table->setColumnWidth(column, grid.GetColumnWidth(column));
    }
    for (int row = 0; row < band.rows; ++row) {
        table->setRowHeight(row, grid.GetRowHeight(band.firstRow + row));
    }
    for (const auto& [head, tail] : grid.GetMerges()) {
        // A merge belongs to the band in which its head lies, and the other band skips it. Both
        // corners are inclusive, hence the + 1: head row 0 and tail row 1 span two rows.
        const int row = head.row - band.firstRow;
        if (row < 0 || row >= band.rows) continue;
        table->setSpan(row, head.col, tail.row - head.row + 1, tail.col - head.col + 1);
    }
    return table;
}

QTableView* MakeHeader(const CGridCtrl& grid, QWidget* parent) {
    QTableView* header = MakeTable(grid, {0, grid.GetFixedRowCount()}, parent);
    header->setObjectName("header");
    // Exactly as high as its rows, which works because MakeTable has already set their heights and
    // removed the frame.
    header->setFixedHeight(header->verticalHeader()->length());
    header->setSelectionMode(QTableView::NoSelection);
    header->setAutoScroll(false);
    header->setFocusPolicy(Qt::NoFocus);
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return header;
}

QTableView* MakeBody(const CGridCtrl& grid, QWidget* parent) {
    const int firstRow = grid.GetFixedRowCount();
    QTableView* body = MakeTable(grid, {firstRow, grid.GetRowCount() - firstRow}, parent);
    body->setObjectName("body");
    body->setSelectionMode(QTableView::SingleSelection);
    body->setSelectionBehavior(grid.GetListMode() ? QTableView::SelectRows
                                                  : QTableView::SelectItems);
    // The header leaves room for it, so that both are equally wide.
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return body;
}

}  // namespace

GridView::GridView(CGridCtrl& grid, bool border, QWidget* parent)
    : QFrame(parent), m_grid(grid), m_header(MakeHeader(grid, this)), m_body(MakeBody(grid, this)) {
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setFocusProxy(m_body);

    auto* top = new QHBoxLayout;
    top->addWidget(m_header);
    // As wide as the body's vertical scroll bar, which is always shown.
    top->addSpacing(m_body->verticalScrollBar()->sizeHint().width());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_body);

    QScrollBar* const above = m_header->horizontalScrollBar();
    QScrollBar* const below = m_body->horizontalScrollBar();
    // The two connections do not loop, because a scroll bar emits valueChanged only when its value
    // really changes.
    connect(below, &QScrollBar::valueChanged, above, &QScrollBar::setValue);
    connect(above, &QScrollBar::valueChanged, below, &QScrollBar::setValue);
    LinkFocus();
}

/// The scroll bar has no range until the table is laid out.
void GridView::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Handling them would throw the user back to the first scroll position.
    if (event->spontaneous()) return;
    m_body->doItemsLayout();
    m_body->verticalScrollBar()->setValue(m_grid.GetScrollPos(SB_VERT));
}

void GridView::LinkFocus() {
    // Current but not selected, so that the row shows its own colour, and without scrolling to it.
    QItemSelectionModel* const selection = m_body->selectionModel();
    const CCellID focus = m_grid.GetFocusCell();
    m_body->setAutoScroll(false);
    // The body counts its rows from the first one below the headings. A focus cell outside the
    // body gives an invalid index, not some other row.
    selection->setCurrentIndex(
        m_body->model()->index(focus.row - m_grid.GetFixedRowCount(), focus.col),
        QItemSelectionModel::NoUpdate);
    m_body->setAutoScroll(true);

    // Not the current cell: Qt makes the first one current although the user has chosen nothing.
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // A change that only deselects arrives with nothing selected, and the grid then
                // keeps its focus cell.
                if (selected.isEmpty()) return;
                const QItemSelectionRange cells = selected.first();
                // Adds the heading rows back: with four of them, body row 3 becomes grid row 7.
                // When whole rows are selected, the column is 0.
                m_grid.SetFocusCell(m_grid.GetFixedRowCount() + cells.top(), cells.left());
            });
}
