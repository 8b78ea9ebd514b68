#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace tk {

// Multi-line text, wrapped at the widget's width, with a thin single border.
// Without scroll bars, a text that the face of the moment would push below
// the bottom edge is set in a smaller size, as large as still shows it whole.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class ScrollBars { None, AutoVertical };

    Memo(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    // The text underlines its headings with a line of '=' or '-' signs,
    // which a screen reader is not to read out sign by sign. Before the
    // memo is first shown.
    void setUnderlinedHeadings();
    bool hasUnderlinedHeadings() const { return underlinedHeadings_; }
    void setFontHeight(int pixels, bool bold = false);
    void setTabStop(bool tabStop);
    // The text keeps the palette's colour only where it is readable on this one.
    void setColor(const QColor& background);
    void setScrollBars(ScrollBars bars);

    void clear();
    // Appends one line. The view and the caret stay where they are, so a
    // text filled in before the memo is shown is read from its top, and a
    // reader who scrolled keeps the place.
    void addLine(const QString& line);
    // Replaces the whole text in one go: much cheaper than adding a long text
    // line by line.
    void setLines(const QStringList& lines);
    // An empty memo has no lines; one that got an empty line has one.
    QStringList lines() const;

    // Sets the text in its own size again, or smaller where that would not
    // show it whole.
    void fitText();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int textHeight() const;

    // Tells "no lines" from "one empty line", which the document cannot.
    bool hasLines_ = false;
    bool adding_ = false;
    ScrollBars bars_ = ScrollBars::AutoVertical;
    int fontPixels_ = 0;
    bool fitting_ = false;
    bool underlinedHeadings_ = false;
};

} // namespace tk
