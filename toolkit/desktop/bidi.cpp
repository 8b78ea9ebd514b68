#include "toolkit/desktop/bidi.h"

#include <QChar>
#include <QList>
#include <QRegularExpression>

namespace tk {

bool hasRightToLeft(const QString& text)
{
    for (const uint ch : text.toUcs4()) {
        switch (QChar::direction(ch)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString isolated(const QString& part)
{
    // The closing mark also ends any embedding or override the part left
    // open, which would otherwise run on into the rest of the sentence.
    return QChar(0x2068) + part + QChar(0x2069);
}

QString leftToRightNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+\\x{2212}]?\\d+\\s*$"));
    if (!number.match(text).hasMatch())
        return text;
    // A left-to-right isolate: its blanks stay on the side they were typed on.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace tk
