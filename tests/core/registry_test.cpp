#include <gtest/gtest.h>
#include "fake/fake_platform.h"
TEST(Registry, Placeholder) { SUCCEED(); }
