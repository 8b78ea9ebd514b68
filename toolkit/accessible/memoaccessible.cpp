#include "toolkit/accessible/interfaces.h"

#include "toolkit/controls/memo.h"
#include "toolkit/desktop/accessibility.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tk {

namespace {

// A memo whose headings are underlined with a line of signs, read as a
// reader's user needs it: a reader says such a line as "16 dash
// characters", so while one runs the line reads as blanks of the same
// length, and every offset, the caret's and the selection's, stays the
// screen's. Qt's own interface for a plain text edit also places every
// paragraph's characters at the paragraph's own top, so that a reader's
// review of the screen mixes lines; here each character is where the
// caret would stand before it. Without a reader the text is the screen's.
// A memo of a few sentences without headings, such as an instruction, is
// read a paragraph at a time: a reader reads the caret's line as the memo
// gets the focus, and the rest of a wrapped sentence would go unheard.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    MemoAccessible(QPlainTextEdit* memo, bool wholeParagraphs)
        : QAccessibleWidget(memo, QAccessible::EditableText), wholeParagraphs_(wholeParagraphs)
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

    bool wholeParagraphs_;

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
            lines.append(Memo::isUnderline(line) && assistiveTechnologyActive() ? QString(line.size(), QLatin1Char(' '))
                                                                          : line);
        }
        const QString text = lines.join(QLatin1Char('\n'));
        return assistiveTechnologyActive() ? quotesForReader(text) : text;
    }

    QString around(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        if (wholeParagraphs_ && type == QAccessible::LineBoundary && assistiveTechnologyActive())
            type = QAccessible::ParagraphBoundary;
        QTextCursor c(memo()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        laidOut(c.block());
        const auto [first, last] = QAccessible::qAccessibleTextBoundaryHelper(c, type);
        *start = first;
        *end = last;
        return text(first, last);
    }
};

} // namespace

QAccessibleInterface* memoAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("tk::Memo"))
        return nullptr;
    auto* memo = static_cast<Memo*>(object);
    return new MemoAccessible(memo, !memo->hasUnderlinedHeadings());
}

} // namespace tk
