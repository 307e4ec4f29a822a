#pragma once

#include "meeting/tests/fixture.h"

#include "meeting/ui/meetingform.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"

#include <QSize>

#include <memory>

namespace dovrin::meeting::testing {

/// The meeting form opened on the fixture's folder, its controls found by name.
class FormFixture : public CaptureTest {
protected:
    std::unique_ptr<MeetingForm> form(Language l, QSize size = {1300, 800})
    {
        test::app();
        auto f = std::make_unique<MeetingForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        f->resize(size);
        return f;
    }
    template <class T> T *find(QWidget *f, const char *name) { return test::child<T>(f, QString::fromLatin1(name)); }
};

} // namespace dovrin::meeting::testing
