#pragma once
// What the remote-controller picture reads for its controls: per key or
// encoder a colour and two short texts (an encoder's colour may follow its
// channel's), grouped per strip in the order the picture draws them.
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class cChannel;

class cColourAndTextObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour NOTIFY ColourChanged)
    Q_PROPERTY(QString text1 READ GetText1 NOTIFY Text1Changed)
    Q_PROPERTY(QString text2 READ GetText2 NOTIFY Text2Changed)
public:
    explicit cColourAndTextObject(QObject* parent = nullptr);

    QColor GetColour() const { return mColour; }
    QString GetText1() const { return mText1; }
    QString GetText2() const { return mText2; }
    void SetText1(const QString& text);
    void SetText2(const QString& text);
    // Follows the channel's colour from now on (none: follows nothing).
    void FollowChannel(cChannel* channel);
    cChannel* GetFollowedChannel() const;

signals:
    void ColourChanged();
    void Text1Changed();
    void Text2Changed();

public slots:
    void SetColour(QColor Colour);

private:
    QColor mColour{0, 0, 0, 0};
    QString mText1;
    QString mText2;
    // A channel may go with a configuration change.
    QPointer<QObject> mChannel;
};

class cIPCtlrStripBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> colourAndTextObjects READ GetColourAndTextObjects CONSTANT)
public:
    explicit cIPCtlrStripBackend(UBYTE count, QObject* parent = nullptr);

    QList<QObject*> GetColourAndTextObjects() const { return mObjects; }
    // Null past the strip's objects.
    cColourAndTextObject* GetObject(int index) const;
    int Count() const { return mObjects.size(); }

private:
    QList<QObject*> mObjects;
};
