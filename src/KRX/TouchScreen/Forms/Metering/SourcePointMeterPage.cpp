#include "KRX/TouchScreen/Forms/Metering/SourcePointMeterPage.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Metering/MeterPageFrame.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <QHBoxLayout>

cSourcePointMeterPage::cSourcePointMeterPage(const sPageDescription& description, QWidget* parent)
    : cFormBase(parent), mDescription(description)
{
    SetHelpTag(description.mHelpTag);
    setObjectName(description.mObjectName);
    setGeometry(0, 0, description.mSize.width(), description.mSize.height());
    // The top margin leaves room for the source point's text.
    const sMeterPageFrame frame = sMeterPageFrame::Make(this, QMargins(3, 27, 3, 3), false);
    mPanel = frame.mPanel;
    mPanelLayout = frame.mLayout;

    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mCaption = new cTextDisplay(QCoreApplication::translate("cUICommonTr", "Current Meter Source Point:"),
                                fonts->mLabelStyle, mPanel);
    mCaption->setObjectName("mCaption");
    // The mix page's 170 left "Point:" out in the stand-in fonts: the caption
    // takes at least its text's width. The font is already at the screen's
    // size; the layout is scaled below.
    const int captionWidth = std::max(description.mCaptionSize.width(),
                                      int(std::ceil(mCaption->sizeHint().width() / cScreenScaling::GetScalingFactor())) + 2);
    mCaption->setGeometry(14, 5, captionWidth, description.mCaptionSize.height());
    mValueText = new cTextDisplay(QString(), fonts->mLabelStyle, mPanel);
    mValueText->setObjectName("mValueText");
    mValueText->setGeometry(190, 5, description.mValueSize.width(), description.mValueSize.height());
    mValueText->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The value starts at 190 unless the caption reaches further: then just
    // after it, so neither hides the other.
    const int captionEnd = 14 + captionWidth + 4;
    if (captionEnd > 190)
        mValueText->move(captionEnd, 5);

    const QByteArray slaveName = QByteArray(description.mSlaveNamePart) + " Metering Sources Slave";
    {
        cSyscallPollLocker lock;
        mSlave = new cMeteringSourcesSlaveQObject(slaveName.constData(), this);
    }
    // Connected before the first read: the rack's answer to the slave's links
    // may come on the network's thread at any moment after the lock.
    connect(mSlave, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cSourcePointMeterPage::MeteringSourceTypeChanged);
    MeteringSourceTypeChanged(mSlave->GetMeteringSourceType(description.mLocation), description.mLocation);
    cScreenScaling::ScaleWidget(this);
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cSourcePointMeterPage::~cSourcePointMeterPage()
{
    // The slave is a net object: it leaves the network under the poll lock.
    cSyscallPollLocker lock;
    delete mSlave;
    mSlave = nullptr;
}

void cSourcePointMeterPage::Build()
{
    CreateStrips();
    CreateSetupMenuPopup();
}

void cSourcePointMeterPage::MeteringSourceTypeChanged(eMeterType NewSourceType,
                                                      cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (MeterLocation != mDescription.mLocation)
        return;
    mValueText->SetText(cGUIMeteringUtility::GetMeterSourceDescription(NewSourceType));
}

void cSourcePointMeterPage::CreateStrips()
{
    mScrollArea = new cFlickableScrollArea(mPanel);
    mScrollArea->setObjectName("mScrollArea");
    mScrollArea->setAlignment(Qt::AlignVCenter);
    mScrollArea->mVerticalFlick = true;
    mScrollArea->mVerticalFlickThreshold = 0;
    // The style gives the vertical bar the same width at every factor, while
    // the room the page leaves it beside the strips scales: at 0.70 the bar
    // left the strips a pixel short, a horizontal bar came with nothing to
    // scroll and the right-hand scale was cut. The bar scales with the page.
    QScrollBar* bar = mScrollArea->verticalScrollBar();
    const int barWidth = cScreenScaling::Scaled(bar->sizeHint().width());
    bar->setStyleSheet(QString("QScrollBar:vertical { width: %1px; }").arg(barWidth));
    mStripLayoutManager = new cStripLayoutManager(false, mDescription.mSlotsPerRow, 0, true, false, false, false);
    mStripLayoutManager->setObjectName("mStripLayoutManager");
    // Filled before it joins the page: a strip added inside the page's tree
    // would take the tree's palette and fonts one child at a time.
    FillStrips(cScreenScaling::GetScalingFactor());
    mScrollArea->setWidget(mStripLayoutManager);
    mPanelLayout->addWidget(mScrollArea);
    ++mBuildCount;
}

void cSourcePointMeterPage::RebuildStrips()
{
    delete mScrollArea;
    mScrollArea = nullptr;
    mStripLayoutManager = nullptr;
    CreateStrips();
}

void cSourcePointMeterPage::CreateSetupMenuPopup()
{
    const double scale = cScreenScaling::GetScalingFactor();
    auto* menu = new cFormContextMenu(QSize(qRound(260 * scale), qRound(200 * scale)), this,
                                      QCoreApplication::translate(mDescription.mObjectName, "Metering Source Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(QCoreApplication::translate(mDescription.mObjectName, "Source Select"));
    menu->SetHelpTag("MeteringSourceSetup");
    SetContextMenu(menu);
    mSourceSelectMenu = new cMeteringSourceSelectMenu(mDescription.mMenuKind, menu->GetPanel());
    AddChildForm(mSourceSelectMenu);
    mSourceSelectMenu->move(0, 0);
    mSourceSelectMenu->show();
}
