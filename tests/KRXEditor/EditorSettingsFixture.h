#pragma once
// Tests of what the editor keeps in its own settings: the settings are the
// editor's (its organisation and application name) for the test, the
// discovery objects a setup loads go with it.
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXEditor/EditorMain.h"

#include "support/QZTestFixture.h"

#include <QCoreApplication>

class cEditorSettingsTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mOldOrganisation = QCoreApplication::organizationName();
        mOldApplication = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(EditorMain::kOrganisationName);
        QCoreApplication::setApplicationName(EditorMain::ApplicationName());
    }
    void TearDown() override
    {
        cQZNetTest::TearDown();
        QCoreApplication::setOrganizationName(mOldOrganisation);
        QCoreApplication::setApplicationName(mOldApplication);
    }
    void DestroyObjects() override
    {
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
    }

private:
    QString mOldOrganisation, mOldApplication;
};
