#pragma once

#include <QStringList>

// The 72 lines of the help window's text, in the installed language.
QStringList helpText();

// The same lines in English, as the catalogues know them.
QStringList helpTextSources();
