// Not compiled: a server link header that reaches into a panel, which the layering check must reject.
#pragma once

#include "game/ui/common/GameAlert.h"
