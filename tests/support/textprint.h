#pragma once

#include <QChar>
#include <QString>

#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>

// A text made of code points, for characters a source file cannot show.
inline QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (char32_t cp : codePoints)
        text += QString::fromUcs4(&cp, 1);
    return text;
}

// A text as a test reports it: quoted, printable ASCII as it is, every other
// code point (and a lone half of a surrogate pair) as \u{hex}; only the
// first 40 shown, so that a megabyte name does not drown the report.
inline std::string printable(const QString& text)
{
    std::string out = "\"";
    int shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (++shown > 40) {
            out += "...\" (" + std::to_string(text.size()) + " UTF-16 units)";
            return out;
        }
        uint32_t cp = text[i].unicode();
        // Half a pair is shown as the unit it is.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '\\') {
            out += char(cp);
        } else {
            char hex[16];
            std::snprintf(hex, sizeof hex, "\\u{%X}", cp);
            out += hex;
        }
    }
    return out + "\"";
}

// Failures show texts readably, not as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << printable(text);
}
