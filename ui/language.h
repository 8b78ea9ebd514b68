#pragma once

#include <QString>
#include <QStringList>

namespace language {

// The catalogues the program has, besides English, which is the source and
// needs none: a language ("de") or a language of a region ("pt_BR").
const QStringList& available();

// The catalogue for the first of the preferred languages (as
// QLocale::uiLanguages gives them, most preferred first) that the program
// speaks: "de" for "de-DE"; a catalogue of a region ("pt_PT") for that
// region, and the language's first catalogue in available() for the others
// ("pt_BR" for "pt-AO" and "pt"). Empty means English, also when English, C
// or POSIX comes first or nothing is known.
QString choose(const QStringList& uiLanguages);

// Installs the catalogues of a language, the program's own and Qt's for the
// texts Qt draws itself, in place of any installed before. English installs
// none. Returns false for a language the program has no catalogue for.
bool use(const QString& lang);

// The language in use; empty for English.
QString current();

// Start-up: speaks the desktop's language. Under English, C or POSIX this
// loads nothing at all. Returns the language chosen.
QString installTranslations();

} // namespace language
