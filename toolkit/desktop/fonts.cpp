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

} // namespace

void resolveFontStandIns()
{
    const QStringList installed = QFontDatabase::families();
    for (StandIns& entry : standIns()) {
        // Kept for any font that still names the designed face: Qt then
        // finds the same faces, only by the longer way.
        QFont::insertSubstitutions(entry.family, entry.faces);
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
