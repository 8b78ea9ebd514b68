#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include <functional>

namespace tk {

// A push button that is never a default button: Enter presses only the
// button that has the focus, Space too. A caption wider than the button is
// set a size or two smaller, as large as fits, never over the border.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const;
    void setFontHeight(int pixels, bool bold = false);
    void setTabStop(bool tabStop);

    // As a click by the user: runs onClick only while the button is enabled
    // and shown within its window.
    void click();

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption();

    bool fitting_ = false;
    bool shrunk_ = false;
    QFont natural_;        // the font given from outside, or inherited
    bool inherited_ = true;
};

} // namespace tk
