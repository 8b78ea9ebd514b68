#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace tk {

// A filled rectangle or circle with an outline; purely decorative, so clicks
// go through it to whatever lies below. Assistive technology sees it as a
// graphic, named by its accessible name.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, Circle };

    Shape(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    // As the window names it, also when the window is shown mirrored.
    int left() const;
    int top() const;
    void moveTo(int left, int top);

    void setKind(Kind kind);
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }
    // A width of 0 draws no outline.
    void setPen(const QColor& color, int width);

    // What a screen reader reads as the shape's value, such as the number a
    // disc carries; a change is announced to assistive technology.
    void setAccessibleValue(const QString& value);
    QString accessibleValue() const { return accessibleValue_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_ = Kind::Rectangle;
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    QString accessibleValue_;
};

} // namespace tk
