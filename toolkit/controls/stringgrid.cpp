#include "toolkit/controls/stringgrid.h"

#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/mirror.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTimer>

namespace tk {

namespace {

// Fills each cell with its own background before Qt draws the text, so
// fixed cells look like header buttons without any per-item state.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto role = StringGrid::isFixedCell(index.column(), index.row()) ? QPalette::Button : QPalette::Base;
        painter->fillRect(option.rect, option.palette.color(QPalette::Active, role));
        QStyleOptionViewItem plain = option;
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

constexpr int edgeWidth = 2;

} // namespace

StringGrid::StringGrid(QWidget* parent, const QString& name, int columns, int rows)
    : QTableWidget(parent)
{
    setObjectName(name);
    // Empty until the headers are hidden: a table made with its counts
    // measures every header section in a bold face nobody ever sees.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnCount(columns);
    setRowCount(rows);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    // Text too wide for its cell is cut at the grid line, as in the grids the
    // layout was designed with; an ellipsis would eat two more characters.
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // A fixed two-pixel sunken edge, whatever the style would choose, so the
    // outer size is the sum of the sections plus exactly four pixels.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(edgeWidth);
    setItemDelegate(new CellDelegate(this));
    keepEnabledLook();
    // Qt would number the hidden headers 1, 2, 3; the fixed cells are the
    // real headings.
    setHorizontalHeaderLabels(QStringList(columns, QString()));
    setVerticalHeaderLabels(QStringList(rows, QString()));
}

void StringGrid::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    QTableWidgetItem* cellItem = item(row, column);
    if (!cellItem) {
        cellItem = new QTableWidgetItem;
        // Display only: neither selectable nor editable.
        cellItem->setFlags(Qt::ItemIsEnabled);
        setItem(row, column, cellItem);
    }
    cellItem->setText(text);
    if (isFixedCell(column, row) && plainNames_ && !cellName_.isEmpty())
        setPlainAccessibleNames(plainNames_, cellName_); // the headings of a row or column changed
    else
        nameForReader(cellItem);
    headingsForReader();
}

void StringGrid::headingsForReader()
{
    // The header views stay hidden; they only tell a screen reader which
    // row and column heading a cell belongs to.
    const bool silent = plainNames_ && !cellName_.isEmpty();
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* heading = horizontalHeaderItem(column))
            heading->setText(silent ? QString() : cell(column, 0));
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* heading = verticalHeaderItem(row))
            heading->setText(silent ? QString() : cell(0, row));
    }
}

QString StringGrid::cell(int column, int row) const
{
    const QTableWidgetItem* cellItem = item(row, column);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setPlainAccessibleNames(bool plain, const QString& cellName)
{
    plainNames_ = plain;
    cellName_ = cellName;
    headingsForReader();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cellItem = item(row, column))
                nameForReader(cellItem);
        }
    }
}

void StringGrid::nameForReader(QTableWidgetItem* cellItem) const
{
    if (!plainNames_) {
        cellItem->setData(Qt::AccessibleTextRole, QVariant());
        return;
    }
    const int row = cellItem->row();
    const int column = cellItem->column();
    const QString text = cellItem->text().trimmed();
    if (cellName_.isEmpty() || isFixedCell(column, row))
        cellItem->setData(Qt::AccessibleTextRole, text);
    else
        cellItem->setData(Qt::AccessibleTextRole,
                          cellName_.arg(cell(column, 0).trimmed(), cell(0, row).trimmed(), text));
}

void StringGrid::setColWidth(int column, int pixels)
{
    setColumnWidth(column, pixels);
}

void StringGrid::setRowHeight(int pixels)
{
    verticalHeader()->setDefaultSectionSize(pixels);
    for (int row = 0; row < rowCount(); ++row)
        QTableWidget::setRowHeight(row, pixels);
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    const QTableWidgetItem* current = currentItem();
    if ((!current || current->text().trimmed().isEmpty()) && rowCount() > 1 && columnCount() > 1)
        setCurrentCell(1, 1);
    QTableWidget::focusInEvent(event);
    // Qt reports the cell focused and then the table, and a reader reads the
    // table alone; the cell is reported again once the table has the focus,
    // as the arrows report theirs.
    if (assistiveTechnologyActive())
        QTimer::singleShot(0, this, [this] { reportCurrentCell(); });
}

void StringGrid::reportCurrentCell()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* current = cells ? cells->cellAt(currentRow(), currentColumn()) : nullptr;
    if (!current)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(table->indexOfChild(current));
    QAccessible::updateAccessibility(&focus);
}

void StringGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !adjustingPalette_)
        keepEnabledLook();
}

void StringGrid::keepEnabledLook()
{
    // The grid is disabled only to keep the user's hands off it; the
    // scores in it must stay as readable as ever.
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        if (colorRole == QPalette::NoRole)
            continue;
        pal.setBrush(QPalette::Disabled, colorRole, pal.brush(QPalette::Active, colorRole));
    }
    adjustingPalette_ = true;
    setPalette(pal);
    adjustingPalette_ = false;
}

} // namespace tk
