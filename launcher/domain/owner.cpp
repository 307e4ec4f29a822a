/*
 * Keeps the launcher's access to the owner record in one place. Each public function passes a
 * lambda to onOwnerRecord, which opens the file, makes sure that a record is there and runs the
 * lambda on it. The owner's texts travel in both directions through the kFields table, while the
 * language in F1 is read and stored apart from them.
 */
#include "launcher/domain/owner.h"

#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

namespace dovrin::launcher {

namespace {

const QString kOwnerFile = u"Kvd13.mdb"_qs;
const QString kOwnerTable = db::table::AtlD03;

// The record's fields in the order of OwnerData.
struct FieldRef {
    db::StoredName field;
    QString OwnerData::*member;
};
// Reading and saving both walk this table, so a column added here is carried both ways. F1 is left
// out, which is why saving the owner data does not change the stored language.
const FieldRef kFields[] = {
    {db::col::Eienaar, &OwnerData::name},      {db::col::Adr1, &OwnerData::address1},
    {db::col::Adr2, &OwnerData::address2},     {db::col::Plek, &OwnerData::place},
    {db::col::Pcode, &OwnerData::postalCode},  {db::col::Telw, &OwnerData::telephone},
    {db::col::Fax, &OwnerData::fax},           {db::col::Kontak, &OwnerData::contact},
    {db::col::Sel, &OwnerData::contactNumber}, {db::col::Epos, &OwnerData::email},
};

/// Runs `use` on the owner record; throws db::Error when the file, the table or the record is missing.
template <typename Use> auto onOwnerRecord(const QString &programFolder, Use &&use)
{
    auto db = db::openInFolder(programFolder, kOwnerFile);
    db::Recordset rs(*db, db::Query(kOwnerTable));
    // With the empty table turned into an error here, the lambdas can count on a current record.
    if (rs.eof())
        throw db::Error(db::ErrorKind::NoCurrentRecord, rs.database().path(), kOwnerTable,
                        u"The owner record is missing"_qs);
    return use(rs);
}

} // namespace

OwnerStart readOwnerStart(const QString &programFolder)
{
    return onOwnerRecord(programFolder, [](const db::Recordset &rs) {
        OwnerStart start;
        start.language = languageFromStored(int(rs.integer(db::col::F1)));
        start.ownerName = rs.text(db::col::Eienaar);
        return start;
    });
}

OwnerData readOwnerData(const QString &programFolder)
{
    return onOwnerRecord(programFolder, [](const db::Recordset &rs) {
        OwnerData data;
        for (const FieldRef &f : kFields)
            data.*f.member = rs.text(QString(f.field));
        return data;
    });
}

void saveOwnerData(const QString &programFolder, const OwnerData &data)
{
    onOwnerRecord(programFolder, [&](db::Recordset &rs) {
        // The changes sit between edit and update: an exception from a setValue leaves the lambda
        // before update is reached.
        rs.edit();
        for (const FieldRef &f : kFields)
            rs.setValue(QString(f.field), data.*f.member);
        rs.update();
    });
}

void storeLauncherLanguage(const QString &programFolder, Language language)
{
    onOwnerRecord(programFolder, [language](db::Recordset &rs) {
        rs.edit();
        rs.setValue(db::col::F1, storedLanguage(language));
        rs.update();
    });
}

} // namespace dovrin::launcher
