#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

namespace tk {

// Multi-line text, wrapped at the widget's width, with a thin single border.
class Memo : public QPlainTextEdit {
    Q_OBJECT

public:
    enum class ScrollBars { None, AutoVertical };

    Memo(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setFontHeight(int pixels, bool bold = false);
    void setTabStop(bool tabStop);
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

private:
    // Tells "no lines" from "one empty line", which the document cannot.
    bool hasLines_ = false;
    bool adding_ = false;
};

} // namespace tk
