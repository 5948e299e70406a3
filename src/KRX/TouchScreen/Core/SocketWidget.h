#pragma once
// One I/O socket as a tile on a touch-screen form: what it is patched to in
// words, the patched channel's name in that channel's colour, the connector
// picture with the socket number (and L or R for a socket of a pair), and an
// LED that mirrors the socket's phantom power (inputs with a preamp) or its
// output polarity. The tile follows patch changes, renames and recolours on
// its own; its selection is set only by its owner.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class cChannel;
class cLEDWidgetDriver;
class cSocket;
class cTextLEDWidget;

class cSocketWidget : public QWidget
{
    Q_OBJECT
public:
    // Frame of a tile whose socket is patched to nothing.
    static const QColor kUnassignedColour;
    // Frame of a tile patched to something other than a channel, before lightening.
    static const QColor kNoChannelColour;
    static const QColor kSelectedColour;
    static const QColor kLEDBackgroundColour;

    // An empty tile for a generated form; Init binds it later.
    explicit cSocketWidget(QWidget* parent);
    cSocketWidget(cSocket* socket, QWidget* parent);
    ~cSocketWidget() override;

    void Init(cSocket* socket);
    // 0 links the LED to the engine, 255 unlinks it.
    void Link(UBYTE remove);
    void LayoutLEDs();
    void SetIsSelected(bool selected);

    cSocket* GetSocket() const { return mSocket; }
    bool IsSelected() const { return mIsSelected; }
    bool IsHatched() const { return mHatched; }
    QColor GetColour() const { return mColour; }
    QString GetDescription() const { return mDescription; }
    const sFontStyle& GetDescriptionStyle() const { return mDescriptionStyle; }
    const sFontStyle& GetNameStyle() const { return mNameStyle; }
    QString GetChannelName() const { return mChannelName; }
    cChannel* GetChannel() const { return mChannel; }
    cTextLEDWidget* GetLED() const { return mLED; }
    QImage GetSocketImage() const { return mSocketImage; }
    // The number text, the side suffix and where each goes, as painted.
    QString NumberText() const;
    QString SideText() const;
    QRect NumberRect() const;
    QRect SideRect() const;
    QPoint ImagePosition() const;

signals:
    void Touched(cSocketWidget* Socket, bool IsSelected);
    void AudioChanged(cSocketWidget* Socket);

public slots:
    void SocketAudioChanged();
    void ChannelNameChanged(QString NewName, cChannel*);
    void ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel*);
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum ePairSide { PAIR_NONE, PAIR_LEFT, PAIR_RIGHT };
    ePairSide PairSide() const;
    void CreateLED(const QString& text, const char* nameFormat);
    // The end of the patch decides the frame and the hatch (a socket patched
    // to an FX unit, say, is hatched; a channel, tie line, talkback or PAFL
    // point is not).
    void AdjustForOtherEnd();

    cSocket* mSocket = nullptr;
    QImage mSocketImage;
    cTextLEDWidget* mLED = nullptr;
    cLEDWidgetDriver* mLEDDriver = nullptr;
    bool mHatched = false;
    QColor mColour;
    sFontStyle mDescriptionStyle;
    sFontStyle mNameStyle;
    QString mDescription;
    QString mChannelName;
    bool mIsSelected = false;
    cChannel* mChannel = nullptr;
};
