#pragma once

#include <QStringList>

// The 72 lines of the help window's text.
const QStringList& helpText();
