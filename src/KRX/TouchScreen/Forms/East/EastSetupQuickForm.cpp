/*
 * Keeps the state the QML page binds to and turns each change into the notify signals its bindings
 * wait for. The setters return early when the value is unchanged, so writing the same value back
 * ends there instead of going round again. Types and dirty flags sit in lists indexed by page,
 * which SetDefaultConfig must fill before an index is used. The pressed methods hold no state and
 * only pass the action on as a signal.
 */
#include "KRX/TouchScreen/Forms/East/EastSetupQuickForm.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"

#include <QQmlContext>
#include <QtQml>

void cEastSetupQuickForm::RegisterQmlTypes()
{
    // The page reads UBYTE properties and calls with UBYTE arguments.
    RegisterQtGUIComponentsQmlTypes();
    qmlRegisterUncreatableType<cEastSetupQuickForm>("EastConfig", 1, 0, "EastSetupQuickForm",
                                                    "Do not create instances of this");
}

cEastSetupQuickForm::cEastSetupQuickForm(eTouchScreenType type, QWidget* parent, eLoad load)
    : cQQuickWidgetWithOwnContext(parent), mTouchScreenType(type), mLoadOnShow(load == eLoad::OnFirstShow)
{
    setObjectName("cEastSetupQuickForm");
    // The lists, the registered types and the context property come before LoadPage, because
    // bindings are first evaluated while the page is being made.
    SetDefaultConfig();
    RegisterQmlTypes();
    GetOwnContext()->setContextProperty("_EastSetupQuickForm", this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    if (!mLoadOnShow)
        LoadPage();
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
}

void cEastSetupQuickForm::LoadPage() { setSource(QUrl("qrc:/East/EastSetupForm.qml")); }

// The soft rotary setup is made hidden with the touch screen's main screen,
// ahead of the window's first frame in most starts, and most sessions never
// open it: its page (a fifth of that screen's making) is made as it is first
// shown, at the size it is shown at.
void cEastSetupQuickForm::showEvent(QShowEvent* event)
{
    if (mLoadOnShow) {
        // Cleared first, so later shows keep the page already made.
        mLoadOnShow = false;
        LoadPage();
    }
    cQQuickWidgetWithOwnContext::showEvent(event);
}

cEastSetupQuickForm::~cEastSetupQuickForm() = default;

// Assigns without emitting: the constructor runs it before a page exists, when nothing is bound
// yet.
void cEastSetupQuickForm::SetDefaultConfig()
{
    mCurrentPageIndex = 0;
    mPageTypes = {None, None, None};
    mOptionsDirty = {false, false, false};
    mApplyEnabled = mDiscardEnabled = false;
    mAvailableTypes = {GateAndCompressor, Compressor, Gate, SendLevels, FX, Scenes};
    if (mPageTypes.size() != kPages)
        QZ_ERROR("Number of default page type != 3");
}

QVariantList cEastSetupQuickForm::GetAvailableTypesList() const
{
    QVariantList types;
    for (int type : mAvailableTypes)
        types.append(type);
    return types;
}

// An index past the end gives None, through the fallback of value().
cEastSetupQuickForm::eEastSetupAvailableTypes cEastSetupQuickForm::getPageType(UBYTE PageIndex) const
{
    return mPageTypes.value(PageIndex, None);
}

void cEastSetupQuickForm::EmitTypeChanged(UBYTE PageIndex)
{
    switch (PageIndex) {
    case 0: emit page1TypeChanged(); break;
    case 1: emit page2TypeChanged(); break;
    // Takes index 2; setPageType has already refused anything higher.
    default: emit page3TypeChanged(); break;
    }
}

void cEastSetupQuickForm::EmitOptionsDirtyChanged(UBYTE PageIndex)
{
    switch (PageIndex) {
    case 0: emit page1OptionsDirtyChanged(); break;
    case 1: emit page2OptionsDirtyChanged(); break;
    default: emit page3OptionsDirtyChanged(); break;
    }
}

// PageTypeChanged goes out before the page's own notify signal, and the inhibit flag silences only
// the former, so QML bindings are told either way. Changing page 1 from None to Gate emits
// PageTypeChanged(1), then page2TypeChanged.
void cEastSetupQuickForm::setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged)
{
    if (PageIndex >= kPages) {
        QZ_ERROR("Attempt to set page index greater than 2");
        return;
    }
    if (mPageTypes[PageIndex] == Type)
        return;
    mPageTypes[PageIndex] = Type;
    if (!InhibitPageTypeChanged)
        emit PageTypeChanged(PageIndex);
    EmitTypeChanged(PageIndex);
}

void cEastSetupQuickForm::switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex)
{
    if (SourcePageIndex >= kPages || DestPageIndex >= kPages) {
        QZ_ERROR("Attempt to switch pages with index greater than 2");
        return;
    }
    // Both types are read before either is written. From {Gate, FX, None}, switching 0 and 1 gives
    // {FX, Gate, None}, with page1TypeChanged, page2TypeChanged and one PageSwitchRequest(0, 1) in
    // place of two PageTypeChanged. Two pages of equal type emit the request alone.
    const eEastSetupAvailableTypes source = mPageTypes[SourcePageIndex];
    const eEastSetupAvailableTypes dest = mPageTypes[DestPageIndex];
    setPageType(SourcePageIndex, dest, true);
    setPageType(DestPageIndex, source, true);
    emit PageSwitchRequest(SourcePageIndex, DestPageIndex);
}

void cEastSetupQuickForm::SetOptionsDirty(UBYTE PageIndex, bool dirty)
{
    if (PageIndex >= kPages) {
        QZ_ERROR("PageIndex out of range");
        return;
    }
    if (mOptionsDirty[PageIndex] == dirty)
        return;
    mOptionsDirty[PageIndex] = dirty;
    EmitOptionsDirtyChanged(PageIndex);
}

void cEastSetupQuickForm::SetApplyEnabled(bool enabled)
{
    if (mApplyEnabled == enabled)
        return;
    mApplyEnabled = enabled;
    emit applyEnabledChanged();
}

void cEastSetupQuickForm::SetDiscardEnabled(bool enabled)
{
    if (mDiscardEnabled == enabled)
        return;
    mDiscardEnabled = enabled;
    emit discardEnabledChanged();
}

void cEastSetupQuickForm::setCurrentPageIndex(UBYTE PageIndex)
{
    if (mCurrentPageIndex == PageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    emit currentPageIndexChanged();
    emit ChangePhysicalPageIndex();
}

// Leaves out the ChangePhysicalPageIndex that setCurrentPageIndex emits, so an index arriving here
// updates the page without asking for a physical page change.
void cEastSetupQuickForm::NetworkSetCurrentPageIndex(UBYTE PageIndex)
{
    if (mCurrentPageIndex == PageIndex)
        return;
    mCurrentPageIndex = PageIndex;
    emit currentPageIndexChanged();
}

void cEastSetupQuickForm::optionsPressed(UBYTE PageIndex)
{
    emit OptionsPressed(PageIndex);
}

void cEastSetupQuickForm::applyPressed()
{
    emit ApplyPressed();
}

void cEastSetupQuickForm::discardPressed()
{
    emit DiscardPressed();
}
