#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// What a language's catalogue says about its direction, read from its
// source: the answer the windows are expected to follow.
inline bool catalogueSaysRightToLeft(const QString& lang)
{
    QFile file(QStringLiteral(QUORBIX_TS_DIR "/quorbix2_%1.ts").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression message(
        QStringLiteral("<source>QT_LAYOUT_DIRECTION</source>\\s*<translation>([A-Z]+)</translation>"));
    return message.match(QString::fromUtf8(file.readAll())).captured(1) == QLatin1String("RTL");
}
