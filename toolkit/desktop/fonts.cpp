#include "toolkit/desktop/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>

namespace tk {

namespace {

struct StandIns {
    QString family;
    FaceRole role;
    // Nearest first; Qt falls back through the rest for glyphs the first
    // one lacks, in this order.
    QStringList faces;
    QStringList resolved;
    QStringList script; // the text language's own, where it has any
};

std::array<StandIns, 2>& standIns()
{
    static std::array<StandIns, 2> table{{
        {QLatin1String(InterfaceFace),
         FaceRole::Interface,
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
          QStringLiteral("Nimbus Sans"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")},
         {},
         {}},
        {QLatin1String(ConsoleFace),
         FaceRole::Console,
         {QStringLiteral("Inconsolata"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
          QStringLiteral("Noto Sans Mono")},
         {},
         {}},
    }};
    return table;
}

struct ScriptFaceList {
    QLocale::Script script;
    QStringList interface;
    QStringList console;
    bool consoleFixed;
};

// The forms of Han characters follow the language: the same code point is
// drawn otherwise in Chinese, Japanese and Korean.
const std::array<ScriptFaceList, 8>& scriptTable()
{
    static const std::array<ScriptFaceList, 8> table{{
        {QLocale::CyrillicScript,
         {},
         {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"), QStringLiteral("Liberation Mono")},
         true},
        {QLocale::GreekScript,
         {},
         {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"), QStringLiteral("Liberation Mono")},
         true},
        {QLocale::SimplifiedHanScript,
         {QStringLiteral("Noto Sans CJK SC")},
         {QStringLiteral("Noto Sans Mono CJK SC")},
         true},
        {QLocale::JapaneseScript, {QStringLiteral("Noto Sans CJK JP")}, {QStringLiteral("Noto Sans Mono CJK JP")}, true},
        {QLocale::KoreanScript, {QStringLiteral("Noto Sans CJK KR")}, {QStringLiteral("Noto Sans Mono CJK KR")}, true},
        {QLocale::ArabicScript, {}, {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans")}, false},
        {QLocale::HebrewScript, {}, {QStringLiteral("Noto Sans Hebrew"), QStringLiteral("Noto Sans")}, false},
        {QLocale::DevanagariScript, {}, {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans")}, false},
    }};
    return table;
}

// Latin languages whose texts have signs the first console stand-in lacks
// (Polish and Czech set their ranges with an en dash): one face that has
// them all, so that no sign of a line comes from another face.
const ScriptFaceList& latinWithDashes()
{
    static const ScriptFaceList faces{QLocale::LatinScript,
                                      {},
                                      {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                                       QStringLiteral("Noto Sans Mono")},
                                      true};
    return faces;
}

const ScriptFaceList* scriptEntry(const QString& language)
{
    if (language.isEmpty())
        return nullptr;
    const QLocale locale(language);
    if (locale.language() == QLocale::Polish || locale.language() == QLocale::Czech)
        return &latinWithDashes();
    const QLocale::Script script = locale.script();
    const auto& table = scriptTable();
    const auto entry =
        std::find_if(table.cbegin(), table.cend(), [&](const ScriptFaceList& e) { return e.script == script; });
    return entry != table.cend() ? &*entry : nullptr;
}

QString& textLanguage()
{
    static QString language;
    return language;
}

ConsoleFaces& console()
{
    static ConsoleFaces faces = ConsoleFaces::StandIns;
    return faces;
}

QStringList installedOf(const QStringList& faces, const QStringList& installed)
{
    QStringList found;
    for (const QString& face : faces) {
        if (installed.contains(face, Qt::CaseInsensitive))
            found << face;
    }
    return found;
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

QStringList scriptFaces(FaceRole role, const QString& language, const QStringList& installed)
{
    const ScriptFaceList* entry = scriptEntry(language);
    if (!entry)
        return {};
    return installedOf(role == FaceRole::Interface ? entry->interface : entry->console, installed);
}

void resolveFontStandIns()
{
    const QStringList installed = QFontDatabase::families();
    console() = ConsoleFaces::StandIns;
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
    // The text language's script, apart from the stand-ins: they are the
    // same for every language.
    for (StandIns& entry : standIns()) {
        entry.script = scriptFaces(entry.role, textLanguage(), installed);
        if (entry.role == FaceRole::Console && !entry.script.isEmpty()) {
            const ScriptFaceList* list = scriptEntry(textLanguage());
            console() = list->consoleFixed ? ConsoleFaces::ScriptFixedPitch : ConsoleFaces::ScriptProportional;
        }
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
        if (entry == table.cend() || entry->resolved.isEmpty()) {
            result += family;
        } else if (entry->script.isEmpty()) {
            result += entry->resolved;
        } else if (entry->role == FaceRole::Interface) {
            // Latin text keeps the face the windows were laid out for; the
            // script's letters and signs come from its own face, in the
            // language's forms, before any other fallback.
            QStringList faces = entry->resolved.mid(0, 1) + entry->script + entry->resolved.mid(1);
            faces.removeDuplicates();
            result += faces;
        } else {
            // One face for the whole line, Latin letters and digits included.
            result += entry->script;
        }
    }
    return result;
}

void setTextLanguage(const QString& language)
{
    if (language == textLanguage())
        return;
    textLanguage() = language;
    resolveFontStandIns();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QFont ui = QApplication::font();
    const QStringList families = fontFamilies({QLatin1String(InterfaceFace)});
    // Only a font that still names the interface face's stand-ins follows;
    // one the desktop set after start-up is the desktop's.
    if (ui.families() != families && fontFamilies({QLatin1String(InterfaceFace)}).contains(ui.families().value(0))) {
        ui.setFamilies(families);
        QApplication::setFont(ui);
    }
}

ConsoleFaces consoleFaces()
{
    return console();
}

} // namespace tk
