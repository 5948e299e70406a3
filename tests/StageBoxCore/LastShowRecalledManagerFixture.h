#pragma once
// "Last Show Recalled Manager" made and made again on the test's data folder,
// with the note file, the messages' texts and the answer a new link gets.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/StageBox/Core/LastShowRecalledManager.h"

#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QFile>

#include <memory>
#include <vector>

class cLastShowRecalledManagerFixture : public cQZNetTest
{
protected:
    void DestroyObjects() override
    {
        mShows.reset();
        mManager.reset();
    }
    void Make()
    {
        mManager.reset();
        mManager = std::make_unique<cLastShowRecalledManager>();
    }
    static QByteArray FileContents()
    {
        QFile file(cFileLocations::StageBoxLastRecalledShowFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static std::vector<UBYTE> Text(const char* text, bool withFlag)
    {
        std::vector<UBYTE> bytes;
        if (withFlag)
            bytes.push_back(0);
        for (const char* c = text; *c; ++c)
            bytes.push_back(static_cast<UBYTE>(*c));
        bytes.push_back(0);
        return bytes;
    }
    // The answer a new link to 0x1001 gets.
    std::vector<UBYTE> LinkAnswer()
    {
        mShows.reset();
        mShows = std::make_unique<cProbeNetObject>("Show File Manager", 6);
        CreateAssignmentsUtility("Last Show Recalled Manager", 0x1001, "Show File Manager", 0x1005, false, 0, 1);
        LinkAll();
        const auto answers = mShows->DataReceivedWithMethod(0x1005);
        return answers.empty() ? std::vector<UBYTE>() : answers.back();
    }

    std::unique_ptr<cLastShowRecalledManager> mManager;
    std::unique_ptr<cProbeNetObject> mShows;
};
