#pragma once
// The patch colours of a socket's header cell ("qrc:/IO/ColumnHeaderCell.qml"):
// black while the socket does not exist, a dark fill, a dark grey frame and a
// grey number while it is patched (and the patch is valid), a transparent
// fill, black frame and light number otherwise; stripes while it is missing
// or its patch is invalid (cIOSocketStripes), made the first time they show.
// They are written from here when the socket's state changes, and only
// then: as bindings, the four of them ran again in every cell a run of
// patches touched, which made the colours the dearest part of a drag. So is
// the frame of the socket's one switch while it is on (an Xq output's stereo
// link, another output's polarity, an input's 48 V), made the first time it
// is: every cell carried one with its bindings, a tenth of the patching
// screen's memory.
#include <QColor>
#include <QMetaProperty>

#include <memory>

class cSocket;
class QQmlComponent;
// What the cells a painter follows share: the properties it writes, found
// once, and the frames' component and context.
struct sIOSocketCellBatch;
class QQmlContext;
class QQuickItem;

class cIOSocketCellPainter
{
public:
    struct sColours {
        QColor mFill;
        QColor mFrame;
        QColor mNumber;
    };

    static sColours ColoursFor(bool exists, bool patched);
    // Places the cell at its column and row, one cell in size, with its
    // rounding and frame at the screen's scale; paints it for the socket
    // now and whenever its existence or patch changes, for as long as the
    // cell lives; sets its "patched" and "exists" too. One painter serves a batch of cells made together: the properties
    // it writes are found once for the batch.
    void Follow(QQuickItem* cell, cSocket* socket);
    // The switch frames' component ("qrc:/IO/SocketOverlay.qml") and the
    // context the frames are made in, for the cells followed after; both
    // must outlive the cells. Without them no frame is shown.
    void SetOverlay(QQmlComponent* component, QQmlContext* context);
    // The kind of frame the socket's switch shows (0 Xq stereo link, 1
    // polarity, 2 48 V) while it is on, else -1.
    static int OverlayKindShown(const cSocket* socket);

private:
    std::shared_ptr<const sIOSocketCellBatch> Batch(const QObject* cell, const QObject* frame, const QObject* number);

    std::shared_ptr<const sIOSocketCellBatch> mBatch;
    QQmlComponent* mOverlay = nullptr;
    QQmlContext* mOverlayContext = nullptr;
};
