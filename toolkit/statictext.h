#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace tk {

// Text with its own colour and alignment on a transparent background, for
// prominent messages laid over other controls.
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const;
    void setColor(const QColor& textColor);
    using QLabel::setFont;
    void setFont(int pixels, bool bold, bool underline);
};

} // namespace tk
