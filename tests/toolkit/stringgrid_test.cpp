#include "support/casename.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/stringgrid.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The score table of the game: 3 columns by 4 rows in 290 x 124 pixels.
class Grid : public testing::Test {
protected:
    void SetUp() override
    {
        grid = new tk::StringGrid(form.client(), QStringLiteral("grid"), 3, 4);
        grid->setBounds(10, 10, 290, 124);
        grid->setColWidth(0, 77);
        grid->setColWidth(1, 105);
        grid->setColWidth(2, 104);
        grid->setRowHeight(30);
        form.setClientSize(320, 150);
    }

    void show()
    {
        form.showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The colour at the middle of a cell, away from any text.
    QColor cellColour(const QImage& image, int column, int row) const
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const QPoint at = grid->viewport()->mapTo(grid, cell.center());
        return QColor(image.pixel(at));
    }

    tk::Form form{QStringLiteral("form")};
    tk::StringGrid* grid = nullptr;
};

struct CellCase {
    int column;
    int row;
};

std::string caseName(const CellCase& c)
{
    return "column" + std::to_string(c.column) + "_row" + std::to_string(c.row);
}

class GridCell : public Grid, public testing::WithParamInterface<CellCase> {};

} // namespace

// Catches cells addressed row first, which the program's code never expects.
TEST_P(GridCell, IsAddressedColumnFirst)
{
    const auto [column, row] = GetParam();
    const QString text = QStringLiteral("c%1r%2").arg(column).arg(row);
    grid->setCell(column, row, text);

    EXPECT_EQ(grid->cell(column, row), text);
    ASSERT_NE(grid->item(row, column), nullptr);
    EXPECT_EQ(grid->item(row, column)->text(), text);
    if (column != row && column < 3 && row < 3) {
        EXPECT_EQ(grid->cell(row, column), QString());
    }
    grid->setCell(column, row, QStringLiteral("again"));
    EXPECT_EQ(grid->cell(column, row), "again");
}

INSTANTIATE_TEST_SUITE_P(Toolkit, GridCell,
                         testing::Values(CellCase{0, 3}, CellCase{2, 0}, CellCase{1, 2}, CellCase{2, 3}), CaseName());

// Catches a table whose sections do not fill it exactly, which shows up as
// scroll bars or a blank strip at the edge.
TEST_F(Grid, SectionsFillTheTableExactly)
{
    show();
    EXPECT_EQ(grid->size(), QSize(290, 124));
    EXPECT_EQ(grid->frameWidth(), 2);
    EXPECT_EQ(grid->viewport()->size(), QSize(286, 120));
    EXPECT_EQ(grid->horizontalHeader()->length(), 286);
    EXPECT_EQ(grid->verticalHeader()->length(), 120);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
}

// Catches a disabled table that greys out its text or colours.
TEST_F(Grid, DisabledLooksEnabled)
{
    grid->setCell(1, 0, QStringLiteral("Player1"));
    grid->setCell(0, 1, QStringLiteral("Correct"));
    grid->setCell(1, 1, QStringLiteral("12"));
    show();
    const QImage enabled = grid->grab().toImage();
    grid->setEnabled(false);
    const QImage disabled = grid->grab().toImage();

    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(enabled == disabled);
    EXPECT_EQ(grid->palette().color(QPalette::Disabled, QPalette::Text),
              grid->palette().color(QPalette::Active, QPalette::Text));
}

// Catches fixed cells that do not look like headers, or normal cells that do.
TEST_F(Grid, FixedCellsOnTheButtonColour)
{
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Button, QColor(200, 180, 160));
    palette.setColor(QPalette::Base, QColor(250, 250, 250));
    grid->setPalette(palette);
    grid->setEnabled(false);
    show();
    const QImage image = grid->grab().toImage();

    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 4; ++row) {
            const QColor expected = tk::StringGrid::isFixedCell(column, row) ? QColor(200, 180, 160)
                                                                            : QColor(250, 250, 250);
            EXPECT_EQ(cellColour(image, column, row), expected) << column << "," << row;
        }
    }
}

// Catches a table that lets the user edit or select cells.
TEST_F(Grid, CellsCannotBeEditedOrSelected)
{
    grid->setCell(1, 1, QStringLiteral("12"));
    show();
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(grid->selectedItems().isEmpty());
    EXPECT_EQ(grid->cell(1, 1), "12");
    EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
}
