#pragma once
// Object names and paths go to the network layer as 8-bit text in the
// locale's encoding. Nearly all are plain ASCII, which every locale encoding
// writes byte for byte, so those skip the codec (most of the cost of making
// the thousands of names a surface picture needs).
#include <QByteArray>
#include <QString>

inline QByteArray LocalName(const QString& name)
{
    const QChar* text = name.constData();
    for (int i = 0, n = name.size(); i < n; ++i)
        if (text[i].unicode() >= 0x80)
            return name.toLocal8Bit();
    return name.toLatin1();
}
