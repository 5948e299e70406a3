#pragma once
// The modal popup of the widget forms: a title, message lines, an icon, up to
// four buttons and an optional progress bar, shown on a form's local layer or
// on the screen's global layer (layer 7). The pressed button is reported as a
// result to the receiver's PopupResult slot, by default the parent form's.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/ButtonDetail.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class cProgressBar;
class cSwitchWidget;
class cTextDisplay;

enum eMessageIcon : int {
    MESSAGE_ICON_WARNING = 0,
    MESSAGE_ICON_INFORMATION = 1,
    MESSAGE_ICON_QUESTION = 2,
    MESSAGE_ICON_ERROR = 3,
    MESSAGE_ICON_POWER = 4,
};

class cPopupMessage : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // `parent` must also be a QWidget (a form). The popup is its hidden child.
    cPopupMessage(cLayeredParent* parent, QString title, QString message, const tPopupButtons& buttons,
                  eMessageIcon icon, bool useLocalLayer, bool blocking, QWidget* resultReceiver = nullptr,
                  bool withProgressBar = false);

    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    QRect Location() const { return mLocation; }
    void SetScreenDimensions(int width, int height);
    void SetSelfClosing(bool selfClosing) { mSelfClosing = selfClosing; }
    void SetExternalCloseAllowed(bool allowed) { mExternalCloseAllowed = allowed; }
    bool IsSelfClosing() const { return mSelfClosing; }

    QSize GetButtonSize(int minimumWidth) const;
    static QPixmap GetIconPixmap(eMessageIcon icon);
    // The icon's factory key; empty for no icon.
    static QString IconKey(eMessageIcon icon);

    cProgressBar* GetProgressBar() const { return mProgressBar; }
    const QList<cSwitchWidget*>& GetButtons() const { return mButtons; }
    const QList<cTextDisplay*>& GetMessageLines() const { return mMessageLines; }
    cTextDisplay* GetTitleLabel() const { return mTitle; }
    // The panel the message is drawn on, its icon drawn over it at paint;
    // asked of the factory on first use.
    const QPixmap& GetBackground() const;

    static constexpr int kPopupLayer = 7;

signals:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

public slots:
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void Display();
    void ExternalCloseRequest(QPoint Pos);
    void UpdateProgress(UBYTE Progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init(const QString& title, const QString& message, const tPopupButtons& buttons, eMessageIcon icon,
              bool withProgressBar);
    void ConnectSwitchWidget(cSwitchWidget* button, eMessageResult result);
    void PlaceIcon(const QPixmap& icon);
    void Report(eMessageResult result);

    cLayeredParent* mLayeredParent;
    bool mUseLocalLayer;
    bool mBlocking;
    bool mSelfClosing = false;
    bool mExternalCloseAllowed = false;
    bool mDisplaying = false;
    int mScreenHeight = 0;
    int mScreenWidth = 0;
    int mWidth = 0;
    int mHeight = 0;
    QRect mLocation;
    mutable QPixmap mBackgroundPixmap;
    mutable bool mBackgroundAsked = false;
    QPixmap mIcon;
    QPoint mIconPosition;
    cProgressBar* mProgressBar = nullptr;
    cTextDisplay* mTitle = nullptr;
    QList<cTextDisplay*> mMessageLines;
    QList<cSwitchWidget*> mButtons;
};
