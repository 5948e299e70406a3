/*
 * Builds the audio sync page and ties its two selection lists and its lock LED to objects on the
 * mix rack. The widgets' layout is made first, then CreateUI fills it with lists, LED and drivers,
 * and CreateAssignments links those drivers to the rack. A clock source picked in the list goes
 * through ListIndexChanged to the source driver, and a change in that driver comes back through
 * ClockSourceChanged to the list's row. The word clock list needs no such translation and is
 * linked through its own list driver.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ClockSourcesListItem.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/WordClockOutListItem.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/AudioSetupPageUtility.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace AudioSyncFormLocal {
// Passed as the parameter of each assignment this page makes, and for the LED at both ends.
constexpr UWORD kValue = 4096;
// The LED driver is created under this name and CreateAssignments links to it by the same name, so
// the two must match.
const char* const kLockLED = "Audio Sync Lock Icon LED";

// A labelled component of a row, between two stretching spacers.
cLabeledComponent* CentredInRow(QVBoxLayout* column, QWidget* parent, const char* rowName, const char* name,
                                QSize size)
{
    // The finished row holds a stretch at index 0, the component at 1 and a stretch at 2; setupUi
    // relies on these positions when it adds the lock icon.
    auto* row = new QHBoxLayout();
    row->setObjectName(QString::fromLatin1(rowName));
    auto* component = new cLabeledComponent(parent);
    component->setObjectName(QString::fromLatin1(name));
    component->setFixedSize(size);
    component->setStyleSheet(QStringLiteral("background-color: rgb(128, 255,128);"));
    row->addStretch();
    row->addWidget(component);
    row->addStretch();
    column->addLayout(row);
    return component;
}

} // namespace AudioSyncFormLocal

void Ui_cAudioSyncForm::setupUi(QWidget* form)
{
    using namespace AudioSyncFormLocal;
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cAudioSyncForm"));
    form->resize(cAudioSyncForm::kWidth, cAudioSyncForm::kHeight);
    auto* outer = new QVBoxLayout(form);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(7, 7, 7, 7);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    outer->addWidget(mMainPanel);
    auto* column = new QVBoxLayout(mMainPanel);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    // Spare height is shared equally by the two stretches of factor 1, above the clock row and
    // between the rows; the last one has factor 0 and gets none beside them.
    column->addStretch(1);
    mClockSourceSelect =
        CentredInRow(column, mMainPanel, "horizontalLayout_2", "mClockSourceSelect", QSize(280, 60));
    // CentredInRow has just appended its row, so the column's last item is that QHBoxLayout and
    // the cast holds. Adding anything to the column in between would break this.
    auto* firstRow = static_cast<QHBoxLayout*>(column->itemAt(column->count() - 1)->layout());
    mSyncLockIcon = new cLabeledComponent(mMainPanel);
    mSyncLockIcon->setObjectName(QStringLiteral("mSyncLockIcon"));
    mSyncLockIcon->setFixedSize(150, 60);
    mSyncLockIcon->setStyleSheet(QStringLiteral("background-color: rgb(128, 255,128);"));
    // Index 2 lies between the clock selector and the trailing stretch, so the pair is centred
    // together.
    firstRow->insertWidget(2, mSyncLockIcon);
    column->addStretch(1);
    mWordClockOutSelect =
        CentredInRow(column, mMainPanel, "horizontalLayout_3", "mWordClockOutSelect", QSize(180, 90));
    column->addStretch(0);
}

QList<UBYTE> cAudioSyncForm::OfferedClockSources()
{
    // The position is the row and the number is the value sent: source 3 is row 4, source 11 is
    // row 5. The list and the driver are both filled from here, which keeps their rows in step.
    return {0, 8, 1, 2, 3, 11, 9, 10};
}

cAudioSyncForm::cAudioSyncForm(QWidget* parent) : cFormBase(parent), mUi(std::make_unique<Ui_cAudioSyncForm>())
{
    // The steps below depend on their order: CreateUI needs the panels from setupUi,
    // CreateAssignments needs the drivers from CreateUI, and the final scaling of the children
    // runs once the lists, the LED and the blocking widget exist.
    SetHelpTag("AudioSync");
    mUi->setupUi(this);
    cScreenScaling::ScaleWidget(this);
    CreateUI();
    CreateAssignments();
    mBlock = new cPermissionBlockingWidget(this, eUP_AudioSettings);
    cScreenScaling::ScaleWidgetUIChildren(this);
}

cAudioSyncForm::~cAudioSyncForm()
{
    // The network may be delivering to the LED's object right now.
    SyscallMessagesPollLock();
    // The driver goes while its LED widget still exists; the widget is deleted later, with the
    // form's other children, by the base class.
    delete mLockDriver;
    mLockDriver = nullptr;
    SyscallMessagesPollUnLock();
}

void cAudioSyncForm::CreateUI()
{
    using namespace AudioSyncFormLocal;
    using U = cAudioSetupPageUtility;
    Ui_cAudioSyncForm& ui = *mUi;
    const sFontStyle& label = cTouchScreenFontManager::Instance()->mLabelStyle;
    ui.mMainPanel->SetStyle(U::kPlainPanelStyle);

    mClockSourceList = cAudioSetupPageUtility::MakeList(this, "ClockSourceSelect");
    for (UBYTE source : OfferedClockSources())
        mClockSourceList->AddItem(new cClockSourcesListItem(source, mClockSourceList), false);
    // Row 0 is selected before the signals are connected, so this starting choice is not sent to
    // the driver as if the user had made it.
    mClockSourceList->SetCurrentIndex(0);
    ui.mClockSourceSelect->Init(tr("Audio Clock Source"), label, mClockSourceList, 2, LABEL_ABOVE);
    mClockSourceListDriver =
        new cListboxControlDriverWrapper(mClockSourceList->GetUserControl(), "Audio Sync Source Select ListBox",
                                         U::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
    // Clock source values are not row numbers, so this second driver translates between them using
    // the offered order.
    mClockSourceDriver = std::make_unique<cQtSignalSlotListBoxDriver>("Audio Sync Source Select",
                                                                      OfferedClockSources(), 50);
    connect(mClockSourceList, &cListSelectionWidget::CurrentIndexChanged, this, &cAudioSyncForm::ListIndexChanged);
    connect(mClockSourceDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cAudioSyncForm::ClockSourceChanged);

    mLockLED = new cLEDWidget(this);
    mLockLED->setObjectName(QStringLiteral("mLockLED"));
    mLockImages = std::make_unique<sLEDImages>();
    mLockImages->mOff = cGraphicsFactory::Instance()->GetIcon(QSize(35, 35), QStringLiteral("CROSS")).toImage();
    mLockImages->mOn = cGraphicsFactory::Instance()->GetIcon(QSize(35, 35), QStringLiteral("TICK")).toImage();
    mLockLED->SetLEDImages(mLockImages.get(), true);
    ui.mSyncLockIcon->Init(tr("Audio Sync Lock"), label, mLockLED, 2, LABEL_ABOVE);
    // The driver is made under the poll lock so that the network cannot deliver to it while it is
    // being constructed.
    SyscallMessagesPollLock();
    mLockDriver = new cLEDWidgetDriver(mLockLED, kLockLED);
    SyscallMessagesPollUnLock();

    mWordClockList = cAudioSetupPageUtility::MakeList(this, "BNCWordclockOut");
    // Walks the consecutive enumerators from off to the internal 96k rate, both included, so row 0
    // is off and each row is the rate's distance from it.
    for (ULONG rate = eWordClockOutOff; rate <= eWordClockOut96kInternal; ++rate)
        mWordClockList->AddItem(new cWordClockOutListItem(eWordClockOut(rate), mWordClockList), false);
    mWordClockList->SetCurrentIndex(0);
    ui.mWordClockOutSelect->Init(tr("BNC Wordclock Out\n(MixRack & Surface)"), label, mWordClockList, 2,
                                 LABEL_ABOVE);
    mWordClockDriver =
        new cListboxControlDriverWrapper(mWordClockList->GetUserControl(), "Audio BNC Wordclock Out ListBox",
                                         U::Controllers(), cListboxControlDriverWrapper::SWITCH_DRIVER);
}

void cAudioSyncForm::CreateAssignments()
{
    using namespace AudioSyncFormLocal;
    using U = cAudioSetupPageUtility;
    // The rack prefix is read once, here in construction. RackName returns a temporary, so the
    // pointer handed over is valid only until the statement ends.
    mClockSourceDriver->Link(U::RackName("Audio Clock Source").constData(), kValue, 0, 1);
    mWordClockDriver->Link(U::RackName("Word Clock Out").constData(), kValue, 0);
    CreateAssignmentsUtility(U::RackName("PLL Locked Source").constData(), kValue, kLockLED, kValue, true, 0, 1);
}

void cAudioSyncForm::ListIndexChanged()
{
    // With no current row the cast gives null and nothing is sent, so clearing the list does not
    // alter the clock source.
    if (auto* item = dynamic_cast<cClockSourcesListItem*>(mClockSourceList->CurrentItem()))
        mClockSourceDriver->SetValue(item->GetClockSource());
}

void cAudioSyncForm::ClockSourceChanged()
{
    // A source this page does not offer leaves the list without a row.
    const int row = mClockSourceDriver->GetCurrentIndex();
    mClockSourceList->SetCurrentIndex(row);
}
