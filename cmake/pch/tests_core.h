// What the test files of domain code include on top of the core headers. QtTest stays out: its
// headers read macros that name each test folder, which would make the header unusable in every
// other folder.
#pragma once
#include "core.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
