#include "toolkit/memo.h"

#include "toolkit/mirror.h"
#include "toolkit/widgetstyle.h"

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

void Memo::setBounds(int left, int top, int width, int height)
{
    setControlBounds(this, QRect(left, top, width, height));
}

void Memo::setFontHeight(int pixels, bool bold)
{
    applyFontHeight(this, pixels, bold);
}

void Memo::setTabStop(bool tabStop)
{
    applyTabStop(this, tabStop);
}

void Memo::setColor(const QColor& background)
{
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, background);
    setPalette(pal);
}

void Memo::setScrollBars(ScrollBars bars)
{
    switch (bars) {
    case ScrollBars::None:
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    case ScrollBars::Vertical:
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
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

int Memo::verticalScrollPosition() const
{
    return verticalScrollBar()->value();
}

void Memo::setVerticalScrollPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

int Memo::verticalScrollMaximum() const
{
    return verticalScrollBar()->maximum();
}

} // namespace tk
