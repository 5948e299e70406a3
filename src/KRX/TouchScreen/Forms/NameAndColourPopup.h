#pragma once
// Edits one channel's name and colour in place: a title with the channel's
// name and number on its colour, the row of colour buttons, Close, the name
// entry with its keyboard and quick names and, when the owner asks for
// stepping, "<<" and ">>" to the previous and next channel of the same type.
// Changes go to the channel at once. Nothing is built, shown or closed before
// the owner gives its form. GUI thread only.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cChannel;
class cChannelColourSelectWidget;
class cFormBase;
class cNameEditWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;
class QVBoxLayout;

class cNameAndColourPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // Design size before scaling; the height with and without "<<" and ">>",
    // and that of a wedge or IEM, which has no name to edit.
    static constexpr int kDesignWidth = 732;
    static constexpr int kHeightWithStepping = 552;
    static constexpr int kHeightWithoutStepping = 512;
    static constexpr int kHeightWithoutName = 138;
    static constexpr int kNameLength = 8;

    cNameAndColourPopup(QWidget* parent, bool prevNextEnabled);

    // Keeps the owner and builds the popup.
    void SetFormBase(cFormBase* form);
    cFormBase* GetFormBase() const { return mForm; }
    void Display();
    void EnablePrevNext(bool enabled);

    bool IsDisplayed() const { return mDisplayed; }
    QRect GetPopupRect() const { return mPopupRect; }
    QString GetTitle() const;
    // The title for a channel: its name, a line break, its type and number.
    static QString TitleString(const cChannel* channel);

    cChannelColourSelectWidget* GetColourSelect() const { return mColourSelect; }
    cNameEditWidget* GetNameEditWidget() const { return mChannelNameWidget; }
    cStyledPanel* GetNameAndColourPanel() const { return mNameAndColourPanel; }
    cSwitchWidget* GetBackSwitch() const { return mBackSwitch; }
    cSwitchWidget* GetPrevButton() const { return mPrevButton; }
    cSwitchWidget* GetNextButton() const { return mNextButton; }

signals:
    // Tab or Backtab with no stepping: the touch-screen dialog moves the focus on.
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();

public slots:
    void ChangeChannel(cChannel* channel);
    void Close();
    void BackSwitchPressed();
    void ExternalCloseRequest(QPoint point);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void Apply(QString text);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours colour);
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void OnTabPressed();
    void OnBacktabPressed();
    cChannel* GetChannel() const { return mChannel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void UpdateTitle();
    void PlacePopup(int height);
    int FullHeight() const;
    bool SteppingShown() const;
    void Step(bool next);
    void TabOut(bool forward);

    cFormBase* mForm = nullptr;
    cChannel* mChannel = nullptr;
    QRect mPopupRect;
    bool mUICreated = false;
    bool mDisplayed = false;
    bool mPrevNextEnabled;

    QVBoxLayout* mLayout = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cStyledPanel* mNameAndColourPanel = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mBackSwitch = nullptr;
    cNameEditWidget* mChannelNameWidget = nullptr;
    QHBoxLayout* mPrevNextLayout = nullptr;
    cSwitchWidget* mPrevButton = nullptr;
    cSwitchWidget* mNextButton = nullptr;
};
