// The FX unit's library browser over the holder's real library manager
// client: factory libraries grouped by effect class, the user and USB view,
// the popup's notched outline, recall, Store New with its checks and the
// overwrite confirmation, and the surface's library key.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/TouchScreen/Forms/FXClassTypeListWidgetPainter.h"
#include "KRX/TouchScreen/Forms/FXLibraryForm.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "LibraryFormTestSupport.h"
#include "MemoryPageTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/PolygonPanel.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// Tests put libraries into the holder's client with Hold, build the form on a page with Make, and
// then drive it through its keys, its lists or its Perform methods. Results are read from three
// places: the form's widgets, the client's stored libraries and command queue, and the unit's
// program name. Libraries that must be listed from the start are held before Make; one added later
// needs LibrariesChanged before the lists are checked.
class FXLibraryFormTest : public cMemoryPageTest
{
protected:
    cLibraryManagerClient* Client() const { return mHolder->GetLibraryManagerClient(); }
    // An FX library whose stored unit runs `program`.
    void Hold(const char* name, eLibraryLocation location, UBYTE program = 2)
    {
        auto* data = new cLibraryData(name, location, eLibraryTypeFX);
        // The program is the third byte, and it decides the effect class of the library: 2 and 3
        // both come out in class 0, and 27 in class 12.
        QList<UBYTE> bytes{1, 0, program, 0};
        data->AddLibraryData(bytes, eLibraryObjectFXUnit);
        // A failed ASSERT here leaves Hold but not the test that called it, so the test goes on
        // without the library.
        ASSERT_TRUE(Client()->AddLibrary(data));
    }
    // The form is 130 by 162 at (10, 428) on the page, so its lower edge is at 590. The popup
    // geometry checked below follows from these numbers. With withUnit false the form is shown
    // with no unit set.
    cFXLibraryForm* Make(bool withUnit = true)
    {
        mPage = new cFormBase(nullptr);
        mPage->resize(790, 600);
        mLibrary = new cFXLibraryForm("FXForm", 130, 162, mPage);
        mLibrary->move(10, 428);
        mPage->AddChildForm(mLibrary);
        if (withUnit)
            mLibrary->SetFXUnit(2);
        Show(mPage);
        return mLibrary;
    }
    static QStringList Names(cKRXListboxWidget* list)
    {
        QStringList names;
        for (int i = 0; i < list->GetItems().size(); ++i)
            names << list->GetItemDescriptionAtIndex(i);
        return names;
    }
    // Gives a null string when no valid row is selected, so a comparison with a name fails cleanly
    // instead of reading outside the list.
    static QString Selected(cKRXListboxWidget* list)
    {
        const int index = list->GetSelectedIndex();
        return list->IndexIsInBounds(index) ? list->GetItemDescriptionAtIndex(index) : QString();
    }
    // Finds the popup's entry among the form's layered widgets. The entry exists while the popup
    // is open, so null means closed; the pointer belongs to the form and should not be kept across
    // a close.
    const sLayeredWidgetDetail* PopupDetail() const
    {
        for (const sLayeredWidgetDetail* detail : mLibrary->GetLocalLayerWidgets())
            if (detail->mWidget == mLibrary->GetPopupPanel())
                return detail;
        return nullptr;
    }
    // Asks the client and not the list widget, so a test sees what is stored even when the view
    // has not been refreshed.
    QStringList UserNames() const
    {
        QList<sLibraryKey> keys;
        Client()->GetLibraries(keys, eLibraryLocationUser, eLibraryTypeFX);
        QStringList names;
        for (const sLibraryKey& key : keys)
            names << key.mName;
        return names;
    }
    void StoreNew(const QString& name) { StoreNewFromKeyboard(mLibrary, name); }
    void DestroyObjects() override
    {
        mHolderWidget.reset();
        cMemoryPageTest::DestroyObjects();
    }

    // Both pointers are null until Make runs, and the form is handed to the page as a child.
    cFormBase* mPage = nullptr;
    cFXLibraryForm* mLibrary = nullptr;
};

TEST_F(FXLibraryFormTest, FactoryLibrariesAreGroupedByEffectClassAndSortedByName)
{
    Hold("plate", eLibraryLocationFactory, 2);
    Hold("Hall", eLibraryLocationFactory, 3);
    Hold("Leslie", eLibraryLocationFactory, 27);
    // This one shares program 27 with Leslie but is a user library, so it must stay out of factory
    // class 12.
    Hold("Mine", eLibraryLocationUser, 27);
    Hold("Stick", eLibraryLocationUSB, 2);
    Make();
    EXPECT_EQ(mLibrary->objectName(), "FXLibraryForm - FXForm");
    EXPECT_EQ(mLibrary->GetHelpTag(), "FXLibrary");
    // Class indexes run from 0 to 18, while the registered list names checked below count from 1
    // to 19.
    ASSERT_EQ(mLibrary->GetClassTypeList()->GetItems().size(), 19);
    EXPECT_EQ(Names(mLibrary->GetClassTypeList()).first(), "Reverbs");
    EXPECT_EQ(Names(mLibrary->GetClassTypeList()).at(12), "Rotary Speaker");
    EXPECT_EQ(Names(mLibrary->GetClassTypeList()).last(), "Empty Rack");
    EXPECT_EQ(Names(mLibrary->GetFactoryList(0)), QStringList({"Hall", "plate"}));
    EXPECT_EQ(Names(mLibrary->GetFactoryList(12)), QStringList({"Leslie"}));
    EXPECT_TRUE(Names(mLibrary->GetFactoryList(1)).isEmpty());
    // The USB libraries, then the user ones, sorted together.
    EXPECT_EQ(Names(mLibrary->GetUserUSBList()), QStringList({"Mine", "Stick"}));
    for (const char* name : {"FX Library List Box FactoryType FXForm", "FX Library List Box Factory Type 1 FXForm",
                             "FX Library List Box Factory Type 19 FXForm", "FX Library List Box UserAndUSB FXForm"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    // The unit set by Make is index 2, which the manager names count as 03.
    EXPECT_EQ(mLibrary->GetFXManagerName(), "FX Manager 03");
    EXPECT_EQ(mLibrary->GetLibraryButton()->geometry(), QRect(10, 30, 110, 30));
    EXPECT_EQ(mLibrary->GetStoreNewButton()->geometry(), QRect(10, 100, 110, 30));

    // Another class shows its own list; an empty class leaves nothing to recall.
    mLibrary->GetClassTypeList()->SetSelectedIndex(12);
    EXPECT_FALSE(mLibrary->GetFactoryList(0)->isVisibleTo(mLibrary->GetPopupPanel()));
    EXPECT_TRUE(mLibrary->GetFactoryList(12)->isVisibleTo(mLibrary->GetPopupPanel()));
    // Leslie can be recalled, but a factory library cannot be overwritten, so the two keys differ
    // for the same selection.
    EXPECT_TRUE(mLibrary->GetRecallButton()->isEnabled());
    EXPECT_FALSE(mLibrary->GetOverwriteButton()->isEnabled());
    mLibrary->GetClassTypeList()->SetSelectedIndex(1);
    EXPECT_FALSE(mLibrary->GetRecallButton()->isEnabled());
    EXPECT_FALSE(mLibrary->GetOverwriteButton()->isEnabled());
    // Storing under a new name needs no selected library, so this key stays on in an empty class.
    EXPECT_TRUE(mLibrary->GetStoreNewButton()->isEnabled());
}

// The factory library the program ships, through the surface's manager: every
// class the browser lists has its presets, each under its effect's class.
// A class's row shows its name in the middle, in the pen the list set.
TEST_F(FXLibraryFormTest, AClassRowWritesItsNameInTheMiddle)
{
    cFXClassTypeListWidgetPainter item(sFXClassType{"Rotary Speaker"});
    EXPECT_EQ(item.GetDescription(), "Rotary Speaker");
    QImage row(240, 40, QImage::Format_RGB32);
    row.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read from the image.
        QPainter painter(&row);
        // CustomPaint draws with the pen it is given. White on black lets the loop below find the
        // text by brightness.
        painter.setPen(Qt::white);
        QRect rect = row.rect();
        item.CustomPaint(painter, rect);
    }
    // The bounds start inside out, so a row with no bright pixel leaves right at -1, which the
    // ASSERT after the loop catches.
    int left = row.width(), right = -1, top = row.height(), bottom = -1;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            if (qGray(row.pixel(x, y)) > 64) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing drawn";
    // Text drawn from the left edge would fail here.
    EXPECT_GT(left, 20);
    // Compares the margins: if the text covered columns 70 to 169 of the 240, both would be 70,
    // since 240 - 1 - 169 is 70. The tolerances allow for letters whose ink is not even about the
    // centre, above all in height, where some reach below the line.
    EXPECT_NEAR(left, row.width() - 1 - right, 3);
    EXPECT_NEAR(top, row.height() - 1 - bottom, 4);
}

TEST_F(FXLibraryFormTest, TheShippedFactoryLibraryFillsEveryClass)
{
    // The program's own reader; the holder's client has found the stand-in
    // that plays the surface's manager, which sends it each library as the
    // manager answers a client's request.
    AllowError("Net object name is not unique, Library File Manager");
    // The user library's path lies in the test's temporary folder, so the reader works with the
    // shipped factory file and no real user file.
    cLibraryFileManager reader(mUSB.get(), cFileLocations::FactoryLibraryFilePath(), TempPath() + "/User/Library.dat");
    Make();
    // The libraries below are sent in the manager's place, so the client has to have found it
    // first.
    ASSERT_TRUE(Client()->IsManagerFound());
    cProbeNetObject* manager = mPeers->mEngineClientPeers.mLibraries;
    for (const auto& library : *reader.GetLibrariesList(eLibraryLocationFactory)) {
        cQZNetMessage message;
        // The library packs itself under the factory method, and the line below sends that method
        // and those bytes to the client's handle.
        ASSERT_TRUE(library->PutLibraryInMessage(message, cLibraryFileManager::M_FACTORY_LIBRARY));
        manager->Send(LOCAL_CONNECTION, Client()->GetHandle(), message.mMethod, cProbeNetObject::Bytes(message));
    }
    // Lets the messages arrive. The form's lists fill from them without a call to LibrariesChanged
    // here.
    Settle();
    // Keyed by class index, with the names in the order the list shows them.
    const QMap<int, QStringList> expected = {
        {0, {"Classic", "EMT", "Hall", "Room"}},
        {1, {"Delay"}},
        {2, {"Bucket Brigade"}},
        {3, {"Echo"}},
        {4, {"Doubler"}},
        {5, {"Chorus"}},
        {6, {"Flanger"}},
        {7, {"Phaser"}},
        {8, {"Symphonic"}},
        {9, {"Sub Harmonic Synth"}},
        {10, {"GatedRes", "GatedVerb"}},
        {11, {"PitchDoubler", "VocalShift"}},
        {12, {"Rotator"}},
        {13, {"Deesser"}},
        {14, {"Dynamic EQ 4"}},
        {15, {"MultiBCThree"}},
        {16, {"MultiBC Four"}},
        {17, {"Transient"}},
        // The empty rack, and the effects of classes the browser does not list.
        {18, {"Empty Rack", "SpkrMatrix", "StereoDelay", "Tape Delay", "TwoTapDelay", "TwoTapDelaySubTs"}},
    };
    // Names are joined into one string, so a mismatch prints the whole list for that class. A
    // class absent from the map would be expected to be empty.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(Names(mLibrary->GetFactoryList(i)).join(','), expected.value(i).join(',')) << "class " << i;
    // A class with presets has the first selected and can be recalled.
    mLibrary->GetClassTypeList()->SetSelectedIndex(0);
    // The first name in sorted order is selected without a click.
    EXPECT_EQ(Selected(mLibrary->GetFactoryList(0)), "Classic");
    EXPECT_TRUE(mLibrary->GetRecallButton()->isEnabled());
    EXPECT_FALSE(mLibrary->GetOverwriteButton()->isEnabled());
}

TEST_F(FXLibraryFormTest, WithoutAUnitNothingActs)
{
    Hold("Mine", eLibraryLocationUser);
    Make(false);
    EXPECT_TRUE(mLibrary->GetFXManagerName().isEmpty());
    for (cSwitchWidget* key : {mLibrary->GetStoreNewButton(), mLibrary->GetRecallButton(),
                               mLibrary->GetOverwriteButton()})
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    // The methods are called directly, since disabled keys would not reach them. The user view is
    // opened first so that a library is on hand and the missing unit is what stops the calls.
    mLibrary->UserUSBButtonClicked();
    mLibrary->PerformAdd("New");
    mLibrary->PerformRecall();
    mLibrary->PerformOverwrite();
    EXPECT_EQ(UserNames(), QStringList({"Mine"}));
    // Neither recall nor overwrite queued a command, and the add left the stored libraries as they
    // were.
    EXPECT_EQ(Client()->GetQueuedCommandCount(), 0);
    EXPECT_FALSE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
}

TEST_F(FXLibraryFormTest, ThePopupIsNotchedAroundThePanelAndNarrowerInTheUserView)
{
    Hold("Mine", eLibraryLocationUser);
    Make();
    // One spy counts changes of the popup's area, the other its opening and closing. Opening
    // raises both, and a change of view raises just the first.
    QSignalSpy resized(mLibrary, &cFXLibraryForm::LibraryPopupAreaResized);
    QSignalSpy closed(mLibrary, &cFXLibraryForm::PopupClosedHasChanged);
    Press(mLibrary->GetLibraryButton());
    ASSERT_TRUE(mLibrary->IsPopupOpen());
    EXPECT_EQ(mLibrary->GetLibraryButton()->GetCurrentState(), 1);
    const sLayeredWidgetDetail* detail = PopupDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->mRect, QRect(10, 150, 546, 440));
    EXPECT_EQ(int(detail->mLayer), 3);
    EXPECT_FALSE(detail->mBlocking);
    EXPECT_EQ(resized.count(), 1);
    ASSERT_EQ(closed.count(), 1);
    // The argument says whether the popup is closed, so opening reports false.
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    // Opening again does nothing.
    mLibrary->SetPopupState(true);
    EXPECT_EQ(closed.count(), 1);

    Press(mLibrary->GetUserUSBButton());
    EXPECT_FALSE(mLibrary->IsShowingFactory());
    // The user view has one list instead of the class list beside a factory list, so the popup
    // loses 204 pixels of width (546 - 342) and keeps its place and height.
    EXPECT_EQ(mLibrary->GetPopupRect(), QRect(10, 150, 342, 440));
    EXPECT_EQ(resized.count(), 2);
    EXPECT_TRUE(mLibrary->GetUserUSBList()->isVisibleTo(mLibrary->GetPopupPanel()));
    EXPECT_FALSE(mLibrary->GetClassTypeList()->isVisibleTo(mLibrary->GetPopupPanel()));
    // A user library can be overwritten, unlike the factory ones.
    EXPECT_TRUE(mLibrary->GetOverwriteButton()->isEnabled());
    mLibrary->SetPopupState(false);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    EXPECT_EQ(PopupDetail(), nullptr);
    ASSERT_EQ(closed.count(), 2);
    EXPECT_TRUE(closed.at(1).at(0).toBool());
    // The outline: the panel (130 x 162) sits in the notch with a 2-pixel gap.
    mLibrary->SetPopupState(true);
    // Points are relative to the popup, which starts at (10, 150). The form's top at 428 is 278
    // below that, less the gap gives 276, and its width of 130 plus the gap gives 132. Both end at
    // 590 on the page, hence the height of 440. The width is still 342 because closing keeps the
    // user view.
    const QPolygon expected({QPoint(0, 0), QPoint(342, 0), QPoint(342, 440), QPoint(132, 440), QPoint(132, 276),
                             QPoint(0, 276), QPoint(0, 0)});
    EXPECT_EQ(mLibrary->GetPopupPanel()->GetPolygon(), expected);
    // A change of the logged-in user closes it.
    mLibrary->UserChanged();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
}

TEST_F(FXLibraryFormTest, RecallSendsTheSelectedLibraryToTheUnitsManagerAndCloses)
{
    Hold("Hall", eLibraryLocationFactory, 3);
    Hold("Mine", eLibraryLocationUser, 27);
    Make();
    AllowError("Can't find");
    mLibrary->SetPopupState(true);
    Press(mLibrary->GetRecallButton());
    // The recall is under way but not finished: one command is queued and the client is still in
    // its finding state, yet the popup closes at once.
    EXPECT_EQ(Client()->GetQueuedCommandCount(), 1);
    EXPECT_EQ(Client()->GetState(), cLibraryManagerClient::eRecallFinding);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    EXPECT_FALSE(mLibrary->GetRecallErrorPopup()->IsDisplaying());
}

// The factory view recalls from the chosen class's list, whatever the user and
// USB view holds: here it holds nothing.
TEST_F(FXLibraryFormTest, RecallInTheFactoryViewTakesTheSelectedClasssLibrary)
{
    Hold("Hall", eLibraryLocationFactory, 3);
    Hold("Leslie", eLibraryLocationFactory, 27);
    Make();
    AllowError("Can't find");
    // With the user list empty, a recall that looked there would find nothing and show the error
    // popup.
    ASSERT_TRUE(Names(mLibrary->GetUserUSBList()).isEmpty());
    mLibrary->SetPopupState(true);
    // Leslie is the first entry of its class and so becomes the selection. Hall, in class 0, must
    // not be the one taken.
    mLibrary->GetClassTypeList()->SetSelectedIndex(12);
    ASSERT_EQ(Selected(mLibrary->GetFactoryList(12)), "Leslie");
    Press(mLibrary->GetRecallButton());
    EXPECT_FALSE(mLibrary->GetRecallErrorPopup()->IsDisplaying());
    EXPECT_EQ(Client()->GetQueuedCommandCount(), 1);
    EXPECT_FALSE(mLibrary->IsPopupOpen());
}

TEST_F(FXLibraryFormTest, StoreNewCreatesAUserLibraryOrAsksBeforeOverwritingAnExactName)
{
    Hold("Vocal", eLibraryLocationUser);
    Hold("Stick", eLibraryLocationUSB);
    Make();
    AllowError("Can't find");
    // The same unit that Make gave the form, so its program name shows what a store did to it.
    cFXUnit* unit = mHolder->GetFXRack()->GetFXUnit(2);
    mLibrary->SetPopupState(true);

    StoreNew("");
    EXPECT_TRUE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
    EXPECT_EQ(mLibrary->GetEmptyNamePopup()->GetTitleLabel()->GetText(), "Empty Name");
    mLibrary->GetEmptyNamePopup()->Close();
    // A refused name leaves the factory view in place, whereas a successful store below switches
    // to the user view.
    EXPECT_TRUE(mLibrary->IsShowingFactory());
    // Spaces alone are no name; spaces at either end are not kept.
    StoreNew("   ");
    EXPECT_TRUE(mLibrary->GetEmptyNamePopup()->IsDisplaying());
    mLibrary->GetEmptyNamePopup()->Close();
    EXPECT_TRUE(mLibrary->IsShowingFactory());

    // Another case or a USB library's name makes a new user library.
    for (const char* name : {"vocal", "Stick"}) {
        SCOPED_TRACE(name);
        // The padding turns "vocal" into " vocal  ", and the library must still be found under the
        // bare name.
        StoreNew(QString(" %1  ").arg(name));
        EXPECT_TRUE(UserNames().contains(name));
        EXPECT_FALSE(mLibrary->IsShowingFactory());
        EXPECT_EQ(Selected(mLibrary->GetUserUSBList()), name);
        // Storing also renames the unit's program to the new library.
        EXPECT_EQ(unit->GetProgramName(), name);
    }
    // The confirmation popup is made when first needed, so a null pointer proves that no store so
    // far has asked.
    EXPECT_EQ(mLibrary->GetConfirmOverwritePopup(), nullptr);
    // Vocal, vocal and the new user copy of Stick; the USB one is not counted.
    EXPECT_EQ(UserNames().size(), 3);

    // The exact name asks first; No keeps the library and the new selection.
    mLibrary->GetUserUSBList()->SetSelectedIndex(0);
    // Row 0 is a Stick, since S sorts before V, so the selection has to move to Vocal, and it does
    // so before the question is answered.
    StoreNew("Vocal");
    ASSERT_NE(mLibrary->GetConfirmOverwritePopup(), nullptr);
    EXPECT_TRUE(mLibrary->GetConfirmOverwritePopup()->IsDisplaying());
    EXPECT_EQ(mLibrary->GetConfirmOverwritePopup()->GetTitleLabel()->GetText(), "Overwrite Library?");
    EXPECT_EQ(mLibrary->GetConfirmOverwritePopup()->GetMessageLines().at(0)->GetText(), "Vocal will lose old settings.");
    EXPECT_EQ(Selected(mLibrary->GetUserUSBList()), "Vocal");
    // Earlier stores may have left commands waiting, so the checks compare with this count and not
    // with zero.
    const int queued = Client()->GetQueuedCommandCount();
    mLibrary->GetConfirmOverwritePopup()->ReportNegativeAction();
    EXPECT_EQ(Client()->GetQueuedCommandCount(), queued);
    EXPECT_EQ(UserNames().size(), 3);
    EXPECT_EQ(Selected(mLibrary->GetUserUSBList()), "Vocal");
    // Yes stores the unit into it again under that name.
    StoreNew("Vocal");
    mLibrary->GetConfirmOverwritePopup()->ReportPositiveAction();
    // Overwriting sends one command and adds no library, so the count of names below stays at
    // three.
    EXPECT_EQ(Client()->GetQueuedCommandCount(), queued + 1);
    EXPECT_EQ(unit->GetProgramName(), "Vocal");
    EXPECT_EQ(UserNames().size(), 3);
}

TEST_F(FXLibraryFormTest, AFullMemoryRefusesAndErrorsNameTheType)
{
    // Numbers are padded to three digits, so 7 gives "L007". The names differ, and the client
    // takes them up to its limit.
    for (int i = 0; i < cLibraryManagerClient::kMaxUserLibraries; ++i)
        Hold(QString("L%1").arg(i, 3, 10, QChar('0')).toLatin1().constData(), eLibraryLocationUser);
    Make();
    StoreNew("One more");
    EXPECT_TRUE(mLibrary->GetMemoryErrorPopup()->IsDisplaying());
    EXPECT_EQ(mLibrary->GetMemoryErrorPopup()->GetMessageLines().at(0)->GetText(), "Out of library memory");
    // The refused store neither added a library nor pushed an older one out.
    EXPECT_EQ(UserNames().size(), cLibraryManagerClient::kMaxUserLibraries);
    // These popups carry their titles before any error has occurred, so they can be checked
    // without causing one.
    EXPECT_EQ(mLibrary->GetRecallErrorPopup()->GetTitleLabel()->GetText(), "Recall FX Error");
    EXPECT_EQ(mLibrary->GetOverwriteErrorPopup()->GetTitleLabel()->GetText(), "Overwrite FX Error");
}

TEST_F(FXLibraryFormTest, AfterALibraryChangeTheSelectionFollowsItsNameOrFallsBackToTheFirst)
{
    Hold("Alpha", eLibraryLocationUser);
    Hold("Beta", eLibraryLocationUser);
    Hold("Beta", eLibraryLocationUSB);
    Make();
    mLibrary->UserUSBButtonClicked();
    // Two libraries are called Beta, so the name alone would not settle which row is meant.
    mLibrary->SelectLibraryByNameAndLocation("Beta", eLibraryLocationUser);
    const int before = mLibrary->GetUserUSBList()->GetSelectedIndex();
    // Sorts ahead of the rest and pushes them down one row. A selection kept by index would now
    // point at the wrong library.
    Hold("Aardvark", eLibraryLocationUser);
    mLibrary->LibrariesChanged();
    EXPECT_EQ(Names(mLibrary->GetUserUSBList()).first(), "Aardvark");
    EXPECT_EQ(mLibrary->GetUserUSBList()->GetSelectedIndex(), before + 1);
    // Confirms that the selection is still the user's Beta and did not slip to the USB one of the
    // same name.
    EXPECT_EQ(mLibrary->GetUserUSBKeys().at(mLibrary->GetUserUSBList()->GetSelectedIndex()).mLocation,
              eLibraryLocationUser);
    // The USB Beta is still there, but the selection matches name and location together, so it
    // goes to the first row and not to the namesake.
    Client()->DeleteLibrary(sLibraryKey("Beta", eLibraryLocationUser, eLibraryTypeFX));
    mLibrary->LibrariesChanged();
    EXPECT_EQ(mLibrary->GetUserUSBList()->GetSelectedIndex(), 0);
}

TEST_F(FXLibraryFormTest, TheSurfaceKeyActsOnlyWhileTheFormIsShown)
{
    Make();
    cLibraryFormIntermediate* intermediate = mHolder->GetLibraryFormIntermediate();
    ASSERT_NE(intermediate, nullptr);
    QSignalSpy disabled(mLibrary, &cFXLibraryForm::LibrarySwitchDisabled);
    // Hiding the form makes it ignore the surface key, and showing it again undoes that. Both
    // changes are announced, first with true and then with false.
    mLibrary->AboutToHideForm();
    EXPECT_TRUE(mLibrary->IsLibrarySwitchDisabled());
    // Raises the intermediate's signal directly, as if the surface key had been pressed, and then
    // runs the event loop in case delivery is queued.
    emit intermediate->LibrarySwitchStatusChanged(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
    mLibrary->AboutToShowForm();
    EXPECT_FALSE(mLibrary->IsLibrarySwitchDisabled());
    ASSERT_EQ(disabled.count(), 2);
    EXPECT_TRUE(disabled.at(0).at(0).toBool());
    EXPECT_FALSE(disabled.at(1).at(0).toBool());
    // The same signal that was ignored while the form was hidden now opens the popup, and false
    // closes it.
    emit intermediate->LibrarySwitchStatusChanged(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mLibrary->IsPopupOpen());
    EXPECT_FALSE(intermediate->IsDisabled());
    emit intermediate->LibrarySwitchStatusChanged(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mLibrary->IsPopupOpen());
}

} // namespace
