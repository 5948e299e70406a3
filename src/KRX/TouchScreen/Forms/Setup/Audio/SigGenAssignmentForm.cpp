/*
 * Sets up the shared mix assignment page for SigGen, with parameters from 4192 and a question
 * before Mains is activated.
 */
#include "KRX/TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"

cSigGenAssignmentForm::cSigGenAssignmentForm(QWidget* parent)
    : cMixAssignmentFormBase(parent, true, "SigGen Assign Switch", kFirstParameter,
                             tr("Activate Mains?"), tr("This will route SigGen to the Mains channel.\nContinue?"))
{
    setObjectName(QStringLiteral("cSigGenAssignmentForm"));
    SetHelpTag("SigGen");
}
