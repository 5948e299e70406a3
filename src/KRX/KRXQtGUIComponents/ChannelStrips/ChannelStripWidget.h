#pragma once
// The small upright tile that stands for one channel strip wherever strips are
// arranged on the touch screen: its type and number, its name on a plate in
// the channel's colour, following renames and colour changes. A tile of the
// empty key is a blank slot; a key whose channel the mixer does not have gives
// the "INVALID" tile. A tile never changes key: owners replace it.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;
class QVBoxLayout;

// How a vertical name reads; the tile rebuilds its plate for it and nothing
// else depends on the value.
enum eVerticalTextArrangement : int {
    eVerticalTextBottomToTop = 0,
    eVerticalTextTopToBottom = 1,
};

class cChannelStripWidget : public QWidget
{
    Q_OBJECT

public:
    // Height of a tile without meters, in base pixels: label and name.
    static constexpr int kBaseHeight = 98;
    // Height of the label area, in base pixels.
    static constexpr int kLabelHeight = 36;

    cChannelStripWidget(cChannel* Channel, bool PaintFrame, bool FixedSize, bool ShowType, bool SeparateLines,
                        Qt::Orientation NameOrientation, int Width, QWidget* Parent = nullptr);
    cChannelStripWidget(sChannelStripKey Key, bool PaintFrame, bool FixedSize, bool ShowType, bool SeparateLines,
                        Qt::Orientation NameOrientation, int Width, QWidget* Parent = nullptr);
    // A new parentless tile of the other's given key, options, orientation and
    // width.
    cChannelStripWidget(cChannelStripWidget& Other);
    ~cChannelStripWidget() override;

    // Base pixels at the screen's scaling factor, truncated: how every size
    // of the strip editor is scaled.
    static int ScaledPixels(double value);
    // The screen's scaling factor.
    static double Scale();
    // The font of a label's first line when it is too wide for the tile, and
    // of the strip rows' meter scale.
    static const sFontStyle& CompactLabelStyle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void SetColour(QColor Colour);
    void SetBackground(QColor Colour);
    void SetSelected(bool Selected);
    bool ToggleSelected();
    bool IsSelected() const { return mSelected; }
    void SetIsFixedWidthSpacer(UWORD Width);
    void SetFontStyle(const sFontStyle& Style);

    // What other widgets read of the tile.
    sChannelStripKey GetGivenKey() const { return mGivenKey; }
    sChannelStripKey GetShownKey() const { return mShownKey; }
    bool IsValid() const { return mValid; }
    bool IsFixedWidthSpacer() const { return mFixedWidthSpacer; }
    // Shown type 0 and not a spacer: an empty place of a row.
    bool IsBlank() const { return mShownKey.mType == eNoChannelStrip && !mFixedWidthSpacer; }
    int GetWidth() const { return mWidth; }
    bool PaintsFrame() const { return mPaintFrame; }
    bool IsFixedSize() const { return mFixedSize; }
    bool ShowsType() const { return mShowType; }
    bool HasSeparateLines() const { return mSeparateLines; }
    Qt::Orientation GetNameOrientation() const { return mOrientation; }
    QColor GetColour() const { return mColour; }
    QString GetName() const { return mName; }
    QString GetIdText() const { return mIdText; }
    // The label as built, line breaks included.
    QString GetLabelText() const { return mLabelText; }
    // The texts of the label's displays (one or two) and of the name plate.
    QStringList GetLabelLines() const;
    QString GetShownName() const;
    cStyledPanel* GetPanel() const { return mPanel; }
    QVBoxLayout* GetPanelLayout() const { return mPanelLayout; }
    cStyledPanel* GetNamePlate() const { return mNamePlate; }
    // The white wash over a disabled tile, made on first use.
    cColouredWidget* DisabledOverlay();

public slots:
    void SetName(QString Name, bool Truncate);
    void SetName(QString Name) { SetName(Name, true); }
    void SetColour(eLCDBacklightColours Colour);
    void SetVerticalTextArrangement(eVerticalTextArrangement Arrangement);
    int GetGlobalXCoordinate();
    int GetGlobalYCoordinate();
    void UpdateLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;


    const sChannelStripKey mGivenKey;
    sChannelStripKey mShownKey;
    bool mValid = false;
    const bool mPaintFrame;
    const bool mFixedSize;
    const bool mShowType;
    const bool mSeparateLines;
    const Qt::Orientation mOrientation;
    const int mWidth;
    bool mSelected = false;
    bool mFixedWidthSpacer = false;
    QColor mColour;
    QString mName;
    QString mIdText;
    QString mLabelText;
    sFontStyle mSpacerStyle;
    mutable QSize mCachedMinimumSize;
    mutable bool mMinimumSizeCached = false;

    cStyledPanel* mPanel = nullptr;
    QVBoxLayout* mPanelLayout = nullptr;
    // Only when the label is split over two displays.
    QWidget* mLabelArea = nullptr;
    cTextDisplay* mLabelDisplay = nullptr;
    cTextDisplay* mSecondLabelDisplay = nullptr;
    QVBoxLayout* mNameArea = nullptr;
    cStyledPanel* mNamePlate = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cColouredWidget* mDisabledOverlay = nullptr;

private:
    void Initialise();
    cChannel* LookUp() const;
    QString BuildLabel(cChannel* Channel) const;
    void BuildLabelArea();
    void InvalidateSizeCache();
    // Tiles are made by the hundred: the panel is placed by hand, a layout
    // fewer each.
    void PlacePanel();
    void SetPanelBackgroundFromColour();
};
