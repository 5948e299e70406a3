#pragma once
// The one way names and comments become fixed-size 8-bit fields of units and
// profiles: the local 8-bit encoding, cut at a whole character.
#include <QByteArray>
#include <QString>

// The longest run of whole characters of `text` within `bytes` bytes of the
// local encoding.
QByteArray LocalTextCut(const QString& text, int bytes);
