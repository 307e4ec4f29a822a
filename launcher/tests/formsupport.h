/*
 * Gives launcher form tests the shared application object and message answers.
 */
#pragma once

#include "common/testing/messageanswers.h"

#include <QApplication>

namespace dovrin::launcher::test {

QApplication &app();

using MessageAnswers = dovrin::test::MessageAnswers;

} // namespace dovrin::launcher::test
