#include "KRX/KRXCommon/CharSet/LocalTextCut.h"

QByteArray LocalTextCut(const QString& text, int bytes)
{
    QByteArray kept;
    for (int i = 0; i < text.size();) {
        // A character outside the basic plane is two UTF-16 units: never split.
        const int units = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray character = text.mid(i, units).toLocal8Bit();
        if (kept.size() + character.size() > bytes)
            break;
        kept += character;
        i += units;
    }
    return kept;
}
