#pragma once
// The bounding rectangles of texts as a font's metrics lay them out in a
// rectangle with layout flags. Each layout shapes its text afresh, yet the
// value displays of one font show the same few hundred texts over and over (a
// field's range turned to and fro, the numbers of every page): each text is
// laid out once per font, resolution, rectangle and flags, and found again
// after. Bounded; locked, as any thread may measure.
#include <QFont>
#include <QHash>
#include <QMutex>
#include <QRect>
#include <QString>

class QPaintDevice;

class cTextBoundsCache
{
public:
    // Texts kept before the cache starts again empty.
    static constexpr int kCapacity = 4096;

    // What QFontMetrics(font, device).boundingRect(0, 0, width, height, flags,
    // text) gives; a null device measures at the toolkit's default resolution.
    static QRect BoundingRect(const QFont& font, const QPaintDevice* device, int width, int height, int flags,
                              const QString& text);
    static int Count();
    static void Clear();

private:
    struct sKey {
        QString mText;
        QFont mFont;
        int mDpi;
        int mWidth;
        int mHeight;
        int mFlags;
        bool operator==(const sKey& other) const
        {
            return mDpi == other.mDpi && mWidth == other.mWidth && mHeight == other.mHeight &&
                   mFlags == other.mFlags && mText == other.mText && mFont == other.mFont;
        }
    };
    friend uint qHash(const sKey& key, uint seed);

    static QMutex sLock;
    static QHash<sKey, QRect> sBounds;
};
