#pragma once

#include <QFrame>

#include "underspan/sibling_inline/tabulon/grid_ctrl.h"

class QTableView;

namespace underspan {

/// Shows a grid read-only: its fixed rows stay above the others, which scroll. What the user
/// selects gets the grid's focus. The grid must outlive the view and keep its size.
class GridView : public QFrame {
public:
    GridView(CGridCtrl& grid, bool border, QWidget* parent);

protected:
    void showEvent(QShowEvent*) override;

private:
    void LinkFocus();

    CGridCtrl& m_grid;
    QTableView* m_header;
    QTableView* m_body;
};

}  // namespace underspan
