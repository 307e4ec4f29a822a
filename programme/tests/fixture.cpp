/*
 * Builds the grid rows, event types and loaded meeting data that the programme tests share.
 */
#include "programme/tests/fixture.h"

namespace dovrin::programme::testing {

QStringList cellRow(int count, std::initializer_list<std::pair<int, QString>> cells)
{
    // Columns not named stay empty; each given column must be below count.
    QStringList row(count);
    for (const auto &[col, text] : cells)
        row[col] = text;
    return row;
}

ProgrammeRows programmeRows(const QList<int> &days, const QString &gender)
{
    ProgrammeRows rows;
    // Items are numbered from 1 in the order of days, so {5, 6} gives item 1 on day 5 and item 2
    // on day 6.
    for (int i = 0; i < days.size(); ++i) {
        ProgrammeGridRow r(kProgCols);
        r[ColNo] = QString::number(i + 1);
        r[ColGender] = gender;
        r[ColAge] = u"12"_qs;
        r[ColItem] = u"Event%1x"_qs.arg(i + 1);
        r[ColTabVerw] = u"1"_qs;
        r[ColDay] = QString::number(days[i]);
        rows.push_back(r);
    }
    return rows;
}

ProgrammeTest::ProgrammeTest()
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(2, u"800m"_qs, u"800m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    addDefinitions(1, {12, 13}, {{1, 1}, {2, 2}, {7, 7}});
}

ProgrammeData &ProgrammeTest::load()
{
    // The folder is opened before its settings are loaded.
    m_data.openMeetData(m_folder.path());
    m_data.loadMeetSettings(QDate(2024, 3, 15));
    return m_data;
}

} // namespace dovrin::programme::testing
