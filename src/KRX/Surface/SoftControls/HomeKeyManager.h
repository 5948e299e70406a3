#pragma once
// "Home Key Manager": the surface's Home key takes the page and view selectors
// back to where they start. A press sends one 0 on the home command, which
// resets the encoder function, east page and view switch managers to their
// first choice and switches both help keys off; a release does nothing.
//
// Parameters: 0x1000 the Home switch (in), 0x1001 the home command (out).
#include "QZNet/Core/NetObject.h"

class cHomeKeyManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr UWORD kHomeSwitch = 0x1000;
    static constexpr UWORD kHomeCommand = 0x1001;

    // The objects the home command goes to, each on its 0x1000.
    static constexpr int kNumberOfDestinations = 6;
    static const char* const kDestinations[kNumberOfDestinations];

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Sends the home command as a press of the key would.
    void HomeKeyPressed();

private:
    void CreateAssignments();
};
