#pragma once

#include "fixture.h"
#include "testing/namedchild.h"
#include "testing/widgetapp.h"
#include "ui/grid.h"
#include "utilities/ui/utilitiesform.h"

#include <QPushButton>

#include <memory>

namespace dovrin::utilities::testing {

/// The utilities form on the fixture's program folder.
class UtilitiesFormTest : public UtilitiesTest {
protected:
    UtilitiesFormTest() { test::app(); }
    std::unique_ptr<UtilitiesForm> open(Language l = Language::Afrikaans)
    {
        auto form = std::make_unique<UtilitiesForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        EXPECT_TRUE(form->activate());
        return form;
    }
    static ui::Grid *grid(QWidget *form, const char *name) { return test::child<ui::Grid>(form, QLatin1String(name)); }
    static QPushButton *button(QWidget *form, const char *name) { return test::child<QPushButton>(form, QLatin1String(name)); }
};

} // namespace dovrin::utilities::testing
