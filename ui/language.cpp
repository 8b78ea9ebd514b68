#include "ui/language.h"

#include "toolkit/desktop/fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace language {

namespace {

// The catalogues are compiled into the program under this resource folder.
const QString CatalogueFolder = QStringLiteral(":/i18n");

struct Installed {
    QString lang;
    QPointer<QTranslator> own;
    QPointer<QTranslator> qt;
};

Installed& installed()
{
    static Installed state;
    return state;
}

void removeInstalled()
{
    Installed& state = installed();
    for (QPointer<QTranslator>* t : {&state.own, &state.qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
        *t = nullptr;
    }
    state.lang.clear();
}

} // namespace

const QStringList& available()
{
    // The build's list of catalogues, so that adding one is a change in one place.
    static const QStringList langs = QStringLiteral(QUORBIX_LANGUAGES).split(QLatin1Char(','));
    return langs;
}

QString choose(const QStringList& uiLanguages)
{
    for (const QString& entry : uiLanguages) {
        // "pt-BR", "pt_BR.UTF-8", "sr-Latn-RS": the language comes first, a
        // script has four letters, a region two letters or three digits.
        const QStringList parts = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0)
                                      .split(QRegularExpression(QStringLiteral("[-_]")));
        const QString lang = parts.value(0).toLower();
        if (lang == QLatin1String("en") || lang == QLatin1String("c") || lang == QLatin1String("posix"))
            return {};
        QString region;
        for (qsizetype i = 1; i < parts.size() && region.isEmpty(); ++i) {
            if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i][0].isDigit()))
                region = parts[i].toUpper();
        }
        // A catalogue of the region itself, else the language's first one:
        // the list names the variant that a region without its own gets.
        if (!region.isEmpty() && available().contains(lang + QLatin1Char('_') + region))
            return lang + QLatin1Char('_') + region;
        for (const QString& catalogue : available()) {
            if (catalogue.section(QLatin1Char('_'), 0, 0) == lang)
                return catalogue;
        }
    }
    return {};
}

bool use(const QString& lang)
{
    if (lang.isEmpty()) {
        removeInstalled();
        tk::setTextLanguage(QString());
        return true;
    }
    if (!available().contains(lang))
        return false;

    QCoreApplication* app = QCoreApplication::instance();
    auto own = new QTranslator(app);
    if (!own->load(QStringLiteral("quorbix2_") + lang, CatalogueFolder)) {
        delete own;
        return false;
    }
    removeInstalled();
    Installed& state = installed();

    // Qt's own catalogue is a separate package; without it the buttons Qt
    // draws stay English, which is no reason to give up the rest. Ours is
    // installed after it, so that it is asked first where both name a text
    // (the message boxes' OK), and the windows say it one way throughout.
    auto qt = new QTranslator(app);
    if (qt->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        state.qt = qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(own);
    state.own = own;
    state.lang = lang;
    tk::setTextLanguage(lang);
    return true;
}

QString current()
{
    return installed().lang;
}

QString installTranslations()
{
    const QString lang = choose(QLocale::system().uiLanguages());
    if (!lang.isEmpty())
        use(lang);
    return current();
}

} // namespace language
