#pragma once
// The project's maker of switch image sets and the authority on how many
// states each switch style has. The switch image cache calls it on a miss.
// Stateless; GUI thread only.
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    cProjectSwitchImageFactory() = default;
    ~cProjectSwitchImageFactory() override = default;

    // 3 for the EQ type selectors, 1 for the skip keys, 2 for every other
    // known style; an unknown style is logged and has 1. Never 0.
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    // A new set with the style's number of states; its faces are painted
    // into it by the style recipes. The caller owns it.
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;
};
