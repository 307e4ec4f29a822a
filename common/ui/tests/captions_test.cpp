/*
 * Applies one caption table to six kinds of widget, in English and then in Afrikaans, and reads
 * back the text, title or tooltip. The second pass runs on the same widgets, so it shows that
 * captions are replaced and not just filled in once.
 */
#include "common/ui/captions.h"

#include "common/testing/widgetapp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::ui;

TEST(Captions, EachKindOfControlTakesItsTextAndOnlyGivenTipsChange)
{
    test::app();
    QWidget form;
    auto *button = new QPushButton(&form);
    auto *check = new QCheckBox(&form);
    auto *label = new QLabel(&form);
    auto *frame = new QGroupBox(&form);
    auto *shown = new QLineEdit(&form); // a read-only box that shows a caption
    // The Window flag makes this child a window of its own, so its caption is expected in the
    // window title.
    auto *window = new QWidget(&form, Qt::Window);
    label->setToolTip(u"set elsewhere"_qs);
    const auto apply = [&](Language l) {
        setCaptions(l,
                    {
                        {button, u"&Stoor", u"&Save", u"Stoor die atleet", u"Save the athlete"},
                        {check, u"Logo", nullptr, u"Eie logo"},
                        {label, u"Lopie", u"Heat"},
                        {frame, u" Uitleg ", u" Layout "},
                        {shown, u"Geen lêer", u"No file"},
                        {window, u"Etikette", u"Stickers"},
                    });
    };
    apply(Language::English);
    EXPECT_EQ(button->text(), u"&Save"_qs);
    EXPECT_EQ(button->toolTip(), u"Save the athlete"_qs);
    // The English text is null and the English tip is left out, so the Afrikaans ones stand in.
    EXPECT_EQ(check->text(), u"Logo"_qs);
    EXPECT_EQ(check->toolTip(), u"Eie logo"_qs);
    EXPECT_EQ(label->text(), u"Heat"_qs);
    // The label's entry gives no tip, so the one set beforehand has to survive.
    EXPECT_EQ(label->toolTip(), u"set elsewhere"_qs);
    EXPECT_EQ(frame->title(), u" Layout "_qs);
    EXPECT_EQ(shown->text(), u"No file"_qs);
    EXPECT_EQ(window->windowTitle(), u"Stickers"_qs);
    apply(Language::Afrikaans);
    EXPECT_EQ(button->text(), u"&Stoor"_qs);
    EXPECT_EQ(button->toolTip(), u"Stoor die atleet"_qs);
    EXPECT_EQ(label->text(), u"Lopie"_qs);
    EXPECT_EQ(frame->title(), u" Uitleg "_qs);
    EXPECT_EQ(shown->text(), u"Geen lêer"_qs);
}
