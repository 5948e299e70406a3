/*
 * Builds a fixed-size page of two like halves with a time column between them, and feeds both from
 * one metering object. Each frame arrives through a queued signal and goes to that side's sonogram
 * and bars; the sonogram reports when its history pictures change, and the matching slot hands the
 * picture to its strip. The sonograms, the bars and the reference marker share one level range, so
 * ResetData passes it to all of them together.
 */
#include "KRX/KRXQtGUIComponents/DualSonogramWidget.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SonogramMeteringNetObject.h"
#include "KRX/KRXQtGUIComponents/SonogramWidget.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDualSonogramWidth = 770;
constexpr int kDualSonogramHeight = 466;
// Content runs from offset 4 to 369 in a half, so the right one covers 400 to 765 and the column
// from 372 to 397 fits between them.
constexpr int kRightHalfOffset = 396;
// Each RTA band takes 12 of the sonogram's 366 pixels.
constexpr int kPixelsPerRTABand = 12;
// Paired by index with kTickLabels; BuildHalf loops over this array's size, so both need the same
// number of entries.
const int kTickBands[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28};
const char* const kTickLabels[] = {"25", "50", "100", "200", "400", "800", "1k6", "3k15", "6k3", "12k5"};
// The bars span rows 362 to 462; the marker shows where they reach -18 dB.
constexpr int kBarsTop = 362;
constexpr int kBarsBottom = 463;
constexpr int kReferenceLevel = -4608;

QRect Inclusive(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

} // namespace

cDualSonogramWidget::cDualSonogramWidget(short minimum, short maximum, QWidget* parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kDualSonogramWidth, kDualSonogramHeight);
    BuildHalf(0, true, minimum, maximum);
    BuildHalf(kRightHalfOffset, false, minimum, maximum);

    const sFontStyle& labelStyle = cProjectFontManager::Instance()->mStyleArialNarrow8Bold_000000;
    const struct {
        const char* text;
        int top, bottom;
        bool separator;
    } times[] = {{"10m", 0, 15, false}, {"1m", 14, 29, false}, {"12s", 32, 47, true},
                 {"9s", 107, 122, true}, {"6s", 182, 197, true}, {"3s", 257, 272, true}};
    // The sonogram covers 12 seconds in 300 rows starting at 32, which is 25 rows a second, so 3s
    // sits at 332 - 75 = 257.
    for (const auto& t : times) {
        auto* label = new cTextDisplay(QString::fromLatin1(t.text), labelStyle, this);
        label->SetAlignment(Qt::AlignCenter);
        label->setGeometry(Inclusive(372, t.top, 397, t.bottom));
        if (t.separator)
            (new cColouredWidget(this, Qt::black))->setGeometry(Inclusive(372, t.top, 397, t.top + 1));
    }
    // Signals sent before the connections exist are lost, so the strips fetch their first pictures
    // directly.
    LeftShortHistoryChanged();
    LeftLongHistoryChanged();
    RightShortHistoryChanged();
    RightLongHistoryChanged();
    connect(mLeftSonogram, &cSonogramWidget::ShortHistoryChanged, this, &cDualSonogramWidget::LeftShortHistoryChanged);
    connect(mLeftSonogram, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::LeftLongHistoryChanged);
    connect(mRightSonogram, &cSonogramWidget::ShortHistoryChanged, this, &cDualSonogramWidget::RightShortHistoryChanged);
    connect(mRightSonogram, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::RightLongHistoryChanged);
    mReferenceMarker = new cColouredWidget(this, Qt::black);
    PlaceReferenceMarker(minimum, maximum);

    // Held to the end of the constructor, so the object is created, connected and assigned under
    // one lock; the assignment comes last, when the receivers are in place.
    cSyscallPollLocker lock;
    mMeteringObject = new cSonogramMeteringNetObject(kMeteringObjectName);
    // Queued, so the slot runs from this widget's own event loop and not inside the emitter's
    // call; Qt has to know sSonogramData as a metatype to store it.
    connect(mMeteringObject, &cSonogramMeteringNetObject::SonogramDataLeft, this,
            &cDualSonogramWidget::SonogramDataLeft, Qt::QueuedConnection);
    connect(mMeteringObject, &cSonogramMeteringNetObject::SonogramDataRight, this,
            &cDualSonogramWidget::SonogramDataRight, Qt::QueuedConnection);
    mMeteringObject->CreateAssignment(kMeteringRepeaterName);
}

cDualSonogramWidget::~cDualSonogramWidget()
{
    // The object goes before QWidget's destructor deletes the child sonograms and bars that its
    // frames are passed to.
    cSyscallPollLocker lock;
    delete mMeteringObject;
    mMeteringObject = nullptr;
}

void cDualSonogramWidget::BuildHalf(int left, bool isLeft, short minimum, short maximum)
{
    auto* longHistory = new cImageWidget(this);
    longHistory->setGeometry(Inclusive(left + 4, 4, left + 369, 13));
    auto* shortHistory = new cImageWidget(this);
    shortHistory->setGeometry(Inclusive(left + 4, 20, left + 369, 24));
    auto* sonogram = new cSonogramWidget(minimum, maximum, 366, 300, 2, 5, 10, 50, this);
    sonogram->move(left + 4, 32);
    auto* bars = new cSonogramRTAWidget(minimum, maximum, 366, 100, this);
    bars->move(left + 4, kBarsTop);
    const sFontStyle& labelStyle = cProjectFontManager::Instance()->mStyleArialNarrow8Bold_000000;
    for (int i = 0; i < int(sizeof(kTickBands) / sizeof(kTickBands[0])); ++i) {
        // Band 1 in the left half gives x = 12, ticks at 18 to 19 and a label from 4 to 33,
        // centred on them; labels are 30 wide and 36 apart.
        const int x = kPixelsPerRTABand * kTickBands[i] + left;
        (new cColouredWidget(this, Qt::black))->setGeometry(Inclusive(x + 6, 334, x + 7, 339));
        auto* label = new cTextDisplay(QString::fromLatin1(kTickLabels[i]), labelStyle, this);
        label->SetAlignment(Qt::AlignCenter);
        label->setGeometry(Inclusive(x - 8, 338, x + 21, 355));
        (new cColouredWidget(this, Qt::black))->setGeometry(Inclusive(x + 6, 354, x + 7, 359));
    }
    (isLeft ? mLeftLongHistory : mRightLongHistory) = longHistory;
    (isLeft ? mLeftShortHistory : mRightShortHistory) = shortHistory;
    (isLeft ? mLeftSonogram : mRightSonogram) = sonogram;
    (isLeft ? mLeftBars : mRightBars) = bars;
}

void cDualSonogramWidget::PlaceReferenceMarker(short minimum, short maximum)
{
    const int span = std::abs(int(maximum) - int(minimum));
    // An empty range has no scale to mark.
    if (span == 0) {
        mReferenceMarker->hide();
        return;
    }
    // With a range of -16384 to 0, -4608 lies 11776 above the minimum; times 100 / 16384 that is
    // 71.875, cut to 71, so y = 391.
    const int y = 462 - int(float(kReferenceLevel - minimum) * (100.0f / float(span)));
    mReferenceMarker->setGeometry(Inclusive(372, y, 397, y));
    // A level outside the range falls off the bars: -2560 to 0 gives y = 542, so the marker is
    // hidden.
    mReferenceMarker->setVisible(y >= kBarsTop && y < kBarsBottom);
}

void cDualSonogramWidget::ResetData(short minimum, short maximum, bool clear)
{
    mLeftSonogram->ResetData(minimum, maximum, clear);
    mRightSonogram->ResetData(minimum, maximum, clear);
    mLeftBars->ResetData(minimum, maximum);
    mRightBars->ResetData(minimum, maximum);
    PlaceReferenceMarker(minimum, maximum);
}

void cDualSonogramWidget::SonogramDataLeft(sSonogramData LeftData)
{
    mLeftSonogram->SetFrameData(LeftData);
    mLeftBars->SetFrameData(LeftData);
}

void cDualSonogramWidget::SonogramDataRight(sSonogramData RightData)
{
    mRightSonogram->SetFrameData(RightData);
    mRightBars->SetFrameData(RightData);
}

void cDualSonogramWidget::LeftShortHistoryChanged()
{
    mLeftShortHistory->SetPixmap(mLeftSonogram->GetShortHistory(), cImageWidget::STRETCHED);
}

void cDualSonogramWidget::LeftLongHistoryChanged()
{
    mLeftLongHistory->SetPixmap(mLeftSonogram->GetLongHistory(), cImageWidget::STRETCHED);
}

void cDualSonogramWidget::RightShortHistoryChanged()
{
    mRightShortHistory->SetPixmap(mRightSonogram->GetShortHistory(), cImageWidget::STRETCHED);
}

void cDualSonogramWidget::RightLongHistoryChanged()
{
    mRightLongHistory->SetPixmap(mRightSonogram->GetLongHistory(), cImageWidget::STRETCHED);
}

void cDualSonogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from clearing the widget first, so the fill has to cover the
    // whole rectangle.
    painter.fillRect(rect(), QColor(209, 211, 212));
}
