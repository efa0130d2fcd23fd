// The screens' Context lives in app/context.h, below the shell; this name still reaches it for
// code written before it moved.
#pragma once

#include "app/context.h"
