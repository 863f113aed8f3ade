// The shell is above the kit: its headers are out of the kit's reach.
#include "ui_kit/theme.h"

#include "app/frame/main_frame.h"
