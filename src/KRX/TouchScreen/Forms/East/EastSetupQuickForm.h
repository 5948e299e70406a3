#pragma once
// The QML page of the soft rotary setup: the views available for the East
// pages, the view chosen for each of the three pages, the current page and
// the Apply and Discard buttons. It holds the page model for the page and
// reports what the operator does; the setup form decides what is stored.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QList>
#include <QVariant>

class cEastSetupQuickForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
public:
    enum eEastSetupAvailableTypes { None = 0, GateAndCompressor = 1, Compressor = 2, Gate = 3, SendLevels = 4, FX = 5, Scenes = 6 };
    Q_ENUM(eEastSetupAvailableTypes)

private:
    Q_PROPERTY(UBYTE currentPageIndex READ GetCurrentPageIndex WRITE setCurrentPageIndex NOTIFY currentPageIndexChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page1Type READ GetPage1Type WRITE SetPage1Type NOTIFY page1TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page2Type READ GetPage2Type WRITE SetPage2Type NOTIFY page2TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page3Type READ GetPage3Type WRITE SetPage3Type NOTIFY page3TypeChanged)
    Q_PROPERTY(bool page1OptionsDirty READ GetPage1OptionsDirty NOTIFY page1OptionsDirtyChanged)
    Q_PROPERTY(bool page2OptionsDirty READ GetPage2OptionsDirty NOTIFY page2OptionsDirtyChanged)
    Q_PROPERTY(bool page3OptionsDirty READ GetPage3OptionsDirty NOTIFY page3OptionsDirtyChanged)
    Q_PROPERTY(bool applyEnabled READ GetApplyEnabled NOTIFY applyEnabledChanged)
    Q_PROPERTY(bool discardEnabled READ GetDiscardEnabled NOTIFY discardEnabledChanged)
    // A plain list for the page's Repeater, which makes no items of a QList<int>.
    Q_PROPERTY(QVariantList availableTypes READ GetAvailableTypesList CONSTANT)

public:
    static constexpr int kPages = 3;
    // When the page's QML is made: with the form, or at its first show (for
    // a form that lives hidden until the operator opens it; its state is
    // all here, and the page binds to it as it is made).
    enum class eLoad { Now, OnFirstShow };

    cEastSetupQuickForm(eTouchScreenType type, QWidget* parent, eLoad load = eLoad::Now);
    ~cEastSetupQuickForm() override;

    // The module "EastConfig" 1.0 with the uncreatable type "EastSetupQuickForm".
    static void RegisterQmlTypes();
    void SetDefaultConfig();

    UBYTE GetCurrentPageIndex() const { return mCurrentPageIndex; }
    bool GetOptionsDirty(UBYTE PageIndex) const { return PageIndex < kPages && mOptionsDirty[PageIndex]; }
    bool GetApplyEnabled() const { return mApplyEnabled; }
    bool GetDiscardEnabled() const { return mDiscardEnabled; }
    QList<int> GetAvailableTypes() const { return mAvailableTypes; }
    QVariantList GetAvailableTypesList() const;

    Q_INVOKABLE void optionsPressed(UBYTE PageIndex);
    Q_INVOKABLE eEastSetupAvailableTypes getPageType(UBYTE PageIndex) const;
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged = false);
    Q_INVOKABLE void switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex);
    Q_INVOKABLE void applyPressed();
    Q_INVOKABLE void discardPressed();

    void SetOptionsDirty(UBYTE PageIndex, bool dirty);
    void SetApplyEnabled(bool enabled);
    void SetDiscardEnabled(bool enabled);

signals:
    void currentPageIndexChanged();
    void ChangePhysicalPageIndex();
    void page1TypeChanged();
    void page2TypeChanged();
    void page3TypeChanged();
    void page1OptionsDirtyChanged();
    void page2OptionsDirtyChanged();
    void page3OptionsDirtyChanged();
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void ApplyPressed();
    void DiscardPressed();
    void applyEnabledChanged();
    void discardEnabledChanged();
    void PageSwitchRequest(int SourcePageIndex, int DestPageIndex);

public slots:
    void NetworkSetCurrentPageIndex(UBYTE PageIndex);
    void setCurrentPageIndex(UBYTE PageIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadPage();

    eEastSetupAvailableTypes GetPage1Type() const { return getPageType(0); }
    eEastSetupAvailableTypes GetPage2Type() const { return getPageType(1); }
    eEastSetupAvailableTypes GetPage3Type() const { return getPageType(2); }
    void SetPage1Type(eEastSetupAvailableTypes type) { setPageType(0, type, false); }
    void SetPage2Type(eEastSetupAvailableTypes type) { setPageType(1, type, false); }
    void SetPage3Type(eEastSetupAvailableTypes type) { setPageType(2, type, false); }
    bool GetPage1OptionsDirty() const { return GetOptionsDirty(0); }
    bool GetPage2OptionsDirty() const { return GetOptionsDirty(1); }
    bool GetPage3OptionsDirty() const { return GetOptionsDirty(2); }
    void EmitTypeChanged(UBYTE PageIndex);
    void EmitOptionsDirtyChanged(UBYTE PageIndex);

    eTouchScreenType mTouchScreenType;
    UBYTE mCurrentPageIndex = 0;
    QList<eEastSetupAvailableTypes> mPageTypes;
    QList<bool> mOptionsDirty;
    bool mApplyEnabled = false;
    bool mDiscardEnabled = false;
    QList<int> mAvailableTypes;
    bool mLoadOnShow = false;
};
