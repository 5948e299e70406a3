/*
 * Lets the user choose what the external VGA output shows and sends the choice to a net object as
 * a viewport offset. List changes alter just the selected values; the applied view and the stored
 * application type are the reference they are compared with, and a difference enables Apply and
 * Cancel. Apply sends the offset and writes the application type to a local file, while Cancel
 * moves the lists back. An offset reported by the net object overrides the applied view and the
 * view list.
 */
#include "KRX/TouchScreen/Forms/Setup/Config/ExternalScreenForm.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/SwitchStyleByName.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Core/UIExternalScreenNetObject.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// The viewport offset of each view kind.
constexpr UWORD kExternalScreenOffsets[] = {0, 1024, 2048};

} // namespace

void Ui_cExternalScreenForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("cExternalScreenForm");
    form->resize(791, 550);
    form->setWindowTitle(QCoreApplication::translate("cExternalScreenForm", "Form"));
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName("mMainPanel");
    mMainPanel->setGeometry(7, 7, 756, 488);
    mVGAViewLabeledComponent = new cLabeledComponent(mMainPanel);
    mVGAViewLabeledComponent->setObjectName("mVGAViewLabeledComponent");
    mVGAViewLabeledComponent->setGeometry(261, 140, 229, 55);
    mVGAViewLabeledComponent->setMinimumSize(220, 55);
    mVGAAppLabeledComponent = new cLabeledComponent(mMainPanel);
    mVGAAppLabeledComponent->setObjectName("mVGAAppLabeledComponent");
    mVGAAppLabeledComponent->setGeometry(10, 250, 229, 55);
    mVGAAppLabeledComponent->setMinimumSize(220, 55);
    mApplyButton = new cSwitchWidget(mMainPanel);
    mApplyButton->setObjectName("mApplyButton");
    mApplyButton->setGeometry(270, 277, 100, 35);
    mApplyButton->setMinimumSize(80, 35);
    mCancelButton = new cSwitchWidget(mMainPanel);
    mCancelButton->setObjectName("mCancelButton");
    mCancelButton->setGeometry(380, 277, 100, 35);
    mCancelButton->setMinimumSize(80, 35);
}

cExternalScreenForm::cExternalScreenForm(eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent), mUi(new Ui_cExternalScreenForm)
{
    mUi->setupUi(this);
    {
        // The net object is created under the poll lock and deleted under it again in the
        // destructor.
        cSyscallPollLocker lock;
        mNetObject = new cUIExternalScreenNetObject(cUIExternalScreenNetObject::kObjectName, this);
    }
    // The maps come first because CreateUI fills its lists from them, and scaling comes after both
    // so that it also meets the widgets CreateUI adds.
    CreateMaps();
    CreateUI();
    cScreenScaling::ScaleWidgetUIChildren(this);
    connect(mNetObject, &cUIExternalScreenNetObject::ViewportOffsetSignal, this,
            &cExternalScreenForm::ViewportOffsetValueReply);
    connect(this, &cExternalScreenForm::NewViewportOffset, mNetObject,
            &cUIExternalScreenNetObject::SendViewportOffsetValue);
}

cExternalScreenForm::~cExternalScreenForm()
{
    {
        cSyscallPollLocker lock;
        // Deleted by hand although the form is its parent, so that it happens under the lock.
        // Deleting a child also takes it off the parent's list, so the base destructor does not
        // delete it again.
        delete mNetObject;
        mNetObject = nullptr;
    }
    delete mUi;
}

void cExternalScreenForm::AboutToShowForm()
{
    if (mNetObject) {
        // A surface that has come since the page was built is linked now.
        mNetObject->RelinkIfUnlinked();
        // Asked again at every showing. The answer arrives in ViewportOffsetValueReply, which also
        // moves the view list, so a view picked earlier but not applied is dropped.
        mNetObject->SendRequestForViewportOffsetValue();
    }
    cFormBaseTouchScreenTypeAware::AboutToShowForm();
}

// Each entry pairs a value with its label, so a row number need not equal the value it stands for.
void cExternalScreenForm::CreateMaps()
{
    if (GetTouchScreenType() == eTouchScreenUnified) {
        mViewEntries = {{EXTERNAL_VIEW_MIRROR_LEFT, "Mirror Touchscreen"}};
    } else {
        mViewEntries = {{EXTERNAL_VIEW_MIRROR_LEFT, "Mirror Left"}, {EXTERNAL_VIEW_MIRROR_RIGHT, "Mirror Right"}};
    }
    // A name's place here is the number written to the settings file, so reordering would change
    // what a saved file means. Too many names for kAppTypes fail to compile; too few leave null
    // pointers at the end.
    const char* const apps[kAppTypes] = {"Metering", "FX",      "I/O",     "Scenes", "Ganging",
                                         "Mixrack",  "Surface", "Utility", "Routing"};
    for (int i = 0; i < kAppTypes; ++i)
        mAppEntries.append({i, apps[i]});
}

void cExternalScreenForm::CreateUI()
{
    const cTouchScreenFontManager& fonts = *cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle("GREY_BLUE_BACKGROUND_SILVER_BORDER");

    // Rows are added in entry order; Select and the two selection handlers depend on this to turn
    // a value into a row and back.
    auto makeList = [&](const tEntries& entries) {
        auto* list = new cListSelectionWidget(this);
        list->Init(this, this, fonts.mButtonStyle, fonts.mListSelectedStyle, fonts.mListStyle, fonts.mListPopupStyle);
        AddListSelectionWidget(list);
        for (const auto& entry : entries)
            list->AddItem(entry.second, true);
        return list;
    };
    mViewList = makeList(mViewEntries);
    // Set before the signal is connected, so this does not run ViewTypeComboSelectionChanged.
    mViewList->SetCurrentIndex(0);
    mUi->mVGAViewLabeledComponent->Init(tr("VGA View"), fonts.mLabelStyle, mViewList, 2, LABEL_ABOVE);
    connect(mViewList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::ViewTypeComboSelectionChanged);
    if (mNetObject)
        mNetObject->SendRequestForViewportOffsetValue();

    mAppList = makeList(mAppEntries);
    mUi->mVGAAppLabeledComponent->Init(tr("Application Type"), fonts.mLabelStyle, mAppList, 2, LABEL_ABOVE);
    connect(mAppList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalScreenForm::AppTypeComboSelectionChanged);
    // Stored before the list moves, because the change handler, already connected here, compares
    // the new selection with mStoredAppType.
    mStoredAppType = ReadVGAAppTypeFromFile();
    Select(mAppList, mAppEntries, mStoredAppType);
    mUi->mVGAAppLabeledComponent->hide();

    ApplySwitchStyleByName(mUi->mApplyButton, "MOMENTARY_GREEN");
    ApplySwitchStyleByName(mUi->mCancelButton, "MOMENTARY_RED");
    mUi->mApplyButton->setFixedHeight(int(30 * cScreenScaling::GetScalingFactor()));
    mUi->mCancelButton->setFixedHeight(int(30 * cScreenScaling::GetScalingFactor()));
    mUi->mApplyButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Apply", "Button label"));
    mUi->mCancelButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Cancel", "Button label"));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cExternalScreenForm::ApplyButtonPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cExternalScreenForm::CancelButtonPressed);
    // Gives both buttons their first enabled state, whether or not a handler has run by now.
    UpdateFormDirtyState();
}

// Finds the row whose entry has the value. With no match the list stays where it was.
void cExternalScreenForm::Select(cListSelectionWidget* list, const tEntries& entries, int value)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].first == value) {
            list->SetCurrentIndex(i);
            return;
        }
}

void cExternalScreenForm::ViewTypeComboSelectionChanged(int Index)
{
    // An index outside the entries keeps the previous view; the switch and the button update below
    // still run.
    if (Index >= 0 && Index < mViewEntries.size())
        mSelectedView = mViewEntries[Index].first;
    switch (mSelectedView) {
    case EXTERNAL_VIEW_MIRROR_LEFT:
    case EXTERNAL_VIEW_MIRROR_RIGHT: mUi->mVGAAppLabeledComponent->setEnabled(false); break;
    case EXTERNAL_VIEW_APP: mUi->mVGAAppLabeledComponent->setEnabled(true); break;
    default: QZ_ERROR("Invalid External VGA View Type"); break;
    }
    UpdateFormDirtyState();
}

void cExternalScreenForm::AppTypeComboSelectionChanged(int Index)
{
    // An index outside the entries becomes -1, which as an unsigned number is huge. One comparison
    // therefore rejects negative and too large values alike, and the earlier selection stands.
    const int value = Index >= 0 && Index < mAppEntries.size() ? mAppEntries[Index].first : -1;
    if (unsigned(value) >= unsigned(kAppTypes))
        QZ_ERROR("Invalid External VGA App Type");
    else
        mSelectedAppType = value;
    UpdateFormDirtyState();
}

// The view is compared with the one last applied or reported, the application type with the one
// last read from or written to the file.
bool cExternalScreenForm::IsFormDirty() const
{
    return mSelectedView != mAppliedView || mSelectedAppType != mStoredAppType;
}

void cExternalScreenForm::UpdateFormDirtyState()
{
    const bool dirty = IsFormDirty();
    mUi->mApplyButton->setEnabled(dirty);
    mUi->mCancelButton->setEnabled(dirty);
}

void cExternalScreenForm::ApplyButtonPressed()
{
    if (!mNetObject) {
        QZ_ERROR("ScreenSettingsNetObject Invalid");
        return;
    }
    if (mSelectedView >= EXTERNAL_VIEW_MIRROR_LEFT && mSelectedView <= EXTERNAL_VIEW_APP) {
        // The view's value is the index into the offset table, so the table has to follow the
        // enum's order. The right mirror sends 1024, which ViewportOffsetValueReply maps back to
        // the same view.
        emit NewViewportOffset(kExternalScreenOffsets[mSelectedView]);
        // Counts as applied once sent, without waiting for a reply.
        mAppliedView = mSelectedView;
    } else {
        QZ_ERROR("Invalid External VGA View Type");
        mAppliedView = EXTERNAL_VIEW_MIRROR_LEFT;
    }
    // Updates mStoredAppType if the file could be opened. Otherwise a changed type still differs
    // from the stored one, and the buttons stay enabled for another try.
    WriteVGAAppTypeToFile(mSelectedAppType);
    UpdateFormDirtyState();
    // The editor's pointer is the user's own: the desk's blank cursor is not
    // set here.
}

void cExternalScreenForm::CancelButtonPressed()
{
    // Moving the lists runs their change handlers, and these put the selected values back.
    Select(mViewList, mViewEntries, mAppliedView);
    Select(mAppList, mAppEntries, mStoredAppType);
    UpdateFormDirtyState();
}

// Turns an offset back into a view: 0 is the left mirror and 1024 the right one. Another value,
// such as 500, is logged, taken as the left mirror and answered with offset 0.
void cExternalScreenForm::ViewportOffsetValueReply(int VGAViewportOffset)
{
    if (VGAViewportOffset == 1024) {
        if (GetTouchScreenType() == eTouchScreenUnified) {
            // One unified screen has no right-hand screen to mirror.
            mAppliedView = EXTERNAL_VIEW_MIRROR_LEFT;
            // Sends the corrected offset back, so that the other side does not stay at 1024 while
            // the page shows the single mirror entry.
            emit NewViewportOffset(0);
        } else {
            mAppliedView = EXTERNAL_VIEW_MIRROR_RIGHT;
        }
    } else if (VGAViewportOffset == 0) {
        mAppliedView = EXTERNAL_VIEW_MIRROR_LEFT;
    } else {
        QZ_ERROR("Viewport offset value %d invalid!", VGAViewportOffset);
        mAppliedView = EXTERNAL_VIEW_MIRROR_LEFT;
        emit NewViewportOffset(0);
    }
    // Comes after every branch has settled mAppliedView, so the list shows the corrected view and
    // not the raw report.
    Select(mViewList, mViewEntries, mAppliedView);
    UpdateFormDirtyState();
}

void cExternalScreenForm::WriteVGAAppTypeToFile(eExternalAppType type)
{
    const QString folder = cFileLocations::DataDirectory();
    // mkpath creates missing parent folders too, so the first write works without any earlier
    // setup.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    const QString path = cFileLocations::ExternalAppTypePath();
    QFile file(path);
    // Truncating makes the new number replace the whole content, with no digits left from a longer
    // one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    const QByteArray text = QByteArray::number(type);
    file.write(text);
    file.flush();
    file.close();
    // Reached after a successful open; the early return above leaves the old value in place.
    mStoredAppType = type;
}

int cExternalScreenForm::ReadVGAAppTypeFromFile()
{
    QFile file(cFileLocations::ExternalAppTypePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // On a first run there is no file, so one holding the default 0 is written and opened
        // again. If that fails as well, for instance in a folder that cannot be written, 0 is
        // returned without a file.
        WriteVGAAppTypeToFile(0);
        file.setFileName(cFileLocations::ExternalAppTypePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
    }
    // Trimming removes the line end before the conversion. An empty line or text such as "abc" is
    // not a number and quietly gives 0, while "-3" converts, fails the range check below and is
    // logged before it becomes 0.
    const QByteArray line = file.readLine().trimmed();
    bool number = false;
    int type = line.toInt(&number, 10);
    if (!number)
        type = 0;
    if (type < 0 || type >= kAppTypes) {
        QZ_ERROR("Unknown external app type. Using default...");
        type = 0;
    }
    return type;
}
