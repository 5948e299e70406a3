#pragma once
// A gap in a meter bank: QML sees an entry that is not a valid channel and
// draws an empty slot of the given width, in strip widths.
#include <QObject>

class cChannelSpacerObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ IsValid CONSTANT)
    Q_PROPERTY(float Width READ GetWidth CONSTANT)
public:
    explicit cChannelSpacerObject(float width, QObject* parent = nullptr) : QObject(parent), mWidth(width) {}

    bool IsValid() const { return false; }
    float GetWidth() const { return mWidth; }

private:
    float mWidth;
};
