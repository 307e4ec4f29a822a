// A read or write failure that no step caught reaches the official as a message in the form's
// language; the program goes on and answers the next key.

#include "common/db/error.h"
#include "common/testing/messageanswers.h"
#include "common/ui/bilingualform.h"
#include "common/ui/moduleapp.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

ui::ModuleApplication &app()
{
    static int argc = 1;
    static char name[] = "lastguard_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: input devices made by QTest must not outlive the platform at exit.
    static auto *a = new ui::ModuleApplication(argc, argv, Language::Afrikaans);
    return *a;
}

/// A form whose button reads a damaged table, and counts the presses that got through.
class ReadingForm : public ui::BilingualForm {
public:
    explicit ReadingForm(Language l) : ui::BilingualForm(l)
    {
        auto *box = new QVBoxLayout(this);
        read = new QPushButton(u"Lees"_qs, this);
        box->addWidget(read);
        connect(read, &QPushButton::clicked, this, [this] {
            ++presses;
            throw db::Error(db::ErrorKind::NotMeetingData, u"/data/Kvd00.mdb"_qs, u"AtlD37"_qs,
                            u"SELECT * FROM AtlD37: database disk image is malformed"_qs);
        });
    }
    QPushButton *read;
    int presses = 0;

protected:
    void retranslate() override { }
};

} // namespace

TEST(LastGuard, AFailureInASlotOrATimerIsToldInTheFormsLanguageAndTheProgramGoesOn)
{
    app();
    ReadingForm form(Language::English);
    form.show();
    form.read->setFocus();
    test::MessageAnswers answers;

    QTest::keyClick(form.read, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() == 1; }, 5000));
    EXPECT_EQ(
        answers.texts[0],
        u"The file is not readable meeting data.\n\nFile: /data/Kvd00.mdb\nTable: AtlD37\n\nNothing was changed."_qs);
    EXPECT_EQ(answers.details[0], u"SELECT * FROM AtlD37: database disk image is malformed"_qs);

    // The form still answers keys, and a timer's failure is told the same way, in the language now on show.
    form.setLanguage(Language::Afrikaans);
    QTest::keyClick(form.read, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() == 2; }, 5000));
    EXPECT_EQ(form.presses, 2);
    QTimer::singleShot(0, &form, [] {
        throw db::Error(db::ErrorKind::DiskFull, u"/data/Kvd00.mdb"_qs, u"AtlD40"_qs, u"disk I/O error"_qs)
            .markNothingSaved();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.texts.size() == 3; }, 5000));
    EXPECT_EQ(answers.texts[2], u"Die skyf is vol.\n\nLêer: /data/Kvd00.mdb\nTabel: AtlD40\n\nNiks is gestoor nie."_qs);
}
