#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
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
        // "pt-BR", "pt_BR.UTF-8", "sr-Latn-RS": the language is the first part.
        const QString lang = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).toLower();
        if (lang == QLatin1String("en") || lang == QLatin1String("c") || lang == QLatin1String("posix"))
            return {};
        if (available().contains(lang))
            return lang;
    }
    return {};
}

bool use(const QString& lang)
{
    if (lang.isEmpty()) {
        removeInstalled();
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
    QCoreApplication::installTranslator(own);
    state.own = own;
    state.lang = lang;

    // Qt's own catalogue is a separate package; without it the buttons Qt
    // draws stay English, which is no reason to give up the rest.
    auto qt = new QTranslator(app);
    if (qt->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        state.qt = qt;
    } else {
        delete qt;
    }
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
