#include "toolkit/memo.h"

#include "toolkit/accessibility.h"
#include "toolkit/contrast.h"
#include "toolkit/mirror.h"
#include "toolkit/widgetstyle.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tk {

namespace {

constexpr char underlinedHeadings[] = "tkUnderlinedHeadings";

// A line drawn under a heading: one sign, '=' or '-', over and over.
bool isUnderline(const QString& line)
{
    if (line.size() < 2 || (line[0] != QLatin1Char('=') && line[0] != QLatin1Char('-')))
        return false;
    return std::all_of(line.begin(), line.end(), [&](QChar c) { return c == line[0]; });
}

// A memo whose headings are underlined with a line of signs, read as a
// reader's user needs it: a reader says such a line as "16 dash
// characters", so while one runs the line reads as blanks of the same
// length, and every offset, the caret's and the selection's, stays the
// screen's. Qt's own interface for a plain text edit also places every
// paragraph's characters at the paragraph's own top, so that a reader's
// review of the screen mixes lines; here each character is where the
// caret would stand before it. Without a reader the text is the screen's.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(QPlainTextEdit* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return assistiveTechnologyActive() ? readText() : memo()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = memo()->isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor c = memo()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor c = memo()->textCursor();
        c.clearSelection();
        memo()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor c = memo()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c = memo()->textCursor();
        c.setPosition(position);
        memo()->setTextCursor(c);
    }

    QString text(int start, int end) const override { return readText().mid(start, end - start); }
    int characterCount() const override { return memo()->document()->characterCount() - 1; }

    // Lines as the screen shows them, wrapped at the memo's width.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return around(offset, type, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        int first = 0;
        int last = 0;
        around(offset, type, &first, &last);
        if (first <= 0) {
            *start = *end = 0;
            return QString();
        }
        return around(first - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        int first = 0;
        int last = 0;
        around(offset, type, &first, &last);
        // A wrapped line ends before the blank it wraps at, which still
        // belongs to it.
        for (int next = last; next < characterCount(); ++next) {
            const QString found = around(next, type, start, end);
            if (*start != first)
                return found;
        }
        *start = *end = characterCount();
        return QString();
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor c(memo()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        laidOut(c.block());
        QRect r = memo()->cursorRect(c);
        const QChar ch = memo()->document()->characterAt(offset);
        r.setWidth(std::max(1, memo()->fontMetrics().horizontalAdvance(ch)));
        return QRect(memo()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        QTextCursor c(memo()->document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        const QTextCursor caret = memo()->textCursor();
        memo()->setTextCursor(c);
        memo()->ensureCursorVisible();
        memo()->setTextCursor(caret);
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QPlainTextEdit* memo() const { return static_cast<QPlainTextEdit*>(widget()); }

    // A plain text edit wraps a paragraph into lines only once it comes
    // into view; a reader asks for lines and places anywhere.
    void laidOut(const QTextBlock& block) const
    {
        if (block.isValid() && block.layout()->lineCount() == 0)
            memo()->document()->documentLayout()->blockBoundingRect(block);
    }

    // The text, one character for each position of the document.
    QString readText() const
    {
        QStringList lines;
        for (QTextBlock b = memo()->document()->begin(); b.isValid(); b = b.next()) {
            const QString line = b.text();
            lines.append(isUnderline(line) && assistiveTechnologyActive() ? QString(line.size(), QLatin1Char(' '))
                                                                          : line);
        }
        return lines.join(QLatin1Char('\n'));
    }

    QString around(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        QTextCursor c(memo()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        laidOut(c.block());
        const auto [first, last] = QAccessible::qAccessibleTextBoundaryHelper(c, type);
        *start = first;
        *end = last;
        return text(first, last);
    }
};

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

QAccessibleInterface* memoAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("tk::Memo") || !object->property(underlinedHeadings).toBool())
        return nullptr;
    return new MemoAccessible(static_cast<QPlainTextEdit*>(object));
}

} // namespace

Memo::Memo(QWidget* parent, const QString& name)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    // Before any interface for a memo is asked for: Qt caches the first one.
    [[maybe_unused]] static const bool factoryInstalled = (QAccessible::installFactory(memoAccessible), true);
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
    setProperty(underlinedHeadings, true);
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
