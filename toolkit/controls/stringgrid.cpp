#include "toolkit/controls/stringgrid.h"

#include "toolkit/desktop/accessibility.h"
#include "toolkit/desktop/bidi.h"
#include "toolkit/desktop/contrast.h"
#include "toolkit/desktop/mirror.h"
#include "toolkit/desktop/textfit.h"

#include <QAccessible>
#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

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

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // A score reads "-6" in a right-to-left table too, where it stood.
        // Laid out left to right rather than isolated: the item view's
        // eliding drops the isolate's marks when it paints a whole row.
        if (option->direction == Qt::RightToLeft && leftToRightNumber(option->text) != option->text) {
            option->displayAlignment = QStyle::visualAlignment(Qt::RightToLeft, option->displayAlignment);
            option->direction = Qt::LeftToRight;
        } else if (isPaddedNumber(option->text) && !QFontInfo(option->font).fixedPitch()) {
            // Blanks line a number up by its units only where every sign
            // is as wide as a digit; in a script's proportional face the
            // number goes to the cell's end instead, where they line up.
            option->text = option->text.trimmed();
            option->displayAlignment = (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignTrailing;
        }
    }

private:
    static bool isPaddedNumber(const QString& text)
    {
        const QString number = text.trimmed();
        if (number.isEmpty() || number.size() == text.size())
            return false;
        const qsizetype first = number.front() == QLatin1Char('-') ? 1 : 0;
        return first < number.size()
            && std::all_of(number.begin() + first, number.end(), [](QChar c) { return c.isDigit(); });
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
    fitCell(cellItem);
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
    fitCells();
}

void StringGrid::fitCell(QTableWidgetItem* cellItem)
{
    // The room Qt's item view leaves a cell's text, inside its focus margins.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = columnWidth(cellItem->column()) - 2 * margin;
    const QString text = cellItem->text();
    QFont f = font();
    const int pixels = f.pixelSize();
    // Smaller than this, a heading would no longer read as one of the table.
    const int smallest = pixels * 3 / 4;
    int size = pixels;
    while (pixels > 0 && size > smallest && textWidth(f, text) > room)
        f.setPixelSize(--size);
    cellItem->setData(Qt::FontRole, size == pixels ? QVariant() : QVariant(f));
}

void StringGrid::fitCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cellItem = item(row, column))
                fitCell(cellItem);
        }
    }
}

void StringGrid::setRowHeight(int pixels)
{
    verticalHeader()->setDefaultSectionSize(pixels);
    for (int row = 0; row < rowCount(); ++row)
        QTableWidget::setRowHeight(row, pixels);
}

void StringGrid::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    // The grid lines again, where the view drew them, in the style's colour
    // only where that stands out from both kinds of cell: many styles draw
    // them too faint to see, and some schemes not at all.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor preferred = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QPalette& pal = palette();
    const QColor line =
        visibleLineOn(preferred, {pal.color(QPalette::Active, QPalette::Base), pal.color(QPalette::Active, QPalette::Button)});
    if (line == preferred)
        return;
    QPainter painter(viewport());
    painter.setPen(line);
    const bool rightToLeft = isRightToLeft();
    const int bottom = rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1) - 1;
    for (int column = 0; column < columnCount(); ++column) {
        int x = columnViewportPosition(column);
        if (!rightToLeft)
            x += columnWidth(column) - 1;
        painter.drawLine(x, 0, x, bottom);
    }
    const int left = rightToLeft ? columnViewportPosition(columnCount() - 1) : 0;
    const int right = rightToLeft ? viewport()->width() - 1
                                  : columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1) - 1;
    for (int row = 0; row < rowCount(); ++row) {
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter.drawLine(left, y, right, y);
    }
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitCells();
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
