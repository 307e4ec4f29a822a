/*
 * Forwards the launcher tests' request for the application object to the shared test helper.
 */
#include "launcher/tests/formsupport.h"

#include "common/testing/widgetapp.h"

namespace dovrin::launcher::test {

QApplication &app() { return dovrin::test::app(); }

} // namespace dovrin::launcher::test
