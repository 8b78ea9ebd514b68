#include "toolkit/controls/memo.h"

#include "toolkit/desktop/contrast.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/mirror.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tk {

Memo::Memo(QWidget* parent, const QString& name)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScrollBars(ScrollBars::AutoVertical);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // A user who deletes everything leaves no lines behind.
        if (!adding_ && document()->isEmpty())
            hasLines_ = false;
    });
}

void Memo::setUnderlinedHeadings()
{
    underlinedHeadings_ = true;
}

void Memo::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

void Memo::setFontHeight(int pixels, bool bold)
{
    fontPixels_ = pixels;
    applyFontHeight(this, pixels, bold);
}

void Memo::setTabStop(bool tabStop)
{
    applyTabStop(this, tabStop);
}

void Memo::setColor(const QColor& background)
{
    setFixedBackground(this, QPalette::Base, QPalette::Text, background);
}

void Memo::setScrollBars(ScrollBars bars)
{
    bars_ = bars;
    switch (bars) {
    case ScrollBars::None:
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    case ScrollBars::AutoVertical:
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        break;
    }
}

void Memo::clear()
{
    QPlainTextEdit::clear();
    hasLines_ = false;
}

void Memo::addLine(const QString& line)
{
    const QTextCursor caretBefore = textCursor();
    const int anchor = caretBefore.anchor();
    const int position = caretBefore.position();

    adding_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (hasLines_ || !document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    hasLines_ = true;
    adding_ = false;
    fitText();

    // A caret standing at the end would be pushed along by the insertion.
    if (textCursor().anchor() != anchor || textCursor().position() != position) {
        const int scrolled = verticalScrollBar()->value();
        QTextCursor caret(document());
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(caret);
        verticalScrollBar()->setValue(scrolled);
    }
}

void Memo::setLines(const QStringList& lines)
{
    adding_ = true;
    if (lines.isEmpty()) {
        setPlainText(QString());
    } else {
        // Setting the text lays out the line with the caret at once, in the
        // memo's font of the moment, which for a memo not shown yet is seldom
        // the one it is painted in. With an empty line in front, that is the
        // empty line; it goes again before anything is shown, in one edit
        // that leaves the caret at the start and lays out nothing.
        setPlainText(QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        QTextDocument* doc = document();
        const bool undoRedo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        QTextCursor front(doc);
        front.beginEditBlock();
        front.deleteChar();
        front.endEditBlock();
        doc->setUndoRedoEnabled(undoRedo);
        doc->setModified(false);
    }
    hasLines_ = !lines.isEmpty();
    adding_ = false;
    fitText();
}

QStringList Memo::lines() const
{
    if (!hasLines_ && document()->isEmpty())
        return {};
    QStringList result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}

int Memo::textHeight() const
{
    QTextDocument* doc = document();
    qreal height = doc->documentMargin();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        height += doc->documentLayout()->blockBoundingRect(block).height();
    return int(height + 0.999);
}

void Memo::fitText()
{
    // Only a memo that cannot scroll hides what is below its edge; and the
    // width it wraps at is known once it is shown.
    if (bars_ != ScrollBars::None || fontPixels_ <= 0 || fitting_ || !isVisible())
        return;
    fitting_ = true;
    // Smaller than this, the text would no longer read as the same line.
    const int smallest = fontPixels_ * 3 / 4;
    for (int pixels = fontPixels_;; --pixels) {
        if (font().pixelSize() != pixels) {
            QFont f = font();
            f.setPixelSize(pixels);
            setFont(f);
        }
        // The view scrolls once the lines reach its last row of pixels, not
        // only past it.
        if (pixels <= smallest || textHeight() < viewport()->height())
            break;
    }
    fitting_ = false;
}

void Memo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText();
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitText();
}

void Memo::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    fitText();
}

} // namespace tk
