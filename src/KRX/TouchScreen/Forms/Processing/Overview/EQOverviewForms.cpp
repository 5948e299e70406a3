#include "KRX/TouchScreen/Forms/Processing/Overview/EQOverviewForms.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/StereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace EQOverviewLocal {
const char* const kMeteringRepeater = "Metering Repeater";
constexpr GAIN kMeterMinimum = -12288;
constexpr int kGEQBands = 28;

void Link(const QByteArray& destination, UWORD selector, UWORD method, bool twoWay)
{
    const QByteArray source = cChannelPageBase::ChannelSelectorName();
    CreateAssignmentsUtility(source.constData(), selector, destination.constData(), method, twoWay, 0, 1);
}

// The preamp filters' links, the same for the filters block and the
// parametric EQ's hidden filter bands.
void LinkFilterBands(const QByteArray& highPass, const QByteArray& lowPass)
{
    Link(highPass, 4099, 4097, false);
    Link(highPass, 4098, 4098, false);
    Link(highPass, 4100, 4099, false);
    Link(lowPass, 4102, 4096, false);
    Link(lowPass, 4101, 4097, false);
}

cStereoReadyMeterContainer* MakeOutputMeter(QWidget* parent, const QByteArray& name,
                                            cStereoReadyMeterDriverWrapper** driver)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    OverviewBlock::Place(meter, "mOutputMeter", 295, 84, 11, 130);
    meter->Init(kMeterMinimum, 0);
    *driver = new cStereoReadyMeterDriverWrapper(meter, name.constData());
    return meter;
}
} // namespace EQOverviewLocal

cFiltersOverviewForm::cFiltersOverviewForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("cFiltersOverviewForm");
    resize(195, 267);
}

cFiltersOverviewForm::~cFiltersOverviewForm() = default;

void cFiltersOverviewForm::Init(QString namePrefix, QString title)
{
    using namespace EQOverviewLocal;
    const QByteArray prefix = namePrefix.toLocal8Bit();
    const QByteArray highPass = prefix + " Preamp HPF Graph";
    const QByteArray lowPass = prefix + " Preamp LPF Graph";
    cStyledPanel* panel = OverviewBlock::MakePanel(this, title);

    mGraph = new cParametricWidget(panel);
    OverviewBlock::Place(mGraph, "mFiltersGraph", 14, 84, 167, 100);
    mGraph->Init(nullptr, PEQ_MODE_FILTERS, highPass.constData(), lowPass.constData());
    mGraph->SetUseAltFreqValues(true);
    mGraph->DimMinorGridLines(true);
    mGraph->SetFillSeparateCurves(false);
    mGraph->setEnabled(false);

    mFrequencyFormat = std::make_unique<cQZCCFormat>(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
    cExternalControllerManagerBase* controllers = cUIManagerHolder::Instance()->GetExternalControllerManager();
    const sFontStyle& font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF;
    struct sField {
        const char* object;
        int x;
        const char* driver;
        UWORD upper;
        cValueWidget** field;
        cUserControlDriverWrapper** wrapper;
    };
    for (const sField& f : {sField{"mHPFValue", 14, " Preamp HPF Freq Textfield", 41314, &mHighPassValue,
                                   &mHighPassDriver},
                            sField{"mLPFValue", 106, " Preamp LPF Freq Textfield", 56622, &mLowPassValue,
                                   &mLowPassDriver}}) {
        auto* field = new cValueWidget(panel);
        OverviewBlock::Place(field, f.object, f.x, 189, 75, 25);
        field->Init(font, cValueWidget::DISPLAY_STYLE_SLIDER);
        field->setAttribute(Qt::WA_TransparentForMouseEvents);
        *f.wrapper = new cUserControlDriverWrapper(mFrequencyFormat.get(), field, (prefix + f.driver).constData(),
                                                   10699, f.upper, false, controllers, cUserControl::LINEAR);
        field->ConnectToValueInterpreter((*f.wrapper)->GetValueInterpreter());
        *f.field = field;
    }
    OverviewBlock::AddCopyPasteOverlay(panel, QRect(14, 83, 84, 132), eCPRTargetHighPassFilter);
    OverviewBlock::AddCopyPasteOverlay(panel, QRect(97, 83, 84, 132), eCPRTargetLowPassFilter);
    OverviewBlock::AddListenOverlay(panel, QRect(14, 83, 84, 132), eMonitorHPF);
    OverviewBlock::AddListenOverlay(panel, QRect(97, 83, 84, 132), eMonitorLPF);

    LinkFilterBands(highPass, lowPass);
    const QByteArray selector = cChannelPageBase::ChannelSelectorName();
    mHighPassDriver->Link(selector.constData(), 4098, 0, true);
    mLowPassDriver->Link(selector.constData(), 4101, 0, true);
}

cPEQOverviewForm::cPEQOverviewForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("cPEQOverviewForm");
    resize(320, 267);
}

void cPEQOverviewForm::Init(QString namePrefix)
{
    using namespace EQOverviewLocal;
    const QByteArray prefix = namePrefix.toLocal8Bit();
    const QByteArray peq = prefix + " PEQ Graph Widget";
    const QByteArray highPass = prefix + " HPF Graph Widget";
    const QByteArray lowPass = prefix + " LPF Graph Widget";
    cStyledPanel* panel = OverviewBlock::MakePanel(this, QCoreApplication::translate("cUICommonTr", "PEQ"));

    mGraph = new cParametricWidget(panel);
    OverviewBlock::Place(mGraph, "mPEQGraph", 14, 84, 278, 130);
    mGraph->Init(peq.constData(), PEQ_MODE_CHANNEL, highPass.constData(), lowPass.constData());
    mGraph->SetFillSeparateCurves(false);
    // The preamp's filters have their own block: their drivers still take
    // the values, the curve leaves them out.
    if (mGraph->GetPreampHPFBand())
        mGraph->GetPreampHPFBand()->SetVisible(false);
    if (mGraph->GetPreampLPFBand())
        mGraph->GetPreampLPFBand()->SetVisible(false);
    mGraph->DimMinorGridLines(true);
    mGraph->setEnabled(false);
    mOutputMeter = MakeOutputMeter(panel, prefix + " PEQ Out Meter", &mOutputDriver);
    OverviewBlock::AddCopyPasteOverlay(panel, mGraph->geometry(), eCPRTargetPEQ);
    OverviewBlock::AddListenOverlay(panel, mGraph->geometry(), eMonitorPEQ);

    LinkFilterBands(highPass, lowPass);
    for (UWORD b = 0; b < 4; ++b) {
        const UWORD base = UWORD(4135 + 5 * b);
        Link(peq, UWORD(base + 3), UWORD(4126 + b), false); // frequency range
        Link(peq, UWORD(base + 1), UWORD(4106 + b), true);  // frequency
        Link(peq, base, UWORD(4110 + b), true);             // width
        Link(peq, UWORD(base + 2), UWORD(4102 + b), true);  // gain
        Link(peq, UWORD(base + 4), UWORD(4122 + b), b < 3); // band bypass
        if (b == 0)
            Link(peq, 4156, 4114, false);
        if (b == 3)
            Link(peq, 4157, 4117, false);
    }
    Link(peq, 4155, 4099, true);
    mOutputDriver->Link(kMeteringRepeater, 6238, 6239, 0, true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

void cPEQOverviewForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasPEQ())
        return;
    mChannel = Channel;
    mOutputDriver->SetStereo(Channel->IsStereo());
}

cGEQOverviewForm::cGEQOverviewForm(QWidget* parent) : QWidget(parent), cGraphicEQTypeDriver(kTypeDriverName)
{
    using namespace EQOverviewLocal;
    setObjectName("cGEQOverviewForm");
    resize(320, 267);
    const QByteArray prefix(kNamePrefix);
    cStyledPanel* panel = OverviewBlock::MakePanel(this, QCoreApplication::translate("cUICommonTr", "GEQ"));

    mGEQ = new cGraphicEQWidget(panel);
    OverviewBlock::Place(mGEQ, "mGEQWidget", 14, 84, 278, 130);
    mGEQ->Init((prefix + " GEQ Widget").constData(), kGEQBands, "BACK_IN_BLACK_OVERVIEW_FADER", false);
    mGEQ->setEnabled(false);
    mOutputMeter = MakeOutputMeter(panel, prefix + " GEQ Out Meter", &mOutputDriver);
    OverviewBlock::AddCopyPasteOverlay(panel, mGEQ->geometry(), eCPRTargetGEQ);
    OverviewBlock::AddListenOverlay(panel, mGEQ->geometry(), eMonitorGEQ);

    for (int band = 0; band < kGEQBands; ++band)
        Link(QByteArray(mGEQ->GetBandFaderNetObjectName(UBYTE(band))), UWORD(4178 + band), 4096, true);
    Link(QByteArray(prefix + " GEQ Widget"), 4206, 4096, false);
    Link(QByteArray(kTypeDriverName), 4207, kTypeMethod, true);
    mOutputDriver->Link(kMeteringRepeater, 6240, 6241, 0, true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGEQOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetCurrentlySelectedChannel());
}

cGEQOverviewForm::~cGEQOverviewForm()
{
    // Off the network before the widgets go, so no type arrives half way.
    cSyscallPollLocker lock;
    Unregister();
}

void cGEQOverviewForm::NewGEQType(eGEQType type)
{
    QMetaObject::invokeMethod(this, "ApplyGEQType", Qt::QueuedConnection, Q_ARG(int, int(type)));
}

void cGEQOverviewForm::ApplyGEQType(int Type)
{
    mGEQ->SetStyle(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType(Type)));
}

void cGEQOverviewForm::ChangeChannel(cChannel* Channel)
{
    if (!Channel || !Channel->HasGEQ())
        return;
    mChannel = Channel;
    mOutputDriver->SetStereo(Channel->IsStereo());
}
