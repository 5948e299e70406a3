/*
 * Builds a panel with two rows of labelled band meters and connects them to the metering repeater.
 * Init lays out the widgets, creates a driver for every meter, then the widget's own driver, and
 * finally calls CreateAssignments, which needs all of these. Levels go to the meters through their
 * own drivers, while the peak band comes through the widget's driver and the base class to
 * ShowPeakBand and HidePeakBand. Those two queue MarkPeakBand, so the meters are touched in the
 * widget's own thread. The meter and driver lists are parallel and indexed by band.
 */
#include "KRX/KRXQtGUIComponents/RTAWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/SurfacePrefix.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/PeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <cstdio>

namespace {
const char* const kRTABandLabels[] = {"20",  "25",  "31.5", "40",  "50",  "63",  "80",  "100", "125", "160", "200",
                                      "250", "315", "400",  "500", "630", "800", "1k",  "1k25", "1k6", "2k", "2k5",
                                      "3k15", "4k", "5k",   "6k3", "8k",  "10k", "12k5", "16k", "20k"};
constexpr int kRTALabelCount = int(sizeof(kRTABandLabels) / sizeof(kRTABandLabels[0]));
} // namespace

cRTAWidget::cRTAWidget(QWidget* parent) : QWidget(parent) {}

cRTAWidget::~cRTAWidget()
{
    // The driver calls into this widget: it goes first, under the poll lock.
    if (mDriver) {
        cSyscallPollLocker lock;
        delete mDriver;
        // The base destructor deletes the driver if the pointer is still set, so clearing it
        // prevents a second delete. Leaving the work to the base would be too late, since this
        // class's overrides and members are gone by then.
        mDriver = nullptr;
    }
}

// A band outside the table gives an empty string, so a panel with more than 31 bands still gets
// its meters, with blank labels.
QString cRTAWidget::BandLabel(int band)
{
    return band >= 0 && band < kRTALabelCount ? QString(kRTABandLabels[band]) : QString();
}

void cRTAWidget::Init(QString name, UBYTE bands)
{
    // The panel pointer doubles as the mark of a finished Init. A second run would append to the
    // meter lists again and break the match between index and band.
    if (mPanel) {
        QZ_ERROR("cRTAWidget::Init called twice for %s", name.toLocal8Bit().constData());
        return;
    }
    mName = name;
    mNumberOfBands = bands;
    const QByteArray name8 = name.toLocal8Bit();
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedSize(cScreenScaling::Scaled(kPanelWidth), cScreenScaling::Scaled(kPanelHeight));
    mPanel->SetStyle("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mPanel->SetTitle("", 32, Qt::Vertical, Qt::AlignCenter);
    mPanel->SetBackground(QColor(35, 35, 120));
    outer->addWidget(mPanel);

    auto* rows = new QVBoxLayout(mPanel);
    rows->setSpacing(cScreenScaling::Scaled(20));
    rows->setContentsMargins(cScreenScaling::Scaled(42), cScreenScaling::Scaled(10), cScreenScaling::Scaled(10),
                             cScreenScaling::Scaled(10));
    rows->addStretch();
    auto* leftRow = new QHBoxLayout;
    auto* rightRow = new QHBoxLayout;
    rows->addLayout(leftRow);
    rows->addLayout(rightRow);
    rows->addStretch();
    const sFontStyle labelStyle = cProjectFontManager::Instance()->mStyleArialNarrow7Bold_FFFFFF;
    for (QHBoxLayout* row : {leftRow, rightRow}) {
        const bool left = row == leftRow;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        // Meters are appended in band order, so a list index is the band number; the driver loop
        // below, CreateAssignments and MarkPeakBand rely on that.
        for (int band = 0; band < bands; ++band) {
            // Splits the row into groups: with 31 bands these are 0 to 9, 10 to 19 and 20 to 30.
            if (band == 10 || band == 20)
                row->addSpacing(cScreenScaling::Scaled(20));
            auto* column = new QVBoxLayout;
            column->setSpacing(0);
            auto* meter = new cPeakBandMeterWidget(mPanel);
            meter->setFixedSize(cScreenScaling::Scaled(11), cScreenScaling::Scaled(80));
            meter->Init(kMeterMinimum, 0, cMeterWidget::eMeterStyleDefaultNoBallistics, nullptr, 4608);
            auto* label = new cTextDisplay(BandLabel(band), labelStyle, mPanel);
            label->setFixedWidth(cScreenScaling::Scaled(20));
            label->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
            column->addWidget(meter, 0, Qt::AlignBottom | Qt::AlignHCenter);
            column->addWidget(label, 0, Qt::AlignTop);
            row->addLayout(column);
            (left ? mLeftMeters : mRightMeters).append(meter);
        }
        row->addStretch();
    }
    {
        char meterName[128];
        // One lock covers the whole loop, so polling cannot run while the set of drivers is half
        // built.
        cSyscallPollLocker lock;
        for (int band = 0; band < bands; ++band) {
            // The buffer is reused for both names of a band, and snprintf cuts a longer name at
            // 127 characters.
            snprintf(meterName, sizeof(meterName), "%s RTA Left Channel Meter %d", name8.constData(), band);
            mLeftMeterDrivers.append(new cMeterWidgetDriverWrapper(mLeftMeters[band], meterName));
            snprintf(meterName, sizeof(meterName), "%s RTA Right Channel Meter %d", name8.constData(), band);
            mRightMeterDrivers.append(new cMeterWidgetDriverWrapper(mRightMeters[band], meterName));
        }
    }

    // The logo's picture follows the scale; it sits over the panel's side title bar.
    const double s = cScreenScaling::GetScalingFactor();
    const QImage& logo = cImageManager::Instance()->mRTALogo;
    mLogo = new cImageWidget(this);
    mLogo->SetImage(logo.scaled(int(logo.width() * s), int(logo.height() * s), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation));
    mLogo->setFixedSize(logo.size());
    // The logo is a sibling of the panel, not its child, so it has to be raised to stay visible
    // over it.
    mLogo->raise();

    // The driver must exist before the assignments are made, because CreateAssignments returns at
    // once without it.
    CreateDriver(name, bands);
    CreateAssignments();
}

void cRTAWidget::CreateAssignments()
{
    if (!mDriver)
        return;
    for (int band = 0; band < mNumberOfBands; ++band) {
        // The first meter group feeds the left row and the second the right, with the same band
        // number on both sides.
        mLeftMeterDrivers[band]->Link(kMeteringRepeaterName,
                                      cMeteringUtility::GetParamPoint(eMeterRtaFirst, UBYTE(band)), 0);
        mRightMeterDrivers[band]->Link(kMeteringRepeaterName,
                                       cMeteringUtility::GetParamPoint(eMeterRtaSecond, UBYTE(band)), 0);
    }
    const char* driver = mDriver->GetObjectName();
    // Parameter numbers travel offset by PARAMETER_BASE, which the driver's EntrypointMessage
    // subtracts again. This one ends in NewPeakBand.
    CreateAssignmentsUtility(kMeteringRepeaterName, UWORD(PARAMETER_BASE + kRepeaterPeakBandParameter), driver,
                             UWORD(PARAMETER_BASE + cRTAWidgetDriver::kPeakBandParameter), false, 0, 0);
    // The manager's name carries the surface prefix, so the setting is taken from this surface's
    // manager; the repeater's name has no prefix.
    char manager[sParameterLinkingCommand::kPathSize];
    snprintf(manager, sizeof(manager), "%s%s", cSurfacePrefix::Get(), kBankSwitcherManagerName);
    CreateAssignmentsUtility(manager, UWORD(PARAMETER_BASE + kShowPeakBandParameter), driver,
                             UWORD(PARAMETER_BASE + cRTAWidgetDriver::kPeakBandVisibleParameter), false, 0, 1);
}

// The slot is looked up by name and argument types at run time, so renaming MarkPeakBand or
// changing its int and bool parameters compiles but makes the call fail. The band is widened to
// int to match.
void cRTAWidget::ShowPeakBand(UBYTE band)
{
    QMetaObject::invokeMethod(this, "MarkPeakBand", Qt::QueuedConnection, Q_ARG(int, band), Q_ARG(bool, true));
}

void cRTAWidget::HidePeakBand(UBYTE band)
{
    // With no band stored there is no mark to remove; the base class passes kNoPeakBand here for
    // the first peak. The test works because the base calls this before it changes the stored
    // band.
    if (GetPeakBand() == kNoPeakBand)
        return;
    QMetaObject::invokeMethod(this, "MarkPeakBand", Qt::QueuedConnection, Q_ARG(int, band), Q_ARG(bool, false));
}

void cRTAWidget::MarkPeakBand(int band, bool mark)
{
    // Rejects bands this panel has no meter for, as the number comes from the network and may
    // exceed the count given to Init.
    if (band < 0 || band >= mLeftMeters.size())
        return;
    // With every band at the floor the repeater names band 0 the loudest:
    // silence is not marked.
    if (mark && band == 0) {
        // The level is read when the queued call runs, not when the peak was reported. Removing a
        // mark skips this test, so an old mark on band 0 can still be cleared.
        const int level = mLeftMeters[0]->GetMeterLevelProperty();
        if (level <= kMeterMinimum || level <= MINUS_INFINITY)
            return;
    }
    // There is one peak band for both channels, so the two rows are marked together.
    mLeftMeters[band]->SetIsPeakBand(mark);
    mRightMeters[band]->SetIsPeakBand(mark);
}

void cRTAWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The logo is in no layout, so it is moved by hand to the panel's top left corner. Resize
    // events can arrive before Init, when both pointers are still null.
    if (mLogo && mPanel)
        mLogo->move(mPanel->mapTo(this, QPoint(0, 0)));
}
