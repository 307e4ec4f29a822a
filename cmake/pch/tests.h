// What the test files of forms include on top of the form headers.
#pragma once
#include "tests_core.h"
#include "widgets.h"
