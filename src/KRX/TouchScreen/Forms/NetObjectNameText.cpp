/*
 * Measures the text one encoded character at a time and appends the suffix last.
 */
#include "KRX/TouchScreen/Forms/NetObjectNameText.h"

#include "QZNet/Core/NetObject.h"

QByteArray NetObjectNameText(const QString& text, const QByteArray& suffix)
{
    // A 3-byte suffix leaves 60 bytes; one over 63 makes this negative, so no text fits.
    const int room = cNetObject::kMaxNameLength - suffix.size();
    QByteArray name;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is one character.
        const int length = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray character = text.mid(i, length).toLocal8Bit();
        if (name.size() + character.size() > room)
            break;
        name += character;
        i += length;
    }
    return name + suffix.left(cNetObject::kMaxNameLength);
}
