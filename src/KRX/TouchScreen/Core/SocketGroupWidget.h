#pragma once
// A panel of socket tiles for the sockets of one I/O device, in named groups
// laid out in rows, with a banner that says whether the device is connected,
// a highlight over the sockets the connected device really has, and a
// permission overlay on every tile.
#include "KRX/TouchScreen/Core/SocketWidget.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cPermissionBlockingWidget;
class cSocket;

struct sSocketGroup
{
    bool mIsInput = true;
    int mFirstSocket = 0;
    int mNumberOfSockets = 0;
    QList<cSocket*> mSockets;
    int mColumns = 1;
    int mSocketHeight = 60;
    QRect mArea;
    QString mName;
};

class cSocketGroupWidget : public QWidget
{
    Q_OBJECT
public:
    static const QColor kBackgroundColour;
    static const QColor kHighlightColour;
    static const QColor kFrameColour;

    cSocketGroupWidget(bool connected, QWidget* parent, cFormBase* form);

    // Lays the groups out and makes their tiles; once.
    void Setup(QList<sSocketGroup> groups, QString title);
    void HandleDeviceConnection(QString name, UBYTE inputs, UBYTE outputs);
    void HandleDeviceDisconnection();
    void SetFontStyle(const sFontStyle& style);
    void CreatePermissionsBlock();

    const QList<sSocketGroup>& GetGroups() const { return mGroups; }
    const QList<cSocketWidget*>& GetInputSocketWidgets() const { return mInputSocketWidgets; }
    const QList<cSocketWidget*>& GetOutputSocketWidgets() const { return mOutputSocketWidgets; }
    const QList<cPermissionBlockingWidget*>& GetPermissionBlocks() const { return mPermissionBlocks; }
    bool IsConnected() const { return mConnected; }
    QString GetDeviceName() const { return mDeviceName; }
    UBYTE GetConnectedInputs() const { return mConnectedInputs; }
    UBYTE GetConnectedOutputs() const { return mConnectedOutputs; }
    // The area painted in the highlight colour; empty with nothing connected.
    QRect HighlightArea() const;
    // The title with what it says of the device.
    QString BannerText() const;

signals:
    void SocketTouched(cSocketWidget* SocketWidget, bool IsSelected);
    void SocketAudioChanged(cSocketWidget* SocketWidget);

public slots:
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A label patch on a frame's top edge: the highlight where it lies wholly
    // in the highlight, else the background.
    void DrawLabel(QPainter& painter, const QRect& rect, const QRect& highlight, const QString& text);

    cFormBase* mFormBase;
    QList<cSocketWidget*> mInputSocketWidgets;
    QList<cSocketWidget*> mOutputSocketWidgets;
    QList<sSocketGroup> mGroups;
    QString mTitle;
    bool mConnected;
    QString mDeviceName;
    UBYTE mConnectedInputs = 0;
    UBYTE mConnectedOutputs = 0;
    sFontStyle mFontStyle;
    QList<cPermissionBlockingWidget*> mPermissionBlocks;
};
