#include "KRX/TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"

#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/ChannelPageBase.h"
#include "KRX/TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"
#include <QCoreApplication>

cInsertOverviewFormDriver::cInsertOverviewFormDriver(const char *name,
                                                     cInsertOverviewForm *block)
    : cNetObject(name, 0, false, false), mBlock(block) {}

cInsertOverviewFormDriver::~cInsertOverviewFormDriver() { Unregister(); }

void cInsertOverviewFormDriver::EntrypointMessage(cQZNetMessage &message) {
  switch (message.mMethod) {
  case kAssigned:
    if (message.RequireLength(1, GetObjectName()))
      emit mBlock->SignalInsertAssigned(message.GetDataBufferUBYTE(0) != 0);
    break;
  case kBypassed:
    if (message.RequireLength(1, GetObjectName()))
      emit mBlock->SignalInsertBypassed(message.GetDataBufferUBYTE(0) != 0);
    break;
  default:
    cNetObject::EntrypointMessage(message);
  }
}

cInsertOverviewForm::cInsertOverviewForm(bool shortVariant, QWidget *parent)
    : QWidget(parent), mShort(shortVariant) {
  setObjectName("cInsertOverviewForm");
  resize(120, shortVariant ? 131 : 267);
  // The driver emits on the dispatch thread; the labels change on ours.
  connect(this, &cInsertOverviewForm::SignalInsertAssigned, this,
          &cInsertOverviewForm::InsertSignaledAssigned, Qt::QueuedConnection);
  connect(this, &cInsertOverviewForm::SignalInsertBypassed, this,
          &cInsertOverviewForm::InsertSignaledBypassed, Qt::QueuedConnection);
}

cInsertOverviewForm::~cInsertOverviewForm() {
  cSyscallPollLocker lock;
  delete mDriver;
  mDriver = nullptr;
}

UWORD cInsertOverviewForm::AssignedParameter(cChannel::eInsertPoint point) {
  return point == cChannel::eInsertB ? 4132 : 4129;
}

UWORD cInsertOverviewForm::BypassedParameter(cChannel::eInsertPoint point) {
  return point == cChannel::eInsertB ? 4133 : 4130;
}

void cInsertOverviewForm::Init(QString namePrefix, cChannel::eInsertPoint point,
                               QString title) {
  mPoint = point;
  cStyledPanel *panel = OverviewBlock::MakePanel(this, title);
  const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
  mBypassedLabel = new cTextDisplay(panel);
  OverviewBlock::Place(mBypassedLabel, "mInsertBypassedLabel", 14,
                       mShort ? 37 : 71, 92, 25);
  mBypassedLabel->SetFontStyle(
      fonts->mProjectFontManager->mStyleArial12_E1C800);
  mAssignedLabel = new cTextDisplay(panel);
  OverviewBlock::Place(mAssignedLabel, "mInsertAssignedLabel", 14,
                       mShort ? 68 : 136, 92, 25);
  mAssignedLabel->SetFontStyle(fonts->mLabelStyle);
  mBypassedLabel->setVisible(false);
  {
    cSyscallPollLocker lock;
    const QByteArray name = namePrefix.toLocal8Bit() + " Insert Overview Form";
    mDriver = new cInsertOverviewFormDriver(name.constData(), this);
  }
  CreateStaticAssignments();
}

void cInsertOverviewForm::CreateStaticAssignments() {
  const QByteArray selector = cChannelPageBase::ChannelSelectorName();
  CreateAssignmentsUtility(selector.constData(), AssignedParameter(mPoint),
                           mDriver->GetObjectName(),
                           cInsertOverviewFormDriver::kAssigned, false, 0, 1);
  CreateAssignmentsUtility(selector.constData(), BypassedParameter(mPoint),
                           mDriver->GetObjectName(),
                           cInsertOverviewFormDriver::kBypassed, false, 0, 1);
}

void cInsertOverviewForm::InsertSignaledAssigned(bool Assigned) {
  const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
  mAssignedLabel->SetFontStyle(Assigned ? fonts->mListStyle
                                        : fonts->mLabelStyle);
  mAssignedLabel->SetText(
      Assigned
          ? QCoreApplication::translate("Audio source/destination", "Assigned")
          : QCoreApplication::translate("Audio source/destination",
                                        "Unassigned"));
  // A bypass of an insert that is not there means nothing.
  mBypassedLabel->setVisible(Assigned);
}

void cInsertOverviewForm::InsertSignaledBypassed(bool Bypassed) {
  mBypassedLabel->SetText(
      Bypassed ? QCoreApplication::translate("Processing control", "Bypassed")
               : QString());
}
