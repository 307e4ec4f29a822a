#include "owner.h"

#include "db/meetingfile.h"
#include "db/recordset.h"

namespace dovrin::launcher {

namespace {

const QString kOwnerFile = u"Kvd13.mdb"_qs;
const QString kOwnerTable = u"AtlD03"_qs;

// The record's fields in the order of OwnerData.
struct FieldRef {
    const char16_t *field;
    QString OwnerData::*member;
};
const FieldRef kFields[] = {
    {u"Eienaar", &OwnerData::name},       {u"Adr1", &OwnerData::address1},    {u"Adr2", &OwnerData::address2},
    {u"Plek", &OwnerData::place},         {u"Pcode", &OwnerData::postalCode}, {u"Telw", &OwnerData::telephone},
    {u"Fax", &OwnerData::fax},            {u"Kontak", &OwnerData::contact},   {u"Sel", &OwnerData::contactNumber},
    {u"Epos", &OwnerData::email},
};

void requireRecord(const db::Recordset &rs)
{
    if (rs.eof())
        throw db::Error(db::ErrorKind::NoCurrentRecord, rs.database().path(), kOwnerTable,
                        u"The owner record is missing"_qs);
}

} // namespace

OwnerStart readOwnerStart(const QString &programFolder)
{
    auto db = db::openInFolder(programFolder, kOwnerFile);
    db::Recordset rs(*db, db::Query(kOwnerTable));
    requireRecord(rs);
    OwnerStart start;
    start.language = languageFromStored(int(rs.integer(u"F1"_qs)));
    start.ownerName = rs.text(u"Eienaar"_qs);
    return start;
}

OwnerData readOwnerData(const QString &programFolder)
{
    auto db = db::openInFolder(programFolder, kOwnerFile);
    db::Recordset rs(*db, db::Query(kOwnerTable));
    requireRecord(rs);
    OwnerData data;
    for (const FieldRef &f : kFields)
        data.*f.member = rs.text(QString::fromUtf16(f.field));
    return data;
}

void saveOwnerData(const QString &programFolder, const OwnerData &data)
{
    auto db = db::openInFolder(programFolder, kOwnerFile);
    db::Recordset rs(*db, db::Query(kOwnerTable));
    requireRecord(rs);
    rs.edit();
    for (const FieldRef &f : kFields)
        rs.setValue(QString::fromUtf16(f.field), data.*f.member);
    rs.update();
}

void storeLauncherLanguage(const QString &programFolder, Language language)
{
    auto db = db::openInFolder(programFolder, kOwnerFile);
    db::Recordset rs(*db, db::Query(kOwnerTable));
    requireRecord(rs);
    rs.edit();
    rs.setValue(u"F1"_qs, storedLanguage(language));
    rs.update();
}

} // namespace dovrin::launcher
