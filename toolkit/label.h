#pragma once

#include <QLabel>
#include <QString>

namespace tk {

// Plain one-line text at the top left of its bounds, on the form's background.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const;
    void setFontHeight(int pixels, bool bold = false);
    void setBold(bool bold);
};

} // namespace tk
