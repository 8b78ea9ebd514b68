#include "toolkit/controls/memo.h"

#include "toolkit/desktop/contrast.h"
#include "toolkit/desktop/fontandtabstop.h"
#include "toolkit/desktop/mirror.h"
#include "toolkit/desktop/textfit.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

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

namespace {

// Turns the scrolling keys pressed in another widget into the memo's
// scroll bar steps; every other key goes on to that widget as before.
class ScrollKeys : public QObject {
public:
    ScrollKeys(QObject* source, QAbstractScrollArea* view)
        : QObject(view)
        , view_(view)
    {
        source->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Control with Home and End goes to the ends too, as in a text view.
        const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ControlModifier);
        if (others != Qt::NoModifier)
            return false;
        QScrollBar* vertical = view_->verticalScrollBar();
        QScrollBar* horizontal = view_->horizontalScrollBar();
        switch (key->key()) {
        case Qt::Key_PageUp: vertical->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: vertical->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        case Qt::Key_Up: vertical->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Down: vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_Left: horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Right: horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_Home: vertical->triggerAction(QAbstractSlider::SliderToMinimum); return true;
        case Qt::Key_End: vertical->triggerAction(QAbstractSlider::SliderToMaximum); return true;
        default: return false;
        }
    }

private:
    QAbstractScrollArea* view_;
};

} // namespace

void Memo::scrollByKeysOf(QWidget* source)
{
    new ScrollKeys(source, this);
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
    measureUnderlines();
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
    const int smallest = smallestFittedPixels(fontPixels_);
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

bool Memo::event(QEvent* event)
{
    const bool result = QPlainTextEdit::event(event);
    if (event->type() == QEvent::FontChange)
        measureUnderlines();
    if (changesTextFit(*event))
        fitText();
    return result;
}

bool Memo::isUnderline(const QString& line)
{
    if (line.size() < 2 || (line[0] != QLatin1Char('=') && line[0] != QLatin1Char('-')))
        return false;
    return std::all_of(line.begin(), line.end(), [&](QChar c) { return c == line[0]; });
}

void Memo::measureUnderlines()
{
    // Measured once shown, in the face it is painted in: the text is set
    // before the font, and measuring would load the face long before then.
    if (!underlinedHeadings_ || !isVisible())
        return;
    const QFontMetricsF metrics(font());
    QTextDocument* doc = document();
    const bool undoRedo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    const bool modified = doc->isModified();
    QTextBlock heading;
    for (QTextBlock block = doc->begin(); block.isValid(); heading = block, block = block.next()) {
        const QString line = block.text();
        if (!heading.isValid() || heading.text().trimmed().isEmpty() || !isUnderline(line))
            continue;
        const qreal mark = metrics.horizontalAdvance(line[0]);
        const int count = std::max(2, qRound(metrics.horizontalAdvance(heading.text()) / mark));
        if (count == line.size())
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(QString(count, line[0]));
    }
    doc->setUndoRedoEnabled(undoRedo);
    doc->setModified(modified);
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitText();
}

void Memo::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    measureUnderlines();
    fitText();
}

} // namespace tk
