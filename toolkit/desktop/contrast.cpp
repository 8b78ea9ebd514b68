/*
 * Chooses text colours that stay readable on a given background, and keeps them so while a
 * widget's palette changes. The two setters store their wishes in a watcher that is a child of the
 * widget, then have it apply them at once. From then on the watcher filters the widget's events
 * and chooses again after a change of palette or parent. The choice itself rests on pure functions
 * that turn colours into luminances, and luminances into a contrast ratio.
 */
#include "toolkit/desktop/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <optional>

namespace tk {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QColor mixed(const QColor& from, const QColor& to, double amount)
{
    const auto channel = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    return QColor(channel(f.red(), t.red()), channel(f.green(), t.green()), channel(f.blue(), t.blue()));
}

// Watches one widget's palette and chooses its text colour again after
// every change, the one it makes itself excepted.
class FixedColours : public QObject {
public:
    explicit FixedColours(QWidget* widget)
        : QObject(widget)
        , widget_(widget)
    {
        setObjectName(QStringLiteral("tkFixedColours"));
        widget->installEventFilter(this);
    }

    static FixedColours* of(QWidget* widget)
    {
        // The class has no Q_OBJECT of its own, so the object name is what singles out the watcher
        // among the widget's direct children. Finding it again keeps one watcher per widget, so
        // two never set competing palettes.
        auto* found = widget->findChild<FixedColours*>(QStringLiteral("tkFixedColours"), Qt::FindDirectChildrenOnly);
        return found ? found : new FixedColours(widget);
    }

    QPalette::ColorRole backgroundRole = QPalette::NoRole;
    QPalette::ColorRole textRole = QPalette::Text;
    std::optional<QColor> background;
    std::optional<QColor> hue;

    void apply()
    {
        // setPalette() below sends a PaletteChange that comes back through the event filter; the
        // flag stops it from recursing.
        if (applying_ || !widget_)
            return;
        applying_ = true;
        // What the widget would inherit without the colours set here.
        QPalette natural = QApplication::palette(widget_);
        if (QWidget* parent = widget_->parentWidget())
            natural = parent->palette().resolve(natural);
        QPalette pal = widget_->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor under = background ? *background : natural.color(group, QPalette::Window);
            if (background && backgroundRole != QPalette::NoRole)
                pal.setColor(group, backgroundRole, under);
            // Taken from the natural palette, as the widget's own already holds the colour chosen
            // last time.
            const QColor preferred = natural.color(group, textRole);
            if (hue)
                pal.setColor(group, textRole, readableHueOn(*hue, under));
            else if (group != QPalette::Disabled)
                pal.setColor(group, textRole, readableTextOn(under, preferred));
            else
                // Greyed text is meant to recede; it keeps the palette's look.
                pal.setColor(group, textRole, preferred);
        }
        widget_->setPalette(pal);
        applying_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new parent counts too, because the natural colours are resolved from the parent's
        // palette.
        if (watched == widget_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            apply();
        return false;
    }

private:
    QPointer<QWidget> widget_;
    bool applying_ = false;
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor& background, const QColor& preferred)
{
    if (contrastRatio(preferred, background) >= MinimumTextContrast)
        return preferred;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // The two contrasts multiply to 21, so the larger is at least 4.58, above the minimum of 4.5.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor readableHueOn(const QColor& hue, const QColor& background)
{
    if (contrastRatio(hue, background) >= MinimumTextContrast)
        return hue;
    // Mixing with black or white changes lightness and saturation only.
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor toward = contrastRatio(white, background) > contrastRatio(black, background) ? white : black;
    if (contrastRatio(toward, background) < MinimumTextContrast)
        return toward; // nothing of this hue is readable here; the extreme comes closest
    // The least change that is readable, found on the rounded colours the
    // widget will really paint with.
    int low = 0;
    int high = 256;
    // Finds the smallest readable step out of 256. White on white, mixed toward black: step 137
    // gives grey 119 at about 4.48, step 138 gives grey 118 at about 4.54, so 138 is kept.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (contrastRatio(mixed(hue, toward, middle / 256.0), background) >= MinimumTextContrast)
            high = middle;
        else
            low = middle + 1;
    }
    return mixed(hue, toward, low / 256.0);
}

void setFixedBackground(QWidget* widget, QPalette::ColorRole backgroundRole, QPalette::ColorRole textRole,
                        const QColor& background)
{
    FixedColours* colours = FixedColours::of(widget);
    colours->backgroundRole = backgroundRole;
    colours->textRole = textRole;
    colours->background = background;
    // A widget has either a fixed background or a fixed hue; the later call replaces the earlier.
    colours->hue.reset();
    colours->apply();
}

void setFixedTextHue(QWidget* widget, QPalette::ColorRole textRole, const QColor& hue)
{
    FixedColours* colours = FixedColours::of(widget);
    colours->backgroundRole = QPalette::NoRole;
    colours->textRole = textRole;
    // With no background stored, apply() measures against the natural window colour.
    colours->background.reset();
    colours->hue = hue;
    colours->apply();
}

} // namespace tk
