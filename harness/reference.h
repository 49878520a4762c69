#pragma once
// Whole screens compared with reference pictures, exactly, on palette
// indices. A mismatch writes NAME-ACTUAL.png beside the reference; a
// missing reference is written and the comparison fails, so that every new
// picture is looked at before it is trusted.
#include <gtest/gtest.h>

#include <string>

#include "platform/pictures/png.h"

::testing::AssertionResult matches_reference(const platform::IndexedPicture& actual, const std::string& name);
