#pragma once
// The touch-screen driver's part for a scene range update and for an FX
// unit's wet level across a scene recall. It tells what the Update Scene
// Range pull-out shows (whether it is open, its two fields, the question it
// asks) with the places of its keys; on the test's asking it copies scene 1
// into scenes 300, 301 and 500, as the scene list's Copy and Paste would, so
// that the range has stored scenes at and around its ends; it reports when
// the mix rack last wrote those scene files. The range's fields and the
// Wet field are set when the test asks, as their rotaries would set them.
// For the wet level it patches FX unit 2, which no program has been loaded
// into, into Input 2's insert A through the unit's back panel and its Apply,
// selects Input 2 as the channel picker does, and reports the insert page's
// Wet field, the gain unit 2's FX manager holds and the recalls seen.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXQtGUIComponents/FaderLookups.h"
#include "KTS-Standards/ValueEncodings.h"
#include "KRX/KRXCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "KRX/TouchScreen/Forms/Scenes/UpdateSceneSafesForm.h"
#include "KRX/TouchScreen/Forms/UpdateSceneSafesFormPopup.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDataRepresenter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace EditorTouchScreenScenes {

inline QString Rect(const QRect& r) { return QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
inline QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
inline QString Word(const QString& text) { return text.isEmpty() ? QString("-") : QString(text).replace(' ', '_'); }

// The test's request, a file of one line; each new content taken once.
class cRequest
{
public:
    explicit cRequest(QString path) : mPath(std::move(path)) {}
    QList<QByteArray> Take()
    {
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray line = file.readAll().trimmed();
        if (line.isEmpty() || line == mTaken)
            return {};
        mTaken = line;
        return line.split(' ');
    }
    // Taken again on the next poll: what it asks cannot be done yet.
    void Later() { mTaken.clear(); }

private:
    QString mPath;
    QByteArray mTaken;
};

// The unit put on the insert (counted from 0) and its FX manager: a unit as
// fresh as at the rack's start.
constexpr UBYTE kInsertUnit = 1;
constexpr const char* kInsertManager = "FX Manager 02";

// The scenes (counted from 0) the range test looks at: scene 1 and 300, 301
// and 500 as the list numbers them.
constexpr UWORD kSeeded[] = {299, 300, 499};

// When the mix rack last wrote the file of a scene, in ms since the epoch
// (0 when it has none).
inline qint64 SceneFileWritten(UWORD scene)
{
    const QFileInfo file(cFileLocations::StageBoxScenesDirectory() + QString("Scene %1.dat").arg(scene + 1));
    return file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0;
}

// Copies scene 1 into the seeded scenes once the test asks through the file:
// one paste at a time, the next once the rack holds the last.
class cSceneSeeder
{
public:
    explicit cSceneSeeder(QString request) : mRequest(std::move(request)) {}
    void Poll()
    {
        if (mNext > int(std::size(kSeeded)) || !QFile::exists(mRequest) || !cUIManagerHolder::HasInstance())
            return;
        cSceneManagerIntermediateClient* client = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
        if (!client)
            return;
        if (mNext == 0) {
            client->Copy(0);
            mNext = 1;
            client->Paste(kSeeded[0]);
            return;
        }
        if (!client->GetStageBoxIntermediateData()->GetSceneExistsWithData(kSeeded[mNext - 1]))
            return;
        if (mNext < int(std::size(kSeeded)))
            client->Paste(kSeeded[mNext]);
        ++mNext;
    }

private:
    QString mRequest;
    int mNext = 0;
};

// "range=<scene 1>,<300>,<301>,<500>": when the rack wrote each file; and
// the pull-out: "upd=<open>,<start>,<end> updq=<question, lines split by |>"
// with its fields', Apply's and the question's Yes key's places.
inline QString DescribeRange(cUserInterfaceDialog* dialog, QStringList& keys)
{
    QStringList written{QString::number(SceneFileWritten(0))};
    for (UWORD scene : kSeeded)
        written << QString::number(SceneFileWritten(scene));
    QString text = " range=" + written.join(',');
    cUpdateSceneSafesFormPopup* popup = dialog->GetUpdateSceneSafesFormPopup();
    cUpdateSceneSafesForm* form = popup ? popup->GetForm() : nullptr;
    const bool open = popup && popup->IsOpen() && popup->isVisible();
    text += QString(" upd=%1,%2,%3")
                .arg(int(open))
                .arg(form ? Word(form->GetStartField()->GetText().trimmed()) : QString("-"),
                     form ? Word(form->GetEndField()->GetText().trimmed()) : QString("-"));
    if (open) {
        keys << QString("updStart %1").arg(Rect(Global(form->GetStartField())));
        keys << QString("updEnd %1").arg(Rect(Global(form->GetEndField())));
        keys << QString("updApply %1").arg(Rect(Global(form->GetApplyButton())));
    }
    cPopupMessage* question = form ? form->GetConfirmation() : nullptr;
    if (question && question->IsDisplaying()) {
        QStringList lines;
        for (cTextDisplay* line : question->GetMessageLines())
            lines << Word(line->GetText());
        text += " updq=" + lines.join('|');
        if (!question->GetButtons().isEmpty())
            keys << QString("updYes %1").arg(Rect(Global(question->GetButtons().first())));
    } else {
        text += " updq=-";
    }
    return text;
}

// The pull-out's start and end fields set as their rotaries would set them:
// "<first> <last>", counted from 0. The end is set once the start has taken,
// which moves the end up to it.
class cRangeSetter
{
public:
    explicit cRangeSetter(QString path) : mRequest(std::move(path)) {}
    void Poll(cUserInterfaceDialog* dialog)
    {
        cUpdateSceneSafesFormPopup* popup = dialog->GetUpdateSceneSafesFormPopup();
        if (!popup || !popup->IsOpen())
            return;
        cUpdateSceneSafesForm* form = popup->GetForm();
        if (mLast >= 0) {
            if (form->GetStartScene() != mFirst || form->GetEndScene() < mFirst)
                return;
            form->SetEndScene(UWORD(mLast));
            mLast = -1;
            return;
        }
        const QList<QByteArray> words = mRequest.Take();
        if (words.size() != 2)
            return;
        mFirst = UWORD(words[0].toUInt());
        mLast = int(words[1].toUInt());
        form->SetStartScene(mFirst);
    }

private:
    cRequest mRequest;
    UWORD mFirst = 0;
    int mLast = -1;
};

// The insert page's Wet field, when it is shown.
inline cValueWidget* WetField(QWidget* mainForm)
{
    if (!mainForm)
        return nullptr;
    for (cFXInsertControlForm* controls : mainForm->findChildren<cFXInsertControlForm*>()) {
        if (!controls->isVisible())
            continue;
        auto* component = controls->findChild<QWidget*>("mParallelWetTextField");
        auto* field = component ? component->findChild<cValueWidget*>() : nullptr;
        if (field && field->isVisible())
            return field;
    }
    return nullptr;
}

// The Wet field moved to the step of its fader law nearest the gain asked
// for ("<gain in 1/256 dB>"), as a turn of its rotary stops there.
inline void SetWet(QWidget* mainForm, cRequest& request)
{
    cValueWidget* field = WetField(mainForm);
    const QList<QByteArray> words = request.Take();
    if (words.size() != 1)
        return;
    if (!field) {
        request.Later();
        return;
    }
    const int wanted = GainToUWORD(GAIN(words[0].toInt()));
    int best = 0;
    for (int step = 1; step <= FADER_LOOKUP_196.GetHighestIndex(); ++step)
        if (std::abs(int(FADER_LOOKUP_196.GetGain(UWORD(step))) - wanted) <
            std::abs(int(FADER_LOOKUP_196.GetGain(UWORD(best))) - wanted))
            best = step;
    field->SetCurrentPos(float(best) / float(FADER_LOOKUP_196.GetHighestIndex()));
}

// The unit patched into Input 2's insert A on its back panel (made as the
// FX page makes it when the unit is first shown), as a user sets the panel's
// lists and number and then presses Apply; once, when the test asks. Apply
// waits for the number to have taken.
inline void InsertUnitOnInputTwo(cUserInterfaceDialog* dialog, const QString& request, int& stage)
{
    if (stage > 1 || !QFile::exists(request) || !cUIManagerHolder::HasInstance())
        return;
    auto* fxForm = dialog->findChild<cFXForm*>();
    cFXRack* rack = cUIManagerHolder::Instance()->GetFXRack();
    if (!fxForm || !rack)
        return;
    if (!fxForm->GetBackPanel(kInsertUnit))
        fxForm->CreateFXBackPanel(rack->GetFXUnit(kInsertUnit));
    cFXUniversalBackPanel* panel = fxForm->GetBackPanel(kInsertUnit);
    if (!panel)
        return;
    if (stage == 0) {
        panel->GetPatchingTypeList()->SetCurrentIndex(cFXControlUnitBackPanelBase::ePatchInsert);
        panel->GetInsertFXChannelTypeList()->SetCurrentIndex(0);
        if (panel->GetDualMonoSwitch()->GetIsOn())
            panel->GetDualMonoSwitch()->SetState(0);
        panel->GetInsertFXNumberRepresenter()->SetSelectedData(1);
        stage = 1;
        return;
    }
    if (panel->GetInsertFXNumberRepresenter()->GetSelectedData() != 1 || !panel->GetApplyButton()->isEnabled())
        return;
    emit panel->GetApplyButton()->Released();
    stage = 2;
}

// Input 2 selected as the touch screen's channel picker selects it; once.
inline void SelectInputTwo(const QString& request, bool& done)
{
    if (done || !QFile::exists(request) || !cUIManagerHolder::HasInstance())
        return;
    if (cUIChannelSelectListener* listener = cUIManagerHolder::Instance()->GetUIChannelSelectListener()) {
        listener->SelectChannel(sChannelStripKey(eInputChannelStrip, 1));
        done = true;
    }
}

// "ins=<the unit's input> wet=<the Wet field on the insert page shown>
// wetgain=<the unit's wet gain in dB> recalls=<scene recalls seen>", and the
// places of the Ins A tab and the Wet field.
inline QString DescribeInsert(QWidget* mainForm, int recalls, QStringList& keys)
{
    cFXRack* rack = cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetFXRack() : nullptr;
    cFXUnit* unit = rack ? rack->GetFXUnit(kInsertUnit) : nullptr;
    QString text = QString(" ins=%1").arg(Word(unit ? unit->GetFirstReceivePointName() : QString()));
    QString wet = "-";
    if (mainForm)
        for (cStyledTab* tab : mainForm->findChildren<cStyledTab*>())
            if (tab->isVisible() && tab->GetTab() && tab->GetTab()->GetLabel() == "Ins A")
                keys << QString("insATab %1").arg(Rect(Global(tab)));
    if (cValueWidget* field = WetField(mainForm)) {
        wet = Word(field->GetText().simplified());
        keys << QString("insWet %1").arg(Rect(Global(field)));
    }
    QString gain = "-";
    {
        cSyscallPollLocker lock;
        if (auto* manager = dynamic_cast<cFXManagerNetObject*>(
                gRegistryRouter ? gRegistryRouter->FindObjectByName(kInsertManager) : nullptr))
            gain = QString::number(manager->GetWetGain() / 256.0, 'f', 1);
    }
    return text + QString(" wet=%1 wetgain=%2 recalls=%3").arg(wet, gain).arg(recalls);
}

} // namespace EditorTouchScreenScenes
