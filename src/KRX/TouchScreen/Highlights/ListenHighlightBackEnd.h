/*
 * Exposes the state of one listen highlight to QML as properties with change signals, and takes
 * touches and manager calls in return. QML can write only the channel and the source point; the
 * other properties are read-only there and change through the C++ setters and slots. The private
 * members below the slots hold what is needed to decide again when the switch, the channel or the
 * listened point changes.
 */
#pragma once
// The back end of a QML listen highlight (ListenHighlight.qml): the same
// protocol with the listen manager as the widget overlay, as properties. The
// point being listened to is latched highlighted: it ignores touches and the
// listen switch until it is listened to no more.
#include "KRX/KRXCommon/TouchScreen/UIManagers/HighlightTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

class cListenHighlightBackEnd : public QObject
{
    Q_OBJECT
public:
    // Mirrors eMonitorSourcePoint inside this class, where Q_ENUM can make the names known to QML.
    // Values are cast between the two enums by number, so an entry added, removed or moved in one
    // must be changed the same way in the other.
    enum eMonitorSourcePointCopy {
        MONITOR_OFF,
        MONITOR_HPF,
        MONITOR_LPF,
        MONITOR_PREAMP,
        MONITOR_TRIM,
        MONITOR_GATE_SC_FILTER,
        MONITOR_GATE,
        MONITOR_INSERT_RETURN,
        MONITOR_PEQ,
        MONITOR_GEQ,
        MONITOR_COMP_SC_FILTER,
        MONITOR_COMP,
        MONITOR_FX_POINT_1,
        MONITOR_FX_POINT_2,
        MONITOR_FX_POINT_3,
        MONITOR_FX_POINT_4
    };
    Q_ENUM(eMonitorSourcePointCopy)

    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(bool textVisible READ IsTextVisible NOTIFY textVisibilityChanged)
    Q_PROPERTY(QColor borderColour READ GetBorderColour NOTIFY borderColourChanged)
    Q_PROPERTY(double borderWidth READ GetBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius NOTIFY cornerRadiusChanged)
    // The strip's channel object, described through the channel source.
    Q_PROPERTY(QObject* channel READ GetChannel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(eMonitorSourcePointCopy sourcePoint READ GetSourcePoint WRITE setSourcePoint NOTIFY sourcePointChanged)
    Q_PROPERTY(QString iconStyle READ GetIconStyle NOTIFY iconStyleChanged)
    Q_PROPERTY(bool iconVisible READ IsIconVisible NOTIFY iconVisibilityChanged)
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY highlightedChanged)

    explicit cListenHighlightBackEnd(QObject* parent = nullptr);

    bool IsVisible() const { return mVisible; }
    QColor GetColour() const { return mColour; }
    QString GetText() const { return mText; }
    bool IsTextVisible() const { return mTextVisible; }
    QColor GetBorderColour() const { return mBorderColour; }
    double GetBorderWidth() const { return mBorderWidth; }
    int GetCornerRadius() const { return mCornerRadius; }
    QObject* GetChannel() const { return mChannel; }
    eMonitorSourcePointCopy GetSourcePoint() const { return mSourcePoint; }
    QString GetIconStyle() const { return mIconStyle; }
    bool IsIconVisible() const { return mIconVisible; }
    bool IsHighlighted() const { return mHighlighted; }

    void setChannel(QObject* channel);
    void setSourcePoint(eMonitorSourcePointCopy point);
    void SetColour(QColor colour);
    void SetBorderColour(QColor colour);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetBorderWidth(double width);
    void SetCornerRadius(int radius);

    // Called from QML, since the item has to ask for its connections to the manager itself.
    Q_INVOKABLE void connectToUIListenManager();
    Q_INVOKABLE void mousePressed();

signals:
    void visibleChanged();
    void colourChanged();
    void textChanged();
    void textVisibilityChanged();
    void borderColourChanged();
    void borderWidthChanged();
    void cornerRadiusChanged();
    void channelChanged();
    void sourcePointChanged();
    void iconStyleChanged();
    void iconVisibilityChanged();
    void highlightedChanged();
    // Differs only in case from mousePressed(), which QML calls and which emits this once the
    // channel's key is known.
    void MousePressed(eMonitorSourcePoint, sChannelStripKey);

public slots:
    // Showing needs the user's permission; hiding is always carried out.
    void SetVisible(bool Visible);
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);

private:
    // Private here, unlike the widget's slot: callers report a listened point or a channel, and
    // the match decides.
    void Highlight(bool on);
    void SetShownVisible(bool visible);
    bool HasPermission() const;
    bool ChannelKey(sChannelStripKey& key) const;
    bool MatchesLastListened() const;

    bool mVisible = false;
    QColor mColour;
    QString mText;
    bool mTextVisible = true;
    QColor mBorderColour;
    // A double, so fractions survive scaling: at a factor of 1.25 the border is 2.5 wide, while
    // the integer corner radius drops from 3.75 to 3.
    double mBorderWidth;
    int mCornerRadius;
    // Not owned: it is only handed to the channel source to be described, and null stands for no
    // channel.
    QObject* mChannel = nullptr;
    eMonitorSourcePointCopy mSourcePoint = MONITOR_OFF;
    QString mIconStyle;
    bool mIconVisible = true;
    bool mHighlighted = false;
    // The last switch state, kept up to date also while the item is latched.
    bool mListenSwitch = false;
    // Set with mHighlighted in Highlight(); this one makes mousePressed() ignore touches, the
    // other makes the item ignore the switch.
    bool mLatched = false;
    // The last point and key reported, whether or not they matched, so that a later channel can be
    // compared with them.
    sChannelStripKey mLastListenedKey;
    eMonitorSourcePoint mLastListenedPoint = eMonitorOff;
};
