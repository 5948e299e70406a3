#pragma once
// The key of the picture caches: a pixel size and a style name. Keys compare
// width, then height, then the name, case-sensitively. The hash mixes the
// name's hash with both sides, so (w, h) and (h, w) share a bucket but stay
// distinct keys.
#include <QHash>
#include <QSize>
#include <QString>

struct cStyleKey
{
    cStyleKey() = default;
    cStyleKey(QSize size, QString style) : mSize(size), mStyle(std::move(style)) {}

    bool operator==(const cStyleKey& other) const
    {
        return mSize.width() == other.mSize.width() && mSize.height() == other.mSize.height() &&
               mStyle == other.mStyle;
    }

    QSize mSize;
    QString mStyle;
};

inline uint qHash(const cStyleKey& key, uint seed = 0)
{
    return (qHash(key.mStyle, 0) ^ uint(key.mSize.width()) ^ uint(key.mSize.height())) ^ seed;
}
