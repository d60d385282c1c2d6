// Not compiled: a store header that reaches the server link by a relative path, which the layering
// check must reject although the include would resolve.
#pragma once

#include "../net/LinkSever.h"
