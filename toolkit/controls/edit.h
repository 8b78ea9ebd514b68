#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

namespace tk {

// Single-line text field. Its text stands on the baseline of its own font
// in every script: a name in a taller fallback face (Chinese, Japanese,
// Korean) sits where a Latin one does, not higher by half the difference.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    Edit(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setFontHeight(int pixels, bool bold = false);
    void setTabStop(bool tabStop);
    // 0 means no limit, which is QLineEdit's own default and its largest
    // useful value.
    static constexpr int UnlimitedLength = 32767;
    void setMaxLength(int length);

    // A field for a keyboard key: a key pressed on a layout without Latin
    // letters enters the Latin letter or digit it carries (see latinKey).
    void setLatinKeys(bool on) { latinKeys_ = on; }

    // After every change of the text, typed or set from code.
    std::function<void()> onChange;
    // After a change the user typed, pasted or cut, not one made in code.
    std::function<void()> onEdited;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepBaseline();

    bool latinKeys_ = false;
};

} // namespace tk
