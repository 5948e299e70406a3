#pragma once
// The context help of the touch screen: reads every bubble from the help file,
// shows on the dialog's help layer exactly the bubbles whose tags are on the
// help path (or the top override tag), and in edit mode saves them back.
#include <QMultiMap>
#include <QStringList>
#include <QWidget>

class QToolButton;
class cHelpBubble;
class cLayeredWidgetLayout;

class cHelpViewer : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kHelpFileName = "HelpBubbles.txt";
    static constexpr const char* kVersionFileName = "Version.txt";
    static constexpr int kHelpLayer = 9;

    // `usbDrivePath`: the current USB drive, where the edit marker is looked
    // for; `helpDirectory`: the folder of the help files, the factory one when empty.
    cHelpViewer(cLayeredWidgetLayout* layout, QWidget* parent, const QString& usbDrivePath = QString(),
                const QString& helpDirectory = QString());
    ~cHelpViewer() override;

    void SetHelpPath(QStringList path);
    void Show();
    void Hide();
    void PushOverrideHelpTag(const QString& tag);
    void PopOverrideHelpTag();
    static QString GetHelpVersion(const QString& helpDirectory = QString());
    QString HelpFilePath() const;

    void LoadHelpFile();
    void ClearHelpBubbles();
    cHelpBubble* CreateHelpBubbleFromFileLine(QString line);
    QString CreateFileLineFromHelpBubble(cHelpBubble* bubble) const;
    void ShowHelpBubble(cHelpBubble* bubble);
    void HideHelpBubble(cHelpBubble* bubble);
    void ConnectHelpBubbleSignals(cHelpBubble* bubble);

    bool IsEditMode() const { return mEditMode; }
    int GetShownCount() const { return mShownCount; }
    QList<cHelpBubble*> GetBubbles() const { return mBubbles.values(); }
    QStringList GetHelpPath() const { return mHelpPath; }

signals:
    void AllHelpTurnedOff();

public slots:
    void HelpBubbleShownChanged(bool Shown);
    void HelpBubbleDeleted();
    void HelpBubbleTagChanged();
    void CreateNewHelpBubble();
    // Written whole to a temporary file that replaces the help file only once
    // complete, so a failed save leaves the old file as it was.
    void SaveToHelpFile();
    void ReloadHelpFile();
    void HelpBubbleDirty();

private:
    void SetEditButtonsEnabled(bool enabled);
    // What goes on the layer after the body and the bubble.
    QList<QWidget*> LayeredBubbleWidgets(cHelpBubble* bubble) const;

    QMultiMap<QString, cHelpBubble*> mBubbles;
    int mShownCount = 0;
    cLayeredWidgetLayout* mLayout;
    QToolButton* mNewButton = nullptr;
    QToolButton* mSaveButton = nullptr;
    QToolButton* mReloadButton = nullptr;
    QStringList mHelpPath;
    QStringList mOverrideTags;
    bool mEditMode = false;
    QString mHelpDirectory;
};
