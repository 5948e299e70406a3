#pragma once
// A form's page of options, reached in setup mode: while the surface's Setup
// key is on, the form shows a small coloured setup indicator with the options
// title and icon; touching it opens this menu, a titled panel centred over the
// form (on the form's local layer) or over the whole screen (on the global
// layer). The open menu holds the Setup key off, so the indicators go away
// until it closes. The form fills the panel and drives the menu through Open,
// ForceClose and IsClosed; it closes the menu while anything else floats above
// it and reopens it when it is available again.
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QWidget>

class cColouredWidget;
class cFormBase;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;

// What a menu's content answers before an outside touch closes the menu:
// false keeps it open (the content asks about unsaved edits first).
class cFormContextMenuCloseInterface
{
public:
    virtual ~cFormContextMenuCloseInterface() = default;
    virtual bool CheckClose() = 0;
};

class cFormContextMenu : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // The layer the open menu floats on, below popups.
    static constexpr int kContextMenuLayer = 5;
    static constexpr const char* kIndicatorIcon = "OPTIONS_INDICATOR_ICON";
    static constexpr const char* kOneLineStyle = "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    static constexpr const char* kTwoLineStyle = "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";

    // Made as a child of the form (which may be null); `size` is the panel's.
    cFormContextMenu(const QSize& size, cFormBase* form, const QString& title, Qt::Orientation orientation,
                     QColor colour, bool fullScreen);
    ~cFormContextMenu() override;

    // Builds the indicator and the panel again and places them.
    void CreateUI(const QSize& size, QColor colour);
    void SetMenuPanelTitle(QString title);
    void SetGeometryFromParentForm();
    // An open menu closes and opens again, re-placed; a closed one stays closed.
    void ParentWidgetResized();
    void ConnectSetupSwitch(bool connect);
    // Asked before an outside touch closes the menu; null (the default) never
    // keeps it open.
    void SetCloseInterface(cFormContextMenuCloseInterface* guard) { mCloseInterface = guard; }
    cFormContextMenuCloseInterface* GetCloseInterface() const { return mCloseInterface; }

    virtual void AddToLayer();
    virtual void RemoveFromLayer();

    void Open();
    void ForceClose();
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return !mOpen; }

    cStyledPanel* GetPanel() const { return mPanel; }
    cColouredWidget* GetSetupIndicator() const;
    cTextDisplay* GetIndicatorText() const { return mIndicatorText; }
    cImageWidget* GetIndicatorIcon() const { return mIndicatorIcon; }
    int GetTitleBarHeight() const { return mTitleBarHeight; }
    bool IsFullScreen() const { return mFullScreen; }

signals:
    void Opened();
    void Closed();

public slots:
    void SetupSwitchState(bool Active);
    void ExternalCloseRequest();
    void ExternalCloseRequest(QPoint Point);
    void SetupRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateSetupColouredWidgetUI(QColor colour);
    void CreateContextMenuUI(const QSize& size);
    // The panel's place centred on the screen or on the given area size.
    QPoint CentredPanelPosition(const QSize& area) const;
    QSize ScaledScreenSize() const;
    // The indicator shows while the menu follows the key, the key is on and the
    // menu is enabled.
    void ShowIndicatorAsTheKeyIsNow();

    cFormBase* mForm;
    QString mTitle;
    Qt::Orientation mOrientation;
    bool mFullScreen;
    bool mOpen = false;
    bool mSetupKeyOn = false;
    bool mFollowsSetupKey = true;
    int mTitleBarHeight = 0;
    // A child of the form, which may delete it before the menu.
    QPointer<cColouredWidget> mSetupIndicator;
    cTextDisplay* mIndicatorText = nullptr;
    cImageWidget* mIndicatorIcon = nullptr;
    cStyledPanel* mPanel = nullptr;
    cFormContextMenuCloseInterface* mCloseInterface = nullptr;
};
