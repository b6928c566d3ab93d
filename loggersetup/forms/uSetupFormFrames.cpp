// The frames each set-up form holds, put into the slots of its pages.
#include "uSetupWindow.h"

void AddSetupFrames(TZAVOSetupBase_Form& form)
{
    (void)form;
}
