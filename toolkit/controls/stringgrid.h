#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace tk {

// A table of text cells for display only. Row 0 and column 0 are fixed
// header cells on the button colour; the rest sit on the text background.
// Cells are addressed column first. Assistive technology reads the fixed
// cells also as the row and column headings of the others. A text wider
// than its cell is set a size or two smaller, as large as fits; the cells
// have no room to grow into.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    StringGrid(QWidget* parent, const QString& name, int columns, int rows);

    void setBounds(int left, int top, int width, int height);

    void setCell(int column, int row, const QString& text);
    QString cell(int column, int row) const;

    // Section sizes include the 1 px grid line.
    void setColWidth(int column, int pixels);
    using QTableWidget::setRowHeight;
    void setRowHeight(int pixels);

    // The names a screen reader reads for the cells: as shown, or without the
    // blanks that align them on screen. With a cellName (%1 the column's
    // heading, %2 the row's, %3 the cell), each cell outside the fixed ones
    // says its column and row itself, and the hidden headings say nothing:
    // a reader speaks a heading only when the arrows change it, so that
    // Right would name the column but not the row.
    void setPlainAccessibleNames(bool plain, const QString& cellName = QString());

    static bool isFixedCell(int column, int row) { return column == 0 || row == 0; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Reached by the keyboard, the grid opens on its first cell below and
    // right of the fixed ones, as a reader then reads it, unless the
    // keyboard was on a cell with something to read before.
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepEnabledLook();
    void nameForReader(QTableWidgetItem* cellItem) const;
    void fitCell(QTableWidgetItem* cellItem);
    void fitCells();
    bool adjustingPalette_ = false;
    void headingsForReader();
    void reportCurrentCell();
    bool plainNames_ = false;
    QString cellName_;
};

} // namespace tk
