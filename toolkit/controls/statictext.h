#pragma once

#include "toolkit/desktop/textfit.h"

#include <QColor>
#include <QLabel>
#include <QString>

namespace tk {

// Text with its own colour and alignment on a transparent background, for
// prominent messages laid over other controls. A text wider than the bounds
// takes the free room beside them.
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height);
    void setCaption(const QString& caption);
    QString caption() const;
    // The text's own colour; it keeps its hue but is lightened or darkened
    // where the palette's window colour would swallow it.
    void setColor(const QColor& textColor);
    // The colour painted below the text by another control, such as the disc
    // a number stands on: the text takes the palette's colour where that is
    // readable on it, black or white where not.
    void setBackdrop(const QColor& background);
    using QLabel::setFont;
    void setFont(int pixels, bool bold, bool underline);

    // Places the text again for its caption in its font of now.
    void refit();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TextBox box_;
    int fontPixels_ = 0;
};

} // namespace tk
