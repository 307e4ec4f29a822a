#include "standardprogramme.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "docs/logo.h"
#include "docs/printcontrol.h"
#include "docs/table.h"
#include "docs/units.h"
#include "meet/meetsettings.h"

namespace dovrin::programme {

QString programmeCaption(const QString &genderText, const QString &age, Language l)
{
    const bool male = genderText == tr(l, u"Manlik", u"Male");
    const QString a = age.trimmed();
    const double years = leadingNumber(a);
    if (years == 25)
        return male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women");
    if (years < 19)
        return (male ? tr(l, u"Seuns - ", u"Boys - ") : tr(l, u"Dogters - ", u"Girls - ")) + a;
    return (male ? tr(l, u"Mans - ", u"Men - ") : tr(l, u"Vroue - ", u"Women - ")) + a;
}

namespace {

class StandardProgramme {
public:
    StandardProgramme(docs::PrintControl &vsp, const meet::MeetSettings &meet, const StandardProgrammeOptions &o, Language l)
        : vsp(vsp), meet(meet), o(o), l(l)
    {
    }

    docs::ExportResult run(const ProgrammeRows &all, const QString &path)
    {
        ProgrammeRows rows;
        for (const ProgrammeGridRow &r : all)
            if (!o.onlyDay || int(leadingNumber(r.value(ColDay))) == *o.onlyDay)
                rows.push_back(r);
        day = o.onlyDay ? *o.onlyDay : (rows.empty() ? 1 : int(leadingNumber(rows.front().value(ColDay))));

        vsp.setExportFile(path);
        vsp.setOrientation(docs::Orientation::Portrait);
        vsp.setLeftMargin(800);
        vsp.setFontSize(o.fontSize);
        vsp.startDocument();
        heading(Page::First);
        resetBody();
        int lines = 0;
        for (const ProgrammeGridRow &r : rows) {
            const int rowDay = int(leadingNumber(r.value(ColDay)));
            if (hasRow && rowDay != day) {
                vsp.addTable(body);
                vsp.newPage();
                day = rowDay;
                heading(Page::NewDay);
                lines = 0;
                resetBody();
            }
            hasRow = true;
            body.addRow({r.value(ColNo).trimmed() + r.value(ColSub).trimmed(), r.value(ColTime),
                         programmeCaption(r.value(ColGender), r.value(ColAge), l), r.value(ColItem),
                         r.value(ColWhere), r.value(ColLevel)});
            if (++lines > kBudget) {
                vsp.addTable(body);
                vsp.newPage();
                lines = 0;
                resetBody();
                heading(Page::Full);
            }
        }
        vsp.addTable(body);
        const docs::ExportResult result = vsp.endDocument();
        vsp.setExportFile({});
        return result;
    }

private:
    enum class Page { First, NewDay, Full };
    static constexpr int kBudget = 40;

    void resetBody()
    {
        body = docs::Table(docs::Table::parseFormat(u"<1.4cm|<1.6cm|<3.0cm|<4.5cm|<1.6cm|<3.1cm"_qs));
        body.addRow(tr(l, u"It No|Tyd|Geslag|Item|Plek|vlak", u"It No|Time|Gender|Event|Place|Level").split(u'|'));
        body.setHeaderRows(1);
        hasRow = false;
    }

    void dayLine()
    {
        const QString *dates[] = {&meet.Datum, &meet.Datum2, &meet.Datum3};
        if (day < 1 || day > 3)
            return;
        vsp.text(tr(l, u"Dag: ", u"Day: ") + u" "_qs + QString::number(day) + u" - "_qs +
                 parseStoredDate(*dates[day - 1]).toString(u"dd/MM/yyyy"_qs) + u"\n"_qs);
    }

    void heading(Page page)
    {
        if (!o.ownLogo.isEmpty())
            vsp.drawPicture(o.ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        vsp.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        vsp.text(u"\n"_qs);
        vsp.text(tr(l, u"Byeenkoms: ", u"Meeting: ") + meet.Opm + u"  ("_qs + meet.Plek + u")\n"_qs);
        vsp.text(u"\n"_qs);
        if (page == Page::NewDay || meet.Dae > 1 || o.onlyDay)
            dayLine();
        else
            vsp.text(tr(l, u"Datum: ", u"Date: ") + parseStoredDate(meet.Datum).toString(u"dd/MM/yyyy"_qs) + u"\n"_qs);
    }

    docs::PrintControl &vsp;
    const meet::MeetSettings &meet;
    const StandardProgrammeOptions &o;
    Language l;
    docs::Table body;
    bool hasRow = false;
    int day = 1;
};

} // namespace

docs::ExportResult PrintStandardProgramme(docs::PrintControl &vsp, const ProgrammeRows &rows,
                                          const meet::MeetSettings &meet, const QString &documentPath,
                                          const StandardProgrammeOptions &options, Language l)
{
    return StandardProgramme(vsp, meet, options, l).run(rows, documentPath);
}

} // namespace dovrin::programme
