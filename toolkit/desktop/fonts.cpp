#include "toolkit/desktop/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <algorithm>
#include <array>

namespace tk {

namespace {

struct StandIns {
    QString family;
    // Nearest first; Qt falls back through the rest for glyphs the first
    // one lacks, in this order.
    QStringList faces;
    QStringList resolved;
};

std::array<StandIns, 2>& standIns()
{
    static std::array<StandIns, 2> table{{
        {QLatin1String(InterfaceFace),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")},
         {}},
        {QLatin1String(ConsoleFace),
         {QStringLiteral("Inconsolata"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
          QStringLiteral("Noto Sans Mono")},
         {}},
    }};
    return table;
}

// The one difference between desktops: Windows has the designed faces
// themselves, and where one is missing (a trimmed system, or Wine) its own
// faces of the kind stand in after the free ones: the interface face of the
// system and Tahoma, or Lucida Console and Courier New.
#ifdef Q_OS_WIN
constexpr bool DesignedFacesAreTheSystems = true;
void addSystemFaces(StandIns& entry)
{
    if (entry.family == QLatin1String(InterfaceFace)) {
        const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (!system.isEmpty() && !entry.faces.contains(system, Qt::CaseInsensitive)
            && system.compare(entry.family, Qt::CaseInsensitive) != 0)
            entry.faces += system;
        entry.faces += QStringLiteral("Tahoma");
    } else {
        entry.faces += {QStringLiteral("Lucida Console"), QStringLiteral("Courier New")};
    }
}
#else
constexpr bool DesignedFacesAreTheSystems = false;
void addSystemFaces(StandIns&) {}
#endif

} // namespace

void resolveFontStandIns()
{
    const QStringList installed = QFontDatabase::families();
    static bool added = false;
    for (StandIns& entry : standIns()) {
        if (!added)
            addSystemFaces(entry);
        // Kept for any font that still names the designed face: Qt then
        // finds the same faces, only by the longer way.
        QFont::insertSubstitutions(entry.family, entry.faces);
        // Where the designed face itself is there, it is the face; the
        // stand-ins follow it for glyphs it lacks.
        if (DesignedFacesAreTheSystems && installed.contains(entry.family, Qt::CaseInsensitive)) {
            entry.resolved = QStringList{entry.family} + entry.faces;
            continue;
        }
        const auto first = std::find_if(entry.faces.cbegin(), entry.faces.cend(), [&](const QString& face) {
            return installed.contains(face, Qt::CaseInsensitive);
        });
        // The faces after the first installed one stay, installed or not,
        // so that glyphs fall back exactly as through the substitution.
        // With none installed, the designed name and its substitutes leave
        // the choice to fontconfig, as before.
        entry.resolved = first != entry.faces.cend() ? QStringList(first, entry.faces.cend())
                                                     : QStringList{entry.family};
    }
    added = true;
}

QStringList fontFamilies(const QStringList& families)
{
    QStringList result;
    for (const QString& family : families) {
        const auto& table = standIns();
        const auto entry = std::find_if(table.cbegin(), table.cend(), [&](const StandIns& e) {
            return e.family.compare(family, Qt::CaseInsensitive) == 0;
        });
        if (entry != table.cend() && !entry->resolved.isEmpty())
            result += entry->resolved;
        else
            result += family;
    }
    return result;
}

} // namespace tk
