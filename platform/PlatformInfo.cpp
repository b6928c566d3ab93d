#include "PlatformInfo.h"
