#include <gtest/gtest.h>
#include "platform/core/Engine.h"
