/*
 * Starts program ZAV4 through runProgram, whose callback creates the MeetingForm from the given
 * start data.
 */
#include "meeting/ui/meetingform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV4"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::meeting::MeetingForm(start, nullptr, dovrin::ui::Opening::AfterFirstPaint);
    });
}
