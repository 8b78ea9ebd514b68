#pragma once

// What a player can read in the windows, measured from the pixels they show.

#include "robust/model.h"
#include "ui/help.h"
#include "ui/keys.h"
#include "ui/quorbix2.h"

#include <QColor>
#include <QImage>
#include <QMenuBar>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <map>
#include <string>
#include <vector>

// The test's own reckoning of contrast, from the definition of relative
// luminance, so that a fault in the program's cannot hide here.
inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a part of a widget really shows: the colour that covers most of it
// is the background, and of the rest the one standing out most from it is
// the text (glyph stems and underlines are painted in the full text colour).
struct Painted {
    QRgb background = 0;
    QRgb text = 0;
    double ratio() const { return contrast(background, text); }
};

inline Painted painted(QWidget* widget, const QRect& area)
{
    // Taken from the window, so that what lies below a transparent widget
    // is there too.
    QWidget* window = widget->window();
    const QRect shown(widget->mapTo(window, area.topLeft()), area.size());
    const QImage image = window->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    Painted p;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most)
            most = count, p.background = colour;
    }
    double best = 0;
    for (const auto& [colour, count] : counts) {
        if (const double r = contrast(colour, p.background); r > best)
            best = r, p.text = colour;
    }
    return p;
}

inline std::string hex(QRgb c)
{
    return QColor(c).name().toStdString();
}

// Every text a player reads, with the part of its widget the text is in.
struct ReadText {
    std::string what;
    QWidget* widget;
    QRect area;
};

inline QRect inside(QWidget* widget, int margin)
{
    return widget->rect().adjusted(margin, margin, -margin, -margin);
}

inline     // The texts of all three windows, in a running addition game (so that
    // the operation number's caption and field are in use) with a number drawn.
std::vector<ReadText> everyText(TfQuorbix2* w)
    {
        w->mGameAddition->click();
        w->btStartClick();
        w->tiDividerTimer();
        fKeys->laPlayer1->setCaption(w->edPlayer1->text());
        fKeys->laPlayer2->setCaption(w->edPlayer2->text());
        fKeys->showForm();
        fHelp->showForm();
        std::vector<ReadText> list = {
            {"stTitle", w->stTitle, inside(w->stTitle, 0)},
            {"edInstructions", w->edInstructions->viewport(), inside(w->edInstructions->viewport(), 0)},
            {"edInstructions2", w->edInstructions2->viewport(), inside(w->edInstructions2->viewport(), 0)},
            {"laDivider", w->laDivider, inside(w->laDivider, 0)},
            {"edDivider", w->edDivider, inside(w->edDivider, 4)},
            {"laNumber", w->laNumber, inside(w->laNumber, 0)},
            {"edNumber", w->edNumber, inside(w->edNumber, 4)},
            {"Label1", w->Label1, inside(w->Label1, 0)},
            {"edPlayer1", w->edPlayer1, inside(w->edPlayer1, 4)},
            {"Label2", w->Label2, inside(w->Label2, 0)},
            {"edPlayer2", w->edPlayer2, inside(w->edPlayer2, 4)},
            {"btStart", w->btStart, inside(w->btStart, 4)},
            {"StaticText1", fKeys->StaticText1, inside(fKeys->StaticText1, 0)},
            {"laPlayer1", fKeys->laPlayer1, inside(fKeys->laPlayer1, 0)},
            {"edKey1", fKeys->edKey1, inside(fKeys->edKey1, 4)},
            {"laPlayer2", fKeys->laPlayer2, inside(fKeys->laPlayer2, 0)},
            {"edKey2", fKeys->edKey2, inside(fKeys->edKey2, 4)},
            {"btOK", fKeys->btOK, inside(fKeys->btOK, 4)},
            {"btCancel", fKeys->btCancel, inside(fKeys->btCancel, 4)},
            {"Memo1", fHelp->Memo1->viewport(), inside(fHelp->Memo1->viewport(), 0)},
            {"btClose", fHelp->btClose, inside(fHelp->btClose, 4)},
        };
        QTableWidget* grid = w->sgScoring;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (!w->sgScoring->cell(column, row).trimmed().isEmpty()) {
                    const QRect cellArea = grid->visualRect(grid->model()->index(row, column)).adjusted(2, 2, -2, -2);
                    list.push_back({"sgScoring cell " + std::to_string(column) + "," + std::to_string(row),
                                    grid->viewport(), cellArea});
                }
            }
        }
        QMenuBar* bar = w->mMenu->menuBar();
        for (QAction* menu : bar->actions())
            list.push_back({"menu " + menu->text().toStdString(), bar, bar->actionGeometry(menu).adjusted(2, 2, -2, -2)});
        return list;
    }


// The number as it shows on each colour of the disc, measured on the digits'
// own box, well inside the circle, away from its outline and from the white
// frame around it.
struct DiscNumber {
    uint32_t disc;
    Painted shown;
};

inline std::vector<DiscNumber> numberOnEveryDisc(TfQuorbix2* w)
{
    std::vector<DiscNumber> list;
    for (uint32_t rgb : robust::discColours) {
        w->setDiscColor(rgb);
        w->setDiscText("88");
        w->setDiscVisible(true);
        const QRect digits = QRect(0, 0, 24, 13).translated(w->stNumber->geometry().center() - QPoint(12, 6));
        list.push_back({rgb, painted(w->client(), digits)});
    }
    return list;
}
