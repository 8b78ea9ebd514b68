#pragma once

#include <QPushButton>
#include <QString>

#include <functional>

namespace tk {

// A push button that is never a default button: Enter presses only the
// button that has the focus, Space too.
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
};

} // namespace tk
