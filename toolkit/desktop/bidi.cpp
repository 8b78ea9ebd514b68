#include "toolkit/desktop/bidi.h"

#include <QChar>
#include <QList>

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

} // namespace tk
