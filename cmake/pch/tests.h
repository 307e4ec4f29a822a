// What the test files include on top of the form headers. QtTest stays out: its headers read
// macros that name each test folder, which would make the header unusable in every other folder.
#pragma once
#include "widgets.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
