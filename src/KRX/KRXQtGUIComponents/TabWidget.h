/*
 * The tab widget overrides the controller's storage, display and hide calls and passes the first
 * two on to its pane, which holds the stack. The bar pointer is inherited from the controller
 * base, so only its ownership is recorded here.
 */
#pragma once
// A tab controller with its bar and a stacked pane; each tab's user data is
// the widget (usually a form) the pane shows for it.
#include "KRX/KRXQtGUIComponents/TabController.h"

#include <QPixmap>

class QStackedWidget;
class cTab;
class cTabWidget;
struct sTabWidgetStyle;

class cTabPane : public QWidget
{
    Q_OBJECT
public:
    cTabPane(const sTabWidgetStyle* style, cTabWidget* parent);

    void AddToStack(cTab* tab);
    void ShowTabContents(QWidget* widget);
    QWidget* GetCurrentTabContents() const;
    void SetMargins(int left, int top, int right, int bottom);
    QStackedWidget* GetStack() const { return mStack; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStackedWidget* mStack;
    // Not owned and read again at each paint, so the style must outlive the pane.
    const sTabWidgetStyle* mStyle;
    // Null means that the next paint has to ask the graphics factory.
    QPixmap mPanePixmap;
};

class cTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT
public:
    explicit cTabWidget(QWidget* parent);
    ~cTabWidget() override;

    void Init(QRect barRect, QRect paneRect, const sTabWidgetStyle* style);
    void Init(UWORD barSize, UWORD spacing, const sTabWidgetStyle* style);
    void Init(cTabBar* bar, const sTabWidgetStyle* style);
    void SetMousePressRedirect(bool redirect);
    void SetPaneMargins(int left, int top, int right, int bottom);
    void DisconnectTFTRotary();

    void HandleTabStorage(cTab* tab) override;
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab* tab) override;

    cTabPane* GetPane() const { return mPane; }

private:
    bool RefuseSecondSetUp();

    // Stays true until an Init() overload creates the bar itself; the destructor deletes the bar
    // only when this is false.
    bool mExternalTabBar = true;
    cTabPane* mPane = nullptr;
};
