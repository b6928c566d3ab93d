#include "uSectorTable.h"

TSectorTable SectorTable;
