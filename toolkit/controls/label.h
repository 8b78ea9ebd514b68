#pragma once

#include "toolkit/desktop/textfit.h"

#include <QLabel>
#include <QString>

namespace tk {

// Plain one-line text at the top left of its bounds, on the form's background.
// A caption wider than the bounds takes the free room beside them.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    // Shown as it is: an "&" in it is a character, never a mnemonic marker.
    void setCaption(const QString& caption);
    QString caption() const;
    void setFontHeight(int pixels, bool bold = false);
    void setBold(bool bold);
    // Names the control this label describes, which screen readers announce
    // together with it; a new caption renames that control. Hides
    // QLabel::setBuddy, which would turn an "&" of the caption into a
    // keyboard shortcut.
    void setBuddy(QWidget* buddy);

    // Places the label again for its caption in its font of now.
    void refit();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showCaption();

    QString caption_;
    TextBox box_;
    int fontPixels_ = 0;
};

} // namespace tk
