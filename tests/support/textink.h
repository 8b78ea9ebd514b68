#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyle>

// How much ink a text leaves, found by drawing it as a label draws it, not
// by the metrics the program places its texts by.
struct Ink {
    QRect box;        // where it falls, relative to the canvas
    qint64 total = 0; // the sum of its coverage
};

// The text drawn at rect on a canvas of size, which cuts what falls outside
// it; with clip, also cut at rect where Qt cuts a text too big for it.
inline Ink drawnInk(const QFont& font, const QString& text, Qt::Alignment alignment, const QRect& rect,
                    const QSize& canvas, bool clip)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, int(alignment) | (clip ? 0 : int(Qt::TextDontClip)), text);
    painter.end();
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                ink.box |= QRect(x, y, 1, 1);
                ink.total += qAlpha(line[x]);
            }
        }
    }
    return ink;
}

// What a label shows of text: its ink inside the label, relative to the
// label, and whether that is all of it.
struct LabelInk {
    QRect box;
    bool whole = false;
};

inline LabelInk labelInk(const QLabel* label, const QString& text)
{
    constexpr int margin = 200;
    const QRect contents = label->contentsRect();
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QSize size = label->size();
    const Ink all = drawnInk(label->font(), text, alignment, contents.translated(margin, margin),
                             size + QSize(2 * margin, 2 * margin), false);
    const Ink shown = drawnInk(label->font(), text, alignment, contents, size, true);
    return {all.box.translated(-margin, -margin), shown.total == all.total};
}
