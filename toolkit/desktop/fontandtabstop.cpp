#include "toolkit/desktop/fontandtabstop.h"

#include "toolkit/desktop/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QWidget>

namespace tk {

void applyFontHeight(QWidget* widget, int pixels, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

QFont fixedPitchFont(const QString& family, int pixels)
{
    const auto fixed = [pixels](QFont font) {
        font.setPixelSize(pixels);
        // Steer the platform's fallback to its monospace face.
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        return font;
    };
    const QStringList families = fontFamilies({family});
    const QFont wanted = fixed(QFont(families));
    // A stand-in found installed at start-up is the face Qt will match, and
    // the database knows its pitch; asking the font itself would load the
    // face now, long before anything is drawn in it.
    const bool standIn = families.first() != family;
    if (standIn ? QFontDatabase::isFixedPitch(families.first()) : QFontInfo(wanted).fixedPitch())
        return wanted;
    // A font configuration without a monospace alias falls back to just any
    // face, proportional ones included: then the system's fixed font, and
    // failing that the first installed family that is really fixed pitch
    // (the database also lists generic names, which may resolve to anything).
    const QFont system = fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    if (QFontInfo(system).fixedPitch())
        return system;
    for (const QString& candidate : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(candidate) || QFontDatabase::isPrivateFamily(candidate))
            continue;
        const QFont font = fixed(QFont(candidate));
        const QFontInfo info(font);
        if (info.fixedPitch() && info.family() == candidate)
            return font;
    }
    return wanted;
}

void applyTabStop(QWidget* widget, bool tabStop)
{
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace tk
