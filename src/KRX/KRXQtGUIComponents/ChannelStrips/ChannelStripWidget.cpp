/*
 * Draws a strip as a framed tile with a label above a coloured name plate. Initialise looks the
 * key up once and settles which of three forms the tile takes: a blank slot with no child widgets,
 * a striped tile marked invalid, or a live tile connected to its channel's name and colour
 * signals. SetName rebuilds the plate and SetColour recolours plate and panel. The panel and the
 * name text are placed by hand from resize events, and the size hint is cached until
 * InvalidateSizeCache is called.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "Common/Qt/DebugTrace.h"

#include <QEvent>
#include <QHash>
#include <QPair>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The highest strip type a key may carry.
constexpr int kHighestStripType = 16;
// Texts of the tile; the rotated "Spacer" of blank slots and spacers.
const sFontStyle& TileLabelStyle() { return cFontManager::Instance()->mStyleWhite10Bold; }
const sFontStyle& TileNameStyle() { return cFontManager::Instance()->mStyleBlack7Bold; }
const sFontStyle& TileSpacerStyle() { return cFontManager::Instance()->mStyleGrey10; }

// Width of a label's first line in a label font. The lines come from a small
// set (type names and numbers), and measuring shapes the text each time:
// tiles are made by the hundred, so the widths are kept. GUI thread only.
int FirstLineWidth(const sFont* font, const QString& line)
{
    // The font's address is part of the key, so a width counts only for that very font object.
    static QHash<QPair<const sFont*, QString>, int> widths;
    const QPair<const sFont*, QString> key(font, line);
    const auto it = widths.constFind(key);
    if (it != widths.constEnd())
        return it.value();
    const int width = QFontMetrics(font->mQFont).horizontalAdvance(line);
    widths.insert(key, width);
    return width;
}

cChannelManager* TileChannelManager()
{
    // Without a holder there is no manager, and LookUp then finds no channel for a tile.
    return cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
}
} // namespace

// Arial 7 bold ran a quarter pixel past its 15-pixel scale labels and 27-pixel
// tiles in the stand-in fonts, which wrapped "+10" to "+1" and "StAux" to
// "StAu": the compact texts take the 6-point face.
const sFontStyle& cChannelStripWidget::CompactLabelStyle() { return cFontManager::Instance()->mStyleWhite6; }

double cChannelStripWidget::Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// Truncates, so scaled parts can add up to less than the scaled whole: at scale 1.5, 3 gives 4 and
// two of them 8, while 6 gives 9.
int cChannelStripWidget::ScaledPixels(double value)
{
    return static_cast<int>(std::trunc(value * Scale()));
}

// A null channel becomes the default key, the same one that clears a bank strip.
cChannelStripWidget::cChannelStripWidget(cChannel* Channel, bool PaintFrame, bool FixedSize, bool ShowType,
                                         bool SeparateLines, Qt::Orientation NameOrientation, int Width,
                                         QWidget* Parent)
    : cChannelStripWidget(Channel ? Channel->GetChannelStripKey() : sChannelStripKey(), PaintFrame, FixedSize,
                          ShowType, SeparateLines, NameOrientation, Width, Parent)
{
}

cChannelStripWidget::cChannelStripWidget(sChannelStripKey Key, bool PaintFrame, bool FixedSize, bool ShowType,
                                         bool SeparateLines, Qt::Orientation NameOrientation, int Width,
                                         QWidget* Parent)
    : QWidget(Parent),
      mGivenKey(Key),
      mPaintFrame(PaintFrame),
      mFixedSize(FixedSize),
      mShowType(ShowType),
      mSeparateLines(SeparateLines),
      mOrientation(NameOrientation),
      mWidth(Width)
{
    Initialise();
}

// Copies the construction settings only. The channel is looked up afresh from the given key,
// selection and fixed spacer width are not carried over, and the new tile has no parent, so the
// caller must give it an owner.
cChannelStripWidget::cChannelStripWidget(cChannelStripWidget& Other)
    : cChannelStripWidget(Other.mGivenKey, Other.mPaintFrame, Other.mFixedSize, Other.mShowType,
                          Other.mSeparateLines, Other.mOrientation, Other.mWidth, nullptr)
{
}

cChannelStripWidget::~cChannelStripWidget() = default;

// Returns null for a blank key, a type above the highest, a missing manager or an FX send that is
// not configured. Initialise turns a null result for a key that is not blank into the invalid
// form.
cChannel* cChannelStripWidget::LookUp() const
{
    const sChannelStripKey& key = mGivenKey;
    if (key.mType == eNoChannelStrip || int(key.mType) > kHighestStripType)
        return nullptr;
    cChannelManager* channels = TileChannelManager();
    if (!channels)
        return nullptr;
    if (key.mType == eMonoFXSendChannelStrip || key.mType == eStereoFXSendChannelStrip) {
        // An FX send the mixer is not configured for is no channel, even if
        // the model still holds an object for it.
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (!rack || !rack->GetMixerConfiguration().DoesMixChannelExist(key))
            return nullptr;
    }
    return channels->GetChannel(key);
}

void cChannelStripWidget::Initialise()
{
    if (int(mGivenKey.mType) > kHighestStripType)
        QZ_ERROR("Creating channel strip with invalid type %d", int(mGivenKey.mType));

    mSpacerStyle = TileSpacerStyle();
    // Sized here because users such as the drag source read width() and height() straight after
    // construction, before any layout has run.
    resize(sizeHint());
    setAttribute(Qt::WA_DeleteOnClose);
    if (mFixedSize)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);

    cChannel* channel = LookUp();
    mShownKey = mGivenKey;
    if (channel) {
        mValid = true;
        // The right side of a stereo pair is shown as its left partner: the key, name, colour and
        // signals below are all the partner's. mGivenKey keeps the key asked for, so a copy of the
        // tile repeats the same lookup.
        if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
            channel = channel->GetPairedChannel();
        mShownKey = channel->GetChannelStripKey();
    }

    // A blank slot stops here with no panel, name area or plate, which is why later methods test
    // those pointers. paintEvent writes its text instead.
    if (mShownKey.mType == eNoChannelStrip)
        return;

    mLabelText = BuildLabel(channel);
    // Key numbers count from zero and shown numbers from one, so number 4 reads as 5 here and in
    // the object name.
    mIdText = QString("%1 %2").arg(int(mShownKey.mType)).arg(int(mShownKey.mNumber) + 1);
    setObjectName(QString("%1 Channel Strip %2")
                      .arg(cProjectUIUtility::GetChannelTypeFullName(mShownKey.mType, true))
                      .arg(int(mShownKey.mNumber) + 1));

    // A styled panel starts in the "DEFAULT" style.
    mPanel = new cStyledPanel(this);
    mPanel->setFixedWidth(minimumSizeHint().width());
    // The panel fills the tile's height, centred across it; placed by hand on
    // every resize rather than by a layout of its own (see PlacePanel).
    PlacePanel();
    mPanelLayout = new QVBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(ScaledPixels(1), ScaledPixels(2), ScaledPixels(1), ScaledPixels(4));
    mPanelLayout->setSpacing(ScaledPixels(3));

    BuildLabelArea();

    // The name area is a layout of the panel's: the plate is its one widget.
    mNameArea = new QVBoxLayout();
    mNameArea->setContentsMargins(ScaledPixels(1), 0, ScaledPixels(1), 0);
    mNameArea->setSpacing(0);
    mPanelLayout->addLayout(mNameArea);

    if (mValid) {
        const QString name = channel->GetName();
        QColor colour = cProjectUIUtility::GetQColour(channel->GetColour());
        // The colour is set before the name, because SetName paints the new plate with mColour.
        SetColour(cUIUtility::GetPastel(colour, 60));
        // The casts choose the overloads that take just the signal's argument. Qt drops both
        // connections when the tile or the channel is destroyed.
        connect(channel, &cChannel::ChannelNameChanged, this,
                static_cast<void (cChannelStripWidget::*)(QString)>(&cChannelStripWidget::SetName));
        connect(channel, &cChannel::ChannelColourChanged, this,
                static_cast<void (cChannelStripWidget::*)(eLCDBacklightColours)>(&cChannelStripWidget::SetColour));
        SetName(name, true);
    } else {
        SetColour(QColor(255, 255, 255, 255));
        // The stripes last because SetColour, SetBackground and resizeEvent leave the panel alone
        // while mValid is false.
        mPanel->SetBackground(QString("CONSTRUCTION_STRIPES"));
        // Not truncated: the seven letters would be cut to "INVALI".
        SetName(tr("INVALID"), false);
    }
}

// Line breaks in the result matter: BuildLabelArea takes the first line as the type. A main
// channel is labelled by its description alone, with each space made a break when the type has
// lines of its own.
QString cChannelStripWidget::BuildLabel(cChannel* channel) const
{
    const eChannelStripType type = mShownKey.mType;
    if (type == eMainChannelStrip) {
        QString text = cProjectUIUtility::GetMainChannelTypeDescription(mShownKey.mNumber);
        if (mShowType && mSeparateLines)
            text.replace(" ", "\n");
        return text;
    }
    QString number = channel ? channel->GetChannelNumberString() : QString();
    // "127/128" does not fit a narrow tile: break after the slash.
    if (number.length() > 5)
        number.replace("/", "/\n");
    if (!mShowType)
        return number;
    QString shortName = cProjectUIUtility::GetChannelTypeShortName(type, true);
    if (type == eInputChannelStrip) {
        cStageBoxDiscoveryObjectBase* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        // Stereo is stored per pair, so inputs 6 and 7, counted from zero, both ask about pair 3.
        if (rack && rack->GetInputConfiguration().IsPairStereo(mShownKey.mNumber / 2))
            shortName.prepend(cProjectUIUtility::GetChannelTypeShortStereoPrefix());
    }
    // With no channel the number is empty, so the label ends in its separator.
    return QString("%1%2%3").arg(shortName, mSeparateLines ? QString("\n") : QString(" "), number);
}

// Needs mLabelText and mPanelLayout to be set. A label without its type is never split, however
// wide it is.
void cChannelStripWidget::BuildLabelArea()
{
    const QStringList lines = mLabelText.split('\n');
    const sFont* font = TileLabelStyle().mFont;
    bool split = false;
    if (mShowType) {
        CacheFontMetrics(*font);
        const QMargins margins = mPanelLayout->contentsMargins();
        // One pixel of overrun is allowed. At scale 1 a 27-pixel tile with margins of 1 has room
        // for 26, so a first line of 27 is split off.
        const int room = minimumSizeHint().width() - margins.left() - margins.right() + 1;
        split = FirstLineWidth(font, lines.first()) > room;
    }
    if (!split) {
        // One display fills the label area by itself: tiles are made by the
        // hundred, and a widget fewer each is felt.
        mLabelDisplay = new cTextDisplay(mLabelText, TileLabelStyle(), mPanel);
        mLabelDisplay->SetAlignment(Qt::AlignCenter);
        mLabelDisplay->setFixedHeight(ScaledPixels(kLabelHeight));
        mPanelLayout->addWidget(mLabelDisplay, 0, Qt::AlignHCenter);
        return;
    }
    // Too wide for one line: the type in the compact font on top, the rest
    // below, both centred in the label area.
    mLabelArea = new QWidget(mPanel);
    mLabelArea->setFixedHeight(ScaledPixels(kLabelHeight));
    auto* labelLayout = new QVBoxLayout(mLabelArea);
    labelLayout->setSpacing(0);
    // Half the height left over goes above and half below: an area of 30 with two lines of 12
    // gives 3 each. Text taller than the area gets no margin rather than a negative one.
    const int spare = std::max(0, (ScaledPixels(kLabelHeight) - int(lines.size()) * font->mHeight) / 2);
    labelLayout->setContentsMargins(0, spare, 0, spare);
    mLabelDisplay = new cTextDisplay(lines.first(), CompactLabelStyle(), mLabelArea);
    mLabelDisplay->SetAlignment(Qt::AlignCenter);
    labelLayout->addWidget(mLabelDisplay, 0, Qt::AlignHCenter);
    mPanelLayout->addWidget(mLabelArea);
    QString rest;
    // A long stereo number arrives as two lines, so everything after the type is joined again and
    // the last break trimmed off. An invalid tile has no number and ends with the type alone.
    for (int i = 1; i < lines.size(); ++i)
        rest += lines[i] + "\n";
    rest = rest.trimmed();
    if (rest.isEmpty())
        return;
    mSecondLabelDisplay = new cTextDisplay(rest, TileLabelStyle(), mLabelArea);
    mSecondLabelDisplay->SetAlignment(Qt::AlignCenter);
    labelLayout->addWidget(mSecondLabelDisplay, 0, Qt::AlignHCenter);
}

// A split label gives two entries, the type first; an unsplit one gives a single entry, and a
// blank slot none.
QStringList cChannelStripWidget::GetLabelLines() const
{
    QStringList lines;
    if (mLabelDisplay)
        lines << mLabelDisplay->GetText();
    if (mSecondLabelDisplay)
        lines << mSecondLabelDisplay->GetText();
    return lines;
}

QString cChannelStripWidget::GetShownName() const
{
    return mNameDisplay ? mNameDisplay->GetText() : QString();
}

void cChannelStripWidget::SetName(QString Name, bool Truncate)
{
    if (!mNameArea)
        return;
    // The old text is a child of the plate and goes with it, so its pointer is cleared before
    // anything can reach it.
    delete mNamePlate;
    mNameDisplay = nullptr;
    mNamePlate = new cStyledPanel(mPanel);
    mNamePlate->SetForeground(mColour);
    mNameArea->addWidget(mNamePlate);

    // "Lead Vox" becomes "Lead V". mName keeps this shortened form.
    if (Truncate)
        Name.truncate(6);
    const QSize minimum = mOrientation == Qt::Horizontal ? QSize(ScaledPixels(54), ScaledPixels(19)) : QSize(ScaledPixels(19), ScaledPixels(54));
    mNamePlate->setMinimumSize(minimum);
    mNamePlate->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mNameDisplay = new cTextDisplay(Name, TileNameStyle(), mNamePlate);
    mNameDisplay->SetAlignment(Qt::AlignCenter);
    if (mOrientation == Qt::Vertical)
        mNameDisplay->SetTextOrientation(Qt::Vertical);
    // The text fills the plate: kept to its size by the tile's event filter
    // rather than by a layout of its own (tiles are made by the hundred).
    mNamePlate->installEventFilter(this);
    // A plate made for a tile not yet shown appears with it; showing it now
    // would lay the hidden tile out for nothing.
    if (mPanel->isVisible())
        mNamePlate->show();

    mName = Name;
    // updateGeometry makes the parent layout ask for the size hint again, so the cached one has to
    // be dropped first.
    InvalidateSizeCache();
    updateGeometry();
}

void cChannelStripWidget::SetColour(QColor Colour)
{
    mColour = Colour;
    // Replaces whatever alpha the caller gave, so plates are equally translucent.
    mColour.setAlpha(200);
    if (mValid)
        SetPanelBackgroundFromColour();
    if (mNamePlate)
        mNamePlate->SetForeground(mColour);
}

void cChannelStripWidget::SetColour(eLCDBacklightColours Colour)
{
    QColor colour = cProjectUIUtility::GetQColour(Colour);
    SetColour(cUIUtility::GetPastel(colour, 60));
}

void cChannelStripWidget::SetPanelBackgroundFromColour()
{
    SetBackground(mColour);
}

void cChannelStripWidget::SetBackground(QColor Colour)
{
    if (!mValid || !mPanel)
        return;
    // Halves the brightness, so a value of 220 becomes 110, and the low alpha lets the frame's
    // fill show through, including the selection colour.
    QColor background = Colour.darker(200);
    background.setAlpha(100);
    mPanel->SetBackground(background);
}

void cChannelStripWidget::SetSelected(bool Selected)
{
    mSelected = Selected;
    // Selection is what a user just touched: shown at once.
    update();
}

// Returns the new state, not the one before the call.
bool cChannelStripWidget::ToggleSelected()
{
    SetSelected(!mSelected);
    return mSelected;
}

// Makes paintEvent write the spacer text. The size hint drops its label and name minimums, while
// the fixed width set here bounds what a layout may give.
void cChannelStripWidget::SetIsFixedWidthSpacer(UWORD Width)
{
    setFixedWidth(Width);
    mFixedWidthSpacer = true;
    InvalidateSizeCache();
    updateGeometry();
}

void cChannelStripWidget::SetFontStyle(const sFontStyle& Style)
{
    mSpacerStyle = Style;
    UpdateLabel();
}

void cChannelStripWidget::UpdateLabel()
{
    // Only these tiles draw text in the spacer style themselves; the others hold it in child
    // widgets and need no repaint.
    if (mPaintFrame && (mShownKey.mType == eNoChannelStrip || mFixedWidthSpacer))
        update();
}

void cChannelStripWidget::SetVerticalTextArrangement(eVerticalTextArrangement)
{
    SetName(mName, true);
}

int cChannelStripWidget::GetGlobalXCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripWidget::GetGlobalYCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).y();
}

void cChannelStripWidget::InvalidateSizeCache()
{
    mMinimumSizeCached = false;
}

// The widest of the requested width, the label and the name wins. At scale 1 a vertical name on
// separate lines needs 4 + 23 = 27 and 4 + 19 + 4 = 27, so a requested 20 gives 27 and 40 stays
// 40. A horizontal name needs 62. The result is kept, so a change to anything it depends on must
// call InvalidateSizeCache.
QSize cChannelStripWidget::minimumSizeHint() const
{
    if (mMinimumSizeCached)
        return mCachedMinimumSize;
    const double s = Scale();
    const int height = static_cast<int>(std::trunc(kBaseHeight * s));
    int width = mWidth;
    if (!mFixedWidthSpacer) {
        const int margin = ScaledPixels(4);
        const int label = margin + static_cast<int>(std::trunc((mSeparateLines ? 23 : 36) * s));
        const int name = margin + static_cast<int>(std::trunc((mOrientation == Qt::Vertical ? 19 : 54) * s)) + 4;
        width = std::max({mWidth, label, name});
    }
    mCachedMinimumSize = QSize(width, height);
    mMinimumSizeCached = true;
    return mCachedMinimumSize;
}

QSize cChannelStripWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cChannelStripWidget::paintEvent(QPaintEvent*)
{
    if (!mPaintFrame)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(mSelected ? QColor(255, 200, 0, 200) : QColor(255, 255, 255, 50));
    // The outline falls one pixel beyond the rectangle's right and bottom, so ending at width - 2
    // puts it on the last visible column and row.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    if (mShownKey.mType != eNoChannelStrip && !mFixedWidthSpacer)
        return;
    cDrawingUtility::SetHighQuality(painter);
    // With the origin at the top right and a quarter turn clockwise, x runs down the tile and y
    // runs to the left. The text rectangle therefore has height and width exchanged.
    painter.translate(width(), 0);
    painter.rotate(90);
    if (mSpacerStyle.mFont)
        painter.setFont(mSpacerStyle.mFont->mQFont);
    if (mSpacerStyle.mColour)
        painter.setPen(*mSpacerStyle.mColour);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, tr("Spacer"));
}

// Watches the plate's resizes only, and passes the event on so the plate still handles it.
bool cChannelStripWidget::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == mNamePlate && Event->type() == QEvent::Resize && mNameDisplay)
        mNameDisplay->setGeometry(mNamePlate->rect());
    return QWidget::eventFilter(Watched, Event);
}

void cChannelStripWidget::PlacePanel()
{
    if (!mPanel)
        return;
    const int panelWidth = mPanel->width();
    // Centred across the tile: a panel of 27 in a tile of 41 starts at 7.
    mPanel->setGeometry((width() - panelWidth) / 2, 0, panelWidth, height());
}

void cChannelStripWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlacePanel();
    InvalidateSizeCache();
    updateGeometry();
    if (mValid)
        SetPanelBackgroundFromColour();
    if (mDisabledOverlay)
        mDisabledOverlay->setGeometry(1, 1, width() - 2, height() - 2);
}

cColouredWidget* cChannelStripWidget::DisabledOverlay()
{
    // Made when first needed: most tiles are never disabled.
    if (!mDisabledOverlay) {
        mDisabledOverlay = new cColouredWidget(this, QColor(255, 255, 255, 80));
        mDisabledOverlay->setGeometry(ScaledPixels(1), ScaledPixels(1), width() - 2 * ScaledPixels(1),
                                      height() - 2 * ScaledPixels(1));
        mDisabledOverlay->hide();
    }
    return mDisabledOverlay;
}

void cChannelStripWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (!isEnabled()) {
        // The call creates the overlay if needed, so the pointer used on the next lines is set.
        // Raised above the panel, it keeps mouse events from being passed up to the tile and its
        // parents.
        DisabledOverlay()->show();
        mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, true);
        mDisabledOverlay->raise();
    } else if (mDisabledOverlay) {
        mDisabledOverlay->hide();
        mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, false);
        mDisabledOverlay->lower();
    }
}
