/*
 * Loads help bubbles from a text file, files them by tag and puts those on the current help path
 * on a layer of the layout. SetHelpPath decides which bubbles count as shown and Show then places
 * them, so the calls belong in that order; Hide undoes both. mShownCount follows the bubbles'
 * ShownChanged signals, and in view mode AllHelpTurnedOff goes out when it reaches zero. In edit
 * mode, bubbles can also be added, moved, retagged and deleted, then saved or reloaded.
 */
#include "KRX/KRXQtGUIComponents/HelpViewer.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/HelpBubble.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QTextEdit>
#include <QFile>
#include <QSaveFile>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>

#include <cmath>

namespace {
// Rounds to the nearest pixel, with floor so that negative values round the same way. At a factor
// of 1.25, 101 becomes 126 and HelpToFile turns 126 back into 101. A field that is no number
// counts as 0.
int HelpToScreen(const QString& field)
{
    return int(std::floor(field.toInt() * cScreenScaling::GetScalingFactor() + 0.5));
}

int HelpToFile(int value) { return int(std::floor(value / cScreenScaling::GetScalingFactor() + 0.5)); }
} // namespace

cHelpViewer::cHelpViewer(cLayeredWidgetLayout* layout, QWidget* parent, const QString& usbDrivePath,
                         const QString& helpDirectory)
    : QWidget(parent), mLayout(layout),
      mHelpDirectory(helpDirectory.isEmpty() ? cFileLocations::HelpDirectory() : helpDirectory)
{
    // Must be settled before LoadHelpFile, because each bubble gets its edit widgets, or none, in
    // its constructor.
    mEditMode = !usbDrivePath.isEmpty() && QFile::exists(usbDrivePath + cFileLocations::HelpEnableEditFileUSBPath());
    LoadHelpFile();
    resize(1024, 768);
    if (mEditMode) {
        const double s = cScreenScaling::GetScalingFactor();
        const int side = int(30 * s);
        const int iconSide = int(std::floor(30 * s + 0.5));
        auto make = [&](int x, const char* icon) {
            auto* button = new QToolButton(this);
            button->setGeometry(x, int(20 * s), side, side);
            button->setIcon(cGraphicsFactory::Instance()->GetIcon(QSize(iconSide, iconSide), icon));
            button->hide();
            return button;
        };
        mNewButton = make(int(462 * s), "HELP_EDIT_NEW");
        mSaveButton = make(int(497 * s), "HELP_EDIT_SAVE");
        mReloadButton = make(int(532 * s), "HELP_EDIT_RELOAD");
        connect(mNewButton, &QToolButton::clicked, this, &cHelpViewer::CreateNewHelpBubble);
        connect(mSaveButton, &QToolButton::clicked, this, &cHelpViewer::SaveToHelpFile);
        connect(mReloadButton, &QToolButton::clicked, this, &cHelpViewer::ReloadHelpFile);
        SetEditButtonsEnabled(false);
    }
}

cHelpViewer::~cHelpViewer() { ClearHelpBubbles(); }

QString cHelpViewer::HelpFilePath() const { return mHelpDirectory + kHelpFileName; }

// Gives the first line without surrounding blanks, or an empty string when the file can't be
// opened.
QString cHelpViewer::GetHelpVersion(const QString& helpDirectory)
{
    QFile file((helpDirectory.isEmpty() ? cFileLocations::HelpDirectory() : helpDirectory) + kVersionFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open help version file '%s'", qPrintable(file.fileName()));
        return QString();
    }
    return QString::fromUtf8(file.readLine()).trimmed();
}

void cHelpViewer::ClearHelpBubbles()
{
    // Deleted bubbles stay hidden children until the file is loaded again.
    const QList<cHelpBubble*> all = findChildren<cHelpBubble*>(QString(), Qt::FindDirectChildrenOnly);
    for (cHelpBubble* bubble : all) {
        // Bubbles that are not shown have no place on the layer to give up.
        if (mLayout && bubble->IsShown()) {
            mLayout->RemoveFromLayer(bubble->GetBody());
            mLayout->RemoveFromLayer(bubble);
            for (QWidget* widget : LayeredBubbleWidgets(bubble))
                mLayout->RemoveFromLayer(widget);
        }
        // The bubble's destructor deletes just the edit widgets it holds; body and text box are
        // deleted here, while the bubble can still name them.
        delete bubble->GetBody();
        delete bubble->GetTextBox();
        delete bubble;
    }
    mBubbles.clear();
}

void cHelpViewer::LoadHelpFile()
{
    ClearHelpBubbles();
    QFile file(HelpFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open help file '%s'", qPrintable(file.fileName()));
    } else {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        int lineNumber = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (!line.isEmpty()) {
                cHelpBubble* bubble = CreateHelpBubbleFromFileLine(line);
                if (!bubble) {
                    QZ_ERROR("Unable to parse line %d of help file '%s'", lineNumber, qPrintable(file.fileName()));
                    // One bad line ends the load: the bubbles before it stay, the lines after it
                    // are not read. The logged number counts from 0 and includes blank lines.
                    break;
                }
                mBubbles.insert(bubble->GetTag(), bubble);
            }
            ++lineNumber;
        }
    }
    // Bubbles deleted while shown send no ShownChanged, so the count is reset by hand.
    mShownCount = 0;
    if (!mEditMode)
        emit AllHelpTurnedOff();
}

// The fields are tag, left, top, target x, target y and text. At a factor of 1.25,
// "GAIN|100|80|160|60|Sets the gain" gives a bubble at (125, 100) pointing at (200, 75). A
// separator inside the text would make seven fields and fail here, hence the refusals in
// cHelpBubble.
cHelpBubble* cHelpViewer::CreateHelpBubbleFromFileLine(QString line)
{
    const QStringList fields = line.split('|');
    if (fields.size() != 6) {
        QZ_ERROR("Wrong number of fields in line '%s'", qPrintable(line));
        return nullptr;
    }
    QString text = fields[5];
    text.replace("\\n", "\n");
    auto* bubble = new cHelpBubble(fields[0], HelpToScreen(fields[1]), HelpToScreen(fields[2]), HelpToScreen(fields[3]),
                                   HelpToScreen(fields[4]), text, mEditMode, this);
    ConnectHelpBubbleSignals(bubble);
    return bubble;
}

// Has to run before the bubble is first shown, or mShownCount would miss it.
void cHelpViewer::ConnectHelpBubbleSignals(cHelpBubble* bubble)
{
    connect(bubble, &cHelpBubble::ShownChanged, this, &cHelpViewer::HelpBubbleShownChanged);
    if (mEditMode) {
        connect(bubble, &cHelpBubble::DeletePressed, this, &cHelpViewer::HelpBubbleDeleted);
        connect(bubble, &cHelpBubble::TagChanged, this, &cHelpViewer::HelpBubbleTagChanged);
        connect(bubble, &cHelpBubble::DirtyChanged, this, &cHelpViewer::HelpBubbleDirty);
    }
}

QString cHelpViewer::CreateFileLineFromHelpBubble(cHelpBubble* bubble) const
{
    QString text = bubble->GetText();
    text.replace("\n", "\\n");
    // The text is filled in last, so a percent sign with a digit in it is not taken for a place
    // marker.
    return QString("%1|%2|%3|%4|%5|%6\n")
        .arg(bubble->GetTag())
        .arg(HelpToFile(bubble->GetBubblePosition().x()))
        .arg(HelpToFile(bubble->GetBubblePosition().y()))
        .arg(HelpToFile(bubble->GetTarget().x()))
        .arg(HelpToFile(bubble->GetTarget().y()))
        .arg(text);
}

void cHelpViewer::SaveToHelpFile()
{
    QStringList lines;
    for (cHelpBubble* bubble : qAsConst(mBubbles))
        lines.append(CreateFileLineFromHelpBubble(bubble));
    // Sorting gives the file an order that depends on its lines alone, not on how the bubbles are
    // stored.
    lines.sort(Qt::CaseSensitive);
    // The old file stays until the commit, so a failed save leaves it whole, with the edits still
    // on screen and the buttons still enabled.
    QSaveFile file(HelpFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open help file '%s'", qPrintable(file.fileName()));
        return;
    }
    for (const QString& line : qAsConst(lines))
        file.write(line.toUtf8());
    if (!cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write help file '%s'", qPrintable(file.fileName()));
        return;
    }
    // Reading back also disposes of deleted bubbles, which had stayed as hidden children.
    ReloadHelpFile();
    SetEditButtonsEnabled(false);
}

void cHelpViewer::ReloadHelpFile()
{
    // The old bubbles leave the layer while they still exist. The new ones start out not shown, so
    // the path must be applied before Show can place them.
    Hide();
    LoadHelpFile();
    SetHelpPath(mHelpPath);
    Show();
    SetEditButtonsEnabled(false);
}

// While an override tag is pushed, the newest one replaces the whole path and the argument is
// ignored.
void cHelpViewer::SetHelpPath(QStringList path)
{
    if (mOverrideTags.isEmpty()) {
        path.removeAll(QString());
        mHelpPath = path;
    } else {
        mHelpPath = QStringList{mOverrideTags.last()};
    }
    for (cHelpBubble* bubble : qAsConst(mBubbles)) {
        const bool onPath = mHelpPath.contains(bubble->GetTag());
        // This changes the bubble's state but not the layer; Show must follow to place the
        // widgets.
        bubble->setVisible(onPath);
        bubble->SetShown(onPath);
        if (onPath && mEditMode)
            bubble->SetHelpTags(mHelpPath);
    }
    // If nothing was shown and nothing matches, no ShownChanged arrives, so the signal has to be
    // sent from here.
    if (mShownCount == 0 && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::Show()
{
    if (mEditMode && mLayout)
        for (QToolButton* button : {mNewButton, mSaveButton, mReloadButton})
            mLayout->AddToLayer({button, button->geometry(), kHelpLayer, false});
    for (cHelpBubble* bubble : qAsConst(mBubbles))
        ShowHelpBubble(bubble);
}

void cHelpViewer::Hide()
{
    if (mEditMode && mLayout)
        for (QToolButton* button : {mNewButton, mSaveButton, mReloadButton})
            mLayout->RemoveFromLayer(button);
    for (cHelpBubble* bubble : qAsConst(mBubbles))
        HideHelpBubble(bubble);
}

void cHelpViewer::ShowHelpBubble(cHelpBubble* bubble)
{
    if (!bubble->IsShown() || !mLayout)
        return;
    // Body first, then the painted bubble, then the text or edit widgets. In view mode the last
    // two let touches through to the body.
    mLayout->AddToLayer({bubble->GetBody(), bubble->GetBody()->geometry(), kHelpLayer, false});
    mLayout->AddToLayer({bubble, bubble->geometry(), kHelpLayer, false});
    for (QWidget* widget : LayeredBubbleWidgets(bubble))
        mLayout->AddToLayer({widget, widget->geometry(), kHelpLayer, false});
}

QList<QWidget*> cHelpViewer::LayeredBubbleWidgets(cHelpBubble* bubble) const
{
    // In edit mode the text box is the last of the edit widgets.
    return mEditMode ? bubble->GetEditWidgets() : QList<QWidget*>{bubble->GetTextBox()};
}

void cHelpViewer::HideHelpBubble(cHelpBubble* bubble)
{
    // A bubble put away by a touch has already reported itself hidden and must not be counted down
    // again.
    if (!bubble->IsShown())
        return;
    if (mLayout) {
        mLayout->RemoveFromLayer(bubble->GetBody());
        mLayout->RemoveFromLayer(bubble);
        for (QWidget* widget : LayeredBubbleWidgets(bubble))
            mLayout->RemoveFromLayer(widget);
    }
    bubble->SetShown(false);
}

// Pushing and popping change nothing on screen until the next SetHelpPath, which after the last
// pop must be given the full path again.
void cHelpViewer::PushOverrideHelpTag(const QString& tag) { mOverrideTags.append(tag); }

void cHelpViewer::PopOverrideHelpTag()
{
    if (!mOverrideTags.isEmpty())
        mOverrideTags.removeLast();
}

void cHelpViewer::HelpBubbleShownChanged(bool Shown)
{
    mShownCount += Shown ? 1 : -1;
    if (mShownCount == 0 && !mEditMode)
        emit AllHelpTurnedOff();
}

void cHelpViewer::HelpBubbleDeleted()
{
    auto* bubble = qobject_cast<cHelpBubble*>(sender());
    if (!bubble)
        return;
    // Marked as changed so that the removal can be saved, or undone by a reload.
    bubble->SetDirty(true);
    HideHelpBubble(bubble);
    for (auto it = mBubbles.begin(); it != mBubbles.end(); ++it)
        if (it.value() == bubble) {
            // The bubble leaves the collection but is not deleted: it is still sending the signal
            // that led here.
            mBubbles.erase(it);
            break;
        }
}

void cHelpViewer::HelpBubbleTagChanged()
{
    auto* bubble = qobject_cast<cHelpBubble*>(sender());
    if (!bubble)
        return;
    // The bubble already carries the new tag while its entry has the old key, so the entry is
    // found by pointer.
    for (auto it = mBubbles.begin(); it != mBubbles.end(); ++it)
        if (it.value() == bubble) {
            mBubbles.erase(it);
            break;
        }
    mBubbles.insert(bubble->GetTag(), bubble);
}

void cHelpViewer::CreateNewHelpBubble()
{
    // A new bubble takes the last tag of the path; without a path it would have none.
    if (mHelpPath.isEmpty())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    auto* bubble = new cHelpBubble(mHelpPath.last(), int(462 * s), int(70 * s), int(562 * s), int(90 * s),
                                   "Enter text", true, this);
    ConnectHelpBubbleSignals(bubble);
    mBubbles.insert(bubble->GetTag(), bubble);
    bubble->show();
    // Sets the shown flag that ShowHelpBubble tests and works out the geometry it passes to the
    // layout, so it has to come first.
    bubble->SetShown(true);
    bubble->SetHelpTags(mHelpPath);
    bubble->SetDirty(true);
    ShowHelpBubble(bubble);
}

void cHelpViewer::HelpBubbleDirty() { SetEditButtonsEnabled(true); }

void cHelpViewer::SetEditButtonsEnabled(bool enabled)
{
    // The buttons exist in edit mode alone, but ReloadHelpFile comes through here in either mode.
    if (mSaveButton)
        mSaveButton->setEnabled(enabled);
    if (mReloadButton)
        mReloadButton->setEnabled(enabled);
}
