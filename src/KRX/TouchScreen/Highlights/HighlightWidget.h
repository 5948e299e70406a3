#pragma once
// A translucent coloured panel laid over a control while touching it means
// something else (copy, paste, reset, listen): a label, an indicator icon
// below it and an optional border inside the edge. Also a plain bordered
// selection overlay on its own.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPixmap>
#include <QSize>
#include <QString>

class cImageWidget;
class cTextDisplay;
struct sHighlightChannel;

class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 200;
    static constexpr int kLabelHeight = 30;
    static constexpr int kReleaseModeAlphaRaise = 65;

    cHighlightWidget(QWidget* parent, QString labelText, QString iconStyle, QColor baseColour, bool borderVisible,
                     bool stateChangesOnMouseRelease);

    void SetFontStyle(const sFontStyle& style);
    void SetIndicatorIcon(QString style, QSize size);
    void SetIndicatorIconSize(QSize size);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetHighlightColour(QColor colour);
    void SetBorderColour(QColor colour);
    void SetBorderHighlightColour(QColor colour) { mBorderHighlightColour = colour; }
    void SetBorderLineWidth(int width);
    void SetBorderVisible(bool visible);
    void SetChannelLocked(sChannelStripKey key);
    void SetImageOffset(int offset);
    void StateChangesOnMouseRelease(bool on) { mStateChangesOnMouseRelease = on; }
    void SetIgnoreVisibilityChanges(bool on) { mIgnoreVisibilityChanges = on; }

    bool IsHighlighted() const { return mHighlighted; }
    bool IsChannelLocked() const { return mChannelLocked; }
    sChannelStripKey GetLockedChannel() const { return mLockedKey; }
    QColor GetBaseColour() const { return mBaseColour; }
    QColor GetHighlightColour() const { return mHighlightColour; }
    QColor GetBorderColour() const { return mBorderColour; }
    int GetBorderLineWidth() const { return mBorderLineWidth; }
    QString GetText() const;
    QString GetIconStyle() const { return mIconStyle; }
    bool IsTextVisible() const;
    bool IsIconVisible() const;

public slots:
    virtual void Highlight(bool on);
    void UpdateColour(QColor Colour);
    void UpdateIcon(QString IconStyleString);
    void UpdateText(QString Text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The channel the overlay refers to: the locked one, else the selected
    // one; false when there is none.
    bool GetOverlayChannel(sHighlightChannel& channel) const;
    // The key a touch acts on: the locked key, else the selected channel's.
    bool GetTouchKey(sChannelStripKey& key) const;
    void LayOut();
    // The current user's permission for a channel of the given kind, by
    // permission number per kind (input, mix, FX return); -1 needs none.
    static bool UserHasPermission(const sHighlightChannel& channel, int input, int mix, int fxReturn);

    cTextDisplay* mLabel;
    bool mChannelLocked = false;
    sChannelStripKey mLockedKey;
    bool mStateChangesOnMouseRelease;
    QColor mHighlightColour;
    QColor mBaseColour;
    bool mHighlighted = false;
    bool mIgnoreVisibilityChanges = false;
    cImageWidget* mIndicator;
    QPixmap mIndicatorPixmap;
    QColor mBorderColour;
    QColor mBorderHighlightColour;
    QString mIconStyle;
    int mBorderLineWidth;
    bool mBorderVisible;
    QSize mIndicatorIconSize;
    int mImageOffset = 0;
};
